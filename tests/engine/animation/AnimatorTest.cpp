/*
 * Drives an animator frame by frame and checks its state, normalized time, triggers and
 * parameters, then checks how controllers are defined and loaded from JSON. Most tests share a
 * small character controller built in code, whose state lengths are chosen so that frame counts
 * translate into exact positions. Changes to the animator are made either between steps or from a
 * script component inside the frame, and the next read shows which transition was taken. The
 * content tests point the application's data path at a temporary folder and load a controller from
 * there.
 */
#include "engine/animation/Animator.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

// Step counts below are worked out from this length: 30 frames are 0.5 s and 60 frames are 1 s.
constexpr float Frame = 1.0f / 60.0f;

// Runs a test's code in the components' frame callback, as a script's Tick would.
class FrameAction final : public Component {
public:
    std::function<void()> Action;
    unsigned FrameCallbacks() const override { return FrameCallback; }

protected:
    void OnFrame() override {
        // Calling an empty std::function throws, so frames without an action must skip the call.
        if (Action) {
            Action();
        }
    }
};

AnimatorCondition Trigger(std::string name) {
    return AnimatorCondition{std::move(name), AnimatorConditionMode::If, 0.0f};
}

// The exit-time fields keep their defaults, so the conditions alone decide when this transition
// fires. With an empty list it becomes the kind of transition that Define rejects, which a test
// below relies on.
AnimatorTransition From(std::string from, std::string to, std::vector<AnimatorCondition> conditions) {
    AnimatorTransition transition;
    transition.From = std::move(from);
    transition.To = std::move(to);
    transition.Conditions = std::move(conditions);
    return transition;
}

// Idle (looping, 1 s) is the default. Any state goes to Hit (0.5 s) on "Hit", and Hit returns to
// Idle at its end; only Idle goes to Laugh on "Laugh".
std::unique_ptr<AnimatorController> MakeCharacterController() {
    auto controller = std::make_unique<AnimatorController>();
    AnimatorTransition anyHit;
    anyHit.AnyState = true;
    anyHit.To = "Hit";
    anyHit.Conditions = {Trigger("Hit")};
    AnimatorTransition hitEnd;
    hitEnd.From = "Hit";
    hitEnd.To = "Idle";
    hitEnd.HasExitTime = true;
    // Exit time is a fraction of the state's length, so 1.0 means the end of the 0.5 s state,
    // about 30 frames after it was entered.
    hitEnd.ExitTime = 1.0f;
    // The defaults of the float, bool and int parameters are 0.25, true and 2, none of them zero,
    // so a test can tell a return to defaults from a plain clearing.
    controller->Define(
        {
            {"Hit", AnimatorParameterType::Trigger, Variant()},
            {"Laugh", AnimatorParameterType::Trigger, Variant()},
            {"Move_Speed", AnimatorParameterType::Float, Variant(0.25f)},
            {"Grounded", AnimatorParameterType::Bool, Variant(true)},
            {"Combo", AnimatorParameterType::Int, Variant(2)},
        },
        {
            {"Idle", "Idle_01", 1.0f, true, 1.0f},
            {"Hit", "Hit", 0.5f, false, 1.0f},
            {"Laugh", "Laugh", 2.0f, false, 1.0f},
        },
        {anyHit, hitEnd, From("Idle", "Laugh", {Trigger("Laugh")})}, "Idle");
    return controller;
}

class AnimatorTest : public WorldFixture {
protected:
    AnimatorTest() : _controller(MakeCharacterController()) {
        SceneObject& object = GetWorld().CreateObject("Skin");
        _animator = &object.AddComponent<Animator>();
        _animator->SetController(_controller.get());
        _script = &GetWorld().CreateObject("Script").AddComponent<FrameAction>();
    }

    std::string StateName() const { return _animator->GetCurrentStateInfo().Name; }

    // The fixture owns the controller; the animator is handed only a raw pointer to it.
    std::unique_ptr<AnimatorController> _controller;
    Animator* _animator = nullptr;
    FrameAction* _script = nullptr;
};

