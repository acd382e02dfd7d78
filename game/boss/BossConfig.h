#pragma once
// The designer's timings and limits of one teacher: vulnerability, anger, the view cone and each
// state's durations. One asset per teacher template; the fields without a useful code default (the
// reaction, attack and look-backward timings, the attack distance and the cutscene jump) are 0 until
// the asset sets them.
#include "engine/content/Asset.h"
#include "engine/math/Vector.h"

namespace Game {

class BossConfig final : public Engine::Asset {
    ENGINE_OBJECT_TYPE(BossConfig, "Game.BossConfig", Engine::Asset)
public:
    BossConfig() = default;

    // Seconds after a reaction ends during which hits are ignored.
    float InvulnerableDuration() const { return _invulnerableDuration; }
    // The anger at which the teacher is defeated; also the anger bar's range.
    int AngerMax() const { return _angerMax; }
    // Percent (0 to 100) of the anger lost when the teacher catches the player.
    int AngerDecreasePercent() const { return _angerDecreasePercent; }
    // View cone reach in scene units and full opening in degrees.
    float FieldOfViewRadius() const { return _fieldOfViewRadius; }
    float FieldOfViewAngle() const { return _fieldOfViewAngle; }
    // Seconds of teaching once at the teach point.
    float TeachDuration() const { return _teachDuration; }
    // Seconds of suspecting, and between picks of a new suspect.
    float SuspectDuration() const { return _suspectDuration; }
    float SuspectChangeTargetInterval() const { return _suspectChangeTargetInterval; }
    // Seconds of the plain hit reaction.
    float HitDuration() const { return _hitDuration; }
    // Scene units from the target at which the chase stops and the blow is aimed.
    float AttackDistance() const { return _attackDistance; }
    // Seconds of the blow, and the fraction (0 to 1) of it at which it lands.
    float AttackDuration() const { return _attackDuration; }
    float AttackTime() const { return _attackTime; }
    // Seconds of the cutscene's phases: before walking, after the blow, before the blow lands.
    float AttackCutsceneDelay() const { return _attackCutsceneDelay; }
    float AttackCutsceneEndDelay() const { return _attackCutsceneEndDelay; }
    float AttackCutsceneHitDelay() const { return _attackCutsceneHitDelay; }
    // Where the struck bot lands, in its own local frame; the jump's height and seconds.
    Engine::Vector3 AttackCutsceneJumpOffset() const { return _attackCutsceneJumpOffset; }
    float AttackCutsceneJumpForce() const { return _attackCutsceneJumpForce; }
    float AttackCutsceneJumpDuration() const { return _attackCutsceneJumpDuration; }
    // Seconds that must pass (strictly) after an attack on a bot before a cutscene may play.
    float AttackCutsceneDelayBetween() const { return _attackCutsceneDelayBetween; }
    // Seconds of panic, and between changes of the panic destination.
    float PanicDuration() const { return _panicDuration; }
    float PanicChangeDestinationInterval() const { return _panicChangeDestinationInterval; }
    // Seconds of looking backward: cone turned, cone back, turn-back start and turn-back length.
    float LookBackwardFovStartDelay() const { return _lookBackwardFovStartDelay; }
    float LookBackwardFovEndDelay() const { return _lookBackwardFovEndDelay; }
    float LookBackwardEndDelay() const { return _lookBackwardEndDelay; }
    float LookBackwardEndDuration() const { return _lookBackwardEndDuration; }
    // Seconds of the angry, slipping (down, then standing up), startle and dance reactions.
    float AngryDuration() const { return _angryDuration; }
    float SlippingStandDelay() const { return _slippingStandDelay; }
    float SlippingEndDuration() const { return _slippingEndDuration; }
    float StartleDuration() const { return _startleDuration; }
    float DanceDuration() const { return _danceDuration; }

    // For configurations made in code: the limits the teacher's core reads.
    void SetInvulnerableDuration(float seconds) { _invulnerableDuration = seconds; }
    void SetAngerMax(int angerMax) { _angerMax = angerMax; }
    void SetAngerDecreasePercent(int percent) { _angerDecreasePercent = percent; }
    void SetAttackCutsceneDelayBetween(float seconds) { _attackCutsceneDelayBetween = seconds; }

    // Every field under its own name ("_invulnerableDuration", ...).
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The fields, then the limits: a maximum anger below 1 (which would make the teacher defeated
    // at once and its normalized anger undefined) becomes 1, a percent outside 0 to 100 is clamped;
    // both are content errors.
    bool Read(const nlohmann::json& document, Engine::ContentContext& context) override;

private:
    float _invulnerableDuration = 1.0f;
    int _angerMax = 100;
    int _angerDecreasePercent = 30;
    float _fieldOfViewRadius = 10.0f;
    float _fieldOfViewAngle = 90.0f;
    float _teachDuration = 2.0f;
    float _suspectDuration = 3.0f;
    float _suspectChangeTargetInterval = 1.0f;
    float _hitDuration = 0.0f;
    float _attackDistance = 0.0f;
    float _attackDuration = 0.0f;
    float _attackTime = 0.0f;
    float _attackCutsceneDelay = 1.0f;
    float _attackCutsceneEndDelay = 1.0f;
    float _attackCutsceneHitDelay = 1.0f;
    Engine::Vector3 _attackCutsceneJumpOffset{0.0f, 0.0f, 0.0f};
    float _attackCutsceneJumpForce = 0.0f;
    float _attackCutsceneJumpDuration = 1.0f;
    float _attackCutsceneDelayBetween = 30.0f;
    float _panicDuration = 0.0f;
    float _panicChangeDestinationInterval = 0.0f;
    float _lookBackwardFovStartDelay = 0.0f;
    float _lookBackwardFovEndDelay = 0.0f;
    float _lookBackwardEndDelay = 0.0f;
    float _lookBackwardEndDuration = 0.0f;
    float _angryDuration = 0.0f;
    float _slippingStandDelay = 0.0f;
    float _slippingEndDuration = 0.0f;
    float _startleDuration = 0.0f;
    float _danceDuration = 0.0f;
};

} // namespace Game
