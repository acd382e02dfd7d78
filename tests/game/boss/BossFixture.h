#pragma once
// A teacher assembled in code with recording stand-ins for its senses and effects, a player and a
// bot in the character registry, items held by either, a scripted random source and journals of
// the bus posts and coin rewards.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/events/Delegate.h"
#include "engine/random/Random.h"
#include "framework/core/ScriptCallback.h"
#include "framework/core/StaticBus.h"
#include "game/boss/Boss.h"
#include "game/boss/BossConfig.h"
#include "game/boss/IBossCharacterUseItemCatcher.h"
#include "game/boss/IBossFieldOfView.h"
#include "game/boss/IBossVfx.h"
#include "game/character/Character.h"
#include "game/character/CharacterManager.h"
#include "game/common/EventBossHit.h"
#include "game/common/EventResult.h"
#include "game/common/GameConstant.h"
#include "game/item/Item.h"
#include "game/price/PriceDataBlock.h"
#include "tests/support/TemporarySaveFolder.h"
#include "tests/support/WorldFixture.h"

namespace BossRig {

// Sees exactly the transforms it is told to.
class FakeFieldOfView final : public Engine::Component, public Game::IBossFieldOfView {
    ENGINE_OBJECT_TYPE(FakeFieldOfView, "Tests.BossFakeFieldOfView", Engine::Component)
public:
    bool IsTargetInRange(const Engine::Transform& target) const override {
        for (const Engine::Transform* seen : Seen) {
            if (seen == &target) {
                return true;
            }
        }
        return false;
    }
    float AngleOffset() const override { return Offset; }
    void SetAngleOffset(float degrees) override { Offset = degrees; }
    std::vector<const Engine::Transform*> Seen;
    float Offset = 0.0f;
};

// Records the noticed mark's calls.
class FakeVfx final : public Engine::Component, public Game::IBossVfx {
    ENGINE_OBJECT_TYPE(FakeVfx, "Tests.BossFakeVfx", Engine::Component)
public:
    void SetNoticeEnabled(bool enabled) override { Notices.push_back(enabled); }
    void SetStunnedEnabled(bool enabled) override { Stunned.push_back(enabled); }
    std::vector<bool> Notices;
    std::vector<bool> Stunned;
};

// Claims to have seen the items it is told to.
class FakeCatcher final : public Engine::Component, public Game::IBossCharacterUseItemCatcher {
    ENGINE_OBJECT_TYPE(FakeCatcher, "Tests.BossFakeCatcher", Engine::Component)
public:
    bool IsThisCharacterUse(const Game::Item* item) const override {
        for (const Game::Item* seen : Seen) {
            if (seen == item) {
                return true;
            }
        }
        return false;
    }
    std::vector<const Game::Item*> Seen;
};

} // namespace BossRig

class BossFixture : public WorldFixture {
protected:
    // Past the invulnerability window that starts at game time 0.
    static constexpr float Settle = 1.25f;

    BossFixture() {
        Game::PriceDataBlock::ResetForTests();
        VxFramework::ScriptCallback::SafeInstance();
        Engine::Random::SetOverride([this] { return NextWord(); });
        _player = &MakeCharacter("Player", true);
        _bot = &MakeCharacter("Bot", false);
        _other = &MakeCharacter("Other Bot", false);
        Engine::SceneObject& registry = GetWorld().CreateObject("Characters");
        registry.AddComponent<Game::CharacterManager>().SetCharacters({_player, _bot, _other});
        VxFramework::StaticBus<Game::EventBossHit>::Subscribe(
            Engine::Delegate<const Game::EventBossHit*>::From(
                [this](const Game::EventBossHit* hit) { _hits.push_back(hit->GetItem()); }));
        VxFramework::StaticBus<Game::EventResult>::Subscribe(Engine::Delegate<const Game::EventResult*>::From(
            [this](const Game::EventResult* result) { _results.push_back(result->GetType()); }));
    }
    ~BossFixture() override {
        Game::PriceDataBlock::ResetForTests();
        Engine::Random::SetOverride({});
    }
    // The player's coin balance.
    int Coins() { return Game::PriceDataBlock::Get(Game::PriceType::Coin)->GetValue(); }

