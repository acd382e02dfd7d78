/*
 * Checks that binding an asset handle to a scene object releases the handle when that object is
 * destroyed, through a LifetimeBinding component that collects the releases. Loads are completed
 * by hand, so a test decides when an operation finishes: CompletePending ends the waiting
 * operations and Step runs world frames. Handles of loaded scenes take another path and are
 * unloaded, while a missing target leads to an immediate release and then an exception. Handle
 * validity, reference counts and the absence of warnings together show that nothing is released
 * twice or left behind.
 */
#include "framework/lifetime_binding/LifetimeBindingAssetHandle.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/World.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/Task.h"
#include "framework/lifetime_binding/LifetimeBinding.h"
#include "tests/engine/assets/AssetsFixture.h"
#include "tests/engine/assets/AssetsTestTypes.h"

using namespace Engine;
using namespace VxFramework;
using AssetsTests::Marker;
using AssetsTests::Settings;

namespace {

// The tests compare these texts in full with what(), so a change of wording in the binding code
// has to be made here as well.
const char* const s_objectMessage =
    "sceneObject is null so the handle can't be bound and will be released immediately.";
const char* const s_bindingMessage =
    "lifetimeBinding is null so the handle can't be bound and will be released immediately.";

// Instantiates under owner, binds the handle to owner and awaits it with owner's destruction token.
Task<> BuildUnder(SceneObject* owner, bool* finished) {
    // Everything that reads owner runs before the co_await suspends, because owner may be
    // destroyed while the load is pending. finished must outlive the task and is set only when the
    // wait ends without cancellation.
    const CancellationToken token = GetCancellationTokenOnDestroy(*owner);
    co_await LifetimeBindingAssetHandle::BindTo(
        AssetLoader::Current().InstantiateAsync("templates/First", &owner->GetTransform()), owner)
        .Wait(token);
    *finished = true;
}

class LifetimeBindingAssetHandleTest : public AssetsFixture {
protected:
    // The content files name their component and asset types by string, so the types are
    // registered before anything is loaded. With manual completion on, a load stays pending until
    // CompletePending is called.
    LifetimeBindingAssetHandleTest() {
        AssetsTests::RegisterAssetsTestTypes();
        WriteContent("config/Settings.json", R"({"type": "Tests.Settings", "fields": {"_speed": 2.5}})");
        WriteContent("templates/First.json", R"({"objects": [{"name": "First",
            "components": [{"type": "Tests.Marker", "fields": {"_label": "first"}}]}]})");
        WriteContent("templates/Second.json", R"({"objects": [{"name": "Second",
            "components": [{"type": "Tests.Marker", "fields": {"_label": "second"}}]}]})");
        Loader().SetManualCompletion(true);
    }

    // Instantiates the template and lets the handle end.
    AsyncOperationHandle<SceneObject> Instance(const std::string& path) {
        AsyncOperationHandle<SceneObject> handle = Loader().InstantiateAsync(path);
        Loader().CompletePending();
        Step();
        // The handle is still unreleased here, so the caller has to bind it.
        return handle;
    }
    // Takes a reference on config/Settings, which is why the tests expect its count back at 0 once
    // the bound target is gone.
    AsyncOperationHandle<Settings> LoadedSettings() {
        AsyncOperationHandle<Settings> handle = Loader().LoadAssetAsync<Settings>("config/Settings");
        Loader().CompletePending();
        return handle;
    }
    // Keeps the recorded order, so a test can compare not just which instances were destroyed but
    // which went first. The names come from the marker's label, hence "first" and not "First".
    std::vector<std::string> Destroyed() const {
        std::vector<std::string> destroyed;
        for (const std::string& call : _calls.Calls()) {
            if (call.ends_with(".Destroyed")) {
                destroyed.push_back(call);
            }
        }
        return destroyed;
    }
    // An object destroyed now; its memory is held until the frame's end, so use it before stepping.
    SceneObject& DestroyedObject() {
        SceneObject& object = GetWorld().CreateObject("Destroyed");
        GetWorld().DestroyImmediate(object);
        return object;
    }
    // Starts in the empty Lobby at index 0. Arena, at index 1, creates ArenaThing when it is
    // built, so looking for that object tells whether the scene is present.
    void LoadArena() {
        GetWorld().SetBuildList(
            {{"Lobby", nullptr}, {"Arena", [](World& world) { world.CreateObject("ArenaThing"); }}});
        GetWorld().SwitchScene(0);
    }
    AsyncOperationHandle<LoadedScene> LoadScene(const std::string& path) {
        AsyncOperationHandle<LoadedScene> handle = Loader().LoadSceneAsync(path);
        Loader().CompletePending();
        // Completing the pending load may not finish the handle by itself, so frames are stepped
        // until it is done. The limit of 10 makes a load that never ends show up in the caller's
        // checks instead of hanging the test.
        for (int frame = 0; frame < 10 && !handle.IsDone(); ++frame) {
            Step();
        }
        return handle;
    }
};