TEST_F(AnimatorTest, TriggerSetInTheFrameCallbackIsConsumedInThatFrame) {
    Step();
    EXPECT_EQ(StateName(), "Idle");

    // The trigger is set in the middle of the step, so this passes only if the animator looks at
    // its transitions after the frame callbacks of the same frame.
    _script->Action = [this] { _animator->SetTrigger("Hit"); };
    Step();
    _script->Action = nullptr;
    EXPECT_EQ(StateName(), "Hit");
    // The frame that enters a state does not advance it, so its time is still exactly zero.
    EXPECT_FLOAT_EQ(_animator->GetCurrentStateInfo().NormalizedTime, 0.0f);
    EXPECT_FALSE(_animator->IsTriggerSet("Hit"));

    // Hit lasts 0.5 s, then its exit-time transition returns to Idle.
    Step(25, Frame);
    // 25 frames are about 0.42 s, short of the 0.5 s state. The ten that follow bring it to about
    // 0.58 s, past the end.
    EXPECT_EQ(StateName(), "Hit");
    Step(10, Frame);
    EXPECT_EQ(StateName(), "Idle");
}

TEST_F(AnimatorTest, TriggerWithoutAMatchingTransitionStaysSetUntilOneTakesItOrItIsReset) {
    _animator->SetTrigger("Hit");
    Step();
    _animator->SetTrigger("Laugh"); // only Idle leaves on Laugh
    // Ten frames are about 0.17 s, so Hit is still playing and no transition out of it asks for
    // Laugh.
    Step(10, Frame);
    EXPECT_EQ(StateName(), "Hit");
    EXPECT_TRUE(_animator->IsTriggerSet("Laugh"));

    // Hit ends: back to Idle in that frame (one transition per frame), Laugh taken in the next.
    for (int frame = 0; frame < 60 && StateName() == "Hit"; ++frame) {
        // Single steps stop the loop on the very frame in which Hit ends, the only point where
        // Idle can be seen with Laugh still set. The bound of 60 frames ends the loop if Hit never
        // does.
        Step();
    }
    EXPECT_EQ(StateName(), "Idle");
    EXPECT_TRUE(_animator->IsTriggerSet("Laugh"));
    Step();
    EXPECT_EQ(StateName(), "Laugh");
    EXPECT_FALSE(_animator->IsTriggerSet("Laugh"));

    // A reset trigger never fires.
    _animator->Play("Idle", 0, 0.0f);
    // Play put the animator back in Idle, the one state that leaves on Laugh, so only the reset
    // can keep the trigger from firing.
    _animator->SetTrigger("Laugh");
    _animator->ResetTrigger("Laugh");
    Step(5, Frame);
    EXPECT_EQ(StateName(), "Idle");
}

TEST_F(AnimatorTest, DeactivatingOrRebindingReturnsToTheDefaultStateAndParameters) {
    // The three ways to reset must leave the same result, so they share one set of expectations
    // and the label tells which of them failed.
    const std::vector<std::pair<std::string, std::function<void(Animator&)>>> resets = {
        {"object deactivated", [](Animator& a) { a.GetSceneObject().SetActive(false); }},
        {"animator disabled", [](Animator& a) { a.SetEnabled(false); }},
        {"Rebind", [](Animator& a) { a.Rebind(); }},
    };
    for (const auto& [label, reset] : resets) {
        // The previous case may have left the object inactive or the animator disabled, so both
        // are switched on again first.
        _animator->GetSceneObject().SetActive(true);
        _animator->SetEnabled(true);
        // The state, its time and the parameters are all moved away from their defaults, so that
        // none of the checks below can pass without a reset.
        _animator->Play("Laugh", 0, 0.5f);
        _animator->SetFloat("Move_Speed", 3.0f);
        _animator->SetBool("Grounded", false);
        _animator->SetInteger("Combo", 7);
        _animator->SetTrigger("Hit");

        reset(*_animator);

        // In the first two cases this reads an animator that is still off, which shows that the
        // reset happens on deactivation and does not wait for the next activation.
        const AnimatorStateInfo info = _animator->GetCurrentStateInfo();
        EXPECT_EQ(info.Name, "Idle") << label;
        EXPECT_FLOAT_EQ(info.NormalizedTime, 0.0f) << label;
        EXPECT_FLOAT_EQ(_animator->GetFloat("Move_Speed"), 0.25f) << label;
        EXPECT_TRUE(_animator->GetBool("Grounded")) << label;
        EXPECT_EQ(_animator->GetInteger("Combo"), 2) << label;
        EXPECT_FALSE(_animator->IsTriggerSet("Hit")) << label;
    }
    // A deactivated animator does not advance; reactivated it starts from the default state.
    _animator->GetSceneObject().SetActive(false);
    // The any-state transition would take this trigger on the next frame if the animator were
    // running.
    _animator->SetTrigger("Hit");
    Step(3, Frame);
    EXPECT_EQ(StateName(), "Idle");
}

