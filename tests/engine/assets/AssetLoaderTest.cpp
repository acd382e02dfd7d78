/*
 * Checks when asynchronous loads, instantiations and scene changes end, who holds a reference
 * count, and what is left after a release. The tests run on either of two clocks: by default a
 * request ends after a number of frames, while with manual completion it stays pending until
 * CompletePending is called. An instantiation has a further stage, because its handle ends only
 * after the begin callbacks of the new objects have run. The order of those callbacks, of
 * completion events and of resumed tasks is read from a shared call log. Reference counts follow
 * the open handles, so a test that releases a handle also checks the count.
 */
#include "engine/assets/AssetLoader.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "tests/engine/assets/AssetsFixture.h"
#include "tests/engine/assets/AssetsTestTypes.h"

using namespace Engine;
using namespace AssetsTests;

namespace {

// Filled in by the task below when it resumes. Frame stays 0 if that never happens, which is how
// the release test detects it.
struct Awaited {
    SceneObject* Made = nullptr;
    std::uint64_t Frame = 0;
};

// The handle is taken by value, so the coroutine has its own copy while it is suspended. The
// result goes through a pointer, so the Awaited object must live for as long as the task can still
// resume.
Task<> AwaitInstance(AsyncOperationHandle<SceneObject> handle, Awaited* awaited) {
    awaited->Made = co_await handle;
    awaited->Frame = Time::FrameCount();
    AssetsFixture::Record("awaiter.Resumed");
}

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b) < 1e-4f;
}

class AssetLoaderTest : public AssetsFixture {
protected:
    AssetLoaderTest() {
        RegisterAssetsTestTypes();
        WriteContent("config/Settings.json", R"({"type": "Tests.Settings", "fields": {"_speed": 2.5}})");
        WriteContent("config/Other.json", R"({"type": "Tests.Settings", "fields": {"_speed": 4}})");
        // The position (1, 2, 3) is what the placement test compares against.
        WriteContent("templates/Crate.json", R"({"objects": [{"name": "Crate",
            "transform": {"position": [1, 2, 3]},
            "components": [{"type": "Tests.Marker", "fields": {"_label": "crate"}}]}]})");
        // With _spawnOnBegin the marker makes a child during its own OnBegin. That child begins
        // one flush later, which gives the ordering tests a second flush to wait for.
        WriteContent("templates/Boss.json", R"({"objects": [{"name": "Boss",
            "components": [{"type": "Tests.Marker", "fields": {"_label": "boss", "_spawnOnBegin": true}}]}]})");
    }

    // Live objects of that name, inactive ones included.
    std::size_t LiveObjects(const std::string& name) const {
        // The search goes through Marker components, so an object without one would be missed;
        // both templates above put one on their object.
        std::size_t count = 0;
        for (Marker* marker : _world->FindObjectsByType<Marker>(true)) {
            count += marker->GetSceneObject().GetName() == name ? 1 : 0;
        }
        return count;
    }
};

TEST_F(AssetLoaderTest, AnAssetLoadEndsAfterItsFramesNeverInsideTheCall) {
    for (const int frames : {1, 2, 4}) {
        SCOPED_TRACE(frames);
        Loader().SetLoadFrames(frames);
        // The second and third rounds ask for an asset that was already read in the first, and
        // must still take their full number of frames.
        AsyncOperationHandle<Settings> handle = Loader().LoadAssetAsync<Settings>("config/Settings");
        int completed = 0;
        handle.EventCompleted().Add(Event<>::Handler::From([&] { ++completed; }));
        EXPECT_TRUE(handle.IsValid());
        EXPECT_FALSE(handle.IsDone());
        EXPECT_EQ(handle.GetResult(), nullptr);
        // With 1 frame this steps zero times and the single Step below must end the load. With 4
        // it steps three times and the load must still be open.
        Step(frames - 1);
        EXPECT_FALSE(handle.IsDone());
        EXPECT_LT(handle.GetPercentComplete(), 1.0f);
        Step();
        ASSERT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.GetStatus(), AsyncOperationStatus::Succeeded);
        EXPECT_EQ(handle.GetResult(), Resources::Load<Settings>("config/Settings"))
            << "read through Resources";
        EXPECT_FLOAT_EQ(handle.GetResult()->Speed, 2.5f);
        EXPECT_FLOAT_EQ(handle.GetPercentComplete(), 1.0f);
        // Further frames must not raise the completion event again.
        Step(3);
        EXPECT_EQ(completed, 1);
        AssetLoader::Release(handle);
    }
}