TEST_F(LifetimeBindingAssetHandleTest, HandlesBoundToOneObjectShareOneBindingAndAreReleasedInBindingOrder) {
    SceneObject& owner = GetWorld().CreateObject("Owner");
    AsyncOperationHandle<SceneObject> first = Instance("templates/First");
    AsyncOperationHandle<SceneObject> second = Instance("templates/Second");
    // BindTo returns the handle it was given, which is what allows the chained call in BuildUnder.
    // The second bind finds the component added by the first, so one LifetimeBinding ends up with
    // two subscribers.
    EXPECT_EQ(LifetimeBindingAssetHandle::BindTo(first, &owner), first);
    EXPECT_EQ(LifetimeBindingAssetHandle::BindTo(second, &owner), second);
    ASSERT_EQ(owner.GetComponents<LifetimeBinding>().size(), 1u);
    EXPECT_EQ(owner.GetComponent<LifetimeBinding>()->EventRelease.Count(), 2u);

    owner.SetActive(false);
    Step();
    EXPECT_TRUE(first.IsValid()) << "deactivation releases nothing";
    EXPECT_TRUE(second.IsValid());

    // Destroy is followed by a frame before the checks, unlike the DestroyImmediate used in the
    // tests below.
    GetWorld().Destroy(owner);
    Step();
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(second.IsValid());
    EXPECT_EQ(Destroyed(), (std::vector<std::string>{"first.Destroyed", "second.Destroyed"}));
    EXPECT_EQ(Loader().GetReferenceCount("templates/First"), 0);
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0u) << "each released exactly once";
}

TEST_F(LifetimeBindingAssetHandleTest, ASceneHandleIsUnloadedWithAutomaticReleaseNotReleasedAsAnAsset) {
    LoadArena();
    SceneObject& keeper = GetWorld().CreateObject("Keeper");
    // Being persistent, the keeper survives a change of scene, so its binding can't fire before
    // the test destroys it.
    GetWorld().MarkPersistent(keeper);
    AsyncOperationHandle<LoadedScene> scene = LoadScene("scenes/Arena");
    ASSERT_TRUE(scene.IsDone());
    LifetimeBindingAssetHandle::BindTo(scene, &keeper);

    // With manual completion the unload started here waits for CompletePending, so the handle and
    // ArenaThing are checked on both sides of that call.
    GetWorld().DestroyImmediate(keeper);
    EXPECT_TRUE(scene.IsValid()) << "released when its unload completes";
    EXPECT_NE(GetWorld().FindObjectByName("ArenaThing"), nullptr);
    Loader().CompletePending();
    EXPECT_EQ(GetWorld().FindObjectByName("ArenaThing"), nullptr) << "the scene was unloaded";
    EXPECT_FALSE(scene.IsValid());

    // Bound as a plain handle, the same scene handle is only released: the scene stays.
    SceneObject& other = GetWorld().CreateObject("Other");
    GetWorld().MarkPersistent(other);
    AsyncOperationHandle<LoadedScene> again = LoadScene("scenes/Arena");
    // Passing false turns off the scene path: the handle is invalid as soon as the object is
    // destroyed, with no completion needed, and ArenaThing outlives the CompletePending that
    // follows.
    LifetimeBindingAssetHandle::BindTo(again, &other, false);
    GetWorld().DestroyImmediate(other);
    EXPECT_FALSE(again.IsValid());
    Loader().CompletePending();
    EXPECT_NE(GetWorld().FindObjectByName("ArenaThing"), nullptr);
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0u);
}

