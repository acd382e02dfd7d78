/*
 * Checks the order in which StateMachine runs its enter, update and leave actions and raises its
 * change event. States are registered under a label, either as an object, as separate callbacks or
 * as a nested machine, and SetCurrentState moves between them. Actions and the event handler
 * append to one shared log, so comparing that log with an expected list checks both the calls and
 * their order. Several tests clear the log after the setup steps to look at a single change.
 */
#include "framework/core/StateMachine.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace VxFramework;

namespace {

// The gap before 5 leaves values without a name, such as the 9 used further down to check
// printing.
enum class Mood { Calm = 0, Angry = 1, Stunned = 5 };

} // namespace

ENGINE_ENUM(Mood, "Mood", "Tests.Mood", {{"Calm", 0}, {"Angry", 1}, {"Stunned", 5}})

namespace {

struct RecordingState final : IStateMachine {
    RecordingState(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    // Held by reference, so several states write into one log, which has to outlive them.
    std::vector<std::string>& Log;
    std::string Name;
    void Init() override { Log.push_back(Name + ".Init"); }
    void OnStart() override { Log.push_back(Name + ".Start"); }
    void OnUpdate() override { Log.push_back(Name + ".Update"); }
    void OnStop() override { Log.push_back(Name + ".Stop"); }
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        // The event leaves its own entry, which shows where it falls among the actions: after the
        // enter action of the new state.
        _machine.EventStateChanged.Add(Engine::Delegate<>::From([this] { _log.push_back("changed"); }));
    }
    std::vector<std::string> _log;
    StateMachine<Mood> _machine;
};

TEST_F(StateMachineTest, InitRunsOnAddThenFirstChangeRunsOnlyEnter) {
    RecordingState calm(_log, "calm");
    RecordingState angry(_log, "angry");
    _machine.AddState(Mood::Calm, calm);
    _machine.AddState(Mood::Angry, angry);
    // No state is current yet, so this update adds nothing to the log and does not throw.
    _machine.Update();
    EXPECT_EQ(_log, (std::vector<std::string>{"calm.Init", "angry.Init"}));
    _machine.SetCurrentState(Mood::Calm);
    EXPECT_EQ(_log, (std::vector<std::string>{"calm.Init", "angry.Init", "calm.Start", "changed"}));
    // With no earlier state to report, the first change makes the previous label equal to the new
    // one.
    EXPECT_EQ(_machine.GetPreviousState(), Mood::Calm);
    EXPECT_EQ(_machine.ToString(), "Calm");
}

TEST_F(StateMachineTest, ChangingToTheCurrentLabelLeavesAndEntersAgain) {
    RecordingState calm(_log, "calm");
    _machine.AddState(Mood::Calm, calm);
    _machine.SetCurrentState(Mood::Calm);
    _log.clear();
    _machine.SetCurrentState(Mood::Calm);
    EXPECT_EQ(_log, (std::vector<std::string>{"calm.Stop", "calm.Start", "changed"}));
}

TEST_F(StateMachineTest, ChangeFromInsideActionsRunsInlineAndTheOuterChangeFinishes) {
    bool redirected = false;
    _machine.AddState(
        Mood::Calm, [this] { _log.push_back("calm.Start"); }, nullptr,
        [this, &redirected] {
            _log.push_back("calm.Stop");
            // The inner change leaves the still-current state again, so guard it.
            if (!redirected) {
                redirected = true;
                _machine.SetCurrentState(Mood::Stunned);
            }
        });
    _machine.AddState(Mood::Stunned, [this] { _log.push_back("stunned.Start"); });
    _machine.AddState(Mood::Angry, [this] { _log.push_back("angry.Start"); });
    _machine.SetCurrentState(Mood::Calm);
    _log.clear();
    // Leaving Calm calls SetCurrentState(Stunned) while Calm is still current, so Calm's leave
    // action runs a second time, then Stunned is entered and the event raised. Control then
    // returns to the outer change, which enters Angry and raises the event again.
    _machine.SetCurrentState(Mood::Angry);
    EXPECT_EQ(_log, (std::vector<std::string>{"calm.Stop", "calm.Stop", "stunned.Start", "changed",
                                              "angry.Start", "changed"}));
    EXPECT_EQ(_machine.GetCurrentState(), Mood::Angry);
    // Calm and not Stunned: the outer change reports the state it set out from, whatever the inner
    // one did.
    EXPECT_EQ(_machine.GetPreviousState(), Mood::Calm);
}

TEST_F(StateMachineTest, ReplacingTheCurrentStateKeepsTheRunningOneUntilTheNextChange) {
    _machine.AddState(Mood::Calm, nullptr, [this] { _log.push_back("old"); });
    _machine.SetCurrentState(Mood::Calm);
    _machine.AddState(Mood::Calm, nullptr, [this] { _log.push_back("new"); });
    _machine.Update();
    // Changing to the same label looks the state up again, which is when the replacement takes
    // over.
    _machine.SetCurrentState(Mood::Calm);
    _machine.Update();
    EXPECT_EQ(_log, (std::vector<std::string>{"changed", "old", "changed", "new"}));
}

TEST_F(StateMachineTest, UnknownLabelFailsAfterTheLeaveActionAndKeepsTheOldState) {
    _machine.AddState(Mood::Calm, nullptr, nullptr, [this] { _log.push_back("calm.Stop"); });
    _machine.SetCurrentState(Mood::Calm);
    _log.clear();
    // The leave action runs before the label is looked up, so a failed change has already had that
    // side effect although the current label stays.
    EXPECT_THROW(_machine.SetCurrentState(Mood::Stunned), std::out_of_range);
    EXPECT_EQ(_log, (std::vector<std::string>{"calm.Stop"}));
    EXPECT_EQ(_machine.GetCurrentState(), Mood::Calm);
}

TEST_F(StateMachineTest, ReadingBeforeTheFirstChangeIsAnErrorAndUnnamedValuesPrintAsNumbers) {
    EXPECT_THROW(_machine.GetCurrentState(), std::logic_error);
    _machine.AddState(static_cast<Mood>(9));
    _machine.SetCurrentState(static_cast<Mood>(9));
    EXPECT_EQ(_machine.ToString(), "9");
}

TEST_F(StateMachineTest, SubMachineStateKeepsItsStateWhenLeft) {
    StateMachine<Mood> inner;
    inner.AddState(Mood::Calm);
    inner.AddState(Mood::Angry, nullptr, [this] { _log.push_back("inner.Update"); });
    // The last argument is the label the inner machine is put in, which is why its Angry update
    // action runs through the outer Update().
    _machine.AddState(Mood::Calm, inner, Mood::Angry);
    _machine.AddState(Mood::Stunned);
    _machine.SetCurrentState(Mood::Calm);
    _machine.Update();
    _machine.SetCurrentState(Mood::Stunned);
    EXPECT_EQ(inner.GetCurrentState(), Mood::Angry);
    // Both "changed" entries come from the outer machine, as the inner one has no handler
    // attached.
    EXPECT_EQ(_log, (std::vector<std::string>{"changed", "inner.Update", "changed"}));
}

} // namespace