TEST_F(AssetLoaderTest, ManualCompletionWaitsForCompletePendingWhichEndsLoadsInRequestOrder) {
    Loader().SetManualCompletion(true);
    AsyncOperationHandle<Settings> first = Loader().LoadAssetAsync<Settings>("config/Settings");
    AsyncOperationHandle<Settings> second = Loader().LoadAssetAsync<Settings>("config/Other");
    std::vector<std::string> order;
    first.EventCompleted().Add(Event<>::Handler::From([&] { order.push_back("first"); }));
    second.EventCompleted().Add(Event<>::Handler::From([&] { order.push_back("second"); }));
    // Ten frames would be more than enough in the default mode; here they must change nothing.
    Step(10);
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(Loader().PendingCount(), 2u);

    // The return value is the number of requests ended by this call, which is why the second call
    // below gives 0.
    EXPECT_EQ(Loader().CompletePending(), 2u);
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Loader().PendingCount(), 0u);
    EXPECT_EQ(Loader().CompletePending(), 0u);
}

TEST_F(AssetLoaderTest, AMissingOrMistypedAssetFailsWithALoggedErrorAndHoldsNothing) {
    Loader().SetManualCompletion(true);
    // The second path names a file that exists but holds a template, so it fails on its type and
    // not on a missing file.
    for (const std::string path : {"config/Missing", "templates/Crate", ""}) {
        SCOPED_TRACE(path);
        // The log is cleared for each path so that the errors and warnings counted below belong to
        // this round alone.
        _log.Clear();
        AsyncOperationHandle<Settings> handle = Loader().LoadAssetAsync<Settings>(path);
        Loader().CompletePending();
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.GetStatus(), AsyncOperationStatus::Failed);
        EXPECT_FALSE(handle.GetError().empty());
        EXPECT_EQ(handle.GetResult(), nullptr);
        EXPECT_GE(_log.Count(LogLevel::Error), 1u);
        EXPECT_FALSE(Loader().IsLoaded(path));
        AssetLoader::Release(handle);
        // Releasing a failed handle once is correct use and must not be reported as a double
        // release.
        EXPECT_EQ(_log.Count(LogLevel::Warning), 0u);
    }
}