TEST_F(AnimatorTest, PlayAtNormalizedTimeZeroRestartsTheState) {
    _animator->Play("Laugh");
    Step(60, Frame); // 1 s of a 2 s clip
    EXPECT_NEAR(_animator->GetCurrentStateInfo().NormalizedTime, 0.5f, 1e-4f);

    _animator->Play("Laugh"); // no time given: a playing state goes on
    EXPECT_NEAR(_animator->GetCurrentStateInfo().NormalizedTime, 0.5f, 1e-4f);

    // The hash finds the same state as the name does. The explicit time of zero is what restarts
    // it, unlike the call above that gave none.
    _animator->Play(Animator::StringToHash("Laugh"), -1, 0.0f);
    EXPECT_FLOAT_EQ(_animator->GetCurrentStateInfo().NormalizedTime, 0.0f);
    Step();
    // One frame of a 2 s state is half a frame length in normalized time, about 0.0083.
    EXPECT_NEAR(_animator->GetCurrentStateInfo().NormalizedTime, Frame / 2.0f, 1e-5f);

    // Speed scales the state's time.
    _animator->SetSpeed(2.0f);
    _animator->Play("Laugh", 0, 0.0f);
    // 30 frames are 0.5 s, which speed 2 turns into 1 s of the 2 s state, hence 0.5.
    Step(30, Frame);
    EXPECT_NEAR(_animator->GetCurrentStateInfo().NormalizedTime, 0.5f, 1e-4f);

    // The two mistakes are treated differently: a layer index out of range throws, while an
    // unknown state is logged and leaves the current one playing.
    EXPECT_THROW(_animator->Play("Laugh", 1, 0.0f), std::out_of_range);
    _animator->Play("Dance", 0, 0.0f);
    EXPECT_EQ(StateName(), "Laugh");
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "no state with hash"));
}

TEST_F(AnimatorTest, UnknownParametersWarnOnceAndReadAsZero) {
    for (int i = 0; i < 3; ++i) {
        _animator->SetFloat("Missing", 1.0f);
        _animator->SetTrigger("Move_Speed"); // a float, not a trigger
    }
    EXPECT_FLOAT_EQ(_animator->GetFloat("Missing"), 0.0f);
    // Six faulty sets and one faulty read give two warnings, one for the missing name and one for
    // the wrong type.
    EXPECT_EQ(_log.Count(LogLevel::Warning), 2u);
    // Setting the float as a trigger left its value alone.
    EXPECT_FLOAT_EQ(_animator->GetFloat("Move_Speed"), 0.25f);
}

TEST(AnimatorHashTest, StringToHashIsStable) {
    // FNV-1a, 32 bits: fixed forever, since ids are computed once and kept.
    EXPECT_EQ(Animator::StringToHash(""), -2128831035);
    EXPECT_EQ(Animator::StringToHash("Hit"), 1700614218);
    // Hashes are kept as signed integers, so one with the top bit set comes out negative.
    EXPECT_EQ(Animator::StringToHash("Move_Speed"), -1059628436);
}

