/*
 * Runs one play at a time on a reusable player: Play configures the audio source from the config,
 * and Stop undoes it and returns the player to the pool. The one-shot timer, the end of a fade-out
 * and a lost bind target all finish through Stop, so cleanup lives in one place. A set config
 * marks the player as busy, and the generation tells successive plays apart.
 */
#include "framework/audio/AudioPlayer.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/VirtualTweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioPlayerPool.h"

namespace VxFramework {

void AudioPlayer::OnCreated() {
    ScriptBase::OnCreated();
    _audioSource = GetSceneObject().GetComponent<Engine::AudioSource>();
    // The source has to be on the object before this component is created. Throwing ahead of
    // Register keeps a player without a source out of the registry.
    if (!_audioSource) {
        throw std::logic_error("AudioPlayer on '" + GetSceneObject().GetName() +
                               "' needs an AudioSource on its object");
    }
    AudioManager::Register(*this);
}

void AudioPlayer::OnDestroyed() {
    AudioManager::Unregister(*this);
    ScriptBase::OnDestroyed();
}

AudioPlayer& AudioPlayer::Play(AudioConfig& config, bool isLoop) {
    // Raised first, so handles to the previous play are inert even if this one fails to start.
    ++_generation;
    // Whatever the previous play left running belongs to it, not to this one.
    _tween.Kill();
    _tweenFade.Kill();
    _config = &config;
    _bindTarget = nullptr;
    _bind = false;
    _volume = 1.0f;

    const Engine::Handle<Engine::AudioClip> clip = config.GetClip();
    if (!clip) {
        Engine::Log::Error("AudioPlayer: the audio config '" + config.GetName() +
                           "' has no clip; nothing plays");
        // The config is already set at this point, so Stop sees a busy player and really returns
        // it to the pool instead of leaving early.
        return Stop();
    }
    Engine::AudioSource& source = GetAudioSource();
    source.SetClip(clip);
    source.SetLoop(isLoop);
    source.SetMinDistance(config.GetDistance().x);
    source.SetMaxDistance(config.GetDistance().y);
    source.SetSpatialBlend(config.Is3D() ? 1.0f : 0.0f);
    const glm::vec2& range = config.GetPitchVariationRange();
    source.SetPitch(config.GetPitchVariation() ? Engine::Random::Range(range.x, range.y) : 1.0f);
    _playTime = static_cast<float>(GetWorld().GetTime().TimeSinceStart);
    // Needs the config and the reset fade volume set above, and runs before the source starts so
    // that playback does not begin at the previous play's volume.
    UpdateVolume();

    // A looping play gets no timer and lasts until something else stops it.
    if (!isLoop) {
        _tween = Engine::VirtualTweens::DelayedCall(*this, clip->GetLength(), [this] { Stop(); });
    }
    source.Play();
    return *this;
}

AudioPlayer& AudioPlayer::Stop() {
    // Keeps a player from being released twice, for example by a handle's Stop after the timer has
    // fired; the pool's own collection check is switched off.
    if (IsIdle()) {
        return *this;
    }
    _tween.Kill();
    _tweenFade.Kill();
    GetAudioSource().Stop();
    // Cleared before the release, so the player already counts as idle when the pool deactivates
    // it.
    _config = nullptr;
    AudioPlayerPool::Release(*this);
    return *this;
}

AudioPlayer& AudioPlayer::BindTo(Engine::Transform* target) {
    _bindTarget = target;
    // The flag is separate from the target so that LateTick can tell a lost or null target, which
    // stops the play, from a player that was never bound.
    _bind = true;
    return *this;
}

AudioPlayer& AudioPlayer::SetPosition(const glm::vec3& position) {
    TransformCached().SetPosition(position);
    return *this;
}

AudioPlayer& AudioPlayer::SetLocalPosition(const glm::vec3& localPosition) {
    TransformCached().SetLocalPosition(localPosition);
    return *this;
}

AudioPlayer& AudioPlayer::SetPitch(float pitch) {
    GetAudioSource().SetPitch(pitch);
    return *this;
}

AudioPlayer& AudioPlayer::FadeIn(float duration, Engine::Ease ease) {
    (void)ease;
    // Applied now, so nothing reads the previous volume between this call and the fade's first step.
    _volume = 0.0f;
    UpdateVolume();
    _tweenFade = StartFade(0.0f, 1.0f, duration);
    return *this;
}

AudioPlayer& AudioPlayer::FadeOut(float duration, Engine::Ease ease) {
    (void)ease;
    // Starts from the current fade volume, so cutting into a fade-in that has reached 0.4 goes
    // down from 0.4 without a jump to 1.
    _tweenFade = StartFade(_volume, 0.0f, duration).OnComplete([this] { Stop(); });
    return *this;
}

Engine::Tween AudioPlayer::StartFade(float from, float to, float duration) {
    // Two fades running together would both write the fade volume, so the old one goes first.
    _tweenFade.Kill();
    return Engine::VirtualTweens::Float(*this, from, to, duration,
                                        [this](float volume) {
                                            _volume = volume;
                                            UpdateVolume();
                                        })
        .SetEase(Engine::Ease::Linear);
}

void AudioPlayer::UpdateVolume() {
    const AudioConfig* config = _config.Get();
    if (config == nullptr) {
        return;
    }
    const float typeVolume = config->GetAudioType() == AudioType::Music
                                 ? AudioManager::VolumeMusic.GetValue()
                                 : AudioManager::VolumeSound.GetValue();
    // For a sound with fade 0.5, scale 0.8, sound volume 0.5 and master 1, the result is 0.2. A
    // zero in any factor mutes the source.
    const float volume =
        _volume * config->GetVolumeScale() * typeVolume * AudioManager::VolumeMaster.GetValue();
    Engine::AudioSource& source = GetAudioSource();
    source.SetMute(volume <= 0.0f);
    source.SetVolume(volume);
}

void AudioPlayer::LateTick() {
    if (!_bind) {
        return;
    }
    const Engine::Transform* target = _bindTarget.Get();
    if (target == nullptr) {
        Stop();
        return;
    }
    // Overwrites the position every late frame while bound, so a SetPosition on a bound player
    // lasts until the next one.
    TransformCached().SetPosition(target->GetPosition());
}

} // namespace VxFramework
