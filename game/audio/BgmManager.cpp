/*
 * Keeps a single player handle in static storage and swaps it when a different clip is requested.
 * Both Play overloads reject null, leave early when IsCurrentClip matches, and otherwise end the
 * old play before storing the new handle.
 */
#include "game/audio/BgmManager.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/ProcessStatics.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"

namespace Game {

VxFramework::AudioPlayerHandle BgmManager::s_current;

// The initializer exists for its side effect: it registers the reset that empties s_current.
const bool BgmManager::s_resetRegistered = [] {
    Engine::ProcessStatics::AddReset([] { s_current = {}; });
    return true;
}();

void BgmManager::Play(VxFramework::AudioConfig* config) {
    if (config == nullptr) {
        throw std::invalid_argument("config");
    }
    if (IsCurrentClip(*config)) {
        return;
    }
    s_current.Stop();
    s_current = VxFramework::AudioManager::Play(config, true);
}

void BgmManager::Play(VxFramework::AudioConfig* config, float fadeDuration) {
    if (config == nullptr) {
        throw std::invalid_argument("config");
    }
    if (IsCurrentClip(*config)) {
        return;
    }
    // The fade-out has to come before the assignment, which drops the only reference kept here to
    // the old play.
    s_current.FadeOut(fadeDuration);
    s_current = VxFramework::AudioManager::Play(config, true).FadeIn(fadeDuration);
}

void BgmManager::Stop() {
    s_current.Stop();
    s_current = {};
}

const VxFramework::AudioPlayerHandle& BgmManager::Current() {
    return s_current;
}

// Clips are compared, not configs, so two configs sharing a clip count as one track.
bool BgmManager::IsCurrentClip(const VxFramework::AudioConfig& config) {
    const Engine::AudioSource* source = s_current.GetAudioSource();
    if (source == nullptr) {
        return false;
    }
    const Engine::AudioClip* clip = config.GetClip().Get();
    return clip != nullptr && source->GetClip().Get() == clip;
}

} // namespace Game
