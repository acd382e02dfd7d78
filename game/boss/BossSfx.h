#pragma once
// The sound front of a boss (the teacher and the rage boss): each Play operation plays its sound
// once through the sound service, following the boss's transform. A sound left unset, or a list of
// sounds left empty, plays nothing, so a template without one never breaks the state that asks.
// The teach sound is a one-shot, or with _teachLoop one looping play kept for the boss's life that
// PlayTeach un-pauses and StopTeach pauses.
// Content fields (audio configs): "_slip", "_angry", "_grumbles" (list), "_hit", "_lookBackward",
// "_panic", "_startles" (list), "_suspects" (list), "_stun", "_teach", "_transform", "_die"; and
// "_teachLoop" (false).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/audio/AudioPlayerHandle.h"
#include "game/boss/IBossSfx.h"

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class BossSfx final : public Engine::Component, public IBossSfx {
    ENGINE_OBJECT_TYPE(BossSfx, "Game.BossSfx", Engine::Component)
public:
    // The sounds a boss assembled in code plays; every one may be null (or a list empty).
    struct Sounds {
        VxFramework::AudioConfig* Slip = nullptr;
        VxFramework::AudioConfig* Angry = nullptr;
        std::vector<VxFramework::AudioConfig*> Grumbles;
        VxFramework::AudioConfig* Hit = nullptr;
        VxFramework::AudioConfig* LookBackward = nullptr;
        VxFramework::AudioConfig* Panic = nullptr;
        std::vector<VxFramework::AudioConfig*> Startles;
        std::vector<VxFramework::AudioConfig*> Suspects;
        VxFramework::AudioConfig* Stun = nullptr;
        VxFramework::AudioConfig* Teach = nullptr;
        VxFramework::AudioConfig* Transform = nullptr;
        VxFramework::AudioConfig* Die = nullptr;
    };

    // One-shots bound to the boss; nothing when the sound is unset.
    void PlaySlip() override;
    void PlayAngry() override;
    void PlayHit() override;
    void PlayLookBackward() override;
    void PlayPanic() override;
    void PlayStun() override;
    void PlayTransform();
    void PlayDie();
    // One-shots of a uniformly drawn entry of their list; nothing when the list is empty.
    void PlayGrumble() override;
    void PlayStartle() override;
    void PlaySuspect() override;
    // Nothing without a teach sound. Looping: the first call (and any call after the kept play was
    // stopped from outside) starts a looping play bound to the boss; every call un-pauses it.
    // Otherwise a one-shot per call.
    void PlayTeach() override;
    // Looping: pauses the kept play. Otherwise nothing.
    void StopTeach() override;
    // The kept looping teach play; inert before the first PlayTeach or without _teachLoop.
    const VxFramework::AudioPlayerHandle& TeachAudioPlayer() const { return _teachAudioPlayer; }

    // For bosses assembled in code.
    void SetSounds(const Sounds& sounds, bool teachLoop);

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void PlayBound(VxFramework::AudioConfig* config);
    void PlayRandom(const std::vector<Engine::Handle<VxFramework::AudioConfig>>& configs);

    Engine::Handle<VxFramework::AudioConfig> _slip;
    Engine::Handle<VxFramework::AudioConfig> _angry;
    std::vector<Engine::Handle<VxFramework::AudioConfig>> _grumbles;
    Engine::Handle<VxFramework::AudioConfig> _hit;
    Engine::Handle<VxFramework::AudioConfig> _lookBackward;
    Engine::Handle<VxFramework::AudioConfig> _panic;
    std::vector<Engine::Handle<VxFramework::AudioConfig>> _startles;
    std::vector<Engine::Handle<VxFramework::AudioConfig>> _suspects;
    Engine::Handle<VxFramework::AudioConfig> _stun;
    Engine::Handle<VxFramework::AudioConfig> _teach;
    Engine::Handle<VxFramework::AudioConfig> _transform;
    Engine::Handle<VxFramework::AudioConfig> _die;
    bool _teachLoop = false;
    VxFramework::AudioPlayerHandle _teachAudioPlayer;
};

} // namespace Game
