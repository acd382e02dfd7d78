/*
 * Checks how ScriptCallback, the lifecycle hub, drives scripts derived from ScriptBase. A script
 * adds its ticks to the hub's frame, late-frame and physics-step events when it begins or is
 * activated again, and takes them out when it is deactivated. World::Step makes the hub raise
 * these events, and the scripts run in the order of their registration. The test scripts write
 * each call to a shared recorder, so the order can be compared as text. The hub has to exist
 * before a script begins, which the fixture sees to.
 */
#include "framework/core/ScriptCallback.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/CallRecorder.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

// Points to the running fixture's recorder and is null outside of it; the tick methods use it
// without a check, so a TickScript may tick only within this fixture.
CallRecorder* s_calls = nullptr;

class TickScript : public ScriptBase {
    ENGINE_OBJECT_TYPE(TickScript, "Tests.TickScript", ScriptBase)
public:
    explicit TickScript(std::string name = "?") : Name(std::move(name)) {}
    std::string Name;
    // Runs after the tick has been recorded, so the call shows up even if the hook throws or
    // switches scripts off.
    std::function<void()> OnTick;

protected:
    void Tick() override {
        s_calls->Add(Name + ".Tick");
        if (OnTick) {
            OnTick();
        }
    }
    void LateTick() override { s_calls->Add(Name + ".Late"); }
    void FixedTick() override { s_calls->Add(Name + ".Fixed"); }
};

// Overrides a single tick method, to show that registration doesn't depend on which ones a script
// overrides.
class OnlyTick : public ScriptBase {
    ENGINE_OBJECT_TYPE(OnlyTick, "Tests.OnlyTick", ScriptBase)
public:
    int Ticks = 0;

protected:
    void Tick() override { ++Ticks; }
};

class ScriptCallbackTest : public WorldFixture {
protected:
    ScriptCallbackTest() {
        s_calls = &_calls;
        // Makes the hub before the test creates its first script.
        ScriptCallback::SafeInstance();
    }
    ~ScriptCallbackTest() override { s_calls = nullptr; }

    TickScript& Make(const std::string& name) {
        return GetWorld().CreateObject(name).AddComponent<TickScript>(name);
    }

    // Keeps the frame ticks only, in call order; late and fixed ticks would clutter tests that are
    // about one event.
    std::vector<std::string> Ticks() const {
        std::vector<std::string> result;
        for (const auto& call : _calls.Calls()) {
            if (call.ends_with(".Tick")) {
                result.push_back(call);
            }
        }
        return result;
    }

    CallRecorder _calls;
};

TEST_F(ScriptCallbackTest, HubIsAPersistentSingletonNamedAfterItsType) {
    ScriptCallback* hub = ScriptCallback::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->GetSceneObject().GetName(), "[Singleton] ScriptCallback");
    EXPECT_TRUE(hub->GetSceneObject().IsPersistent());
}

TEST_F(ScriptCallbackTest, TickOrderFollowsTheLatestRegistration) {
    TickScript& a = Make("A");
    TickScript& b = Make("B");
    // Lets both scripts begin and register; what this frame recorded is thrown away.
    Step();
    _calls.Clear();
    Step();
    EXPECT_EQ(Ticks(), (std::vector<std::string>{"A.Tick", "B.Tick"}));

    // Switching off and on again moves a script to the end of the list. B is there already, so the
    // order stays; doing the same to A turns it round.
    b.GetSceneObject().SetActive(false);
    b.GetSceneObject().SetActive(true);
    _calls.Clear();
    Step();
    EXPECT_EQ(Ticks(), (std::vector<std::string>{"A.Tick", "B.Tick"}));

    a.SetEnabled(false);
    a.SetEnabled(true);
    _calls.Clear();
    Step();
    EXPECT_EQ(Ticks(), (std::vector<std::string>{"B.Tick", "A.Tick"}));
}

TEST_F(ScriptCallbackTest, ScriptDeactivatedByAnEarlierTickStillTicksInThatRaiseOnly) {
    TickScript& a = Make("A");
    TickScript& b = Make("B");
    Step();
    // A raise works on the handlers as they were at its start, so B is still called in this frame
    // and is missing from the next.
    a.OnTick = [&] { b.GetSceneObject().SetActive(false); };
    _calls.Clear();
    Step();
    EXPECT_EQ(Ticks(), (std::vector<std::string>{"A.Tick", "B.Tick"}));
    _calls.Clear();
    Step();
    EXPECT_EQ(Ticks(), (std::vector<std::string>{"A.Tick"}));
}

TEST_F(ScriptCallbackTest, ScriptCreatedDuringTickGetsLateTickBeforeItsFirstTick) {
    TickScript& a = Make("A");
    Step();
    a.OnTick = [&] {
        a.OnTick = nullptr;
        Make("New");
    };
    _calls.Clear();
    Step(1, 0.001f); // no fixed step yet: 1/60 + 0.001 s of the 0.02 s step
    // The new script begins between the frame event and the late event, so it joins the late ticks
    // at once and waits a frame for its first Tick.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"A.Tick", "A.Late", "New.Late"}));
    _calls.Clear();
    // The sum is 1/60 + 0.001 + 0.0025, about 0.0202 s, just over the step of 0.02 s.
    Step(1, 0.0025f); // completes exactly one fixed step
    EXPECT_EQ(_calls.Calls(),
              (std::vector<std::string>{"A.Fixed", "New.Fixed", "A.Tick", "New.Tick", "A.Late", "New.Late"}));
}

