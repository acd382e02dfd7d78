/*
 * Builds audio players on demand and recycles them, activating an object when it is handed out and
 * deactivating it when it comes back. AudioManager draws players through Get, and
 * AudioPlayer::Stop returns them through Release. The pool is created on first use and dropped by
 * the reset between worlds, so no handle to an old player carries over.
 */
#include "framework/audio/AudioPlayerPool.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/World.h"
#include "framework/core/ScriptCallback.h"

namespace VxFramework {

std::unique_ptr<AudioPlayerPool::Pool> AudioPlayerPool::s_pool;
const bool AudioPlayerPool::s_resetRegistered = [] {
    // The previous world's players are gone with it.
    Engine::ProcessStatics::AddReset([] { s_pool.reset(); });
    return true;
}();

AudioPlayerPool::Pool& AudioPlayerPool::GetPool() {
    if (s_pool == nullptr) {
        Pool::Settings settings;
        settings.Create = &AudioPlayerPool::Create;
        settings.OnGet = [](Engine::Handle<AudioPlayer>& player) {
            // Pooled entries are handles, so a player destroyed while parked resolves to null and
            // is skipped.
            if (AudioPlayer* live = player.Get()) {
                live->SceneObjectCached().SetActive(true);
            }
        };
        settings.OnRelease = [](Engine::Handle<AudioPlayer>& player) {
            if (AudioPlayer* live = player.Get()) {
                live->SceneObjectCached().SetActive(false);
            }
        };
        // With this check off, avoiding a double release is up to the caller; AudioPlayer::Stop
        // does so by ignoring idle players.
        settings.CollectionCheck = false;
        settings.DefaultCapacity = s_defaultCapacity;
        settings.MaximumSize = s_maximumSize;
        s_pool = std::make_unique<Pool>(std::move(settings));
    }
    return *s_pool;
}

Engine::Handle<AudioPlayer> AudioPlayerPool::Create() {
    // Players follow their targets in the hub's late frame, so the hub must exist before they begin.
    ScriptCallback::SafeInstance();
    Engine::World& world = Engine::World::Current();
    Engine::SceneObject& object = world.CreateObject(AudioPlayer::StaticType().FullName);
    // Added before the player, which looks for the source in OnCreated and throws when there is
    // none.
    object.AddComponent<Engine::AudioSource>();
    world.MarkPersistent(object);
    return &object.AddComponent<AudioPlayer>();
}

AudioPlayer& AudioPlayerPool::Get() {
    Pool& pool = GetPool();
    // Drops handles whose player was destroyed while parked and draws again, until a parked or
    // newly created player is alive.
    for (;;) {
        const Engine::Handle<AudioPlayer> player = pool.Get();
        if (AudioPlayer* live = player.Get()) {
            return *live;
        }
    }
}

void AudioPlayerPool::Release(AudioPlayer& audioScript) {
    // A player that is no longer alive must not be parked, or a later Get would draw a dead entry.
    if (!audioScript.IsAlive()) {
        return;
    }
    GetPool().Release(Engine::Handle<AudioPlayer>(audioScript));
}

std::size_t AudioPlayerPool::CountInactive() {
    // Asking for a count does not create the pool; before first use the answer is 0.
    return s_pool != nullptr ? s_pool->CountInactive() : 0;
}

std::size_t AudioPlayerPool::CountAll() {
    return s_pool != nullptr ? s_pool->CountAll() : 0;
}

} // namespace VxFramework
