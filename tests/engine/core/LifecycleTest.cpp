/*
 * Checks when the world calls a component's callbacks and in which order, from creation through
 * frames and scene changes to destruction and quitting. Recorder components write each callback as
 * "label.Callback" into the running test's call list, and the tests compare that list or a
 * filtered part of it. Created and Activate run synchronously or at the end of a batch, whereas
 * Begin and the frame callbacks need a Step. For this reason many tests clear the list after their
 * setup, so that only the calls under test remain.
 */
#include <algorithm>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/AsyncOperation.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

// The call list of the running test. The fixture sets it in its constructor and clears it in its
// destructor, and components record nothing while it is null.
CallRecorder* s_recorder = nullptr;

// Writes down each callback it receives. Order decides its place among other components, with
// lower values first, and the two hooks let a test throw from OnBegin or act in the middle of a
// frame.
class Recorder : public Component {
    ENGINE_OBJECT_TYPE(Recorder, "Tests.Recorder", Component)
public:
    std::string Label = "?";
    int Order = 0;
    bool ThrowOnBegin = false;
    std::function<void()> OnFrameAction;

    int ExecutionOrder() const override { return Order; }
    // Asks for all three repeating callbacks, so that a missing call in a test is down to the
    // schedule and not to the component.
    unsigned FrameCallbacks() const override {
        return FrameCallback | LateFrameCallback | PhysicsStepCallback;
    }

protected:
    void Record(const char* what) {
        if (s_recorder != nullptr) {
            s_recorder->Add(Label + "." + what);
        }
    }
    void OnCreated() override { Record("Created"); }
    void OnActivate() override { Record("Activate"); }
    void OnDeactivate() override { Record("Deactivate"); }
    void OnBegin() override {
        Record("Begin");
        // Thrown after recording, so the list still shows that Begin was reached.
        if (ThrowOnBegin) {
            throw std::runtime_error("begin failed");
        }
    }
    void OnDestroyed() override { Record("Destroyed"); }
    void OnFrame() override {
        Record("Frame");
        if (OnFrameAction) {
            OnFrameAction();
        }
    }
    void OnLateFrame() override { Record("Late"); }
    void OnPhysicsStep() override { Record("Physics"); }
    void OnAppQuit() override { Record("Quit"); }
};

// Records the calls of a component whose label is set before any callback can run.
class LabelledRecorder : public Recorder {
    ENGINE_OBJECT_TYPE(LabelledRecorder, "Tests.LabelledRecorder", Recorder)
public:
    LabelledRecorder(std::string label, int order) {
        Label = std::move(label);
        Order = order;
    }
};

class LifecycleTest : public WorldFixture {
protected:
    LifecycleTest() { s_recorder = &_calls; }
    // The fixture's own members, _calls among them, are destroyed before the base class.
    // Components that are destroyed later with the base must find null here, not a dead list.
    ~LifecycleTest() override { s_recorder = nullptr; }

    // On an active object outside a batch, Created and Activate have already run when this
    // returns.
    Recorder& Add(SceneObject& object, const std::string& label, int order = 0) {
        return object.AddComponent<LabelledRecorder>(label, order);
    }

    std::vector<std::string> CallsWith(const std::string& suffix) const {
        std::vector<std::string> result;
        for (const auto& call : _calls.Calls()) {
            // The size check keeps the subtraction below from wrapping round for calls shorter
            // than the suffix. The match is case-sensitive, so "Activate" does not pick up
            // "a.Deactivate".
            if (call.size() >= suffix.size() &&
                call.compare(call.size() - suffix.size(), suffix.size(), suffix) == 0) {
                result.push_back(call);
            }
        }
        return result;
    }

    CallRecorder _calls;
};

TEST_F(LifecycleTest, CreationBatchConstructsAllBeforeCallbacksInExecutionThenHierarchyOrder) {
    GetWorld().CreateBatch([](World& world) -> SceneObject& {
        SceneObject& root = world.CreateObject("Root");
        root.AddComponent<LabelledRecorder>("root", 0);
        SceneObject& child = world.CreateObject("Child", &root.GetTransform());
        child.AddComponent<LabelledRecorder>("child", 0);
        // Added last but with order -50, so it must come before root and child. Those two share
        // order 0 and follow the hierarchy, parent first.
        child.AddComponent<LabelledRecorder>("singleton", -50);
        SceneObject& hidden = world.CreateObject("Hidden", &root.GetTransform());
        // Deactivated before the component is added, so "hidden" gets no callback at all, not even
        // Created.
        hidden.SetActive(false);
        hidden.AddComponent<LabelledRecorder>("hidden", 0);
        return root;
    });
    // Each component gets Created and Activate as a pair before the next one has its turn.
    EXPECT_EQ(_calls.Calls(),
              (std::vector<std::string>{"singleton.Created", "singleton.Activate", "root.Created",
                                        "root.Activate", "child.Created", "child.Activate"}));
    _calls.Clear();
    Step();
    // Begin is not part of the batch; it comes with the next step, in the same order.
    EXPECT_EQ(CallsWith("Begin"), (std::vector<std::string>{"singleton.Begin", "root.Begin", "child.Begin"}));
}

