/*
 * Supplies the shared setup of the player tests. A test calls MakePlayer, optionally after
 * MakeTeacher, then drives the character with Hurt or with events on the static buses, and reads
 * the outcome from the stored pointers and from _results. Save path and data blocks are
 * process-wide, so the constructor redirects and resets them and the destructor resets and
 * restores them.
 */
#pragma once
// A player assembled in code: its character, both virtual cameras, an impulse source and the
// Player script, with a temporary save folder (coins, settings) and a journal of results posted.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/camera_rig/ImpulseSource.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/events/Delegate.h"
#include "framework/core/ScriptCallback.h"
#include "framework/core/StaticBus.h"
#include "game/boss/Boss.h"
#include "game/character/Character.h"
#include "game/common/EventResult.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"
#include "game/price/PriceDataBlock.h"
#include "game/progress/MapDataBlock.h"
#include "game/settings/SettingsDataBlock.h"
#include "tests/support/WorldFixture.h"

class PlayerFixture : public WorldFixture {
protected:
    PlayerFixture() {
        char pattern[] = "/tmp/player_save_XXXXXX";
        _save = ::mkdtemp(pattern);
        _previousSave = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath(_save.string());
        // Reset only after the save path has changed, so that blocks filled from now on belong to
        // the temporary folder.
        ResetBlocks();
        VxFramework::ScriptCallback::SafeInstance();
        // The journal copies just the result type, so it holds no pointer to an event once the
        // post has returned.
        VxFramework::StaticBus<Game::EventResult>::Subscribe(Engine::Delegate<const Game::EventResult*>::From(
            [this](const Game::EventResult* result) { _results.push_back(result->GetType()); }));
    }
    ~PlayerFixture() override {
        // Destroys the world before the blocks are reset and the folder is deleted, so object
        // teardown still finds both in place.
        _world.reset();
        ResetBlocks();
        Engine::Application::SetPersistentDataPath(_previousSave);
        std::filesystem::remove_all(_save);
    }

    // The player, created in one batch; addParts adds companions before any creation callback.
    Game::Player& MakePlayer(bool canPlayMiniGame = true,
                             const std::function<void(Engine::SceneObject&)>& addParts = {}) {
        // Creating everything in one batch holds back the creation callbacks until the whole
        // hierarchy is assembled, so components can find their companions whatever order they were
        // added in.
        Engine::SceneObject& root = GetWorld().CreateBatch([&](Engine::World& world) -> Engine::SceneObject& {
            Engine::SceneObject& object = world.CreateObject("Player");
            object.SetTag("Player");
            _firstPerson = &world.CreateObject("First Person", &object.GetTransform())
                                .AddComponent<Engine::VirtualCamera>();
            _lookAt =
                &world.CreateObject("Look At", &object.GetTransform()).AddComponent<Engine::VirtualCamera>();
            // Both cameras start level at 10. The player tests see PlayerCamera move only the
            // look-at camera around that value: 9 while first person is live and 11 during the
            // focus.
            _firstPerson->SetPriority(10);
            _firstPerson->SetAim(Engine::VirtualCameraAim::Pov);
            _lookAt->SetPriority(10);
            _character = &object.AddComponent<Game::Character>();
            _character->SetIsPlayer(true);
            object.AddComponent<Engine::ImpulseSource>();
            object.AddComponent<Game::PlayerCamera>().Setup(_firstPerson, _lookAt, 1.0f);
            // Runs after the cameras and the character were made but before Player is added, so a
            // callback may already use _firstPerson, _lookAt and _character.
            if (addParts) {
                addParts(object);
            }
            object.AddComponent<Game::Player>().Setup(_character, nullptr, canPlayMiniGame);
            return object;
        });
        _player = root.GetComponent<Game::Player>();
        // One frame lets the new components begin before the test uses them.
        Step();
        return *_player;
    }

    // A teacher on the map (the phase-1 case).
    Game::Boss& MakeTeacher() {
        Game::Boss& boss = GetWorld().CreateObject("Teacher").AddComponent<Game::Boss>();
        Step();
        return boss;
    }

    // Waits out the character's invulnerability window, then hurts it.
    void Hurt() {
        // Twelve steps of 0.1 s pass 1.2 s, so consecutive calls all count. A test that needs a
        // refused hit calls TakeDamage directly.
        Step(12, 0.1f);
        _character->TakeDamage(nullptr);
    }

    static void ResetBlocks() {
        Game::PriceDataBlock::ResetForTests();
        Game::MapDataBlock::ResetForTests();
        Game::SettingsDataBlock::ResetForTests();
    }

    std::filesystem::path _save;
    std::string _previousSave;
    // These pointers do not own their objects. They are null until MakePlayer has run, and the
    // objects belong to the world.
    Game::Player* _player = nullptr;
    Game::Character* _character = nullptr;
    Engine::VirtualCamera* _firstPerson = nullptr;
    Engine::VirtualCamera* _lookAt = nullptr;
    std::vector<Game::ResultType> _results;
};
