#pragma once
// The first scene's script: keeps the splash up for at least _timeLoading seconds of scaled game
// time, starts the SDK once at its first frame, and when both are done loads the scene at build
// index 1 (replacing the splash), once.
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace Quorvia {

class SplashScene final : public Engine::Component {
    ENGINE_OBJECT_TYPE(SplashScene, "Quorvia.SplashScene", Engine::Component)
public:
    // The scene the splash hands over to.
    static constexpr int s_nextSceneBuildIndex = 1;

    // Minimum seconds of scaled time the splash stays (default 3).
    float TimeLoading() const { return _timeLoading; }
    void SetTimeLoading(float seconds) { _timeLoading = seconds; }
    // True from the end of the minimum time until the next scene's load starts.
    bool IsLoadingComplete() const { return _loadingComplete; }
    // True from the SDK start-up's return until the next scene's load starts.
    bool IsInitComplete() const { return _initComplete; }
    // True once the next scene's load was started.
    bool IsNextSceneRequested() const { return _nextSceneRequested; }

    unsigned FrameCallbacks() const override { return FrameCallback; }
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    Engine::Task<> WaitLoading();

    float _timeLoading = 3.0f;
    bool _loadingComplete = false;
    bool _initComplete = false;
    bool _nextSceneRequested = false;
};

} // namespace Quorvia