TEST_F(LifecycleTest, NestedBatchBuiltOutsideTheOuterRootStillGetsItsCallbacksWithTheOuterBatch) {
    GetWorld().CreateBatch([](World& world) -> SceneObject& {
        SceneObject& outer = world.CreateObject("Outer");
        outer.AddComponent<LabelledRecorder>("outer", 0);
        // The inner root is not a child of Outer, so walking the outer hierarchy alone would miss
        // it. Its callbacks wait for the outer batch and then follow those of "outer".
        world.CreateBatch([](World& inner) -> SceneObject& {
            SceneObject& elsewhere = inner.CreateObject("Elsewhere");
            elsewhere.AddComponent<LabelledRecorder>("inner", 0);
            return elsewhere;
        });
        EXPECT_TRUE(s_recorder->Calls().empty()) << "nothing runs before the outer batch ends";
        return outer;
    });
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"outer.Created", "outer.Activate", "inner.Created",
                                                        "inner.Activate"}));
}

TEST_F(LifecycleTest, ActivationChangesRunSynchronouslyParentsFirst) {
    SceneObject& root = GetWorld().CreateObject("Root");
    SceneObject& child = GetWorld().CreateObject("Child", &root.GetTransform());
    Add(root, "root");
    Add(child, "child");
    _calls.Clear();

    root.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // Deactivating the parent changes only whether the child is active in the hierarchy. The
    // child's own flag stays set, which is why it comes back when the root does.
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"root.Deactivate", "child.Deactivate"}));
    _calls.Clear();
    root.SetActive(true);
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"root.Activate", "child.Activate"}));
}

TEST_F(LifecycleTest, InactiveObjectGetsCreatedOnlyWhenFirstActivated) {
    SceneObject& object = GetWorld().CreateObject("Object");
    // Must come before Add, or Created and Activate would run as soon as the component is added.
    object.SetActive(false);
    Add(object, "a");
    Step();
    EXPECT_TRUE(_calls.Calls().empty());
    object.SetActive(true);
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"a.Created", "a.Activate"}));
    Step();
    // The step before activation had no effect, and Begin comes once, in the first step after it.
    EXPECT_EQ(CallsWith("Begin").size(), 1u);
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotActivatedOrBegun) {
    // The batch holds callbacks back until SetEnabled(false) has been called. Added outside a
    // batch, the component would be activated before it could be disabled.
    SceneObject& object = GetWorld().CreateBatch([](World& world) -> SceneObject& {
        SceneObject& o = world.CreateObject("Object");
        o.AddComponent<LabelledRecorder>("a", 0).SetEnabled(false);
        return o;
    });
    Step();
    // Created depends on the object being active, not on the component being enabled. Activate,
    // Begin and the frame callbacks need both.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"a.Created"}));
    _calls.Clear();
    object.GetComponent<Recorder>()->SetEnabled(true);
    Step();
    EXPECT_EQ(CallsWith("Begin"), (std::vector<std::string>{"a.Begin"}));
    EXPECT_EQ(CallsWith("Activate"), (std::vector<std::string>{"a.Activate"}));
}

TEST_F(LifecycleTest, FrameScheduleOrderWithinOneFrame) {
    SceneObject& object = GetWorld().CreateObject("Object");
    Add(object, "a");
    _calls.Clear();
    // 0.02 s fixed step: a 1/60 s frame runs no step the first time, one step the second.
    Step(1, 0.03f);
    // 0.03 s holds one whole step of 0.02 s with 0.01 s left over, hence a single Physics call,
    // placed between Begin and Frame.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"a.Begin", "a.Physics", "a.Frame", "a.Late"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringFrameBeginsBeforeLateFrameOfThatFrame) {
    SceneObject& object = GetWorld().CreateObject("Object");
    Recorder& spawner = Add(object, "spawner");
    // Lets the spawner have its Begin first, so it is missing from the list below. At 0.001 s a
    // frame, the two frames together stay under one fixed step and no Physics call appears.
    Step(1, 0.001f);
    spawner.OnFrameAction = [&] {
        spawner.OnFrameAction = nullptr;
        Add(GetWorld().CreateObject("Late"), "late");
    };
    _calls.Clear();
    Step(1, 0.001f);
    // The new component misses Frame in the frame it was made in, but gets Begin and then Late in
    // that same frame.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"spawner.Frame", "late.Created", "late.Activate",
                                                        "late.Begin", "spawner.Late", "late.Late"}));
}