TEST_F(LifetimeBindingAssetHandleTest, UnloadingTheSceneThatHoldsTheBoundObjectReleasesItsHandles) {
    LoadArena();
    SceneObject& owner = GetWorld().CreateObject("Owner");
    AsyncOperationHandle<Settings> settings = LifetimeBindingAssetHandle::BindTo(LoadedSettings(), &owner);
    AsyncOperationHandle<SceneObject> instance = Instance("templates/First");
    LifetimeBindingAssetHandle::BindTo(instance, &owner);
    const Handle<SceneObject> made = instance.GetResult();
    // The instance is made persistent so that the scene switch can't be what destroys it; only the
    // release of its handle can.
    GetWorld().MarkPersistent(*made);

    // The switch destroys owner before it returns, so both handles are already invalid without a
    // step. The instance itself is checked one frame later.
    GetWorld().SwitchScene(1);
    EXPECT_FALSE(settings.IsValid());
    EXPECT_FALSE(instance.IsValid());
    EXPECT_EQ(Loader().GetReferenceCount("config/Settings"), 0);
    Step();
    EXPECT_FALSE(made.IsAlive()) << "the released instance goes too, persistent or not";
}

TEST_F(LifetimeBindingAssetHandleTest, AMissingTargetReleasesTheHandleAtOnceThenFailsNamingTheParameter) {
    // One target is a destroyed object, the other a destroyed component whose object is still
    // alive. The cases below use both pointers without stepping a frame, while their memory is
    // still held.
    SceneObject& destroyedObject = GetWorld().CreateObject("Destroyed");
    SceneObject& bindingHolder = GetWorld().CreateObject("BindingHolder");
    LifetimeBinding& destroyedBinding = bindingHolder.AddComponent<LifetimeBinding>();
    GetWorld().DestroyImmediate(destroyedObject);
    GetWorld().DestroyImmediate(destroyedBinding);

    struct Case {
        const char* Name;
        // Type erasure lets one table cover the object, untyped and binding overloads, each called
        // with a handle of the same type.
        std::function<void(const AsyncOperationHandle<Settings>&)> Bind;
        const char* Message;
    };
    const std::vector<Case> cases = {
        {"null object",
         [](const auto& h) { LifetimeBindingAssetHandle::BindTo(h, static_cast<SceneObject*>(nullptr)); },
         s_objectMessage},
        {"destroyed object", [&](const auto& h) { LifetimeBindingAssetHandle::BindTo(h, &destroyedObject); },
         s_objectMessage},
        {"untyped, destroyed object",
         [&](const auto& h) {
             // The conversion drops the result type but still refers to the same operation, so
             // releasing through the untyped handle must make h invalid as well.
             LifetimeBindingAssetHandle::BindTo(AsyncOperationHandle<>(h), &destroyedObject, false);
         },
         s_objectMessage},
        {"null binding",
         [](const auto& h) { LifetimeBindingAssetHandle::BindTo(h, static_cast<LifetimeBinding*>(nullptr)); },
         s_bindingMessage},
        {"destroyed binding",
         [&](const auto& h) { LifetimeBindingAssetHandle::BindTo(h, &destroyedBinding); }, s_bindingMessage},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Name);
        // A failed bind uses up its handle, so each case loads a new one and must bring the count
        // back to 0 by itself.
        const AsyncOperationHandle<Settings> handle = LoadedSettings();
        try {
            entry.Bind(handle);
            ADD_FAILURE() << "no failure";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), entry.Message);
            EXPECT_FALSE(handle.IsValid()) << "released before the failure";
        }
        EXPECT_EQ(Loader().GetReferenceCount("config/Settings"), 0);
    }

    // A scene handle with no target is unloaded instead.
    LoadArena();
    const AsyncOperationHandle<LoadedScene> scene = LoadScene("scenes/Arena");
    // A newly destroyed object is needed here because LoadScene may have stepped frames, after
    // which the memory of the one above is no longer held.
    EXPECT_THROW(LifetimeBindingAssetHandle::BindTo(scene, &DestroyedObject()), std::invalid_argument);
    Loader().CompletePending();
    EXPECT_EQ(GetWorld().FindObjectByName("ArenaThing"), nullptr);
    EXPECT_FALSE(scene.IsValid());

    // The reference form releases the reference's asset.
    AssetReference reference("config/Settings");
    // The returned handle can be ignored because the reference keeps the operation itself, and
    // that is what the failed bind has to release.
    reference.LoadAssetAsync<Settings>();
    Loader().CompletePending();
    try {
        LifetimeBindingAssetHandle::BindTo(reference, &DestroyedObject());
        ADD_FAILURE() << "no failure";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), s_objectMessage);
    }
    EXPECT_FALSE(reference.IsValid());
    EXPECT_EQ(Loader().GetReferenceCount("config/Settings"), 0);
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0u);
}

