// One session of the whole game loop, headless, over the shipped content and prepared as the
// executables prepare it: the publisher's splash, the home screen's map list, map 0 started from the
// list, the teacher hit by an item thrown from the player's hand and then defeated through its damage
// path, the second phase, the rage boss defeated the same way, the win view and its Next button; then
// the saved progress, coins, analytics events and achievements. A second session runs the player out
// of hearts and revives through a rewarded advertisement. Frames are stepped at a fixed rate with a
// seeded random source, so the run is the same on every machine.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "app/common/GameSetup.h"
#include "engine/app/RunOptions.h"
#include "engine/content/Resources.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/view/View.h"
#include "game/achievement/AchievementConfig.h"
#include "game/achievement/AchievementDataBlock.h"
#include "game/achievement/AchievementSos.h"
#include "game/ads/AdsSdk.h"
#include "game/boss/Boss.h"
#include "game/boss/BossConfig.h"
#include "game/boss_rage/BossRage.h"
#include "game/boss_rage/BossRageConfig.h"
#include "game/character/Character.h"
#include "game/character/CharacterItemContainer.h"
#include "game/common/DamageInfo.h"
#include "game/common/DamageInfoItem.h"
#include "game/flow/AnalyticsSdk.h"
#include "game/flow/Result.h"
#include "game/flow/ResultLose.h"
#include "game/flow/ResultWin.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemSelectionCell.h"
#include "game/player/Player.h"
#include "game/player/PlayerItemHandler.h"
#include "game/price/PriceDataBlock.h"
#include "game/price/PriceType.h"
#include "game/progress/MapDataBlock.h"
#include "game/progress/MapSelection.h"
#include "game/progress/MapSelectionItem.h"
#include "publisher_sdk/core/QuorviaConfig.h"
#include "tests/support/TemporarySaveFolder.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr std::uint32_t Seed = 20261226;
// Generous frame budgets for each leg of the road; a leg that needs more has stalled.
constexpr int LegFrames = 60 * 60;

// One call on the analytics port: the event's name (or the play state's) and its pairs.
struct AnalyticsCall {
    std::string Name;
    Game::AnalyticsPairs Pairs;
    bool operator==(const AnalyticsCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const AnalyticsCall& call) {
    out << call.Name;
    for (const Game::AnalyticsValue& value : call.Pairs) {
        out << ' ';
        std::visit([&out](const auto& held) { out << held; }, value);
    }
    return out;
}

class RecordingAnalytics final : public Game::IAnalyticsSdk {
public:
    void LogEvent(std::string_view eventName, const Game::AnalyticsPairs& pairs) override {
        Calls.push_back({std::string(eventName), pairs});
    }
    void LogPlay(Game::AnalyticsPlayState state, const Game::AnalyticsPairs& pairs) override {
        static const char* const s_names[] = {"play", "win", "lose"};
        Calls.push_back({s_names[static_cast<int>(state)], pairs});
    }
    std::vector<AnalyticsCall> Calls;
};

AnalyticsCall Phase(const char* state, int map, int phase) {
    return {state, {std::string("map"), map, std::string("phase"), phase}};
}

// Answers every rewarded request at once with the scripted outcome; nothing else is ever shown.
class ScriptedAds final : public Game::IAdsSdk {
public:
    bool CheckNeedShowInterstitial() override { return false; }
    bool ShowInterstitial(const std::string&) override { return false; }
    bool IsRewardedReady() override { return true; }
    void ShowRewarded(std::function<void(bool)> onReward, const std::string& placement) override {
        Placements.push_back(placement);
        onReward(Earned);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void SetBannerPosition(Engine::AdsViewPosition) override {}
    bool AdsBannerEnable() const override { return false; }
    bool AdsBreakEnable() const override { return false; }
    float AdsGameplayBreakRepeatDuration() const override { return 45.0f; }

    bool Earned = true;
    std::vector<std::string> Placements;
};

class GameLoopSessionTest : public ::testing::Test {
protected:
    GameLoopSessionTest() {
        Engine::Log::SetEchoToStandardError(false);
        Engine::RunOptions options;
        options.Seed = Seed;
        options.ContentDirectory = CLASSROOM_CONTENT_DIR;
        App::ApplyRunOptions(options);
        _world = std::make_unique<Engine::World>();
        App::PrepareWorld(*_world);
        Game::AnalyticsSdk::SetService(&_analytics);
        // The publisher hands out the attribution token for release builds; the shipped asset leaves
        // it empty, which stops that start-up step with an error.
        Engine::Resources::Load<Quorvia::QuorviaConfig>(Quorvia::QuorviaConfig::ResourcePath())
            ->SetAttributionAppToken("session-test-token");
        EXPECT_TRUE(App::BootWorld(*_world, options));
    }
    ~GameLoopSessionTest() override {
        _world.reset();
        Engine::Random::ClearDeterministic();
        Engine::Time::SetDeterministicClock(false);
    }

