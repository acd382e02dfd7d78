#pragma once
// The global pause of game time. The engine's time scale is the only state: 0 after Pause, 1 after
// Resume and after every change of the active scene (once Init has run). Pauses do not nest: one
// Resume undoes any number of Pause calls. Main thread only; needs a current world.
namespace Engine {
class World;
}

namespace Game {

class GameTimeScale final {
public:
    GameTimeScale() = delete;

    // Stops game time (scaled deltas, scaled timers, physics steps, scaled tweens).
    static void Pause();
    // Lets game time run again, whatever number of Pause calls came before.
    static void Resume();
    // Start-up hook: makes sure the lifecycle hub exists and has every active-scene change set the
    // time scale to 1, so a scene is always entered running. Calling it again adds nothing; while
    // the application quits (no hub) it logs a warning and does nothing.
    static void Init();
    // Adds Init to the world's after-first-scene load hooks; call once per world, before Boot.
    static void RegisterLoadHooks(Engine::World& world);
};

} // namespace Game