TEST_F(AssetLoaderTest, ReleasingTwiceIsHarmlessLoggedOnceAndFreesNothingTwice) {
    Loader().SetManualCompletion(true);
    AsyncOperationHandle<Settings> first = Loader().LoadAssetAsync<Settings>("config/Settings");
    // Loading the same path again makes a separate operation with its own count, so the path
    // stands at 2.
    AsyncOperationHandle<Settings> second = Loader().LoadAssetAsync<Settings>("config/Settings");
    Loader().CompletePending();
    EXPECT_EQ(Loader().GetReferenceCount("config/Settings"), 2);

    // The copy also drops the result type, yet it still refers to the same operation as the
    // original.
    const AsyncOperationHandle<> copy = first;
    AssetLoader::Release(first);
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(copy.IsValid()) << "copies share the operation";
    EXPECT_EQ(first.GetResult(), nullptr);
    EXPECT_EQ(Loader().GetReferenceCount("config/Settings"), 1);

    // Both handles refer to the operation that has already been released. The count must stay at
    // 1, since lowering it again would take away what the second handle holds.
    AssetLoader::Release(first);
    AssetLoader::Release(copy);
    EXPECT_EQ(Loader().GetReferenceCount("config/Settings"), 1) << "the other handle's count is kept";
    // Two surplus releases of one operation give a single warning.
    EXPECT_EQ(_log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(second.IsValid());
    EXPECT_NE(second.GetResult(), nullptr);

    AssetLoader::Release(second);
    EXPECT_EQ(Loader().GetReferenceCount("config/Settings"), 0);
}

// The awaiter of an instantiation resumes after the instance began and after what its OnBegin made
// began too (a flush later), in an update phase, never in the call that made it.
TEST_F(AssetLoaderTest, AnInstantiationResumesItsAwaiterOnlyAfterTheBeginFlushes) {
    AsyncOperationHandle<SceneObject> handle = Loader().InstantiateAsync("templates/Boss");
    Awaited awaited;
    Task<> task = AwaitInstance(handle, &awaited);
    EXPECT_FALSE(task.IsCompleted());
    Step();
    // No callback has run after the first frame, since the default mode makes the instance in the
    // second.
    EXPECT_TRUE(_calls.Calls().empty());
    Step();
    ASSERT_TRUE(task.IsCompleted());
    // The child is created inside the parent's begin and begins only afterwards. The awaiter comes
    // last, so code after the co_await can rely on both having begun.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"boss.Created", "boss.Begin", "boss/child.Created",
                                                        "boss/child.Begin", "awaiter.Resumed"}));
    EXPECT_EQ(awaited.Frame, 2u) << "made in the front-end phase, resumed in that frame's update phase";
    ASSERT_NE(awaited.Made, nullptr);
    EXPECT_EQ(awaited.Made, handle.GetResult());
    EXPECT_EQ(awaited.Made->GetName(), "Boss");
    // The open handle of an instantiation counts its template, just as an asset load counts its
    // asset.
    EXPECT_EQ(Loader().GetReferenceCount("templates/Boss"), 1);
}

TEST_F(AssetLoaderTest, CompletePendingMakesTheInstanceNowAndEndsTheHandleAfterTheNextFramesFlushes) {
    Loader().SetManualCompletion(true);
    AsyncOperationHandle<SceneObject> handle = Loader().InstantiateAsync("templates/Boss");
    Awaited awaited;
    Task<> task = AwaitInstance(handle, &awaited);
    int completed = 0;
    handle.EventCompleted().Add(Event<>::Handler::From([&] {
        ++completed;
        AssetsFixture::Record("handle.Completed");
    }));
    // In manual mode frames alone do not carry out the instantiation.
    Step(3);
    EXPECT_TRUE(_calls.Calls().empty());

    // This call comes between two frames. The object is made on the spot, but its begin has to
    // wait for a flush in the next frame, so the handle cannot end yet.
    Loader().CompletePending();
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"boss.Created"})) << "creation callbacks run at once";
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.GetResult(), nullptr) << "the result is read once the handle ended";
    Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(completed, 1);
    // Handlers of the completion event run before the awaiting task resumes.
    EXPECT_EQ(_calls.Calls(),
              (std::vector<std::string>{"boss.Created", "boss.Begin", "boss/child.Created",
                                        "boss/child.Begin", "handle.Completed", "awaiter.Resumed"}));
    EXPECT_NE(handle.GetResult(), nullptr);
}

// Called from the update phase, after that frame's flushes, CompletePending still makes the awaiter
// wait for two begin flushes: the late one of this frame and the next frame's first.
TEST_F(AssetLoaderTest, CompletePendingInsideAFrameWaitsForTheFollowingFlushes) {
    // The hook runs in every frame, so this flag picks the one frame in which it acts. It is
    // cleared before the call, and the later steps find it unset.
    bool armed = false;
    GetWorld().AddPhaseHook(FramePhase::TaskUpdate, [&] {
        if (armed) {
            armed = false;
            Loader().CompletePending();
        }
    });
    Loader().SetManualCompletion(true);
    AsyncOperationHandle<SceneObject> handle = Loader().InstantiateAsync("templates/Boss");
    Awaited awaited;
    Task<> task = AwaitInstance(handle, &awaited);
    Step();
    armed = true;
    Step();
    // The instance was made in this frame's update phase. The late flush of the same frame began
    // it and so created the child, whose own begin is left for the next frame.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"boss.Created", "boss.Begin", "boss/child.Created"}));
    EXPECT_FALSE(handle.IsDone());
    Step();
    EXPECT_TRUE(task.IsCompleted());
    // Made in frame 2, and resumed in frame 3 once the child has begun.
    EXPECT_EQ(awaited.Frame, 3u);
    EXPECT_EQ(_calls.Calls().back(), "awaiter.Resumed");
    EXPECT_EQ(_calls.Calls()[3], "boss/child.Begin");
}

