/*
 * Checks how the heart row of the HUD follows the player's heart count. MakeRow builds a small
 * canvas by hand, with a heart template, a container and the row itself, after which tests change
 * the count or post a revive and compare the hearts by index. A lost heart may fade or vanish at
 * once, so the shown and the fading flags are read separately.
 */
#include "game/player/PlayerGuiHeart.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/EventResultRevive.h"
#include "game/player/PlayerGuiHeartItem.h"
#include "tests/game/player/PlayerFixture.h"

using namespace Game;

namespace {

class PlayerGuiHeartTest : public PlayerFixture {
protected:
    // The row on an overlay canvas, built from a heart template made here, after the player began.
    void MakeRow() {
        MakePlayer(false);
        Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& heart = GetWorld().CreateObject("Heart", &canvas.GetTransform());
        heart.AddComponent<Engine::RectTransform>();
        Engine::SceneObject& full = GetWorld().CreateObject("Full", &heart.GetTransform());
        full.AddComponent<Engine::RectTransform>();
        Engine::Image& image = full.AddComponent<Engine::Image>();
        // The 0.5 is the delay in seconds that a lost heart waits before it fades; the fade test
        // steps around this value.
        heart.AddComponent<PlayerGuiHeartItem>().Setup(&image, 0.5f, 0.25f, 1.5f);
        Engine::SceneObject& container = GetWorld().CreateObject("Row", &canvas.GetTransform());
        container.AddComponent<Engine::RectTransform>();
        // A child that is no heart, placed in the container beforehand to prove that the row
        // clears it before adding its own.
        GetWorld().CreateObject("Leftover", &container.GetTransform());
        _row = &GetWorld().CreateObject("Hearts", &canvas.GetTransform()).AddComponent<PlayerGuiHeart>();
        // The template hangs under the canvas and not in the container, so the container's child
        // count covers only what the row builds.
        _row->Setup(&heart, &container.GetTransform(), nullptr);
        Step();
        _container = &container.GetTransform();
    }
    // Per heart: shown, fading, alpha.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& item : _row->Items()) {
            shown.push_back(item->ImgHeart()->GetSceneObject().IsActiveSelf());
        }
        return shown;
    }
    // Kept apart from Shown because a heart in its delay or fade is both shown and fading.
    std::vector<bool> Fading() const {
        std::vector<bool> fading;
        for (const auto& item : _row->Items()) {
            fading.push_back(item->IsFading());
        }
        return fading;
    }

    PlayerGuiHeart* _row = nullptr;
    Engine::Transform* _container = nullptr;
};

TEST_F(PlayerGuiHeartTest, TheRowIsRebuiltForTheHeartsAtBegin) {
    MakeRow();
    Step();
    ASSERT_EQ(_row->Items().size(), 3u);
    EXPECT_EQ(_container->GetChildCount(), 3u) << "the leftover child is gone";
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(PlayerGuiHeartTest, TheHeartJustLostFadesAfterItsDelayWhileOthersChangeAtOnce) {
    MakeRow();
    // The count goes from 3 to 2, so the heart at index 2 is the one lost.
    _player->MinusHeart();
    EXPECT_EQ(Fading(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true})) << "the fading heart is still shown";
    // 24 steps of 0.02 s make 0.48 s, just short of the delay. The next 30 bring the total to 1.08
    // s, by which time the fade has ended and the heart is hidden.
    Step(24, 0.02f);
    EXPECT_TRUE(Shown()[2]) << "before its 0.5 s delay";
    Step(30, 0.02f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(_row->LastHeartCount(), 2);

    // Two at once: only the topmost heart shown before fades; the other goes at once.
    _player->HeartCount().SetValue(0);
    // From 2 to 0, index 1 was the topmost heart shown and fades, while index 0 is hidden without
    // a fade.
    EXPECT_EQ(Fading(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(PlayerGuiHeartTest, AReviveShowsEveryHeartAtOnce) {
    MakeRow();
    _player->HeartCount().SetValue(0);
    // Three seconds let the fade finish first, so the revive has to undo its final state. That is
    // why alpha and scale are compared with exactly 1 below, not just visibility.
    Step(60, 0.05f);
    // The row needs no data from the event, so a null event is enough.
    VxFramework::StaticBus<EventResultRevive>::Post(nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Fading(), (std::vector<bool>{false, false, false}));
    for (const auto& item : _row->Items()) {
        EXPECT_EQ(item->ImgHeart()->GetColor().A, 1.0f);
        EXPECT_EQ(item->ImgHeart()->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    }
}

} // namespace