    // The teacher with its stand-ins, begun and stepped past the first invulnerability window;
    // addParts adds further companions before the teacher looks them up.
    Game::Boss& MakeBoss(Engine::SceneObject* guiTemplate = nullptr, bool isMusic = false,
                         const std::function<void(Engine::SceneObject&)>& addParts = {}) {
        Engine::SceneObject& root = GetWorld().CreateBatch([&](Engine::World& world) -> Engine::SceneObject& {
            Engine::SceneObject& object = world.CreateObject("Teacher");
            _fieldOfView = &object.AddComponent<BossRig::FakeFieldOfView>();
            _vfx = &object.AddComponent<BossRig::FakeVfx>();
            _catcher = &object.AddComponent<BossRig::FakeCatcher>();
            if (addParts) {
                addParts(object);
            }
            Game::Boss& boss = object.AddComponent<Game::Boss>();
            boss.SetConfig(_config.get());
            boss.SetGuiTemplate(guiTemplate);
            boss.SetIsMusic(isMusic);
            return object;
        });
        _boss = root.GetComponent<Game::Boss>();
        Step(5, Settle / 5.0f);
        return *_boss;
    }

    Game::Character& MakeCharacter(const std::string& name, bool isPlayer) {
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        if (isPlayer) {
            object.SetTag(std::string(Game::GameConstant::TagPlayer));
        }
        Game::Character& character = object.AddComponent<Game::Character>();
        character.SetIsPlayer(isPlayer);
        return character;
    }

    // An item in owner's hand whose record asks for the reaction, anger and coins.
    Game::Item& MakeItem(Game::Character& owner, Game::DamageType type = Game::DamageType::Normal,
                         int count = 10, int coins = 5, float stunDuration = 0.0f) {
        Game::Item& item = GetWorld().CreateObject("Item").AddComponent<Game::Item>();
        item.Construct(nullptr, &owner);
        Game::DamageInfoItem& record = item.DamageInfo();
        record.Type = type;
        record.Count = count;
        record.CoinReward = coins;
        record.StunDuration = stunDuration;
        return item;
    }

    void Hit(Game::Item& item) { _boss->TakeDamage(&item.DamageInfo()); }
    Game::Boss::State Current() const { return _boss->CurrentState(); }
    // The next uniform draws: true gives 1 (at least one half), false gives 0.
    void Draw(std::initializer_list<bool> highs) {
        for (bool high : highs) {
            _words.push_back(high ? 0xFFFFFFFFu : 0u);
        }
    }
    // Leaves whatever state through the successor table (every draw high) until teaching, then waits
    // out the invulnerability window.
    void BackToTeach() {
        for (int i = 0; i < 8 && Current() != Game::Boss::State::Teach; ++i) {
            _words.assign(1, 0xFFFFFFFFu);
            _boss->ExitCurrentState();
        }
        _words.clear();
        Step(5, Settle / 5.0f);
    }
    // Ends the current reaction and waits out the invulnerability that follows.
    void EndReaction() {
        _boss->ExitCurrentState();
        Step(5, Settle / 5.0f);
    }

    std::unique_ptr<Game::BossConfig> _config = std::make_unique<Game::BossConfig>();
    Game::Boss* _boss = nullptr;
    Game::Character* _player = nullptr;
    Game::Character* _bot = nullptr;
    Game::Character* _other = nullptr;
    BossRig::FakeFieldOfView* _fieldOfView = nullptr;
    BossRig::FakeVfx* _vfx = nullptr;
    BossRig::FakeCatcher* _catcher = nullptr;
    std::vector<Game::Item*> _hits;
    std::vector<Game::ResultType> _results;
    TemporarySaveFolder _saveFolder;

private:
    std::uint32_t NextWord() {
        if (_words.empty()) {
            return 0u;
        }
        const std::uint32_t word = _words.front();
        _words.pop_front();
        return word;
    }

    std::deque<std::uint32_t> _words;
};