// Whatever the moment of the release, nothing is left behind and the awaiting task ends silently.
TEST_F(AssetLoaderTest, ReleasingAnInstantiationInFlightLeavesNoOrphan) {
    enum class When { BeforeItIsCarriedOut, AfterTheInstanceIsMade };
    Loader().SetManualCompletion(true);
    for (const When when : {When::BeforeItIsCarriedOut, When::AfterTheInstanceIsMade}) {
        SCOPED_TRACE(static_cast<int>(when));
        AsyncOperationHandle<SceneObject> handle = Loader().InstantiateAsync("templates/Crate");
        Awaited awaited;
        Task<> task = AwaitInstance(handle, &awaited);
        int completed = 0;
        handle.EventCompleted().Add(Event<>::Handler::From([&] { ++completed; }));
        if (when == When::AfterTheInstanceIsMade) {
            // The instance now exists but its handle has not ended, so the release below has to
            // undo a half-finished operation.
            Loader().CompletePending();
            EXPECT_EQ(LiveObjects("Crate"), 1u);
        }
        AssetLoader::Release(handle);
        // In the first case the request was still pending when it was released; completing what is
        // pending now must not bring it to life.
        Loader().CompletePending();
        // The extra frames give a late destruction, completion or resumption the chance to show up
        // before the checks.
        Step(3);
        EXPECT_EQ(LiveObjects("Crate"), 0u);
        EXPECT_TRUE(task.IsCanceled());
        // The value is still the initial 0, so nothing after the co_await ran.
        EXPECT_EQ(awaited.Frame, 0u);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(Loader().GetReferenceCount("templates/Crate"), 0);
    }
}

TEST_F(AssetLoaderTest, AnInstantiationWhoseParentDiedFirstFailsAndMakesNothing) {
    Loader().SetManualCompletion(true);
    SceneObject& parent = GetWorld().CreateObject("Parent");
    AsyncOperationHandle<SceneObject> handle =
        Loader().InstantiateAsync("templates/Crate", &parent.GetTransform());
    // The parent goes away between the request and the moment it is carried out, so the loader
    // must notice that the transform it was given is gone.
    GetWorld().DestroyImmediate(parent);
    Loader().CompletePending();
    Step();
    EXPECT_EQ(handle.GetStatus(), AsyncOperationStatus::Failed);
    EXPECT_EQ(LiveObjects("Crate"), 0u);
    // A failed instantiation gives its count back by itself; the handle was not released here.
    EXPECT_EQ(Loader().GetReferenceCount("templates/Crate"), 0);
}

TEST_F(AssetLoaderTest, ReleaseInstanceDestroysTheInstanceAndDropsItsCount) {
    Loader().SetManualCompletion(true);
    AsyncOperationHandle<SceneObject> handle = Loader().InstantiateAsync("templates/Crate");
    Loader().CompletePending();
    Step();
    SceneObject* crate = handle.GetResult();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(Loader().GetReferenceCount("templates/Crate"), 1);

    // Passing the instance alone is enough: the loader finds the operation that made it and
    // releases that, which ends the handle as well.
    EXPECT_TRUE(Loader().ReleaseInstance(*crate));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(Loader().GetReferenceCount("templates/Crate"), 0);
    // The object is looked for after a full frame, which leaves time for a deferred destruction.
    Step();
    EXPECT_EQ(LiveObjects("Crate"), 0u);
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0u);

    SceneObject& stranger = GetWorld().CreateObject("Stranger");
    EXPECT_FALSE(Loader().ReleaseInstance(stranger));
    EXPECT_TRUE(stranger.IsAlive()) << "an object the loader did not make is left alone";
    AssetLoader::Release(handle);
    // One warning comes from the object that the loader did not make, the other from releasing a
    // handle already spent by ReleaseInstance.
    EXPECT_EQ(_log.Count(LogLevel::Warning), 2u);
}

