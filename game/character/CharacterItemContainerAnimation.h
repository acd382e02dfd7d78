#pragma once
// The raise of a character's hand: one tween sequence moving and turning the root from the lowered
// pose to the raised one, built once and restarted for every new item.
// Content fields: "_start", "_end" (pose transforms), "_root", "_duration" (0.3), "_ease" (OutSine).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Transform;
}

namespace Game {

class CharacterItemContainerAnimation final : public Engine::Component {
    ENGINE_OBJECT_TYPE(CharacterItemContainerAnimation, "Game.CharacterItemContainerAnimation",
                       Engine::Component)
public:
    // The raise sequence, built on first call (kept after completing, for restarts).
    Engine::Sequence& Sequence();

    // For hands assembled in code, before the first Sequence().
    void Setup(Engine::Transform* root, Engine::Transform* start, Engine::Transform* end, float duration);

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::Transform> _start;
    Engine::Handle<Engine::Transform> _end;
    Engine::Handle<Engine::Transform> _root;
    float _duration = 0.3f;
    Engine::Ease _ease = Engine::Ease::OutSine;
    std::optional<Engine::Sequence> _sequence;
};

} // namespace Game
