/*
 * Binds the content names to the teacher's settings and corrects the two anger limits once they
 * are loaded. Read lets the base class take in the document first, then checks the results, so the
 * limits are judged on the loaded values or, where content gives none, on the defaults.
 */
#include "game/boss/BossConfig.h"

#include <algorithm>
#include <string>

#include "engine/content/ContentContext.h"
#include "engine/content/FieldVisitor.h"

namespace Game {

// These strings are the names that content uses, so changing one cuts existing assets off from its
// field. A new setting needs its own line here, or it keeps its code default.
void BossConfig::VisitFields(Engine::FieldVisitor& visitor) {
    VisitField(visitor, "_invulnerableDuration", _invulnerableDuration);
    VisitField(visitor, "_angerMax", _angerMax);
    VisitField(visitor, "_angerDecreasePercent", _angerDecreasePercent);
    VisitField(visitor, "_fieldOfViewRadius", _fieldOfViewRadius);
    VisitField(visitor, "_fieldOfViewAngle", _fieldOfViewAngle);
    VisitField(visitor, "_teachDuration", _teachDuration);
    VisitField(visitor, "_suspectDuration", _suspectDuration);
    VisitField(visitor, "_suspectChangeTargetInterval", _suspectChangeTargetInterval);
    VisitField(visitor, "_hitDuration", _hitDuration);
    VisitField(visitor, "_attackDistance", _attackDistance);
    VisitField(visitor, "_attackDuration", _attackDuration);
    VisitField(visitor, "_attackTime", _attackTime);
    VisitField(visitor, "_attackCutsceneDelay", _attackCutsceneDelay);
    VisitField(visitor, "_attackCutsceneEndDelay", _attackCutsceneEndDelay);
    VisitField(visitor, "_attackCutsceneHitDelay", _attackCutsceneHitDelay);
    VisitField(visitor, "_attackCutsceneJumpOffset", _attackCutsceneJumpOffset);
    VisitField(visitor, "_attackCutsceneJumpForce", _attackCutsceneJumpForce);
    VisitField(visitor, "_attackCutsceneJumpDuration", _attackCutsceneJumpDuration);
    VisitField(visitor, "_attackCutsceneDelayBetween", _attackCutsceneDelayBetween);
    VisitField(visitor, "_panicDuration", _panicDuration);
    VisitField(visitor, "_panicChangeDestinationInterval", _panicChangeDestinationInterval);
    VisitField(visitor, "_lookBackwardFovStartDelay", _lookBackwardFovStartDelay);
    VisitField(visitor, "_lookBackwardFovEndDelay", _lookBackwardFovEndDelay);
    VisitField(visitor, "_lookBackwardEndDelay", _lookBackwardEndDelay);
    VisitField(visitor, "_lookBackwardEndDuration", _lookBackwardEndDuration);
    VisitField(visitor, "_angryDuration", _angryDuration);
    VisitField(visitor, "_slippingStandDelay", _slippingStandDelay);
    VisitField(visitor, "_slippingEndDuration", _slippingEndDuration);
    VisitField(visitor, "_startleDuration", _startleDuration);
    VisitField(visitor, "_danceDuration", _danceDuration);
}

bool BossConfig::Read(const nlohmann::json& document, Engine::ContentContext& context) {
    // Held back until the end so that the limits are corrected even when the base read reports
    // failure.
    const bool read = Asset::Read(document, context);
    if (_angerMax < 1) {
        // Reported before the correction so that the message carries the value from the content: 0
        // gives "must be at least 1, was 0; using 1".
        context.Error("fields._angerMax",
                      "must be at least 1, was " + std::to_string(_angerMax) + "; using 1");
        _angerMax = 1;
    }
    // Both bounds are legal values: 0 takes no anger away and 100 takes all of it.
    if (_angerDecreasePercent < 0 || _angerDecreasePercent > 100) {
        context.Error("fields._angerDecreasePercent",
                      "must be within 0 to 100, was " + std::to_string(_angerDecreasePercent));
        // Moves the percent to the nearer bound: 130 becomes 100 and -5 becomes 0.
        _angerDecreasePercent = std::clamp(_angerDecreasePercent, 0, 100);
    }
    // A corrected limit does not change this result; it shows up through the context alone.
    return read;
}

} // namespace Game
