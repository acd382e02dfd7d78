/*
 * Builds animation sequences from JSON like that of authored content and checks their timing,
 * poses and lifetime in fixed 0.05 second steps. Build turns component text into a scene object
 * and returns its sequence component; GetSequence then creates the running sequence, or hands back
 * the live one. Advance moves the world's time, after which the tests read position, alpha or
 * scale from the object. For moves and scales, building already applies the end pose, so a value
 * read before the first step is the end and not the start.
 */
#include "framework/animation_sequence/AnimationSequence.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/content/ContentContext.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/boot/FrameworkBoot.h"
#include "tests/support/ContentHierarchy.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

constexpr float s_dt = 0.05f;

// Both type registrations have to come before Build, because the JSON names its components by
// their registered type strings.
class AnimationSequenceTest : public WorldFixture {
protected:
    AnimationSequenceTest() {
        RegisterEngineTypes();
        RegisterFrameworkTypes();
    }

    // Builds one object from its components' JSON and returns its sequence component.
    AnimationSequence& Build(const std::string& components, const std::string& extraObjects = "") {
        // The banner always has id 1. Extra objects are appended inside the same array, so their
        // text must start with a comma and use other ids.
        const std::string text = R"({"objects": [{"id": 1, "name": "Banner", "components": )" + components +
                                 "}" + extraObjects + "]}";
        ContentContext context("test");
        SceneObject& root = BuildHierarchy(GetWorld(), text, context);
        EXPECT_EQ(context.ErrorCount(), 0);
        // The search starts at the root just built and not in the whole world, so a test that
        // builds several banners gets the newest one.
        SceneObject* banner = root.GetTransform().Find("Banner") != nullptr
                                  ? &root.GetTransform().Find("Banner")->GetSceneObject()
                                  : nullptr;
        EXPECT_NE(banner, nullptr);
        return *banner->GetComponent<AnimationSequence>();
    }

    float X(AnimationSequence& sequence) { return sequence.GetTransform().GetLocalPosition().x; }
    // Adding 0.5 rounds to the nearest step count. Plain truncation could lose a step where the
    // float division lands just below a whole number, as 0.5 / 0.05 might give 9 instead of 10.
    void Advance(float seconds) { Step(static_cast<int>(seconds / s_dt + 0.5f), s_dt); }
};

// The designer steps play in order: relative moves add up (and the end pose shows at build), the
// pause waits, the callback raises its designer event.
TEST_F(AnimationSequenceTest, DesignerStepsPlayInOrderAndRelativeMovesAddUp) {
    // The moves name neither a duration nor a relative flag, so this also pins the defaults: one
    // second each, and relative.
    AnimationSequence& sequence = Build(R"([{"type": "VxFramework.AnimationSequence", "fields": {"_steps": [
        {"_kind": "TransformMove", "_value": [10, 0, 0]},
        {"_kind": "TransformMove", "_value": [10, 0, 0]},
        {"_kind": "Interval", "_duration": 0.5},
        {"_kind": "Callback", "_callback": {"listeners": [{"target": {"ref": 2}, "action": "SetActive", "argument": false}]}}
    ]}}])",
                                        R"(, {"id": 2, "name": "Flag"})");
    SceneObject* flag = GetWorld().FindObjectByName("Flag");
    ASSERT_NE(flag, nullptr);

    const Sequence built = sequence.GetSequence();
    EXPECT_FLOAT_EQ(X(sequence), 20.0f) << "the end pose shows before the sequence runs";
    // Two moves of one second and the pause of 0.5 make 2.5; the callback takes no time.
    EXPECT_NEAR(built.Duration(), 2.5f, 1e-4f);

    Advance(0.5f);
    EXPECT_NEAR(X(sequence), 5.0f, 1e-3f);
    Advance(1.0f);
    EXPECT_NEAR(X(sequence), 15.0f, 1e-3f) << "the second move runs from 10 to 20";
    // Total time is now 2.25 seconds, inside the pause that runs from 2.0 to 2.5, so the position
    // rests and the flag is still untouched.
    Advance(0.75f);
    EXPECT_NEAR(X(sequence), 20.0f, 1e-3f);
    EXPECT_TRUE(flag->IsActiveSelf()) << "the callback waits for the pause";
    // At 2.75 seconds the pause is over and the callback has switched the flag off.
    Advance(0.5f);
    EXPECT_FALSE(flag->IsActiveSelf());
    EXPECT_EQ(_log.Count(LogLevel::Error), 0u);
}

// Relative fades do not accumulate: each reads the alpha at build time.
TEST_F(AnimationSequenceTest, RelativeFadesEachRunFromTheAlphaAtBuild) {
    AnimationSequence& sequence = Build(R"([{"type": "Engine.CanvasGroup", "fields": {"_alpha": 0}},
        {"type": "VxFramework.AnimationSequence", "fields": {"_steps": [
        {"_kind": "CanvasGroup", "_alpha": 0.5}, {"_kind": "CanvasGroup", "_alpha": 0.5}]}}])");
    CanvasGroup* group = sequence.GetSceneObject().GetComponent<CanvasGroup>();
    // Called for its effect: the sequence is built here, and the alpha is read at this moment as
    // the base for both fades.
    sequence.GetSequence();
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f) << "non-transform steps leave the target alone at build";
    Advance(0.5f);
    EXPECT_NEAR(group->GetAlpha(), 0.25f, 1e-3f);
    Advance(1.0f);
    // At 1.5 seconds the second fade is half done. Had the fades added up like the moves, the
    // alpha would be 0.75 here.
    EXPECT_NEAR(group->GetAlpha(), 0.25f, 1e-3f) << "the second fade runs 0 to 0.5 again";
}

