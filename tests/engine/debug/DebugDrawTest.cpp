/*
 * Checks the switchable debug drawing sink: calls made through DebugDraw::Current reach whichever
 * sink SetCurrent installed. The recording sink keeps them as commands in call order, while the
 * null sink is what a world starts with. SetCurrent takes a raw pointer, so the tests keep
 * ownership of the recording and control when it goes away.
 */
#include "engine/debug/DebugDraw.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/debug/NullDebugDraw.h"
#include "engine/debug/RecordingDebugDraw.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

class DebugDrawTest : public WorldFixture {};

TEST_F(DebugDrawTest, RecordsEveryCallInOrderWithItsFrame) {
    RecordingDebugDraw recording;
    DebugDraw::SetCurrent(&recording);
    // Runs two frames before drawing, which is why the commands carry frame 2.
    Step(2);
    IDebugDraw& draw = DebugDraw::Current();
    draw.DrawLine({0, 0, 0}, {1, 0, 0}, Color::Red);
    draw.DrawBox({0, 1, 0}, {0.5f, 1, 0.5f}, Quat::Euler(0, 90, 0), Color::Green, 2.0f);
    draw.DrawSphere({0, 2, 0}, 0.25f, Color::Blue);
    draw.DrawCapsule({0, 0, 0}, {0, 2, 0}, 0.5f, Color::Yellow);
    draw.DrawArrow({0, 0, 0}, {0, 0, 3}, Color::White);
    draw.DrawText({0, 3, 0}, "Angry", Color::Magenta, 1.0f);

    const std::vector<DebugDrawCommand>& commands = recording.GetCommands();
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0].Shape, DebugShape::Line);
    EXPECT_EQ(commands[0].B, Vector3(1, 0, 0));
    EXPECT_EQ(commands[1].HalfExtents, Vector3(0.5f, 1, 0.5f));
    EXPECT_EQ(commands[1].Duration, 2.0f);
    EXPECT_EQ(commands[2].Radius, 0.25f);
    EXPECT_EQ(commands[3].B, Vector3(0, 2, 0));
    EXPECT_EQ(commands[5].Text, "Angry");
    EXPECT_EQ(commands[5].Color, Color::Magenta);
    EXPECT_EQ(commands[5].Frame, 2u);
    EXPECT_EQ(recording.Count(DebugShape::Sphere), 1u);
    // The colour prints as red, green, blue, alpha in hex, and a whole duration prints without
    // decimals.
    EXPECT_NE(recording.ToText().find("Text frame=2 a=(0, 3, 0) text=\"Angry\" color=FF00FFFF duration=1"),
              std::string::npos)
        << recording.ToText();
    recording.Clear();
    EXPECT_TRUE(recording.GetCommands().empty());
    // Uninstalls the sink while the local recording is still alive, as its address would dangle
    // after the test returns.
    DebugDraw::SetCurrent(nullptr);
}

TEST_F(DebugDrawTest, TheNullSinkIsCurrentUntilReplacedAndAgainInANewWorld) {
    EXPECT_NE(dynamic_cast<NullDebugDraw*>(&DebugDraw::Current()), nullptr);
    auto recording = std::make_unique<RecordingDebugDraw>();
    DebugDraw::SetCurrent(recording.get());
    EXPECT_EQ(&DebugDraw::Current(), recording.get());

    // A sink must never outlive the run that installed it.
    _world.reset();
    // The old world is already gone at this point; assigning without the reset would construct the
    // new one while the old still lived.
    _world = std::make_unique<World>();
    recording.reset();
    EXPECT_NE(dynamic_cast<NullDebugDraw*>(&DebugDraw::Current()), nullptr);
    // Nothing is recorded to compare; the call just has to return normally.
    DebugDraw::Current().DrawSphere({0, 0, 0}, 1.0f, Color::Red);
}

} // namespace
