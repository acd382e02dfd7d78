#pragma once
// The music-note GUI of a map whose teacher has music: once the map is built, notes fly from the
// spawn points to the player's music button, each with a guide line, one after another. Notes come
// more often and fly faster with each speed-up step: one per timeDecrease seconds of game time since
// this GUI began plus one per angerDecrease of the teacher's anger fraction. Without spawn points,
// the player's character or its music button it spawns nothing.
// Content fields: "_spawnPoints" (transforms), "_lineTemplate" (BossGuiMusicLine), "_noteTemplate"
// (BossGuiMusicNote), "_noteSpawnDelayBetweenMin" (start delay, 12), "_noteSpawnDelayBetweenMax"
// (shortest delay, 7), "_noteSpawnDelayDecrease" (5), "_noteFlyDurationMin" (start flight, 10),
// "_noteFlyDurationMax" (shortest flight, 5), "_noteFlyDurationDecrease" (1), "_angerDecrease"
// (0.3), "_timeDecrease" (30 s).
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class SceneObject;
class TemplateAsset;
class Transform;
} // namespace Engine

namespace VxFramework {
class AnimationSequence;
}

namespace Game {

class EventMapConstructed;

class BossGuiMusic final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossGuiMusic, "Game.BossGuiMusic", Engine::Component)
public:
    // Seconds until the next note at the current pace: the start delay less one decrease per
    // speed-up step, never below the shortest delay.
    float GetNoteSpawnDelayBetween() const;
    // Seconds of a note's flight at the current pace, limited the same way.
    float GetNoteFlyDuration() const;
    // The speed-up steps now: whole timeDecrease periods since begin plus whole angerDecrease
    // fractions of the teacher's anger (each quotient in single precision, rounded down apart).
    int GetSpeedUpSteps() const;
    // World (x, y) of the music button, taken when the map was built and again at each spawn.
    const glm::vec2& End() const { return _end; }
    // The spawn points in their current (shuffled) order.
    const std::vector<Engine::Handle<Engine::Transform>>& SpawnPoints() const { return _spawnPoints; }

    // For GUIs assembled in code, before the object begins: live templates instead of assets.
    void Setup(std::vector<Engine::Transform*> spawnPoints, Engine::SceneObject* lineTemplate,
               Engine::SceneObject* noteTemplate);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void OnMapConstructed(const EventMapConstructed* event);
    void UpdateEnd();
    void Schedule();
    void Spawn();
    Engine::Transform* NextSpawnPoint();

    std::vector<Engine::Handle<Engine::Transform>> _spawnPoints;
    Engine::Handle<Engine::TemplateAsset> _lineTemplate;
    Engine::Handle<Engine::TemplateAsset> _noteTemplate;
    Engine::Handle<Engine::SceneObject> _lineTemplateObject;
    Engine::Handle<Engine::SceneObject> _noteTemplateObject;
    float _noteSpawnDelayBetweenMin = 12.0f;
    float _noteSpawnDelayBetweenMax = 7.0f;
    float _noteSpawnDelayDecrease = 5.0f;
    float _noteFlyDurationMin = 10.0f;
    float _noteFlyDurationMax = 5.0f;
    float _noteFlyDurationDecrease = 1.0f;
    float _angerDecrease = 0.3f;
    float _timeDecrease = 30.0f;
    glm::vec2 _end{0.0f};
    Engine::Handle<Engine::Transform> _musicButton;
    Engine::TweenHandle _tween;
    float _timeStart = 0.0f;
    int _spawnPointIndex = 0;
    Engine::Handle<VxFramework::AnimationSequence> _musicButtonAnimationSequence;
};

} // namespace Game
