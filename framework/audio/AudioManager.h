#pragma once
// The game's entry to sound: plays AudioConfigs on pooled AudioPlayers and holds the three global
// volumes. A player's volume is its fade volume x its config's scale x VolumeMusic (music) or
// VolumeSound (sounds) x VolumeMaster; every assignment of a global volume, also of the value it
// already has, re-applies it to every registered player at once (once InitOnStartup ran). The
// registry holds every live player in creation order, playing or parked; destroyed ones leave it.
// Argument checks throw std::invalid_argument naming the parameter. A new world starts with volumes
// of 1, no players and no subscriptions, as a fresh process would. Main thread only.
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/audio/AudioPlayerHandle.h"
#include "framework/core/VxValue.h"

namespace Engine {
class World;
}

namespace VxFramework {

class AudioManager {
public:
    AudioManager() = delete;

    // The global volumes, linear, 1 from the start; set by the settings.
    static inline VxValue<float> VolumeMaster{1.0f};
    static inline VxValue<float> VolumeMusic{1.0f};
    static inline VxValue<float> VolumeSound{1.0f};

    // Takes a player from the pool and plays the config on it, looping or once; the handle names
    // this play. A config without a readable clip is logged and gives an inert handle. Throws for a
    // null config, taking nothing.
    static AudioPlayerHandle Play(AudioConfig* config, bool isLoop = false);
    // Stops the first registered (first created) player playing the config, or all of them when
    // isAll. Throws for a null config.
    static void Stop(AudioConfig* config, bool isAll = false);
    // Stops every registered player (idle ones ignore it).
    static void StopAll();
    // The current play of the first registered player playing the config; inert when none (or null).
    static AudioPlayerHandle Find(AudioConfig* config);
    // Adds a player at the end of the registry; called by the player when it is created.
    static void Register(AudioPlayer& entity);
    // Removes the player from the registry; called by the player when it is destroyed.
    static void Unregister(AudioPlayer& entity);
    // Load-time hook (after the first scene): subscribes one handler to VolumeMaster, VolumeMusic and
    // VolumeSound, in that order, that re-applies every registered player's volume in registry order.
    // Later calls in the same world add nothing.
    static void InitOnStartup();
    // Adds InitOnStartup to the world's after-first-scene load hooks; call once per world, before Boot.
    static void RegisterLoadHooks(Engine::World& world);

    // Registered players, for inspection.
    static std::size_t PlayerCount() { return s_players.size(); }

private:
    static void UpdateAllVolumes(float value);
    static std::vector<AudioPlayer*> LivePlayers();
    static void CheckConfig(const AudioConfig* config);

    static std::vector<Engine::Handle<AudioPlayer>> s_players;
    static bool s_isInitialised;
    static const bool s_resetRegistered;
};

} // namespace VxFramework
