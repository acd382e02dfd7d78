#pragma once
// The designer's numbers of one rage boss: health, the hit window and the durations of its intro,
// idle, hit, attack and death. Every value is 0 until the asset sets it, except the die delay.
#include "engine/content/Asset.h"

namespace Game {

class BossRageConfig final : public Engine::Asset {
    ENGINE_OBJECT_TYPE(BossRageConfig, "Game.BossRageConfig", Engine::Asset)
public:
    // All values at once, for configurations made in code.
    struct Values {
        int HealthMax = 0;
        float InvulnerableDuration = 0.0f;
        float IdleDurationMax = 0.0f;
        float IdleDurationMaxHpLow = 0.0f;
        float IdleHpLow = 0.0f;
        float HitDuration = 0.0f;
        float AttackDuration = 0.0f;
        float AttackTime = 0.0f;
        float TransformStartDelay = 0.0f;
        float TransformEndDelay = 0.0f;
        float TransformEndDuration = 0.0f;
        float TransformRotateAcceleration = 0.0f;
        float TransformRotateSpeedMax = 0.0f;
        float DieDelay = 0.5f;
    };

    // Every value 0 but the die delay.
    BossRageConfig() = default;

    // Starting health (at least 1 once read from content).
    int HealthMax() const { return _values.HealthMax; }
    // Seconds of game time that must pass between two accepted hits.
    float InvulnerableDuration() const { return _values.InvulnerableDuration; }
    // Seconds of idling above, and at or below, the low-health fraction IdleHpLow (0 to 1).
    float IdleDurationMax() const { return _values.IdleDurationMax; }
    float IdleDurationMaxHpLow() const { return _values.IdleDurationMaxHpLow; }
    float IdleHpLow() const { return _values.IdleHpLow; }
    // Seconds of the hit reaction.
    float HitDuration() const { return _values.HitDuration; }
    // Seconds of cumulative attack time at which an attack ends, and at which it is executed.
    float AttackDuration() const { return _values.AttackDuration; }
    float AttackTime() const { return _values.AttackTime; }
    // Seconds before the intro spin, of the spin, and of the settle after it.
    float TransformStartDelay() const { return _values.TransformStartDelay; }
    float TransformEndDelay() const { return _values.TransformEndDelay; }
    float TransformEndDuration() const { return _values.TransformEndDuration; }
    // The spin's acceleration (degrees per s squared) and speed cap (degrees per s).
    float TransformRotateAcceleration() const { return _values.TransformRotateAcceleration; }
    float TransformRotateSpeedMax() const { return _values.TransformRotateSpeedMax; }
    // Seconds between the fall into the death state and the death animation.
    float DieDelay() const { return _values.DieDelay; }

    // For configurations made in code.
    void SetValues(const Values& values) { _values = values; }

    // Every value under its field name ("_healthMax", ..., "_dieDelay").
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The fields, then the health limit: a maximum below 1 would make the health fraction undefined
    // and the boss dead before its first hit, so it becomes 1 (a content error).
    bool Read(const nlohmann::json& document, Engine::ContentContext& context) override;

private:
    Values _values;
};

} // namespace Game
