/*
 * Runs a scene change between two fades. Load starts the engine's operation with activation held
 * back, and LoadAsync keeps the transiting flag around the whole run. RunTransition raises the
 * fade events in order and, between the fades, waits for the load while progress is reported. The
 * waits take a token tied to this component's destruction, so they are cancelled with it.
 */
#include "framework/scene_loader/SceneLoader.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tasks/DelayType.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/Waits.h"

namespace VxFramework {

void SceneLoader::Load(std::string_view sceneName) {
    // Checked before the engine is asked to load, so a call dropped during a transition starts no
    // operation.
    if (_isTransiting) {
        return;
    }
    Start(GetWorld().LoadSceneAsync(sceneName));
}

void SceneLoader::Load(int sceneBuildIndex) {
    if (_isTransiting) {
        return;
    }
    Start(GetWorld().LoadSceneAsync(sceneBuildIndex));
}

void SceneLoader::SetDurations(float fadeIn, float fadeOut, float loadMin) {
    _fadeInDuration = fadeIn;
    _fadeOutDuration = fadeOut;
    _loadMinDuration = loadMin;
}

void SceneLoader::Start(std::shared_ptr<Engine::AsyncOperation> operation) {
    if (!operation) {
        // The engine has reported the unknown scene; no transition starts.
        return;
    }
    // Keeps the new scene from appearing during the fade-in; WaitForSceneLoadedOrMinDuration
    // allows it once the fade has ended.
    operation->SetAllowSceneActivation(false);
    LoadAsync(std::move(operation)).Forget();
}

Engine::Task<> SceneLoader::LoadAsync(std::shared_ptr<Engine::AsyncOperation> operation) {
    SceneObjectCached().SetActive(true);
    _isTransiting = true;
    // A failing listener must not leave the flag set: every later scene change would be dropped.
    try {
        co_await RunTransition(std::move(operation));
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "SceneLoader transition");
    } catch (const Engine::TaskCanceledError&) {
        // Cleared here as well, because the rethrow skips the assignment after the handlers.
        _isTransiting = false;
        throw;
    }
    _isTransiting = false;
}

Engine::Task<> SceneLoader::RunTransition(std::shared_ptr<Engine::AsyncOperation> operation) {
    const Engine::CancellationToken token = Engine::GetCancellationTokenOnDestroy(*this);
    RaiseProgress(0.0f);
    _eventFadeInStart.Invoke();
    co_await Engine::Delay(static_cast<double>(_fadeInDuration), Engine::DelayType::Unscaled, token);
    _eventFadeInEnd.Invoke();
    co_await WaitForSceneLoadedOrMinDuration(std::move(operation));
    _eventFadeOutStart.Invoke();
    co_await Engine::Delay(static_cast<double>(_fadeOutDuration), Engine::DelayType::Unscaled, token);
    _eventFadeOutEnd.Invoke();
}

Engine::Task<>
SceneLoader::WaitForSceneLoadedOrMinDuration(std::shared_ptr<Engine::AsyncOperation> operation) {
    const Engine::CancellationToken token = Engine::GetCancellationTokenOnDestroy(*this);
    // Below any scaled progress, so the first report is always forwarded, even at 0; after that,
    // repeats of the same value are dropped.
    float lastForwarded = -1.0f;
    auto reporter = [this, &lastForwarded](float progress) {
        // Loading fills the bar only up to this maximum; the rest is left for the minimum-duration
        // wait below.
        const float value = s_loadSceneProgressMax * progress;
        if (value != lastForwarded) {
            lastForwarded = value;
            RaiseProgress(value);
        }
    };
    Engine::TimeState& time = GetWorld().GetTime();
    // Taken before activation, so both the load and the unloading of unused assets count towards
    // the minimum duration.
    const double start = time.UnscaledTimeSinceStart;
    operation->SetAllowSceneActivation(true);
    co_await Engine::WaitForOperation(operation, reporter, token);
    co_await Engine::AssetLoader::Of(GetWorld()).UnloadUnusedAssetsAsync().Wait(token);
    // With a minimum of 2 seconds, 1.5 spent leaves 0.5 to wait. If 3 were spent, this is -1 and
    // the loop is skipped, so the division below only ever sees a positive value.
    const float remaining = _loadMinDuration - static_cast<float>(time.UnscaledTimeSinceStart - start);
    float elapsed = 0.0f;
    while (elapsed < remaining) {
        elapsed += time.UnscaledDeltaTime;
        co_await Engine::NextFrame(token);
        // Spreads the rest of the bar evenly over the wait: 0.25 elapsed of 0.5 remaining adds
        // half of it.
        const float share = elapsed / remaining * (1.0f - s_loadSceneProgressMax);
        // Bars must not overshoot by the share of the last frame.
        RaiseProgress(std::min(s_loadSceneProgressMax + share, 1.0f));
    }
    // Also reached when there was nothing left to wait for, so the bar ends at exactly 1 before
    // the fade-out starts.
    RaiseProgress(1.0f);
}

void SceneLoader::RaiseProgress(float value) {
    _onLoadProgress.Invoke(value);
}

void SceneLoader::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_eventFadeInStart", _eventFadeInStart);
    Engine::VisitField(visitor, "_eventFadeInEnd", _eventFadeInEnd);
    Engine::VisitField(visitor, "_eventFadeOutStart", _eventFadeOutStart);
    Engine::VisitField(visitor, "_eventFadeOutEnd", _eventFadeOutEnd);
    Engine::VisitField(visitor, "_onLoadProgress", _onLoadProgress);
    Engine::VisitField(visitor, "_fadeInDuration", _fadeInDuration);
    Engine::VisitField(visitor, "_fadeOutDuration", _fadeOutDuration);
    Engine::VisitField(visitor, "_loadMinDuration", _loadMinDuration);
}

} // namespace VxFramework