    std::string SceneName() const { return _world->GetActiveScene().GetName(); }

    // Steps frames until the condition holds; fails the test when the budget runs out first.
    void StepUntil(const std::function<bool()>& condition, const std::string& what, int budget = LegFrames) {
        for (int frame = 0; frame < budget; ++frame) {
            if (condition()) {
                return;
            }
            _world->Step(FrameTime);
        }
        FAIL() << "stalled waiting for " << what << " (scene " << SceneName() << ")";
    }

    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _world->Step(FrameTime);
        }
    }

    // From the splash to the home screen's list, then map 0 tapped there, into its first phase.
    void StartMapZeroFromTheList() {
        ASSERT_EQ(SceneName(), "Splash");
        Game::MapSelection* list = nullptr;
        StepUntil(
            [&] {
                list = SceneName() == "Home" ? _world->FindFirstObjectByType<Game::MapSelection>() : nullptr;
                return list != nullptr && !list->Items().empty();
            },
            "the home screen's map list");
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->Items().size(), 2u);
        Game::MapSelectionItem* first = list->Items()[0].Get();
        EXPECT_FALSE(first->IsLocked());
        EXPECT_TRUE(list->Items()[1]->IsLocked()) << "a new installation opens map 0 only";
        ASSERT_NE(first->Button(), nullptr);
        first->Button()->Press();
        StepUntil(
            [&] {
                return SceneName() == "Gameplay_Phase_1" && Game::Boss::HasInstance() &&
                       Game::Boss::Instance()->StateMachine() != nullptr && Game::Player::HasInstance();
            },
            "the first phase with its teacher");
        EXPECT_EQ(Game::MapDataBlock::Index(), 0);
    }

    Engine::SceneObject& PlayerObject() { return Game::Player::Instance()->Character()->GetSceneObject(); }

    // The player picks the named item from the item-selection grid, turns to the teacher and throws it
    // once both are ready; returns the anger the hit added.
    int ThrowAtTheTeacher(const std::string& itemName) {
        Game::Boss* boss = Game::Boss::Instance();
        Game::Character* character = Game::Player::Instance()->Character();
        auto* hand = character->GetSceneObject().GetComponentInChildren<Game::CharacterItemContainer>();
        auto* handler = character->GetSceneObject().GetComponentInParent<Game::PlayerItemHandler>();
        if (hand == nullptr || handler == nullptr) {
            ADD_FAILURE() << "the player has no hand or item handler";
            return 0;
        }
        Game::ItemSelectionCell* picked = nullptr;
        for (Game::ItemSelectionCell* cell : _world->FindObjectsByType<Game::ItemSelectionCell>()) {
            if (cell->Config() != nullptr && cell->Config()->GetName() == itemName) {
                picked = cell;
            }
        }
        if (picked == nullptr || picked->ShownState() != Game::ItemSelectionCell::State::Use) {
            ADD_FAILURE() << itemName << " cannot be picked from the item grid";
            return 0;
        }
        picked->BtnActive_OnClick();
        StepUntil([&] { return boss->IsVulnerable() && hand->CanUseItem(); },
                  "the item in hand and the teacher open");
        glm::vec3 toTeacher = boss->GetTransform().GetPosition() - character->GetTransform().GetPosition();
        toTeacher.y = 0.0f;
        character->GetTransform().SetRotation(
            glm::quatLookAtLH(glm::normalize(toTeacher), glm::vec3(0, 1, 0)));
        const int angerBefore = boss->AngerPoint().GetValue();
        handler->UseItem();
        StepUntil([&] { return boss->AngerPoint().GetValue() != angerBefore; },
                  "the thrown item hitting the teacher", 180);
        return boss->AngerPoint().GetValue() - angerBefore;
    }

    // Hits the teacher with the player's item record whenever it can be hurt, until the second phase
    // loads; returns the coins the accepted hits paid.
    int DefeatTheTeacher() {
        int coins = 0;
        for (int frame = 0; frame < LegFrames && SceneName() == "Gameplay_Phase_1"; ++frame) {
            Game::Boss* boss = Game::Boss::Instance();
            if (boss != nullptr && boss->IsVulnerable()) {
                Game::DamageInfoItem hit;
                hit.Count = std::max(1, boss->Config().AngerMax() / 4);
                hit.CoinReward = 5;
                hit.Owner = Engine::Handle<Engine::SceneObject>(&PlayerObject());
                const int angerBefore = boss->AngerPoint().GetValue();
                boss->TakeDamage(&hit);
                if (boss->AngerPoint().GetValue() != angerBefore) {
                    coins += hit.CoinReward;
                }
            }
            _world->Step(FrameTime);
        }
        return coins;
    }

    void DefeatTheRageBoss() {
        StepUntil([] { return Game::BossRage::HasInstance() && Game::BossRage::Instance()->IsVulnerable(); },
                  "a rage boss that can be hurt");
        Game::BossRage* boss = Game::BossRage::Instance();
        Game::DamageInfo hit;
        hit.Count = std::max(1, boss->Config().HealthMax() / 2);
        StepUntil(
            [&] {
                if (boss->CurrentState() == Game::BossRage::State::Die) {
                    return true;
                }
                if (boss->IsVulnerable()) {
                    boss->TakeDamage(&hit);
                }
                return false;
            },
            "the rage boss's defeat");
    }

    // The errors logged so far, one a line.
    std::string Errors() const {
        return _log.Messages(Engine::LogLevel::Error) + _log.Messages(Engine::LogLevel::Exception);
    }

    TemporarySaveFolder _save;
    RecordingAnalytics _analytics;
    ScriptedAds _ads;
    std::unique_ptr<Engine::World> _world;
    Engine::LogCapture _log;
};

