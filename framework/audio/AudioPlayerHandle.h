#pragma once
// What AudioManager::Play hands back: one play of one pooled player. Players are recycled, so a
// reference kept past the end of its sound would reach whatever the player plays next; a handle
// names the player and the play (its generation) and goes inert once that play has ended (stopped,
// finished, faded out, failed to start) or the player was destroyed. Every control through an inert
// handle is a no-op and every query gives none. Each control returns the handle, for chaining.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace Engine {
class AudioSource;
class Transform;
} // namespace Engine

namespace VxFramework {

class AudioConfig;
class AudioPlayer;

class AudioPlayerHandle {
public:
    // Names no play: inert.
    AudioPlayerHandle() = default;
    // The given play of the player (AudioPlayer::GetHandle names the current one).
    AudioPlayerHandle(AudioPlayer& player, std::uint64_t generation);

    // The player while it still plays the sound this handle names; null afterwards.
    AudioPlayer* Get() const;
    // True while the named play lasts.
    bool IsPlaying() const { return Get() != nullptr; }
    explicit operator bool() const { return IsPlaying(); }
    // The config of the named play; null once it ended.
    AudioConfig* GetConfig() const;
    // The player's source while the named play lasts (pause, un-pause, clip checks); null afterwards.
    Engine::AudioSource* GetAudioSource() const;

    // AudioPlayer::Stop for the named play; the handle is inert afterwards.
    AudioPlayerHandle Stop() const;
    // AudioPlayer::BindTo: follows the target from the next late frame; stops once it is destroyed.
    AudioPlayerHandle BindTo(Engine::Transform* target) const;
    // AudioPlayer::SetPosition (world space).
    AudioPlayerHandle SetPosition(const glm::vec3& position) const;
    // AudioPlayer::SetLocalPosition.
    AudioPlayerHandle SetLocalPosition(const glm::vec3& localPosition) const;
    // AudioPlayer::SetPitch.
    AudioPlayerHandle SetPitch(float pitch) const;
    // AudioPlayer::FadeIn (seconds of scaled time; the ease is not used).
    AudioPlayerHandle FadeIn(float duration, Engine::Ease ease = Engine::Ease::Linear) const;
    // AudioPlayer::FadeOut (seconds of scaled time; the ease is not used); stops at its end.
    AudioPlayerHandle FadeOut(float duration, Engine::Ease ease = Engine::Ease::Linear) const;

private:
    Engine::Handle<AudioPlayer> _player;
    std::uint64_t _generation = 0;
};

} // namespace VxFramework
