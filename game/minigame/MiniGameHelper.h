#pragma once
// The mini-game chain: the start view, then the intro view with the next mini-game's title, then
// that mini-game's view, each pushed when the one before has finished closing. The first mini-game
// of a process is drawn at random, every later one is the next in the catalogue, wrapping around.
// Everything waits on real time or frames, since the player pauses game time for the chain.
//
// A push the view container refuses because another view is loading is tried again on the next
// frames instead of being taken for a view. A chain that cannot go on (no view container, a view
// that fails to load, an empty catalogue) is logged and reports a lost mini-game, so the player is
// never left with game time paused. A newer Start abandons the push an older chain is waiting for.
// Main thread only; a new world starts with no mini-game played, as a fresh process would.
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/CancelToken.h"
#include "game/minigame/MiniGameConfig.h"

namespace VxFramework {
class View;
}

namespace Game {

class MiniGameHelper {
public:
    MiniGameHelper() = delete;

    // Starts a chain (fire and forget); called by the player, which pauses game time after it.
    static void Start();
    // Pushes the intro view of the next mini-game, which opens that mini-game when it has closed;
    // ends once the intro view is up.
    static Engine::Task<> StartMiniGameIntro();
    // Pushes the mini-game's view (fire and forget).
    static void StartMiniGameMain(MiniGameConfig config);

    // The catalogue index the next intro uses before wrapping; -1 until the first intro of the process.
    static int CurrentMiniGameIndex() { return s_currentMiniGameIndex; }

private:
    static Engine::Task<> StartAsync();
    static Engine::Task<> StartMiniGameMainAsync(MiniGameConfig config);
    // Pushes the view once the container accepts pushes; throws std::runtime_error when the scene has
    // no container, the asset is unset or its load fails.
    static Engine::Task<VxFramework::View*> PushWhenAccepted(Engine::AssetReference viewAsset,
                                                             Engine::CancellationToken token);
    // Ends a chain that cannot go on: logs why and reports a lost mini-game.
    static void Abandon(const std::string& reason);

    static int s_currentMiniGameIndex;
    static VxFramework::CancelToken s_cancelToken;
    static const bool s_resetRegistered;
};

} // namespace Game