TEST_F(GameLoopSessionTest, MapZeroFromTheSplashToTheWinViewSavesProgressCoinsAndEvents) {
    ASSERT_NO_FATAL_FAILURE(StartMapZeroFromTheList());
    const int coinsBefore = Game::PriceDataBlock::Get(Game::PriceType::Coin)->GetValue();
    EXPECT_EQ(_analytics.Calls,
              (std::vector<AnalyticsCall>{{"map_start", {std::string("map"), 1}}, Phase("play", 1, 1)}));

    // One real throw: the item's use is counted, reported and paid for by its hit.
    ASSERT_GT(ThrowAtTheTeacher("Paper"), 0); // the catalogue's "Paper Ball"
    EXPECT_EQ(Game::MapDataBlock::Get(0).ActionCount, 1);
    EXPECT_EQ(_analytics.Calls.back(),
              (AnalyticsCall{"item_use", {std::string("item"), std::string("Paper Ball")}}));
    const int coinsForThrow = Game::PriceDataBlock::Get(Game::PriceType::Coin)->GetValue() - coinsBefore;
    EXPECT_GT(coinsForThrow, 0);
    const int coinsPaid = coinsForThrow + DefeatTheTeacher();
    ASSERT_EQ(SceneName(), "Gameplay_Phase_2") << "the teacher's defeat did not lead to the second phase";
    EXPECT_GT(coinsPaid, 0);
    EXPECT_EQ(Game::PriceDataBlock::Get(Game::PriceType::Coin)->GetValue(), coinsBefore + coinsPaid);
    const float phaseOneDuration = Game::MapDataBlock::Get(0).FinishDuration;
    EXPECT_GT(phaseOneDuration, 0.0f);
    EXPECT_TRUE(std::isinf(Game::MapDataBlock::Get(0).FinishDurationBest)) << "no best time before the win";

    ASSERT_NO_FATAL_FAILURE(DefeatTheRageBoss());
    // The best time and the unlock are stored at once; the win view follows after its delay.
    const Game::MapData& record = Game::MapDataBlock::Get(0);
    EXPECT_GT(record.FinishDuration, phaseOneDuration);
    EXPECT_EQ(record.FinishDurationBest, record.FinishDuration);
    EXPECT_TRUE(Game::MapDataBlock::Get(1).IsUnlocked);
    StepUntil([&] { return _world->FindFirstObjectByType<Game::ResultWin>() != nullptr; }, "the win view");
    StepUntil([] { return Engine::Time::TimeScale() == 0.0f; }, "game time stopping behind the win view");
    Game::ResultWin* win = _world->FindFirstObjectByType<Game::ResultWin>();
    const auto shown = [win](const char* path) {
        const Engine::Transform* at = win->GetTransform().Find(path);
        return at != nullptr ? at->GetSceneObject().GetComponent<Engine::Text>()->GetText() : "<missing>";
    };
    EXPECT_EQ(shown("Panel/Time/Value"), Game::ResultWin::ConvertFloatToTime(record.FinishDuration));
    EXPECT_EQ(shown("Panel/Best/Value"), Game::ResultWin::ConvertFloatToTime(record.FinishDurationBest));
    EXPECT_EQ(shown("Panel/Attempts/Value"), std::to_string(record.ActionCount));

    EXPECT_EQ(_analytics.Calls,
              (std::vector<AnalyticsCall>{{"map_start", {std::string("map"), 1}},
                                          Phase("play", 1, 1),
                                          {"item_use", {std::string("item"), std::string("Paper Ball")}},
                                          Phase("win", 1, 1),
                                          Phase("play", 1, 2),
                                          Phase("win", 1, 2)}));
    EXPECT_EQ(Game::AchievementDataBlock::Get("ItemUse10").Progress, 1);
    // Each phase was won well within a minute, and the one item use hit: both one-win goals are met at
    // the first win (later wins add nothing), and whatever their notifications paid so far is in the
    // balance beside the hits' coins.
    int rewardsPaid = 0;
    for (const char* achievement : {"BossDefeatFast", "ItemAllSucceed"}) {
        const Game::AchievementData& data = Game::AchievementDataBlock::Get(achievement);
        EXPECT_TRUE(data.IsCompleted) << achievement;
        EXPECT_EQ(data.Progress, 1) << achievement;
    }
    for (const Game::AchievementConfig* config : Game::AchievementSos::Configs()) {
        rewardsPaid += config->Data().IsClaimed ? config->CoinReward() : 0;
    }
    EXPECT_GT(rewardsPaid, 0) << "no completed achievement paid its reward";
    EXPECT_EQ(Game::PriceDataBlock::Get(Game::PriceType::Coin)->GetValue(),
              coinsBefore + coinsPaid + rewardsPaid);
    // Next goes on to map 1, a new map to the analytics.
    StepUntil([&] { return win->GetSceneObject().GetComponent<VxFramework::View>()->GetInteractable(); },
              "the win view taking taps");
    win->GetTransform().Find("Panel/Buttons/Next")->GetSceneObject().GetComponent<Engine::Button>()->Press();
    StepUntil([&] { return _analytics.Calls.back() == Phase("play", 2, 1); }, "map 1's first phase");
    EXPECT_EQ(Game::MapDataBlock::Index(), 1);
    EXPECT_EQ(_analytics.Calls.end()[-2], (AnalyticsCall{"map_start", {std::string("map"), 2}}));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Errors(), "");

    // The progress survives the session: the quit path saves the blocks, and the next start reads
    // them back.
    const float best = record.FinishDurationBest;
    const int coins = Game::PriceDataBlock::Get(Game::PriceType::Coin)->GetValue();
    _world->Quit();
    _world.reset();
    EXPECT_FALSE(TemporarySaveFolder::Read(_save.BlockFile("Game.MapDataBlock")).empty());
    _world = std::make_unique<Engine::World>();
    App::PrepareWorld(*_world);
    EXPECT_EQ(Game::MapDataBlock::Get(0).FinishDurationBest, best);
    EXPECT_TRUE(Game::MapDataBlock::Get(1).IsUnlocked);
    EXPECT_FALSE(Game::MapDataBlock::Get(2).IsUnlocked);
    EXPECT_EQ(Game::PriceDataBlock::Get(Game::PriceType::Coin)->GetValue(), coins);
}

