/*
 * Binds the rage boss's numbers to their content field names and corrects the one value that the
 * boss's health arithmetic cannot do without.
 */
#include "game/boss_rage/BossRageConfig.h"

#include <string>

#include "engine/content/ContentContext.h"
#include "engine/content/FieldVisitor.h"

namespace Game {

void BossRageConfig::VisitFields(Engine::FieldVisitor& visitor) {
    VisitField(visitor, "_healthMax", _values.HealthMax);
    VisitField(visitor, "_invulnerableDuration", _values.InvulnerableDuration);
    VisitField(visitor, "_idleDurationMax", _values.IdleDurationMax);
    VisitField(visitor, "_idleDurationMaxHpLow", _values.IdleDurationMaxHpLow);
    VisitField(visitor, "_idleHpLow", _values.IdleHpLow);
    VisitField(visitor, "_hitDuration", _values.HitDuration);
    VisitField(visitor, "_attackDuration", _values.AttackDuration);
    VisitField(visitor, "_attackTime", _values.AttackTime);
    VisitField(visitor, "_transformStartDelay", _values.TransformStartDelay);
    VisitField(visitor, "_transformEndDelay", _values.TransformEndDelay);
    VisitField(visitor, "_transformEndDuration", _values.TransformEndDuration);
    VisitField(visitor, "_transformRotateAcceleration", _values.TransformRotateAcceleration);
    VisitField(visitor, "_transformRotateSpeedMax", _values.TransformRotateSpeedMax);
    VisitField(visitor, "_dieDelay", _values.DieDelay);
}

// The base read comes first, because the limit is checked on the loaded value. Values given
// through SetValues do not pass this check.
bool BossRageConfig::Read(const nlohmann::json& document, Engine::ContentContext& context) {
    const bool read = Asset::Read(document, context);
    if (_values.HealthMax < 1) {
        // The message is built before the value is overwritten, so it names the bad number: a
        // _healthMax of -5 is reported as -5 and then becomes 1.
        context.Error("fields._healthMax",
                      "must be at least 1, was " + std::to_string(_values.HealthMax) + "; using 1");
        _values.HealthMax = 1;
    }
    // A corrected maximum is reported to the context but does not change the result of the base
    // read.
    return read;
}

} // namespace Game