TEST_F(LifecycleTest, NoFixedStepsWhileTimeScaleIsZero) {
    SceneObject& object = GetWorld().CreateObject("Object");
    Add(object, "a");
    GetWorld().GetTime().TimeScale = 0.0f;
    // Ten frames of 0.1 s would hold 50 fixed steps at normal speed. At scale zero there are none,
    // though Frame still runs each time.
    Step(10, 0.1f);
    EXPECT_TRUE(CallsWith("Physics").empty());
    EXPECT_EQ(CallsWith("Frame").size(), 10u);
    GetWorld().GetTime().TimeScale = 1.0f;
    _calls.Clear();
    Step(1, 0.1f);
    // 0.1 s / 0.02 s = 5 steps. The time spent at scale zero is not caught up, which would have
    // added many more.
    EXPECT_EQ(CallsWith("Physics").size(), 5u);
}

TEST_F(LifecycleTest, DeferredDestructionRunsAtFrameEndChildrenDestroyedBeforeParents) {
    SceneObject& root = GetWorld().CreateObject("Root");
    SceneObject& child = GetWorld().CreateObject("Child", &root.GetTransform());
    Add(root, "root");
    Add(child, "child");
    Handle<SceneObject> rootHandle(root);
    Handle<SceneObject> childHandle(child);
    Step();
    _calls.Clear();

    GetWorld().Destroy(root);
    EXPECT_TRUE(rootHandle.IsAlive()) << "deferred destruction keeps the object until the frame's end";
    Step();
    // Two opposite orders: deactivation goes from parent to child, destruction from child to
    // parent, so a parent's OnDestroyed runs after its children's.
    EXPECT_EQ(CallsWith("Deactivate"), (std::vector<std::string>{"root.Deactivate", "child.Deactivate"}));
    EXPECT_EQ(CallsWith("Destroyed"), (std::vector<std::string>{"child.Destroyed", "root.Destroyed"}));
    EXPECT_FALSE(rootHandle);
    EXPECT_TRUE(childHandle == nullptr);
    // A dead handle can be tested as a bool or compared with null, but going through it throws.
    EXPECT_THROW(rootHandle->GetName(), DeadHandleError);
}

TEST_F(LifecycleTest, ImmediateDestructionReadsDestroyedAtOnceButKeepsMemoryForRunningRaise) {
    SceneObject& a = GetWorld().CreateObject("A");
    SceneObject& b = GetWorld().CreateObject("B");
    Recorder& first = Add(a, "a");
    Recorder& second = Add(b, "b");
    Event<> event;
    int secondCalls = 0;
    Handle<SceneObject> bHandle(b);
    // The last argument ties each handler to an owning component. This handler runs first and
    // destroys the owner of the second in the middle of the raise.
    event.Add(Delegate<>::From(
        [&] {
            // The first handler runs again in the second raise, when b is long gone, so it must
            // check the handle before using it.
            if (bHandle) {
                GetWorld().DestroyImmediate(*bHandle);
            }
        },
        nullptr, &first));
    event.Add(Delegate<>::From([&] { ++secondCalls; }, nullptr, &second));
    Handle<Recorder> secondHandle(second);

    event.Raise();
    EXPECT_EQ(secondCalls, 1) << "a handler removed or destroyed during a raise still runs in it";
    EXPECT_FALSE(secondHandle.IsAlive());
    // The end of the frame frees what was destroyed, so the next raise finds the second handler
    // without an owner.
    Step();
    event.Raise();
    EXPECT_EQ(secondCalls, 1) << "once its owner is freed the handler is skipped";
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedWithTypeAndLoopContinues) {
    SceneObject& object = GetWorld().CreateObject("Thrower");
    Recorder& recorder = Add(object, "a");
    recorder.ThrowOnBegin = true;
    // Two steps, to show that the frame in which Begin throws goes on to Frame and that the next
    // one runs as usual.
    Step(2);
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "std::runtime_error: begin failed"));
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "Tests.LabelledRecorder.OnBegin on 'Thrower'"));
    EXPECT_EQ(CallsWith("Frame").size(), 2u);
}

TEST_F(LifecycleTest, IdsAreNeverReused) {
    std::set<ObjectId> seen;
    for (int i = 0; i < 50; ++i) {
        SceneObject& object = GetWorld().CreateObject("Temp");
        // insert().second is false for an id already in the set. The transform has an id of its
        // own, so 50 rounds must give 100 different ones.
        EXPECT_TRUE(seen.insert(object.GetId()).second);
        EXPECT_TRUE(seen.insert(object.GetTransform().GetId()).second);
        GetWorld().Destroy(object);
        // Completes the deferred destruction, so each new object is made after the previous one is
        // gone, when a reused id would show.
        Step();
    }
}