TEST_F(GameLoopSessionTest, OutOfHeartsOpensTheLoseViewAndARewardedReviveResumesPlay) {
    ASSERT_NO_FATAL_FAILURE(StartMapZeroFromTheList());
    ScriptedAds& ads = _ads;
    // A scripted facade: the shipped publisher configuration names no advertisement units.
    Game::AdsSdk::SetService(&ads);
    Game::Player* player = Game::Player::Instance();
    const int hearts = player->HeartCount().GetValue();
    ASSERT_GT(hearts, 0);
    for (int i = 0; i < hearts; ++i) {
        player->MinusHeart();
    }
    Game::ResultLose* lose = nullptr;
    StepUntil(
        [&] {
            lose = _world->FindFirstObjectByType<Game::ResultLose>();
            return lose != nullptr && Engine::Time::TimeScale() == 0.0f;
        },
        "the lose view with game time stopped");
    Game::Result* result = _world->FindFirstObjectByType<Game::Result>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsEnded());
    EXPECT_EQ(_analytics.Calls.back(), Phase("lose", 1, 1));

    // A refused advertisement leaves the view open and the game stopped.
    ads.Earned = false;
    StepUntil([&] { return lose->GetSceneObject().GetComponent<VxFramework::View>()->GetInteractable(); },
              "the lose view taking taps");
    Engine::Transform* revive = lose->GetTransform().Find("Panel/Buttons/Revive");
    ASSERT_NE(revive, nullptr);
    revive->GetSceneObject().GetComponent<Engine::Button>()->Press();
    Steps(30);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(result->IsEnded());

    ads.Earned = true;
    revive->GetSceneObject().GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "game time runs while the view closes";
    StepUntil([&] { return !result->IsEnded(); }, "the revive at the end of the close");
    EXPECT_EQ(ads.Placements, (std::vector<std::string>{"result_lose_revive", "result_lose_revive"}));
    EXPECT_EQ(player->HeartCount().GetValue(), hearts);
    EXPECT_EQ(SceneName(), "Gameplay_Phase_1");

    // Play goes on: the revive sent nothing, and the teacher's defeat after it is a win that leads on.
    EXPECT_EQ(_analytics.Calls.back(), Phase("lose", 1, 1));
    DefeatTheTeacher();
    EXPECT_EQ(SceneName(), "Gameplay_Phase_2");
    StepUntil([&] { return _analytics.Calls.back() == Phase("play", 1, 2); }, "the second phase's start");
    EXPECT_EQ(_analytics.Calls, (std::vector<AnalyticsCall>{{"map_start", {std::string("map"), 1}},
                                                            Phase("play", 1, 1),
                                                            Phase("lose", 1, 1),
                                                            Phase("win", 1, 1),
                                                            Phase("play", 1, 2)}));
    EXPECT_EQ(Errors(), "");
}

} // namespace
