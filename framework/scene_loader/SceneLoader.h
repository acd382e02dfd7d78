#pragma once
// The loading screen's driver, a persistent singleton on the loading-screen template: it fades the
// screen in, loads the next scene behind it, keeps it up for a minimum time while a progress value
// runs from 0 to 1, and fades it out. The visuals listen to its events.
#include <memory>
#include <string_view>

#include "engine/content/UiEvent.h"
#include "engine/core/AsyncOperation.h"
#include "engine/tasks/Task.h"
#include "framework/core/ScriptSingleton.h"

namespace VxFramework {

class SceneLoader final : public ScriptSingleton<SceneLoader> {
    ENGINE_OBJECT_TYPE(SceneLoader, "VxFramework.SceneLoader.SceneLoader", ScriptBase)
public:
    // The share of the progress value given to the engine's own load; the rest fills during the
    // minimum duration.
    static constexpr float s_loadSceneProgressMax = 0.7f;

    // Starts a transition to the named scene unless one is under way (then ignored silently). An
    // unknown scene is reported by the engine and starts nothing.
    void Load(std::string_view sceneName);
    // The same by build index.
    void Load(int sceneBuildIndex);

    // True from the start of a transition to its end, or to the failure of one of its listeners.
    bool IsTransiting() const { return _isTransiting; }

    // Raised when the screen starts to fade in.
    Engine::UiEvent<>& EventFadeInStart() { return _eventFadeInStart; }
    // Raised when the fade-in time is over.
    Engine::UiEvent<>& EventFadeInEnd() { return _eventFadeInEnd; }
    // Raised when the screen starts to fade out.
    Engine::UiEvent<>& EventFadeOutStart() { return _eventFadeOutStart; }
    // Raised when the fade-out time is over.
    Engine::UiEvent<>& EventFadeOutEnd() { return _eventFadeOutEnd; }
    // The transition's progress, 0 at the fade-in start to exactly 1 before the fade-out.
    Engine::UiEvent<float>& OnLoadProgress() { return _onLoadProgress; }

    // Seconds of unscaled time given to the fade-in, the fade-out, and the least time from the end of
    // the fade-in to the start of the fade-out.
    void SetDurations(float fadeIn, float fadeOut, float loadMin);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    bool PersistAcrossScenes() const override { return true; }

private:
    void Start(std::shared_ptr<Engine::AsyncOperation> operation);
    Engine::Task<> LoadAsync(std::shared_ptr<Engine::AsyncOperation> operation);
    Engine::Task<> RunTransition(std::shared_ptr<Engine::AsyncOperation> operation);
    Engine::Task<> WaitForSceneLoadedOrMinDuration(std::shared_ptr<Engine::AsyncOperation> operation);
    void RaiseProgress(float value);

    Engine::UiEvent<> _eventFadeInStart;
    Engine::UiEvent<> _eventFadeInEnd;
    Engine::UiEvent<> _eventFadeOutStart;
    Engine::UiEvent<> _eventFadeOutEnd;
    Engine::UiEvent<float> _onLoadProgress;
    float _fadeInDuration = 0.0f;
    float _fadeOutDuration = 0.0f;
    float _loadMinDuration = 0.0f;
    bool _isTransiting = false;
};

} // namespace VxFramework
