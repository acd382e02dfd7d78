/*
 * Plays a boss's sounds through two helpers: PlayBound starts one sound tied to the boss's
 * transform, and PlayRandom draws a list entry and passes it on to PlayBound. The teach sound has
 * its own path, because in loop mode its player handle is kept between calls so that PlayTeach and
 * StopTeach act on the same play. The sounds come from the content fields or from SetSounds, which
 * fill the same members.
 */
#include "game/boss/BossSfx.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/FieldVisitor.h"
#include "engine/random/Random.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"

namespace Game {

namespace {

std::vector<Engine::Handle<VxFramework::AudioConfig>>
ToHandles(const std::vector<VxFramework::AudioConfig*>& configs) {
    // The range constructor builds one handle from each raw pointer. Null entries are kept, so a
    // draw can land on one, and PlayBound then plays nothing.
    return {configs.begin(), configs.end()};
}

} // namespace

void BossSfx::PlaySlip() {
    PlayBound(_slip.Get());
}

void BossSfx::PlayAngry() {
    PlayBound(_angry.Get());
}

void BossSfx::PlayHit() {
    PlayBound(_hit.Get());
}

void BossSfx::PlayLookBackward() {
    PlayBound(_lookBackward.Get());
}

void BossSfx::PlayPanic() {
    PlayBound(_panic.Get());
}

void BossSfx::PlayStun() {
    PlayBound(_stun.Get());
}

void BossSfx::PlayTransform() {
    PlayBound(_transform.Get());
}

void BossSfx::PlayDie() {
    PlayBound(_die.Get());
}

void BossSfx::PlayGrumble() {
    PlayRandom(_grumbles);
}

void BossSfx::PlayStartle() {
    PlayRandom(_startles);
}

void BossSfx::PlaySuspect() {
    PlayRandom(_suspects);
}

void BossSfx::PlayTeach() {
    VxFramework::AudioConfig* teach = _teach.Get();
    if (teach == nullptr) {
        return;
    }
    // A one-shot's handle is not stored, so StopTeach cannot reach it and it plays to its end.
    if (!_teachLoop) {
        PlayBound(teach);
        return;
    }
    // A kept play that ended (stopped by the sound service, its player destroyed) is started anew,
    // or the teacher would stay silent for the rest of the map.
    if (!_teachAudioPlayer.IsPlaying()) {
        _teachAudioPlayer = VxFramework::AudioManager::Play(teach, true).BindTo(&GetTransform());
    }
    // Reached by a fresh play and a kept one alike; the source can be null, for instance when the
    // play could not be started.
    if (Engine::AudioSource* source = _teachAudioPlayer.GetAudioSource()) {
        source->UnPause();
    }
}

void BossSfx::StopTeach() {
    if (!_teachLoop) {
        return;
    }
    // Paused rather than stopped, so the handle stays usable for the next PlayTeach.
    if (Engine::AudioSource* source = _teachAudioPlayer.GetAudioSource()) {
        source->Pause();
    }
}

// Replaces the whole set: a member left at its default clears the sound held before. A teach loop
// already running is not touched, so a new teach sound is heard only once a new play starts.
void BossSfx::SetSounds(const Sounds& sounds, bool teachLoop) {
    _slip = sounds.Slip;
    _angry = sounds.Angry;
    _grumbles = ToHandles(sounds.Grumbles);
    _hit = sounds.Hit;
    _lookBackward = sounds.LookBackward;
    _panic = sounds.Panic;
    _startles = ToHandles(sounds.Startles);
    _suspects = ToHandles(sounds.Suspects);
    _stun = sounds.Stun;
    _teach = sounds.Teach;
    _transform = sounds.Transform;
    _die = sounds.Die;
    _teachLoop = teachLoop;
}

// The quoted names are the content field names, so changing one breaks the match with content that
// uses it.
void BossSfx::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_slip", _slip);
    VisitField(visitor, "_angry", _angry);
    VisitField(visitor, "_grumbles", _grumbles);
    VisitField(visitor, "_hit", _hit);
    VisitField(visitor, "_lookBackward", _lookBackward);
    VisitField(visitor, "_panic", _panic);
    VisitField(visitor, "_startles", _startles);
    VisitField(visitor, "_suspects", _suspects);
    VisitField(visitor, "_stun", _stun);
    VisitField(visitor, "_teach", _teach);
    VisitField(visitor, "_teachLoop", _teachLoop);
    VisitField(visitor, "_transform", _transform);
    VisitField(visitor, "_die", _die);
}

// The null check sits here so that single sounds and drawn entries share it.
void BossSfx::PlayBound(VxFramework::AudioConfig* config) {
    // Called from inside state changes: a missing sound must not leave a state half entered.
    if (config == nullptr) {
        return;
    }
    VxFramework::AudioManager::Play(config).BindTo(&GetTransform());
}

void BossSfx::PlayRandom(const std::vector<Engine::Handle<VxFramework::AudioConfig>>& configs) {
    // An empty list has no valid index to draw.
    if (configs.empty()) {
        return;
    }
    // The upper bound is the size itself, so this relies on the integer Range leaving it out:
    // three entries give 0, 1 or 2.
    PlayBound(
        configs[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(configs.size())))].Get());
}

} // namespace Game