TEST_F(ScriptCallbackTest, ScriptDeactivatedBeforeItBeganRegistersNothingUntilItBegins) {
    TickScript& a = Make("A");
    a.GetSceneObject().SetActive(false);
    a.GetSceneObject().SetActive(true);
    // Not even the hub's own handler is there before the first frame. If activation alone
    // registered A, beginning would add it a second time and it would tick twice.
    EXPECT_EQ(ScriptCallback::Instance()->EventFrame.Count(), 0u);
    Step();
    EXPECT_EQ(Ticks(), (std::vector<std::string>{"A.Tick"}));
}

TEST_F(ScriptCallbackTest, OverridingOnlyTickStillRegistersAllThree) {
    GetWorld().CreateObject("Only").AddComponent<OnlyTick>();
    Step();
    ScriptCallback* hub = ScriptCallback::Instance();
    // The hub registers its own ticks too.
    EXPECT_EQ(hub->EventFrame.Count(), 2u);
    EXPECT_EQ(hub->EventLateFrame.Count(), 2u);
    EXPECT_EQ(hub->EventPhysicsStep.Count(), 2u);
}

TEST_F(ScriptCallbackTest, FailingTickEndsThatRaiseOnlyAndIsLogged) {
    TickScript& a = Make("A");
    Make("B");
    Step();
    a.OnTick = [] { throw std::runtime_error("tick failed"); };
    _calls.Clear();
    // The exception leaves the raise before B's turn and is logged instead of leaving Step; both
    // registrations stay, so the next frame runs A and B.
    Step();
    EXPECT_EQ(Ticks(), (std::vector<std::string>{"A.Tick"}));
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "tick failed"));
    a.OnTick = nullptr;
    _calls.Clear();
    Step();
    EXPECT_EQ(Ticks(), (std::vector<std::string>{"A.Tick", "B.Tick"}));
}

TEST_F(ScriptCallbackTest, PauseAndFocusAreRelayedForBothValues) {
    std::vector<std::string> seen;
    ScriptCallback* hub = ScriptCallback::Instance();
    hub->EventApplicationPause.Add(
        Delegate<bool>::From([&](bool p) { seen.push_back(p ? "pause" : "resume"); }));
    hub->EventApplicationFocus.Add(
        Delegate<bool>::From([&](bool f) { seen.push_back(f ? "focus" : "blur"); }));
    GetWorld().RaiseFocus(false);
    GetWorld().RaisePause(true);
    GetWorld().RaisePause(false);
    GetWorld().RaiseFocus(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(ScriptCallbackTest, QuitHandlersRunAfterTheHubStoppedAnsweringAndDeactivationIsSkipped) {
    Make("A");
    Step();
    // Starts as true so that the test also fails if the quit handler isn't called at all.
    bool hubSeenDuringQuit = true;
    ScriptCallback::Instance()->EventApplicationQuit.Add(Delegate<>::From([&] {
        // SafeInstance creates a hub when there is none, so it too has to return null here, or
        // quitting would bring a new one to life.
        hubSeenDuringQuit =
            ScriptCallback::Instance() != nullptr || ScriptCallback::SafeInstance() != nullptr;
    }));
    GetWorld().Quit();
    EXPECT_FALSE(hubSeenDuringQuit);
    EXPECT_TRUE(ScriptSingleton<ScriptCallback>::IsDestroyed());
    EXPECT_EQ(_log.Count(LogLevel::Error), 0u) << "teardown after quit looks no hub up";
}

TEST_F(ScriptCallbackTest, ActiveSceneChangesAreRelayed) {
    std::vector<std::string> seen;
    ScriptCallback::Instance()->EventActiveSceneChanged.Add(
        Delegate<SceneHandle, SceneHandle>::From([&](SceneHandle previous, SceneHandle current) {
            seen.push_back(previous.Name + ">" + current.Name);
        }));
    GetWorld().SetBuildList({{"Home", nullptr}, {"Gameplay_Phase_1", nullptr}});
    GetWorld().SwitchScene(0);
    GetWorld().LoadScene("Gameplay_Phase_1");
    Step();
    // Each entry joins the previous and the current name, so the chain also shows that no change
    // was skipped or doubled.
    EXPECT_EQ(seen, (std::vector<std::string>{"Untitled>Home", "Home>Gameplay_Phase_1"}));
    EXPECT_NE(ScriptCallback::Instance(), nullptr) << "the hub survives scene switches";
}

TEST_F(ScriptCallbackTest, SecondHubDestroysItsOwnObjectAndTheFirstKeepsItsHandlers) {
    Make("A");
    Step();
    ScriptCallback* first = ScriptCallback::Instance();
    const std::size_t handlers = first->EventFrame.Count();
    SceneObject& duplicate = GetWorld().CreateObject("Duplicate");
    duplicate.AddComponent<ScriptCallback>();
    // The object is gone after the next frame, so it is watched through a handle.
    Handle<SceneObject> duplicateHandle(duplicate);
    Step();
    EXPECT_FALSE(duplicateHandle);
    EXPECT_EQ(ScriptCallback::Instance(), first);
    // An equal count means that the duplicate added no handler to the first hub and took none
    // away.
    EXPECT_EQ(first->EventFrame.Count(), handlers);
}

// Uses a plain World, because the fixture would already have made the hub.
TEST(ScriptBaseWithoutHubTest, BeginningWithoutAHubLogsAndRegistersNothing) {
    Log::SetEchoToStandardError(false);
    // Declared before the world and so destroyed after it.
    LogCapture log;
    World world;
    auto& script = world.CreateObject("Lonely").AddComponent<OnlyTick>();
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no lifecycle hub"));
    // A hub made late doesn't pick up scripts that have already begun; switching the script off
    // and on registers it.
    ScriptCallback::SafeInstance();
    script.SetEnabled(false);
    script.SetEnabled(true);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(script.Ticks, 1) << "re-activation with a hub registers the ticks";
}

} // namespace