// Speed-based steps measure the distance from the authored value to the current one, relative or not.
TEST_F(AnimationSequenceTest, SpeedBasedScaleDurationIsDistanceOverSpeed) {
    // With speed-based steps the "_duration" field is read as a speed, here 2 units per second.
    // From scale 1 to an authored 2 on three axes the distance is the square root of 3, about
    // 1.732, which takes 0.866 seconds. The relative case authors 1, equal to the current scale,
    // so its distance and duration are 0.
    struct Case {
        const char* relative;
        float expected;
    };
    for (const Case& c : {Case{"false", 0.8660254f}, Case{"true", 0.0f}}) {
        SCOPED_TRACE(c.relative);
        AnimationSequence& sequence =
            Build(std::string(R"([{"type": "VxFramework.AnimationSequence", "fields": {"_steps": [
            {"_kind": "TransformScale", "_isSpeedBased": true, "_duration": 2, "_relative": )") +
                  c.relative + R"(, "_value": [)" +
                  (std::string(c.relative) == "true" ? "1, 1, 1" : "2, 2, 2") + "]}]}}]");
        EXPECT_NEAR(sequence.GetSequence().Duration(), c.expected, 1e-4f);
        // Both cases end at scale 2: the first sets it outright, the second adds 1 to the current
        // 1.
        EXPECT_FLOAT_EQ(sequence.GetTransform().GetLocalScale().x, 2.0f);
    }
}

// Complete | Restart on activation completes, then restarts from the start, on every activation; a
// Kill on deactivation makes the next activation build anew.
TEST_F(AnimationSequenceTest, EnableActionsCompleteThenRestartOnEveryActivation) {
    // Auto-kill is off so that the sequence survives being completed and can then be restarted; a
    // completed auto-kill sequence is no longer active.
    AnimationSequence& sequence = Build(R"([{"type": "VxFramework.AnimationSequence", "fields": {
        "_actionOnEnable": 6, "_isAutoKill": false,
        "_steps": [{"_kind": "TransformMove", "_relative": false, "_value": [10, 0, 0]}]}}])");
    SceneObject& object = sequence.GetSceneObject();
    const Sequence first = sequence.GetSequence();
    EXPECT_TRUE(first.IsActive());
    // Building alone would leave the end pose at 10. Reading 0 shows that the restart came after
    // the completion.
    EXPECT_FLOAT_EQ(X(sequence), 0.0f) << "restarted after the jump to the end";
    Advance(0.5f);
    EXPECT_NEAR(X(sequence), 5.0f, 1e-3f);

    object.SetActive(false);
    EXPECT_TRUE(first.IsPlaying()) << "without disable actions the sequence keeps running";
    object.SetActive(true);
    EXPECT_TRUE(sequence.GetSequence() == first) << "a live sequence is reused";
    // The object stood at 5 when it was switched off, so reading 0 proves that the second
    // activation restarted the sequence too.
    EXPECT_FLOAT_EQ(X(sequence), 0.0f);
    Advance(1.5f);
    EXPECT_NEAR(X(sequence), 10.0f, 1e-3f);

    // Takes effect at the next deactivation; the kill wins over the pause, since the sequence is
    // no longer active afterwards.
    sequence.SetOnDisableAction(ActionOnDisable::Pause | ActionOnDisable::Kill);
    object.SetActive(false);
    EXPECT_FALSE(first.IsActive());
    object.SetActive(true);
    // The old handle can still be compared after the kill, and it must not equal the new sequence.
    EXPECT_FALSE(sequence.GetSequence() == first) << "a killed sequence is built anew";
}

// Auto-kill: asking after completion builds from the current values; without it the same sequence
// replays.
TEST_F(AnimationSequenceTest, CompletedAutoKillSequenceIsRebuiltFromCurrentValues) {
    AnimationSequence& sequence = Build(R"([{"type": "VxFramework.AnimationSequence", "fields": {
        "_steps": [{"_kind": "TransformMove", "_value": [10, 0, 0]}]}}])");
    const Sequence first = sequence.GetSequence();
    // Runs past the one second move, so the sequence completes and is killed.
    Advance(1.2f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_NEAR(X(sequence), 10.0f, 1e-3f);

    const Sequence second = sequence.GetSequence();
    EXPECT_FALSE(second == first);
    // The new relative move starts from the current 10 and shows its end pose, 10 + 10.
    EXPECT_FLOAT_EQ(X(sequence), 20.0f);
    sequence.Restart();
    Advance(0.5f);
    // Half of the way from 10 to 20. A replay of the old sequence would have given 5.
    EXPECT_NEAR(X(sequence), 15.0f, 1e-3f) << "the new sequence runs from the old end";
}

} // namespace
