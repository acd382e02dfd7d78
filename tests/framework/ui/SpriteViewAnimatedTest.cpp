/*
 * Plays four distinct sprites through the animation component and identifies the one on show by
 * its address. Time moves in quarter frames, which lets the tests sample in the middle of a frame,
 * away from the moment of a switch. The tests cover looping, restarting after being disabled, an
 * empty frame list and a rate below one.
 */
#include "framework/ui/SpriteViewAnimated.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/framework/ui/UiComponentFixture.h"

using namespace Engine;
using namespace VxFramework;
using namespace UiComponentTests;

namespace {

class SpriteViewAnimatedTest : public UiComponentFixture {
protected:
    SpriteViewAnimatedTest() {
        for (int i = 0; i < 4; ++i) {
            _sprites.push_back(std::make_unique<Sprite>());
        }
    }
    // Returns plain pointers in playing order; _sprites remains the owner.
    std::vector<Sprite*> Frames() const {
        std::vector<Sprite*> frames;
        for (const auto& sprite : _sprites) {
            frames.push_back(sprite.get());
        }
        return frames;
    }
    // Index of the sprite shown, -1 for another.
    int Shown(const SpriteView& view) const {
        for (std::size_t i = 0; i < _sprites.size(); ++i) {
            if (view.GetSprite() == _sprites[i].get()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Steps of a quarter frame at 30 frames per second.
    void Quarters(int count) { Step(count, 1.0f / 120.0f); }

    std::vector<std::unique_ptr<Sprite>> _sprites;
};

TEST_F(SpriteViewAnimatedTest, EachFrameShowsForOneOverFpsAndLoops) {
    SceneObject& object = GetWorld().CreateObject("Coin");
    SpriteView& view = GetWorld().CreateObject("View", &object.GetTransform()).AddComponent<SpriteView>();
    // The arguments are the frames, the rate and the loop count, where -1 repeats without end. The
    // view sits on a child object, so the component has to search below its own.
    auto& animated = object.AddComponent<SpriteViewAnimated>(Frames(), 30, -1);
    EXPECT_EQ(&view, animated.GetSpriteView());
    EXPECT_NEAR(4.0f / 30.0f, animated.Sequence().Duration(false), 1e-5f);
    // Sampled in the middle of each frame, over two loops.
    Quarters(2);
    // The first sample falls half a frame in and each round moves on by four quarters, exactly one
    // frame. Eight rounds cover two loops, so rounds 4 to 7 must show sprites 0 to 3 again.
    for (int frame = 0; frame < 8; ++frame) {
        EXPECT_EQ(frame % 4, Shown(view)) << "frame " << frame;
        Quarters(4);
    }
}

TEST_F(SpriteViewAnimatedTest, DeactivationPausesAndActivationRestartsFromTheFirstFrame) {
    SceneObject& object = GetWorld().CreateObject("Coin");
    SpriteView& view = object.AddComponent<SpriteView>();
    auto& animated = object.AddComponent<SpriteViewAnimated>(Frames(), 30, -1);
    // Ten quarters are 2.5 frames, the middle of the third sprite, index 2.
    Quarters(10);
    EXPECT_EQ(2, Shown(view));
    animated.SetEnabled(false);
    // Two more frames of playing would reach 4.5 and wrap to index 0, so still seeing 2 shows that
    // the animation stopped.
    Quarters(8);
    EXPECT_EQ(2, Shown(view));
    animated.SetEnabled(true);
    // Half a frame after a restart shows index 0; resuming from 2.5 would have reached 3.0
    // instead.
    Quarters(2);
    EXPECT_EQ(0, Shown(view));
}

TEST_F(SpriteViewAnimatedTest, EmptyEndlessAnimationStaysIdle) {
    SceneObject& object = GetWorld().CreateObject("Empty");
    object.AddComponent<SpriteView>();
    // With no frames a loop has no length, so repeating it without end would never advance. The
    // sequence is therefore expected not to play at all.
    auto& animated = object.AddComponent<SpriteViewAnimated>(std::vector<Sprite*>{}, 30, -1);
    Step(3);
    EXPECT_FALSE(animated.Sequence().IsPlaying());
}

TEST_F(SpriteViewAnimatedTest, RateBelowOneCountsAsOneFramePerSecond) {
    SceneObject& object = GetWorld().CreateObject("Slow");
    object.AddComponent<SpriteView>();
    auto& animated = object.AddComponent<SpriteViewAnimated>(Frames(), 0);
    // A rate of 0 is raised to 1, so four frames last 4 s and the frame time never comes from a
    // division by zero.
    EXPECT_NEAR(4.0f, animated.Sequence().Duration(false), 1e-5f);
}

} // namespace
