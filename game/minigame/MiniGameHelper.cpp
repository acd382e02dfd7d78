/*
 * Runs the chain as coroutines joined by close events: StartAsync hooks the start view's close end
 * to StartMiniGameIntro, which hooks the intro's close end to StartMiniGameMain. Each stage
 * cancels the shared s_cancelToken before it takes a token for its own push, so a stage replaces a
 * push that is still waiting. An exception caught in a stage goes to Abandon, which posts the loss
 * that no mini-game view is there to report.
 */
#include "game/minigame/MiniGameHelper.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/ProcessStatics.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tasks/Waits.h"
#include "framework/core/StaticBus.h"
#include "framework/extensions/ExtensionsArray.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "framework/view/ViewHelper.h"
#include "game/common/EventMiniGameCompleted.h"
#include "game/minigame/MiniGameIntro.h"
#include "game/minigame/MiniGameSos.h"

namespace Game {

int MiniGameHelper::s_currentMiniGameIndex = -1;
VxFramework::CancelToken MiniGameHelper::s_cancelToken;

// The value itself carries nothing; initialising it registers the reset once, at static
// initialisation.
const bool MiniGameHelper::s_resetRegistered = [] {
    Engine::ProcessStatics::AddReset([] {
        s_currentMiniGameIndex = -1;
        s_cancelToken = VxFramework::CancelToken();
    });
    return true;
}();

void MiniGameHelper::Start() {
    StartAsync().Forget();
}

Engine::Task<> MiniGameHelper::StartAsync() {
    // A push still pending from an earlier chain is abandoned.
    s_cancelToken.Cancel();
    VxFramework::View* view = nullptr;
    try {
        view = co_await PushWhenAccepted(MiniGameSos::ViewStart(), s_cancelToken.Token());
    } catch (const std::exception& error) {
        Abandon(std::string("the start view did not open: ") + error.what());
        co_return;
    }
    view->OnCloseEnd().AddListener(Engine::Delegate<>::From([] { StartMiniGameIntro().Forget(); }));
}

Engine::Task<> MiniGameHelper::StartMiniGameIntro() {
    const std::vector<MiniGameConfig>& configs = MiniGameSos::Configs();
    if (configs.empty()) {
        Abandon("the mini-game catalogue is empty");
        co_return;
    }
    // Negative only until an intro has opened since the last reset; after that the counter holds a
    // following index and no new draw is made.
    if (s_currentMiniGameIndex < 0) {
        s_currentMiniGameIndex = Engine::Random::Range(0, static_cast<int>(configs.size()));
    }
    // The counter may equal the catalogue size: with 3 entries, 3 wraps to index 0.
    const int index = VxFramework::ExtensionsArray::GetLoopIndex(configs, s_currentMiniGameIndex);
    // Copied because it is used after the await and again in the close listener, so neither
    // depends on the catalogue still holding this entry.
    MiniGameConfig config = configs[static_cast<std::size_t>(index)];

    s_cancelToken.Cancel();
    VxFramework::View* view = nullptr;
    try {
        view = co_await PushWhenAccepted(MiniGameSos::ViewIntro(), s_cancelToken.Token());
    } catch (const std::exception& error) {
        Abandon(std::string("the intro view did not open: ") + error.what());
        // Leaving here skips the counter's advance, so the next chain offers the same mini-game if
        // one was already drawn.
        co_return;
    }
    // The title is optional: a view without a MiniGameIntro still leads on to the mini-game.
    if (auto* intro = view->GetSceneObject().GetComponentInChildren<MiniGameIntro>(true)) {
        intro->Construct(config);
    }
    view->OnCloseEnd().AddListener(Engine::Delegate<>::From([config] { StartMiniGameMain(config); }));
    // Counted from the wrapped index, so the sequence is the same and the counter never overflows.
    s_currentMiniGameIndex = index + 1;
}

void MiniGameHelper::StartMiniGameMain(MiniGameConfig config) {
    StartMiniGameMainAsync(std::move(config)).Forget();
}

// Takes the config by value so that the coroutine frame owns it across the await, after the caller
// has returned.
Engine::Task<> MiniGameHelper::StartMiniGameMainAsync(MiniGameConfig config) {
    s_cancelToken.Cancel();
    try {
        // No close listener is added here, since the MiniGame on the view posts the outcome
        // itself.
        co_await PushWhenAccepted(config.View(), s_cancelToken.Token());
    } catch (const std::exception& error) {
        Abandon("the mini-game '" + config.Title() + "' did not open: " + error.what());
    }
}

Engine::Task<VxFramework::View*> MiniGameHelper::PushWhenAccepted(Engine::AssetReference viewAsset,
                                                                  Engine::CancellationToken token) {
    // Waiting cannot supply an unset asset, so this fails before the retry loop is entered.
    if (!viewAsset.HasPath()) {
        throw std::runtime_error("no view asset is set");
    }
    while (true) {
        // Looked up again on each pass, because the container can disappear while the loop waits
        // for a frame.
        const VxFramework::ViewContainer* container = VxFramework::ViewContainer::Instance();
        if (container == nullptr) {
            throw std::runtime_error("the scene has no view container");
        }
        if (container->CanPushNewView()) {
            // A null result means the push was refused, so the loop waits a frame and tries again;
            // an exception leaves the loop and reaches the calling stage.
            if (VxFramework::View* view = co_await VxFramework::ViewHelper::PushAsync(viewAsset, token)) {
                co_return view;
            }
        }
        // Another push is loading (an abandoned chain's included, which clears at its next update).
        co_await Engine::NextFrame(token);
    }
}

void MiniGameHelper::Abandon(const std::string& reason) {
    Engine::Log::Error("MiniGameHelper: " + reason + "; the mini-game counts as lost");
    VxFramework::StaticBus<EventMiniGameCompleted>::Post(EventMiniGameCompleted(false));
}

} // namespace Game
