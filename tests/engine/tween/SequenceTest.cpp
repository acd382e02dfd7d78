/*
 * Builds sequences from linear number tweens, transform tweens, intervals and callbacks, then
 * drives them by stepping the world or by jumping, and compares the written values and the order
 * of recorded callbacks. Number variables start at -1, outside the tweened range, so a variable
 * still at -1 proves its tween has not rendered. Building comes first: once a sequence has been
 * updated it accepts no more parts. Most steps are quarter seconds, which binary floats hold
 * exactly, so boundaries can be tested with exact equality.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/VirtualTweens.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/CallRecorder.h"

using namespace Engine;

namespace {

// Adds a shared call recorder to the tween fixture, so callbacks from different sequences in one
// test end up in a single ordered list.
class SequenceTest : public TweenFixture {
protected:
    // A callback that records its name.
    std::function<void()> Record(std::string name) {
        // The lambda owns its copy of the name but reaches the recorder through the fixture, so it
        // may only run while the fixture exists.
        return [this, name = std::move(name)] { _calls.Add(name); };
    }
    const std::vector<std::string>& Calls() const { return _calls.Calls(); }

    CallRecorder _calls;
};

// --- Layout -----------------------------------------------------------------------------------------

TEST_F(SequenceTest, AppendJoinInsertAndPrependPlaceTweensOnTheTimeline) {
    // Append goes to the end, Join shares the start of the part added before it, and Insert takes
    // an absolute time. So a and b cover 0 to 1, c and d cover 0.5 to 1.5 because d joins c, and e
    // covers 1.5 to 2.
    float a = -1, b = -1, c = -1, d = -1, e = -1;
    const Sequence sequence = Sequence::Create()
                                  .Append(LinearFloat(a, 0, 1, 1))
                                  .Join(LinearFloat(b, 0, 1, 1))
                                  .Insert(0.5f, LinearFloat(c, 0, 1, 1))
                                  .Join(LinearFloat(d, 0, 1, 1))
                                  .Append(LinearFloat(e, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
    sequence.Goto(0.75f);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_FLOAT_EQ(c, 0.25f);
    EXPECT_FLOAT_EQ(d, 0.25f);
    // The playhead has not reached e at 1.5, so its setter has not run.
    EXPECT_EQ(e, -1.0f);
    sequence.Goto(1.75f);
    EXPECT_EQ(a, 1.0f);
    // e is halfway: (1.75 - 1.5) / 0.5 = 0.5.
    EXPECT_FLOAT_EQ(e, 0.5f);

    // Each prepend pushes the existing parts later. After q and the interval, q covers 0.25 to
    // 0.75 and p covers 0.75 to 1.75. The callback at 2.5 lies past both and stretches the
    // duration to 2.5, and at 1.25 p stands at 0.5.
    float p = -1, q = -1;
    const Sequence prepended = Sequence::Create()
                                   .Append(LinearFloat(p, 0, 1, 1))
                                   .Prepend(LinearFloat(q, 0, 1, 0.5f))
                                   .PrependInterval(0.25f)
                                   .InsertCallback(2.5f, Record("late"));
    EXPECT_FLOAT_EQ(prepended.Duration(), 2.5f);
    prepended.Goto(1.25f);
    EXPECT_FLOAT_EQ(p, 0.5f);
    EXPECT_EQ(q, 1.0f);
}

TEST_F(SequenceTest, ViewTransitionLayoutInFractionsOfTheTransition) {
    // Extras join at 0, an entity inserted at 0.5 makes the sequence 1.5 long, and the entity joined
    // after it starts at 0.5 too.
    float extra = -1, inserted = -1, joined = -1;
    const Sequence sequence = Sequence::Create()
                                  .Join(LinearFloat(extra, 0, 1, 1))
                                  .Insert(0.5f, LinearFloat(inserted, 0, 1, 1))
                                  .Join(LinearFloat(joined, 0, 1, 1));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    // Time 1.0 is the end of the first tween and the middle of the two that run from 0.5 to 1.5.
    sequence.Goto(1.0f);
    EXPECT_EQ(extra, 1.0f);
    EXPECT_FLOAT_EQ(inserted, 0.5f);
    EXPECT_FLOAT_EQ(joined, 0.5f);
}

TEST_F(SequenceTest, EachTweenStartsFromWhereTheOneBeforeLeftTheTarget) {
    // A relative end is resolved when the tween's turn comes, not when it is added. The first move
    // goes from 0 to 10 and the second from 10 to 20, so 1.5 s gives 15; had both read their start
    // while being built, the second would end at 10.
    Transform& target = NewTransform();
    Sequence::Create()
        .Append(TransformTweens::LocalMove(target, {10, 0, 0}, 1).SetEase(Ease::Linear).SetRelative())
        .Append(TransformTweens::LocalMove(target, {10, 0, 0}, 1).SetEase(Ease::Linear).SetRelative());
    StepQuarters(6);
    EXPECT_FLOAT_EQ(target.GetLocalPosition().x, 15.0f);
    StepQuarters(2);
    EXPECT_EQ(target.GetLocalPosition().x, 20.0f);
}

// --- Callbacks and clocks ---------------------------------------------------------------------------

TEST_F(SequenceTest, CallbacksAtTimeZeroWaitForTheFirstUpdate) {
    Sequence::Create()
        .AppendCallback(Record("zero"))
        .InsertCallback(0.0f, Record("inserted"))
        .AppendInterval(1.0f);
    EXPECT_TRUE(Calls().empty());
    Step(1);
    // Callbacks placed at the same time run in the order they were added.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"zero", "inserted"}));
    Step(100);
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(SequenceTest, SpawnCallbacksFireAtTheirTimesAndTheSequenceEndsAfterTheLastInterval) {
    // Five spawns over 0.5 s: at 0, 0.125, 0.25, 0.375 and 0.5; the sequence ends at 0.625.
    int spawned = 0;
    bool complete = false;
    Sequence sequence = Sequence::Create();
    for (int i = 0; i < 5; ++i) {
        sequence.AppendCallback([&] { ++spawned; }).AppendInterval(0.125f);
    }
    sequence.OnComplete([&] { complete = true; });
    // A tick of 1/64 s is exact in binary, and 0.125 s is eight ticks. The spawns therefore land
    // on ticks 8, 16, 24 and 32 after the one at time zero, and the end lands on tick 40; the step
    // counts below stop one tick short of a boundary and then cross it.
    const float tick = 1.0f / 64.0f;
    Step(1, tick);
    EXPECT_EQ(spawned, 1);
    Step(6, tick);
    EXPECT_EQ(spawned, 1);
    Step(1, tick);
    EXPECT_EQ(spawned, 2);
    Step(24, tick);
    EXPECT_EQ(spawned, 5);
    Step(7, tick);
    EXPECT_FALSE(complete);
    Step(1, tick);
    EXPECT_TRUE(complete);
}

TEST_F(SequenceTest, TweensInsideRunOnTheSequencesClock) {
    float inner = -1;
    float endless = -1;
    bool complete = false;
    // The child's own update type, time scale and auto-kill have no effect once it is nested. The
    // endless child counts as a single loop, otherwise the sequence would have no finite duration.
    const Sequence sequence = Sequence::Create()
                                  .Append(LinearFloat(inner, 0, 1, 1)
                                              .SetUpdate(UpdateType::Manual, true)
                                              .SetTimeScale(10.0f)
                                              .SetAutoKill(false))
                                  .Join(LinearFloat(endless, 0, 1, 1).SetLoops(-1))
                                  .SetTimeScale(0.5f)
                                  .OnComplete([&] { complete = true; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    // Two quarters at the sequence's time scale of 0.5 advance it by 0.25 s; the child's own scale
    // of 10 would have finished it already.
    StepQuarters(2);
    EXPECT_FLOAT_EQ(inner, 0.25f);
    // The child asked for manual updates, but the sequence runs on the normal one, so a manual
    // update moves neither.
    TweenManager::ManualUpdate(1.0f);
    EXPECT_FLOAT_EQ(inner, 0.25f);
    // Game time stopped: the sequence stops, unscaled children with it.
    Time::SetTimeScale(0.0f);
    StepQuarters(4);
    EXPECT_FLOAT_EQ(inner, 0.25f);
    Time::SetTimeScale(1.0f);
    // Six quarters at half speed add the missing 0.75 s.
    StepQuarters(6);
    EXPECT_EQ(inner, 1.0f);
    EXPECT_EQ(endless, 1.0f);
    EXPECT_TRUE(complete);
    EXPECT_FALSE(sequence.IsActive());
}

// A loop of no length could repeat without end inside one update, so the rule is one loop per
// update, with or without a callback to run. Ten steps give ten loops.
TEST_F(SequenceTest, ZeroLengthEndlessSequencePlaysOneLoopPerUpdate) {
    int frames = 0;
    int loops = 0;
    const Sequence sprite =
        Sequence::Create().AppendCallback([&] { ++frames; }).SetLoops(-1).OnStepComplete([&] { ++loops; });
    const Sequence empty = Sequence::Create().SetLoops(-1);
    Step(10);
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(loops, 10);
    EXPECT_TRUE(sprite.IsActive());
    EXPECT_TRUE(empty.IsActive());
    EXPECT_EQ(empty.CompletedLoops(), 10);
}

TEST_F(SequenceTest, LoopsReplayCallbacksInTheirDirection) {
    // The returned handle is dropped by the callers below; the tween system keeps the sequence
    // running without it. One loop lasts a second, so two loops take eight quarters, and the ninth
    // shows that nothing fires afterwards.
    const auto build = [this](LoopType type) {
        return Sequence::Create()
            .AppendCallback(Record("a"))
            .AppendInterval(0.5f)
            .AppendCallback(Record("b"))
            .AppendInterval(0.5f)
            .AppendCallback(Record("c"))
            .SetLoops(2, type);
    };
    build(LoopType::Restart);
    StepQuarters(9);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
    // The recorder is shared, so it must be emptied before the second sequence runs.
    _calls.Clear();
    build(LoopType::Yoyo);
    StepQuarters(9);
    // The end callback sits on the turning point and fires once, not once per direction; the way
    // back then runs b and a.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a", "b", "c", "b", "a"}));
}

TEST_F(SequenceTest, JumpsSkipCallbacksButSetEveryValue) {
    float a = -1, b = -1;
    const Sequence sequence = Sequence::Create()
                                  .Append(LinearFloat(a, 0, 1, 1))
                                  .AppendCallback(Record("middle"))
                                  .Append(LinearFloat(b, 0, 1, 1))
                                  .SetAutoKill(false)
                                  .OnComplete(Record("complete"));
    // No step is taken in this test, so each value below is written by the jump itself.
    sequence.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    // Restart also resets b, although its tween begins a second into the timeline.
    sequence.Restart();
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    sequence.Goto(1.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // Both Complete and Goto(1.5) pass the callback at 1.0 without firing it. Only the completion
    // callback runs, from the Complete call.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"complete"}));
}

TEST_F(SequenceTest, OpenThenCloseLikeAView) {
    // Open: Complete, Restart, Play at time scale 1/duration; close: Complete, PlayBackwards.
    float alpha = -1, scale = -1;
    const float duration = 0.5f;
    const Sequence sequence = Sequence::Create()
                                  .Join(LinearFloat(alpha, 0, 1, 1))
                                  .Join(LinearFloat(scale, 0.5f, 1, 1))
                                  .SetAutoKill(false)
                                  .SetUnscaled()
                                  .OnComplete(Record("complete"))
                                  .OnRewind(Record("rewind"));
    // The timeline is one unit long, so a scale of 1 / 0.5 = 2 plays it in half a second: each
    // quarter step moves alpha by 0.5.
    sequence.SetTimeScale(1.0f / duration);
    sequence.Complete();
    sequence.Restart();
    sequence.Play();
    EXPECT_EQ(alpha, 0.0f);
    StepQuarters(1);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    StepQuarters(1);
    EXPECT_EQ(alpha, 1.0f);
    // One entry comes from the Complete jump and the other from playing to the end.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"complete", "complete"}));

    // The sequence is already at its end, so this call adds no third "complete" entry.
    sequence.Complete();
    sequence.PlayBackwards();
    StepQuarters(1);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_FLOAT_EQ(scale, 0.75f);
    // One quarter would reach the start; the extra one shows that rewind fires once and that the
    // sequence stays put.
    StepQuarters(2);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(scale, 0.5f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"complete", "complete", "rewind"}));
    EXPECT_TRUE(sequence.IsActive());
}

// --- Building rules and lifetime --------------------------------------------------------------------

TEST_F(SequenceTest, StartedSequencesAndStartedOrNestedTweensCannotBeAdded) {
    float value = -1;
    // Stepping starts this tween, and a started tween can no longer be handed to a sequence.
    const Tween running = LinearFloat(value, 0, 1, 1);
    StepQuarters(1);
    const Sequence sequence = Sequence::Create();
    EXPECT_THROW(sequence.Append(running), std::logic_error);
    const Tween child = LinearFloat(value, 0, 1, 1);
    sequence.Append(child);
    // A child belongs to one sequence only, and a sequence cannot contain itself.
    EXPECT_THROW(Sequence::Create().Append(child), std::logic_error);
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);
    // The first update locks the sequence, so even a plain interval is refused afterwards.
    StepQuarters(1);
    EXPECT_THROW(sequence.AppendInterval(1.0f), std::logic_error);

    // A default-constructed handle refers to no tween. Adding it logs a warning and leaves the
    // sequence usable, where the misuses above throw.
    const Tween dead;
    Sequence::Create().Append(dead);
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "not active"));
    // A tween inside a sequence ignores its own controls.
    child.Kill();
    child.Complete();
    EXPECT_TRUE(child.IsActive());
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(SequenceTest, ATweenWhoseTargetDiesIsSkippedAndTheSequenceGoesOn) {
    SceneObject& mover = GetWorld().CreateObject("Mover");
    float other = -1;
    const Sequence sequence = Sequence::Create()
                                  .Append(TransformTweens::LocalMove(mover.GetTransform(), {4, 0, 0}, 1))
                                  .Join(LinearFloat(other, 0, 1, 1))
                                  .AppendCallback(Record("end"));
    StepQuarters(1);
    // The target goes away between two updates, a quarter into its move. The dead tween still
    // keeps its place on the timeline, so the callback after it fires at 1.0 as planned.
    GetWorld().DestroyImmediate(mover);
    StepQuarters(4);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"end"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsIt) {
    float value = -1;
    // The handle is declared before it is assigned because the callback captures it by reference
    // and needs the finished sequence when it runs.
    Sequence sequence;
    sequence = Sequence::Create()
                   .Append(LinearFloat(value, 0, 1, 1))
                   .InsertCallback(0.5f,
                                   [&] {
                                       _calls.Add("kill");
                                       sequence.Kill();
                                   })
                   .InsertCallback(0.5f, Record("same time"))
                   .AppendCallback(Record("end"))
                   .OnKill(Record("killed"));
    StepQuarters(8);
    // After the kill nothing else on the timeline fires, not even the callback at the same time,
    // while the kill callback still does.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"kill", "killed"}));
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(SequenceTest, NestedSequencesAndDelayedChildrenKeepTheirTime) {
    float inner = -1, delayed = -1;
    // The nested sequence is 1 s long and the delay counts as part of the second child: 1 + 0.25 +
    // 0.5 = 1.75.
    const Sequence nested = Sequence::Create().AppendInterval(0.5f).Append(LinearFloat(inner, 0, 1, 0.5f));
    const Sequence outer =
        Sequence::Create().Append(nested).Append(LinearFloat(delayed, 0, 1, 0.5f).SetDelay(0.25f));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.75f);
    StepQuarters(3);
    // At 0.75 the inner tween, which runs from 0.5 to 1, is halfway.
    EXPECT_FLOAT_EQ(inner, 0.5f);
    StepQuarters(1);
    EXPECT_EQ(inner, 1.0f);
    // The delayed child occupies its slot from 1.0 but writes nothing until its delay ends at
    // 1.25. At 1.5 it is halfway.
    EXPECT_EQ(delayed, -1.0f);
    StepQuarters(2);
    EXPECT_FLOAT_EQ(delayed, 0.5f);
}

} // namespace
