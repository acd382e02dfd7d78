/*
 * Routes play, stop and find requests to pooled players and pushes global volume changes out to
 * them. Players enter and leave the registry from their own creation and destruction, so Play just
 * draws from the pool while the searches and volume updates walk the registry. The registry, the
 * volumes and the initialised flag are static state that one reset returns to its starting point
 * between worlds.
 */
#include "framework/audio/AudioManager.h"

#include <stdexcept>

#include "engine/core/ProcessStatics.h"
#include "engine/core/World.h"
#include "engine/events/Delegate.h"
#include "framework/audio/AudioPlayerPool.h"

namespace VxFramework {

std::vector<Engine::Handle<AudioPlayer>> AudioManager::s_players;
bool AudioManager::s_isInitialised = false;
// Initialised for its side effect, registering the reset. Assigning fresh values also drops the
// old world's volume handlers, so the flag must be cleared with them or InitOnStartup would skip
// subscribing again.
const bool AudioManager::s_resetRegistered = [] {
    Engine::ProcessStatics::AddReset([] {
        VolumeMaster = VxValue<float>(1.0f);
        VolumeMusic = VxValue<float>(1.0f);
        VolumeSound = VxValue<float>(1.0f);
        s_players.clear();
        s_isInitialised = false;
    });
    return true;
}();

void AudioManager::CheckConfig(const AudioConfig* config) {
    if (config == nullptr) {
        throw std::invalid_argument("config is null");
    }
}

AudioPlayerHandle AudioManager::Play(AudioConfig* config, bool isLoop) {
    CheckConfig(config);
    AudioPlayer& player = AudioPlayerPool::Get();
    player.Play(*config, isLoop);
    // Taken after Play, which starts a new generation; a handle made earlier would name the
    // player's previous play.
    return player.GetHandle();
}

void AudioManager::Stop(AudioConfig* config, bool isAll) {
    CheckConfig(config);
    for (AudioPlayer* player : LivePlayers()) {
        // An idle player reports a null config and the argument is not null here, so parked
        // players never match.
        if (player->GetConfig() == config) {
            player->Stop();
            if (!isAll) {
                return;
            }
        }
    }
}

void AudioManager::StopAll() {
    for (AudioPlayer* player : LivePlayers()) {
        player->Stop();
    }
}

AudioPlayerHandle AudioManager::Find(AudioConfig* config) {
    // Without this check a null argument would match the first idle player, whose config is null
    // too.
    if (config == nullptr) {
        return {};
    }
    for (AudioPlayer* player : LivePlayers()) {
        if (player->GetConfig() == config) {
            return player->GetHandle();
        }
    }
    return {};
}

void AudioManager::Register(AudioPlayer& entity) {
    s_players.emplace_back(&entity);
}

void AudioManager::Unregister(AudioPlayer& entity) {
    // By id: handles of destroyed objects compare equal to each other.
    const Engine::ObjectId id = entity.GetId();
    std::erase_if(s_players,
                  [id](const Engine::Handle<AudioPlayer>& player) { return player.GetId() == id; });
}

void AudioManager::InitOnStartup() {
    if (s_isInitialised) {
        return;
    }
    s_isInitialised = true;
    const auto handler = Engine::Delegate<float>::From(&AudioManager::UpdateAllVolumes);
    VolumeMaster.EventValueChanged.Add(handler);
    VolumeMusic.EventValueChanged.Add(handler);
    VolumeSound.EventValueChanged.Add(handler);
}

void AudioManager::RegisterLoadHooks(Engine::World& world) {
    world.AddLoadHook(Engine::LoadHookPhase::AfterFirstScene, [] { InitOnStartup(); });
}

// The new value is ignored because it may come from any of the three volumes; each player
// recomputes its whole product from the current ones.
void AudioManager::UpdateAllVolumes(float value) {
    (void)value;
    for (AudioPlayer* player : LivePlayers()) {
        player->UpdateVolume();
    }
}

std::vector<AudioPlayer*> AudioManager::LivePlayers() {
    // A snapshot: stopping a player may run callbacks that reach the registry.
    std::vector<AudioPlayer*> players;
    players.reserve(s_players.size());
    for (const Engine::Handle<AudioPlayer>& player : s_players) {
        if (AudioPlayer* live = player.Get()) {
            players.push_back(live);
        }
    }
    return players;
}

} // namespace VxFramework
