/*
 * Starts a sound and then positions it, with the random variant picking one config and handing it
 * to PlayAt, whose null check also covers unset list entries.
 */
#include "game/item/ItemSound.h"

#include "engine/random/Random.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioPlayerHandle.h"

namespace Game {

void ItemSound::PlayAt(VxFramework::AudioConfig* config, const Engine::Vector3& position) {
    if (config == nullptr) {
        return;
    }
    VxFramework::AudioManager::Play(config).SetPosition(position);
}

void ItemSound::PlayRandomAt(const std::vector<Engine::Handle<VxFramework::AudioConfig>>& configs,
                             const Engine::Vector3& position) {
    if (configs.empty()) {
        return;
    }
    // With four configs the index must be 0 to 3, so Range's upper bound has to be exclusive.
    const int index = Engine::Random::Range(0, static_cast<int>(configs.size()));
    PlayAt(configs[static_cast<std::size_t>(index)].Get(), position);
}

} // namespace Game
