// The basketball contest as what the Gym's bots aim at: they turn toward the contest object and
// throw toward its hoop.
#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Delegate.h"
#include "game/boss/BossBasketball.h"
#include "game/bot/IBotBasketballTarget.h"
#include "tests/game/bot/BotFixture.h"

namespace {

void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

class BossBasketballBotTargetTest : public BotFixture {
protected:
    // A contest at position whose hoop (when hoopOffset is given) stands hoopOffset above it; its
    // first contest is far away so that it draws no further random values during a test.
    Game::BossBasketball& MakeContest(const Engine::Vector3& position, const Engine::Vector3* hoopOffset) {
        Engine::SceneObject& object = GetWorld().CreateObject("Contest");
        object.GetTransform().SetPosition(position);
        Engine::Transform* hoop = nullptr;
        if (hoopOffset != nullptr) {
            hoop = &GetWorld().CreateObject("Hoop", &object.GetTransform()).GetTransform();
            hoop->SetLocalPosition(*hoopOffset);
        }
        auto& contest = object.AddComponent<Game::BossBasketball>();
        contest.Setup(nullptr, nullptr, hoop);
        contest.SetTiming({1000.0f, 1000.0f}, 0.0f, 3);
        Step(1, Frame);
        return contest;
    }
};

TEST_F(BossBasketballBotTargetTest, TheContestIsTheTargetAndItsHoopIsWhereTheBallGoes) {
    const Engine::Vector3 offset{0.0f, 3.0f, 1.0f};
    Game::BossBasketball& contest = MakeContest({2.0f, 0.0f, 8.0f}, &offset);
    EXPECT_EQ(GetWorld().FindFirstObjectByType<Game::IBotBasketballTarget>(),
              static_cast<Game::IBotBasketballTarget*>(&contest));
    ExpectNear(contest.BasketballPosition(), {2.0f, 0.0f, 8.0f});
    ExpectNear(contest.BasketballCenter(), {2.0f, 3.0f, 9.0f});

    contest.GetTransform().SetPosition({-1.0f, 0.0f, 4.0f});
    ExpectNear(contest.BasketballCenter(), {-1.0f, 3.0f, 5.0f}); // read where the hoop stands now
}

TEST_F(BossBasketballBotTargetTest, WithoutAHoopTheBallGoesAtTheContestItself) {
    Game::BossBasketball& contest = MakeContest({2.0f, 0.0f, 8.0f}, nullptr);
    ExpectNear(contest.BasketballCenter(), contest.BasketballPosition());
}

TEST_F(BossBasketballBotTargetTest, ABotInTheContestThrowsAtTheHoopTiltedUpward) {
    const Engine::Vector3 offset{0.0f, 3.0f, 0.0f};
    MakeContest({0.0f, 0.0f, 8.0f}, &offset);
    Game::Bot& bot = MakeBot();
    bot.Basketball();
    std::vector<Engine::Vector3> throws;
    Game::Item* ball = Hand(bot).CurrentItem();
    ASSERT_NE(ball, nullptr);
    ball->EventUse().AddListener(Engine::Delegate<Engine::Vector3>::From(
        [&throws](Engine::Vector3 direction) { throws.push_back(direction); }, this));
    Draw({0.5f}); // a 30 degree tilt
    StepSeconds(1.0f);

    ASSERT_EQ(throws.size(), 1u);
    const float tilt = glm::radians(30.0f);
    ExpectNear(throws[0], {0.0f, 3.0f * std::cos(tilt) - 8.0f * std::sin(tilt),
                           3.0f * std::sin(tilt) + 8.0f * std::cos(tilt)});
}