TEST(AnimatorControllerTest, DefineRejectsUnsoundDefinitions) {
    AnimatorController controller;
    // The transition leads to Run, which is not among the defined states.
    EXPECT_THROW(controller.Define({}, {{"Idle", "", 1.0f, true, 1.0f}}, {From("Idle", "Run", {})}),
                 std::invalid_argument);
    // An If condition cannot test a Float parameter, even though the parameter itself exists.
    EXPECT_THROW(controller.Define({{"Speed", AnimatorParameterType::Float, Variant()}},
                                   {{"Idle", "", 1.0f, true, 1.0f}},
                                   {From("Idle", "Idle", {Trigger("Speed")})}),
                 std::invalid_argument);
    // A transition without condition or exit time would fire every frame.
    EXPECT_THROW(controller.Define({}, {{"Idle", "", 1.0f, true, 1.0f}}, {From("Idle", "Idle", {})}),
                 std::invalid_argument);
    // None of the rejected calls left anything behind, so a failed Define does not half-fill the
    // controller.
    EXPECT_TRUE(controller.GetStates().empty());
}

class AnimatorContentTest : public WorldFixture {
protected:
    AnimatorContentTest() {
        // The data path is shared by the whole process, so the old one is kept here and put back
        // by the destructor for the tests that run later.
        _previousDataPath = Application::DataPath();
        _folder = std::filesystem::temp_directory_path() /
                  ("animator-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An output stream does not create folders, so this one must exist before Write is called.
        std::filesystem::create_directories(_folder / "animators");
        Application::SetDataPath(_folder.string());
    }
    ~AnimatorContentTest() override {
        Application::SetDataPath(_previousDataPath);
        // The overload with an error code reports a failed removal through it instead of throwing
        // from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(_folder / path) << text; }

    std::filesystem::path _folder;
    std::string _previousDataPath;
};

TEST_F(AnimatorContentTest, ControllerLoadsFromContentAndLeavesFaultyEntriesOut) {
    // The first two transitions are sound. The third names a state that does not exist and the
    // fourth uses If on a Float parameter; those two must be dropped without losing the rest.
    Write("animators/Boss.json", R"({"type": "Engine.AnimatorController", "fields": {
        "_parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Move_Speed", "type": "Float", "default": 1.5}],
        "_states": [{"name": "Move", "clip": "Walk", "length": 1.2, "loop": true},
                    {"name": "Attack", "clip": "Attack", "length": 0.8},
                    {"name": "Attack_Strong", "clip": "Attack", "length": 0.8}],
        "_defaultState": "Move",
        "_transitions": [
            {"anyState": true, "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
            {"from": "Attack", "to": "Move", "hasExitTime": true, "exitTime": 1},
            {"from": "Move", "to": "Dance", "conditions": [{"parameter": "Attack"}]},
            {"from": "Move", "to": "Attack", "conditions": [{"parameter": "Move_Speed", "mode": "If"}]}
        ]}})");
    AnimatorController* controller = Resources::Load<AnimatorController>("animators/Boss");
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "no state \"Dance\""));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "If does not test a Float parameter"));
    // Both faulty transitions start at Move, so an empty list shows that neither was kept. The
    // any-state transition is not counted among them.
    EXPECT_EQ(controller->GetTransitionsFrom(controller->FindState(Animator::StringToHash("Move"))).size(),
              0u);

    Animator& animator = GetWorld().CreateObject("Boss").AddComponent<Animator>();
    animator.SetController(controller);
    EXPECT_EQ(animator.GetCurrentStateInfo().Name, "Move");
    EXPECT_FLOAT_EQ(animator.GetFloat("Move_Speed"), 1.5f);
    // Attack and Attack_Strong play the same clip, so three states give two clips.
    const std::vector<AnimationClipInfo> clips = {{"Walk", 1.2f}, {"Attack", 0.8f}};
    EXPECT_EQ(animator.GetClips(), clips);

    // The sound any-state transition from the same file must still work after its faulty
    // neighbours were left out.
    animator.SetTrigger("Attack");
    Step();
    EXPECT_EQ(animator.GetCurrentStateInfo().Name, "Attack");
}

} // namespace
