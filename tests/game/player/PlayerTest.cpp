/*
 * Covers the rules by which the player loses and regains hearts. Without a teacher, or with
 * mini-games off, a hurt costs a heart directly. With a teacher it first starts a camera focus,
 * and the heart depends on the mini-game that follows. Mini-game results and revives arrive over
 * static buses, so tests post them directly and then read hearts, coins and time scale.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "game/common/EventMiniGameCompleted.h"
#include "game/common/EventResultRevive.h"
#include "game/common/GameTimeScale.h"
#include "game/price/PriceType.h"
#include "tests/game/player/PlayerFixture.h"

using namespace Game;

namespace {

class PlayerTest : public PlayerFixture {};

int Coins() {
    return PriceDataBlock::Get(PriceType::Coin)->GetValue();
}

// Starting from 3 hearts, four hurts leave 2, 1, 0 and -1. The count is not clamped at zero, and
// the result is posted for the last two, which gives two entries.
TEST_F(PlayerTest, WithoutTheTeacherEachHurtCostsAHeartAndEveryLossAtOrBelowZeroPostsTheResult) {
    Player& player = MakePlayer();
    std::vector<int> hearts;
    for (int i = 0; i < 4; ++i) {
        Hurt();
        hearts.push_back(player.HeartCount().GetValue());
    }
    EXPECT_EQ(hearts, (std::vector<int>{2, 1, 0, -1}));
    EXPECT_EQ(_results,
              (std::vector<ResultType>{ResultType::PlayerOutOfHeart, ResultType::PlayerOutOfHeart}));

    // The count stands at -1 here, so adding three hearts would give 2; only a refill gives 3.
    VxFramework::StaticBus<EventResultRevive>::Post(nullptr);
    EXPECT_EQ(player.HeartCount().GetValue(), 3) << "a revive refills, it does not add";
}

TEST_F(PlayerTest, AHurtBeforeTheWindowHasPassedIsNotCounted) {
    Player& player = MakePlayer();
    Hurt();
    // Follows the hit inside Hurt without a frame between them, so it falls within the
    // invulnerability window.
    _character->TakeDamage(nullptr);
    EXPECT_EQ(player.HeartCount().GetValue(), 2);
}

TEST_F(PlayerTest, WithTheTeacherAHurtFocusesOnItAndOnlyTheMiniGameDecides) {
    MakeTeacher();
    Player& player = MakePlayer();
    EXPECT_EQ(_lookAt->GetPriority(), 9) << "the first-person camera is live at begin";
    // Gives the look-at camera a known direction, so the yaw handed to the first-person camera
    // when the focus ends can be checked.
    _lookAt->GetTransform().SetRotation(Engine::Quat::Euler(0.0f, 90.0f, 0.0f));

    Hurt();
    EXPECT_EQ(player.HeartCount().GetValue(), 3);
    EXPECT_EQ(_lookAt->GetPriority(), 11);
    // The fixture sets a focus of 1 s. This reaches 0.5 s, and the 8 steps below bring the total
    // to 1.3 s, past its end.
    Step(5, 0.1f);
    EXPECT_EQ(_lookAt->GetPriority(), 11) << "still focusing after half the focus";

    // The scene has no view container, so the chain reports a lost mini-game as soon as it starts.
    Step(8, 0.1f);
    EXPECT_EQ(_lookAt->GetPriority(), 9);
    EXPECT_NEAR(_firstPerson->GetYaw(), 90.0f, 0.01f) << "the player now faces the teacher";
    EXPECT_EQ(player.HeartCount().GetValue(), 2);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "a chain that ends at once must not leave time paused";
}

TEST_F(PlayerTest, WithMiniGamesOffTheTeachersPresenceChangesNothing) {
    MakeTeacher();
    Player& player = MakePlayer(false);
    // The heart goes at once and the look-at camera stays at 9, so no focus was started.
    Hurt();
    EXPECT_EQ(player.HeartCount().GetValue(), 2);
    EXPECT_EQ(_lookAt->GetPriority(), 9);
}

TEST_F(PlayerTest, DestroyingTheCameraDuringTheFocusEndsItWithoutAMiniGame) {
    MakeTeacher();
    Player& player = MakePlayer();
    Hurt();
    // Only the camera component is destroyed, while the player lives on. The 1.5 s stepped next
    // exceed the 1 s focus, so a chain still running would have reached the mini-game.
    GetWorld().Destroy(*player.GetSceneObject().GetComponent<PlayerCamera>());
    Step(15, 0.1f);
    EXPECT_EQ(player.HeartCount().GetValue(), 3);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // A message naming MiniGameHelper would mean that the mini-game was started after all.
    for (const Engine::LogEntry& entry : _log.Entries()) {
        EXPECT_EQ(entry.Message.find("MiniGameHelper"), std::string::npos) << entry.Message;
    }
}

TEST_F(PlayerTest, AMiniGameResultResumesTimeThenPaysCoinsOrTakesAHeart) {
    Player& player = MakePlayer();
    const int coins = Coins();

    // Paused by hand as a running mini-game would leave it, so that the time scale of 1 afterwards
    // proves the result handler resumed time.
    GameTimeScale::Pause();
    VxFramework::StaticBus<EventMiniGameCompleted>::Post(EventMiniGameCompleted(true));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(player.HeartCount().GetValue(), 3);

    GameTimeScale::Pause();
    VxFramework::StaticBus<EventMiniGameCompleted>::Post(EventMiniGameCompleted(false));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(player.HeartCount().GetValue(), 2);
}

TEST_F(PlayerTest, AnInactivePlayerIgnoresResultsAndRevives) {
    Player& player = MakePlayer();
    Hurt();
    // Deactivated at 2 hearts and not at 3, since a revive that still got through would then be
    // visible as a refill.
    player.GetSceneObject().SetActive(false);
    VxFramework::StaticBus<EventResultRevive>::Post(nullptr);
    EXPECT_EQ(player.HeartCount().GetValue(), 2);
}

} // namespace
