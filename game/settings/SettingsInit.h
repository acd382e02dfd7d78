#pragma once
// Ties the persisted settings to the services that apply them: the music and sound volumes to the
// sound service's global volumes and the vibration flag to the haptics switch. After Init every
// change of those values, from whatever code, reaches the service at once. The master volume and
// the look sensitivity are left alone (the look control reads the sensitivity itself).
namespace Engine {
class World;
}

namespace Game {

class SettingsInit final {
public:
    SettingsInit() = delete;

    // Copies music, then sound volume to the sound service and subscribes each to its global volume;
    // then starts the haptics service, copies the vibration flag to its switch and subscribes it.
    // Loads the settings block (which creates the lifecycle hub). Calling it again in the same world
    // adds no second subscription.
    static void Init();
    // The start-up hook: Init.
    static void InitOnLoad();
    // Adds InitOnLoad to the world's after-first-scene load hooks; call once per world, before Boot.
    static void RegisterLoadHooks(Engine::World& world);
};

} // namespace Game
