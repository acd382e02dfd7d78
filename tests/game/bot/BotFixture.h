#pragma once
// Bot tests: the level fixture's content folder and map catalogue (the current map orders a throw
// every 9 s), a bots' item list of one ball (a second one for basketball), a baked floor under a
// map whose bounds are {centre (0, 0, 1), extents (4, 0, 3)}, a scripted random source, and bots
// assembled in code the way their template wires them: character, hand, sound and stun effect,
// walking front and navigation agent. The teacher, when a test asks for one, only teaches.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/random/Random.h"
#include "game/boss/Boss.h"
#include "game/boss/BossConfig.h"
#include "game/bot/Bot.h"
#include "game/bot/BotConfig.h"
#include "game/bot/BotMovement.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterItemContainer.h"
#include "game/character/CharacterItemContainerAnimation.h"
#include "game/character/CharacterSfx.h"
#include "game/character/CharacterVfx.h"
#include "game/item/Item.h"
#include "game/level/Map.h"
#include "tests/game/level/LevelFixture.h"

class BotFixture : public LevelFixture {
protected:
    // Seconds the hand takes to raise a prepared item.
    static constexpr float RaiseDuration = 0.3f;
    static constexpr float Frame = 0.05f;

    BotFixture() {
        Engine::Random::SetOverride([this] { return NextWord(); });
        WriteContent("templates/items/Ball.json", R"({"objects": [{"name": "Ball", "active": false,
            "components": [{"type": "Game.Item"}]}]})");
        WriteContent("items/Ball.json", R"({"type": "Game.ItemConfig", "fields": {"_name": "Ball",
            "_template": {"asset": "templates/items/Ball"}, "_useDuration": 1}})");
        WriteContent("items/Basketball.json", R"({"type": "Game.ItemConfig", "fields": {
            "_name": "Basketball", "_template": {"asset": "templates/items/Ball"}}})");
        WriteContent("ConfigAssetSingleton/Game.ItemSos.json", R"({"type": "Game.ItemSos", "fields": {
            "_configsForBot": [{"asset": "items/Ball"}], "_configBasketball": {"asset": "items/Basketball"}}})");
        WriteContent("bots/Config.json", R"({"type": "Game.BotConfig", "fields": {"_laughDuration": 1,
            "_useItemDelay": 0.52, "_useItemDuration": 1.52}})");
        _laughSound = &MakeConfig("laugh");

        Engine::NavMeshGeometry floor;
        floor.AddBox(glm::mat4(1.0f), {0.0f, -0.25f, 0.0f}, {20.0f, 0.5f, 20.0f}, true);
        _navMesh = Engine::NavMeshBaker::Bake(floor, Engine::NavMeshBuildSettings(), "Floor");
        Engine::SceneObject& level = GetWorld().CreateObject("Level");
        level.AddComponent<Engine::NavMeshSurface>().SetNavMeshData(_navMesh.get());
        _map = Engine::Instantiate(*Engine::Resources::Load<Engine::TemplateAsset>("templates/TestMap"))
                   .GetComponent<Game::Map>();
        // A hand refuses to prepare until game time is past its use window, which starts at 0.
        Step(1, Frame);
    }

    Game::BotConfig& Config() { return *Engine::Resources::Load<Game::BotConfig>("bots/Config"); }

    // A bot at position facing +Z, begun unless asked, under parent when given.
    Game::Bot& MakeBot(Game::Bot::State stateInit = Game::Bot::State::Idle,
                       const Engine::Vector3& position = {}, Engine::Transform* parent = nullptr,
                       bool begin = true, Game::BotConfig* config = nullptr) {
        Engine::SceneObject& root = GetWorld().CreateBatch([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& object = w.CreateObject("Bot " + std::to_string(_bots.size()), parent);
            object.GetTransform().SetPosition(position);
            auto& character = object.AddComponent<Game::Character>();
            auto& animator = object.AddComponent<Game::CharacterAnimator>();
            auto& sfx = object.AddComponent<Game::CharacterSfx>();
            sfx.SetSounds(nullptr, _laughSound);
            auto& vfx = object.AddComponent<Game::CharacterVfx>();
            Engine::SceneObject& stun = w.CreateObject("Stun", &object.GetTransform());
            stun.SetActive(false);
            vfx.SetStunObject(&stun);
            Engine::SceneObject& hand = w.CreateObject("Hand", &object.GetTransform());
            Engine::SceneObject& handRoot = w.CreateObject("Root", &hand.GetTransform());
            Engine::SceneObject& itemRoot = w.CreateObject("ItemRoot", &handRoot.GetTransform());
            Engine::SceneObject& start = w.CreateObject("Start", &hand.GetTransform());
            Engine::SceneObject& end = w.CreateObject("End", &hand.GetTransform());
            auto& container = hand.AddComponent<Game::CharacterItemContainer>();
            container.Setup(&handRoot.GetTransform(), &itemRoot.GetTransform(), nullptr);
            hand.AddComponent<Game::CharacterItemContainerAnimation>().Setup(
                &handRoot.GetTransform(), &start.GetTransform(), &end.GetTransform(), RaiseDuration);
            character.SetParts(&container, nullptr, &animator, &sfx, &vfx);
            object.AddComponent<Engine::NavMeshAgent>().SetStoppingDistance(0.05f);
            object.AddComponent<Game::BotMovement>();
            object.AddComponent<Game::Bot>().SetParts(&character, config != nullptr ? config : &Config(),
                                                      stateInit);
            return object;
        });
        Game::Bot& bot = *root.GetComponent<Game::Bot>();
        _bots.push_back(&bot);
        if (begin) {
            Step(1, 0.0f);
        }
        return bot;
    }

    // A teacher at position that only teaches (and stays in a reaction for 100 s once hit).
    Game::Boss& MakeTeacher(const Engine::Vector3& position) {
        WriteContent("boss/Config.json", R"({"type": "Game.BossConfig", "fields": {"_invulnerableDuration": 0,
            "_hitDuration": 100, "_teachDuration": 100}})");
        Engine::SceneObject& object = GetWorld().CreateBatch([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& teacher = w.CreateObject("Teacher");
            teacher.GetTransform().SetPosition(position);
            Game::Boss& boss = teacher.AddComponent<Game::Boss>();
            boss.SetConfig(Engine::Resources::Load<Game::BossConfig>("boss/Config"));
            boss.SetIsAlwaysTeach(true);
            return teacher;
        });
        Step(1, 0.0f);
        return *object.GetComponent<Game::Boss>();
    }

    // Steps whole frames of Frame seconds covering the seconds.
    void StepSeconds(float seconds) {
        const int frames = static_cast<int>(seconds / Frame + 0.5f);
        Step(frames, Frame);
    }

    // The next random words: each fraction f in [0, 1] gives a uniform value f and a float range's
    // point f of the way from min to max.
    void Draw(std::initializer_list<float> fractions) {
        for (float fraction : fractions) {
            _words.push_back(static_cast<std::uint32_t>(static_cast<double>(fraction) * 4294967295.0));
        }
    }

    static Game::CharacterItemContainer& Hand(Game::Bot& bot) { return *bot.Character()->ItemContainer(); }
    static std::optional<std::int32_t> LastTrigger(Game::Bot& bot) {
        return bot.Character()->Animator()->LastTrigger();
    }
    static Engine::NavMeshAgent& Agent(Game::Bot& bot) { return *bot.Movement()->Agent(); }
    static bool IsStunShown(Game::Bot& bot) {
        return bot.GetTransform().Find("Stun")->GetSceneObject().IsActiveSelf();
    }
    std::size_t LaughsPlayed() const { return _backend.CountCalls(Engine::AudioCallKind::Play); }

    std::vector<Game::Bot*> _bots;
    Game::Map* _map = nullptr;
    VxFramework::AudioConfig* _laughSound = nullptr;
    std::shared_ptr<Engine::NavMeshData> _navMesh;

private:
    std::uint32_t NextWord() {
        if (_words.empty()) {
            return 0x80000000u;
        }
        const std::uint32_t word = _words.front();
        _words.pop_front();
        return word;
    }

    std::deque<std::uint32_t> _words;
};
