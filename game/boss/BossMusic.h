#pragma once
// Music notes over the classmates' heads: from its first frame, after a random pause in the range
// (game time), a note appears over the next classmate (the registered characters other than the
// player, in registry order, wrapping), and so on. Without classmates it spawns nothing.
// Content fields: "_noteTemplate" (BossMusicNote), "_noteSpawnDurationBetween" ((min, max) seconds,
// default (5, 10)), "_noteSpawnOffset" (in the classmate's local frame).
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class SceneObject;
class TemplateAsset;
} // namespace Engine

namespace Game {

class Character;

class BossMusic final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossMusic, "Game.BossMusic", Engine::Component)
public:
    // The classmates listed at begin.
    const std::vector<Engine::Handle<Character>>& Characters() const { return _characters; }

    // For instances assembled in code, before the object begins: a live template.
    void Setup(Engine::SceneObject* noteTemplate, const glm::vec2& noteSpawnDurationBetween,
               const glm::vec3& noteSpawnOffset);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void Schedule();
    void Spawn();

    Engine::Handle<Engine::TemplateAsset> _noteTemplate;
    Engine::Handle<Engine::SceneObject> _noteTemplateObject;
    glm::vec2 _noteSpawnDurationBetween{5.0f, 10.0f};
    glm::vec3 _noteSpawnOffset{0.0f};
    std::vector<Engine::Handle<Character>> _characters;
    int _index = 0;
    Engine::TweenHandle _tween;
};

} // namespace Game