TEST_F(LifecycleTest, FindsObjectsByTypeIncludingSubclassesAndOptionallyInactive) {
    SceneObject& visible = GetWorld().CreateObject("Visible");
    visible.AddComponent<LabelledRecorder>("v", 0);
    SceneObject& hidden = GetWorld().CreateObject("Hidden");
    hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    // Asking for Recorder also finds the derived LabelledRecorder. The component on the hidden
    // object is counted only when true is passed.
    EXPECT_EQ(GetWorld().FindFirstObjectByType<Recorder>(), visible.GetComponent<Recorder>());
    EXPECT_EQ(GetWorld().FindObjectsByType<Recorder>().size(), 1u);
    EXPECT_EQ(GetWorld().FindObjectsByType<Recorder>(true).size(), 2u);
}

TEST_F(LifecycleTest, SceneSwitchDestroysOldObjectsBeforeNewOnesAreCreated) {
    std::vector<std::pair<std::string, std::string>> changes;
    GetWorld().EventActiveSceneChanged.Add(
        Delegate<SceneHandle, SceneHandle>::From([&](SceneHandle previous, SceneHandle current) {
            changes.emplace_back(previous.Name, current.Name);
        }));
    // Each entry pairs a scene name with the function that fills the scene. Boot starts with the
    // first entry.
    GetWorld().SetBuildList(
        {{"First", [this](World& world) { Add(world.CreateObject("InFirst"), "first"); }},
         {"Second", [this](World& world) { Add(world.CreateObject("InSecond"), "second"); }}});
    GetWorld().Boot();
    SceneObject& keeper = GetWorld().CreateObject("Keeper");
    Add(keeper, "keeper");
    // Takes the object out of the scene's lifetime, so it must outlast the switch to "Second".
    GetWorld().MarkPersistent(keeper);
    Step();
    _calls.Clear();

    ASSERT_TRUE(GetWorld().LoadScene("Second"));
    Step();
    EXPECT_EQ(GetWorld().GetActiveScene().GetName(), "Second");
    const auto& calls = _calls.Calls();
    // Gives the index of the first match, or the size of the list if the call was not recorded.
    auto position = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    EXPECT_LT(position("first.Destroyed"), position("second.Created"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "keeper.Destroyed"), 0);
    EXPECT_NE(GetWorld().FindObjectByName("Keeper"), nullptr);
    // Boot accounts for the first change and LoadScene for the second, which names the old scene
    // and the new one.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], (std::pair<std::string, std::string>{"First", "Second"}));
    EXPECT_FALSE(GetWorld().LoadScene("Missing"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Missing"));
}

TEST_F(LifecycleTest, AsyncSceneLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    // A null function makes an empty scene, which is enough here as only the progress of the load
    // matters.
    GetWorld().SetBuildList({{"First", nullptr}, {"Second", nullptr}});
    GetWorld().Boot();
    auto operation = GetWorld().LoadSceneAsync("Second");
    ASSERT_NE(operation, nullptr);
    operation->SetAllowSceneActivation(false);
    int completions = 0;
    operation->EventCompleted.Add(Delegate<>::From([&] { ++completions; }));
    // More steps than the load needs: however many pass, it stays at 0.9 and "First" remains
    // active until activation is allowed.
    Step(5);
    EXPECT_FLOAT_EQ(operation->GetProgress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(GetWorld().GetActiveScene().GetName(), "First");
    operation->SetAllowSceneActivation(true);
    // One step after permission is enough to switch scenes, and the completion event is raised
    // exactly once.
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GetWorld().GetActiveScene().GetName(), "Second");
}

TEST_F(LifecycleTest, QuitCallsEveryLiveComponentInExecutionOrderThenTearsDown) {
    Add(GetWorld().CreateObject("A"), "ordinary", 0);
    // Added second but with the lower order, so the expected Quit order cannot come from the order
    // of creation.
    Add(GetWorld().CreateObject("B"), "early", -50);
    Step();
    _calls.Clear();
    GetWorld().Quit();
    EXPECT_EQ(CallsWith("Quit"), (std::vector<std::string>{"early.Quit", "ordinary.Quit"}));
    // Quit also destroys the objects, without a further step. The search below includes inactive
    // ones, so none may be left in any state.
    EXPECT_EQ(CallsWith("Destroyed").size(), 2u);
    EXPECT_EQ(GetWorld().FindObjectsByType<Recorder>(true).size(), 0u);
}

} // namespace