TEST_F(AssetLoaderTest, InstantiationsTakeTheRequestedPlacement) {
    Loader().SetManualCompletion(true);
    SceneObject& parent = GetWorld().CreateObject("Parent");
    // The parent is both moved and turned, so local and world positions of a child differ. With
    // the parent at the origin, the two cases under it could not be told apart.
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Quat::Euler(0, 90, 0));
    Transform* under = &parent.GetTransform();
    struct Case {
        const char* Name;
        AsyncOperationHandle<SceneObject> Handle;
        Transform* ExpectedParent;
        // Chooses whether the expected position is compared in the parent's space or in world
        // space.
        bool CheckLocal;
        glm::vec3 Expected;
    };
    // The requests are all made before a single CompletePending. The last argument of the two
    // middle ones decides whether the template's position is kept in world space (true) or read
    // relative to the parent (false).
    std::vector<Case> cases = {
        {"root", Loader().InstantiateAsync("templates/Crate"), nullptr, false, {1, 2, 3}},
        {"under parent, local",
         Loader().InstantiateAsync("templates/Crate", under, false),
         under,
         true,
         {1, 2, 3}},
        {"under parent, world",
         Loader().InstantiateAsync("templates/Crate", under, true),
         under,
         false,
         {1, 2, 3}},
        {"at a pose",
         Loader().InstantiateAsync("templates/Crate", glm::vec3(5, 6, 7), Quat::Euler(0, 45, 0), under),
         under,
         false,
         {5, 6, 7}},
    };
    Loader().CompletePending();
    Step();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Name);
        SceneObject* made = entry.Handle.GetResult();
        ASSERT_NE(made, nullptr);
        const Transform& transform = made->GetTransform();
        EXPECT_EQ(transform.GetParent(), entry.ExpectedParent);
        EXPECT_TRUE(
            Near(entry.CheckLocal ? transform.GetLocalPosition() : transform.GetPosition(), entry.Expected));
    }
    // Four open handles on one template give four counts.
    EXPECT_EQ(Loader().GetReferenceCount("templates/Crate"), 4);
}

TEST_F(AssetLoaderTest, ASceneLoadSwitchesAndItsUnloadDestroysTheSceneAndReleasesTheHandle) {
    GetWorld().SetBuildList({{"Lobby", [](World& world) { world.CreateObject("LobbyThing"); }},
                             {"Arena", [](World& world) { world.CreateObject("ArenaThing"); }}});
    GetWorld().SwitchScene(0);
    SceneObject& keeper = GetWorld().CreateObject("Keeper");
    // Being persistent, this object must outlast both the switch to Arena and its unload.
    GetWorld().MarkPersistent(keeper);

    // The path scenes/Arena finds the build list entry named Arena.
    AsyncOperationHandle<LoadedScene> handle = Loader().LoadSceneAsync("scenes/Arena");
    // The bound keeps a load that never ends from hanging the test; the status check below then
    // fails instead.
    for (int frame = 0; frame < 10 && !handle.IsDone(); ++frame) {
        Step();
    }
    ASSERT_EQ(handle.GetStatus(), AsyncOperationStatus::Succeeded);
    ASSERT_NE(handle.GetResult(), nullptr);
    EXPECT_EQ(handle.GetResult()->Scene.Name, "Arena");
    EXPECT_EQ(handle.GetResult()->Scene, GetWorld().GetActiveScene().GetHandle());
    EXPECT_NE(GetWorld().FindObjectByName("ArenaThing"), nullptr);

    AsyncOperationHandle<LoadedScene> unload = AssetLoader::UnloadSceneAsync(handle);
    EXPECT_TRUE(handle.IsValid()) << "released when the unload completes";
    // An unload ends after the same default number of frames as a load.
    Step(AssetLoader::s_defaultLoadFrames);
    EXPECT_TRUE(unload.IsDone());
    EXPECT_EQ(GetWorld().FindObjectByName("ArenaThing"), nullptr);
    EXPECT_TRUE(keeper.IsAlive()) << "persistent objects stay";
    EXPECT_FALSE(handle.IsValid());
    // The unload released the handle itself, without a warning about a second release.
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0u);

    // A scene that is not in the build list fails through the status of its handle, without
    // throwing.
    AsyncOperationHandle<LoadedScene> unknown = Loader().LoadSceneAsync("scenes/Nowhere");
    Step(AssetLoader::s_defaultLoadFrames);
    EXPECT_EQ(unknown.GetStatus(), AsyncOperationStatus::Failed);
}

