#pragma once
// The designer's timings of a bot, shared by the bots whose template names it. The laugh and the
// throw timings have no useful code default (0) and come from the asset.
#include "engine/content/Asset.h"
#include "engine/math/Vector.h"

namespace Game {

class BotConfig final : public Engine::Asset {
    ENGINE_OBJECT_TYPE(BotConfig, "Game.BotConfig", Engine::Asset)
public:
    BotConfig() = default;

    // Degrees per second the bot turns on the spot.
    float RotationSpeed() const { return _rotationSpeed; }
    // Seconds (min, max; both ends possible) of one stay in Idle.
    const Engine::Vector2& IdleDurationRange() const { return _idleDurationRange; }
    // Seconds of one laugh.
    float LaughDuration() const { return _laughDuration; }
    // Seconds (min, max) of holding an item up toward the teacher.
    const Engine::Vector2& HoldItemDurationRange() const { return _holdItemDurationRange; }
    // Seconds from entering a throw (item or basketball) until the throw may happen.
    float UseItemDelay() const { return _useItemDelay; }
    // Seconds from entering a throw until the state ends (counted from entry, not from the throw).
    float UseItemDuration() const { return _useItemDuration; }
    // A panicking bot picks a new run-to point at least this often, in seconds.
    float PanicChangeDestinationInterval() const { return _panicChangeDestinationInterval; }
    // Seconds of a stun, and of the plain hit reaction.
    float StunDuration() const { return _stunDuration; }
    float HitDuration() const { return _hitDuration; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    float _rotationSpeed = 100.0f;
    Engine::Vector2 _idleDurationRange{7.0f, 10.0f};
    float _laughDuration = 0.0f;
    Engine::Vector2 _holdItemDurationRange{3.0f, 5.0f};
    float _useItemDelay = 0.0f;
    float _useItemDuration = 0.0f;
    float _panicChangeDestinationInterval = 1.5f;
    float _stunDuration = 2.0f;
    float _hitDuration = 0.5f;
};

} // namespace Game
