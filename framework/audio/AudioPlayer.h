#pragma once
// One pooled sound player: a persistent scene object with an audio source, handed out by
// AudioPlayerPool and played by AudioManager. Idle (parked, inactive, no config) or playing (active,
// with a config). Play makes it playing; Stop, the end of a one-shot (the clip's length in scaled
// game time, whatever the pitch), the end of a fade-out or the destruction of its bound target make
// it idle and give it back to the pool. Every play has its own generation, so a handle of an ended
// play (AudioPlayerHandle) never reaches the next one. Tweens run on scaled game time; audio plays on
// real time. Main thread only.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioPlayerHandle.h"
#include "framework/core/ScriptBase.h"

namespace VxFramework {

class AudioPlayer final : public ScriptBase {
    ENGINE_OBJECT_TYPE(AudioPlayer, "VxFramework.Audio.AudioPlayer", ScriptBase)
public:
    // The config being played; none while idle.
    AudioConfig* GetConfig() const { return _config.Get(); }
    // The object's audio source, found when the player was created.
    Engine::AudioSource& GetAudioSource() const { return *_audioSource; }
    // Scaled game time, in seconds, when the current play began.
    float GetPlayTime() const { return _playTime; }
    // True while parked: no play is running.
    bool IsIdle() const { return _config.GetId() == 0; }
    // Counts the plays; each Play starts a new generation.
    std::uint64_t GetGeneration() const { return _generation; }
    // A handle naming the current play (inert when idle).
    AudioPlayerHandle GetHandle() { return AudioPlayerHandle(*this, _generation); }

    // Plays the config from its start (used by AudioManager::Play): resets the binding, the fade
    // volume (1) and the pitch (1, or a random one in the config's range), ends every tween of the
    // previous play, and, for a one-shot, stops itself after the clip's length in scaled time. A
    // config without a readable clip is logged and the player is stopped at once.
    AudioPlayer& Play(AudioConfig& config, bool isLoop = false);
    // Ends the play: kills its tweens, stops the source (which keeps its clip and settings), forgets
    // the config and gives the player back to the pool. Nothing while idle.
    AudioPlayer& Stop();
    // Follows the target's world position from the next late frame on; stops at the first late
    // frame that finds the target destroyed (or none).
    AudioPlayer& BindTo(Engine::Transform* target);
    // Moves the player's object to a world position.
    AudioPlayer& SetPosition(const glm::vec3& position);
    // Moves the player's object to a local position.
    AudioPlayer& SetLocalPosition(const glm::vec3& localPosition);
    // The source's pitch (clamped by the source).
    AudioPlayer& SetPitch(float pitch);
    // Replaces any running fade: the fade volume goes from 0 (applied at once) to 1 linearly over
    // duration seconds of scaled time. The ease is accepted and not used.
    AudioPlayer& FadeIn(float duration, Engine::Ease ease = Engine::Ease::Linear);
    // Replaces any running fade: the fade volume goes from its current value to 0 linearly over
    // duration seconds of scaled time, then the player stops. The ease is accepted and not used.
    AudioPlayer& FadeOut(float duration, Engine::Ease ease = Engine::Ease::Linear);
    // Applies fade volume x the config's scale x the music or sound volume x the master volume to the
    // source, muting it at 0 or less. Nothing while idle.
    void UpdateVolume();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void LateTick() override;

private:
    // Kills the running fade and starts a linear one of the fade volume on scaled time.
    Engine::Tween StartFade(float from, float to, float duration);

    Engine::Handle<AudioConfig> _config;
    Engine::Handle<Engine::AudioSource> _audioSource;
    Engine::Tween _tween;
    Engine::Tween _tweenFade;
    bool _bind = false;
    Engine::Handle<Engine::Transform> _bindTarget;
    float _volume = 1.0f;
    float _playTime = 0.0f;
    std::uint64_t _generation = 0;
};

} // namespace VxFramework