TEST_F(AssetLoaderTest, UnloadingUnusedAssetsKeepsCountedOnesAndNeverFreesAnAsset) {
    Loader().SetManualCompletion(true);
    AsyncOperationHandle<Settings> released = Loader().LoadAssetAsync<Settings>("config/Settings");
    AsyncOperationHandle<Settings> open = Loader().LoadAssetAsync<Settings>("config/Other");
    Loader().CompletePending();
    Settings* settings = released.GetResult();
    // Marks this very object, so that a copy read again from the file could be told from it.
    settings->Uses = 7;
    Holder& holder = GetWorld().CreateObject("Holder").AddComponent<Holder>();
    holder.Loaded = settings;
    AssetLoader::Release(released);

    AsyncOperationHandle<> unload = Loader().UnloadUnusedAssetsAsync();
    // The unload is a pending request like the others, so in manual mode it needs this call too.
    Loader().CompletePending();
    EXPECT_TRUE(unload.IsDone());
    // Not being loaded means only that the loader has dropped its entry. The object itself lives
    // on, as the holder's reference shows below.
    EXPECT_FALSE(Loader().IsLoaded("config/Settings"));
    EXPECT_TRUE(Loader().IsLoaded("config/Other")) << "an open handle counts it";
    EXPECT_EQ(Loader().LoadedAssetCount(), 1u);
    ASSERT_TRUE(holder.Loaded.IsAlive()) << "a live object's asset is never freed";
    EXPECT_EQ(holder.Loaded->Uses, 7);

    AsyncOperationHandle<Settings> again = Loader().LoadAssetAsync<Settings>("config/Settings");
    Loader().CompletePending();
    // The same address shows that the asset was not read into a second object, which would have
    // split the holder from later users.
    EXPECT_EQ(again.GetResult(), settings) << "a later load gives the same object";
    EXPECT_EQ(open.GetResult()->Speed, 4.0f);
}

TEST_F(AssetLoaderTest, HandlesConvertBothWaysAndKnowTheirResultType) {
    Loader().SetManualCompletion(true);
    AsyncOperationHandle<Settings> typed = Loader().LoadAssetAsync<Settings>("config/Settings");
    const AsyncOperationHandle<> untyped = typed;
    EXPECT_TRUE(untyped == typed);
    EXPECT_TRUE(untyped.HasResultType<Settings>());
    EXPECT_FALSE(untyped.HasResultType<LoadedScene>());
    EXPECT_EQ(untyped.GetPath(), "config/Settings");
    Loader().CompletePending();
    // Converting back to the right type gives a handle on the same operation; asking for another
    // type throws.
    EXPECT_EQ(untyped.Convert<Settings>().GetResult(), typed.GetResult());
    EXPECT_THROW(untyped.Convert<SceneObject>(), std::logic_error);

    // A handle made without an operation answers plain queries with false or null and can be
    // converted, but it has no completion event to subscribe to, so asking for that throws.
    // Releasing it logs a warning.
    const AsyncOperationHandle<SceneObject> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.IsDone());
    EXPECT_EQ(empty.GetResult(), nullptr);
    EXPECT_FALSE(AsyncOperationHandle<>().Convert<Settings>().IsValid());
    EXPECT_THROW(empty.EventCompleted(), std::logic_error);
    AssetLoader::Release(empty);
    EXPECT_EQ(_log.Count(LogLevel::Warning), 1u);
}

} // namespace
