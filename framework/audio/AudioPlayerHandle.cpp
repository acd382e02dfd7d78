/*
 * Forwards each control and query to the player after checking that the named play is still
 * running. All of them resolve through Get on every call and keep no raw pointer, so a chain stays
 * harmless even when an earlier link ends the play.
 */
#include "framework/audio/AudioPlayerHandle.h"

#include "framework/audio/AudioPlayer.h"

namespace VxFramework {

AudioPlayerHandle::AudioPlayerHandle(AudioPlayer& player, std::uint64_t generation)
    : _player(&player), _generation(generation) {}

AudioPlayer* AudioPlayerHandle::Get() const {
    AudioPlayer* player = _player.Get();
    // The generation changes in Play and not in Stop, so both tests are needed. A handle for
    // generation 4 still matches after that play stops, and the idle test rejects it; once the
    // player is reused at generation 5, the generation test does.
    if (player == nullptr || player->GetGeneration() != _generation || player->IsIdle()) {
        return nullptr;
    }
    return player;
}

AudioConfig* AudioPlayerHandle::GetConfig() const {
    const AudioPlayer* player = Get();
    return player != nullptr ? player->GetConfig() : nullptr;
}

Engine::AudioSource* AudioPlayerHandle::GetAudioSource() const {
    const AudioPlayer* player = Get();
    return player != nullptr ? &player->GetAudioSource() : nullptr;
}

AudioPlayerHandle AudioPlayerHandle::Stop() const {
    if (AudioPlayer* player = Get()) {
        player->Stop();
    }
    // Returns a copy with the same player and generation, so later calls in the chain find the
    // play ended and do nothing.
    return *this;
}

AudioPlayerHandle AudioPlayerHandle::BindTo(Engine::Transform* target) const {
    if (AudioPlayer* player = Get()) {
        player->BindTo(target);
    }
    return *this;
}

AudioPlayerHandle AudioPlayerHandle::SetPosition(const glm::vec3& position) const {
    if (AudioPlayer* player = Get()) {
        player->SetPosition(position);
    }
    return *this;
}

AudioPlayerHandle AudioPlayerHandle::SetLocalPosition(const glm::vec3& localPosition) const {
    if (AudioPlayer* player = Get()) {
        player->SetLocalPosition(localPosition);
    }
    return *this;
}

AudioPlayerHandle AudioPlayerHandle::SetPitch(float pitch) const {
    if (AudioPlayer* player = Get()) {
        player->SetPitch(pitch);
    }
    return *this;
}

AudioPlayerHandle AudioPlayerHandle::FadeIn(float duration, Engine::Ease ease) const {
    if (AudioPlayer* player = Get()) {
        player->FadeIn(duration, ease);
    }
    return *this;
}

AudioPlayerHandle AudioPlayerHandle::FadeOut(float duration, Engine::Ease ease) const {
    // The handle stays valid during the fade, so the play can still be moved, stopped or faded
    // back in before it reaches 0.
    if (AudioPlayer* player = Get()) {
        player->FadeOut(duration, ease);
    }
    return *this;
}

} // namespace VxFramework