TEST_F(LifetimeBindingAssetHandleTest, TheReferenceFormReleasesTheBindingsOwnObjectAsTheInstance) {
    AssetReference reference("templates/First");
    AsyncOperationHandle<SceneObject> handle = reference.InstantiateAsync();
    Loader().CompletePending();
    Step();
    SceneObject* made = handle.GetResult();
    ASSERT_NE(made, nullptr);
    // The object carrying the binding is the very instance the reference made. Destroying it
    // therefore asks for the release of an instance that is already going away, and the warning
    // count below shows that this counts as one release.
    EXPECT_EQ(&LifetimeBindingAssetHandle::BindTo(reference, made), &reference);

    GetWorld().Destroy(*made);
    Step();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(Loader().GetReferenceCount("templates/First"), 0);
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0u);
}

TEST_F(LifetimeBindingAssetHandleTest, AnObjectThatNeverBecameActiveStillReleasesWhenDestroyed) {
    SceneObject& hidden = GetWorld().CreateObject("Hidden");
    hidden.SetActive(false);
    // Under an inactive parent, owner is never active in the hierarchy. Cleanup that waited for
    // activation callbacks would not run for it, yet destroying the parent must still release the
    // handle.
    SceneObject& owner = GetWorld().CreateObject("Owner", &hidden.GetTransform());
    const AsyncOperationHandle<Settings> handle =
        LifetimeBindingAssetHandle::BindTo(LoadedSettings(), &owner);
    GetWorld().Destroy(hidden);
    Step();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(Loader().GetReferenceCount("config/Settings"), 0);
}

// The level-construction pattern: a bound, awaited instantiation whose owner goes before it arrives.
TEST_F(LifetimeBindingAssetHandleTest, ABoundInstantiationWhoseOwnerGoesFirstLeavesNothingBehind) {
    SceneObject& owner = GetWorld().CreateObject("Generator");
    bool finished = false;
    Task<> task = BuildUnder(&owner, &finished);
    // Destroying owner cancels the token and releases the handle while the instantiation is still
    // pending. CompletePending then ends an operation nobody waits for, and three more frames give
    // a stray instance time to show up in the recorded calls.
    GetWorld().Destroy(owner);
    Step();
    Loader().CompletePending();
    Step(3);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(finished);
    EXPECT_TRUE(_calls.Calls().empty()) << "no instance was ever made";
    EXPECT_EQ(Loader().GetReferenceCount("templates/First"), 0);
    EXPECT_EQ(Loader().PendingCount(), 0u);
}

} // namespace
