#pragma once
// The pool of audio players, made on first use and kept for the whole run (a new world starts with
// none): a generic object pool without a double-release check, room for 10 parked players at first
// and at most 10000. A new player is a persistent scene object named "VxFramework.Audio.AudioPlayer"
// with an audio source and an AudioPlayer, so the pool grows to the largest number of sounds playing
// at once and then makes nothing more. Taken players are active, parked ones inactive; players whose
// object was destroyed from outside are skipped, never handed out. Main thread only.
#include <cstddef>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/pool/ObjectPool.h"
#include "framework/audio/AudioPlayer.h"

namespace VxFramework {

class AudioPlayerPool {
public:
    AudioPlayerPool() = delete;

    static constexpr std::size_t s_defaultCapacity = 10;
    static constexpr std::size_t s_maximumSize = 10000;

    // An active player: the most recently parked live one, else a new one.
    static AudioPlayer& Get();
    // Deactivates the player's object and parks it; beyond the maximum it is no longer pooled (and
    // not destroyed). A destroyed player is ignored.
    static void Release(AudioPlayer& audioScript);

    // Players parked now (destroyed ones included until they are skipped), for inspection.
    static std::size_t CountInactive();
    // Players the pool has made, for inspection.
    static std::size_t CountAll();

private:
    using Pool = Engine::ObjectPool<Engine::Handle<AudioPlayer>>;

    static Pool& GetPool();
    static Engine::Handle<AudioPlayer> Create();

    static std::unique_ptr<Pool> s_pool;
    static const bool s_resetRegistered;
};

} // namespace VxFramework
