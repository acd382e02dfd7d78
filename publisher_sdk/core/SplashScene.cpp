/*
 * Holds the splash until two flags are up: WaitLoading raises one when its delay ends, OnBegin
 * raises the other once the SDK start-up returns, and OnFrame loads the next scene when it sees
 * both.
 */
#include "publisher_sdk/core/SplashScene.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/Waits.h"
#include "publisher_sdk/core/QuorviaSdk.h"

namespace Quorvia {

void SplashScene::OnBegin() {
    WaitLoading().Forget();
    QuorviaSdk::InitOnStartup();
    _initComplete = true;
}

Engine::Task<> SplashScene::WaitLoading() {
    const Engine::CancellationToken token = Engine::GetCancellationTokenOnDestroy(*this);
    co_await Engine::Delay(static_cast<double>(_timeLoading), Engine::DelayType::Scaled, token);
    _loadingComplete = true;
}

void SplashScene::OnFrame() {
    if (!_loadingComplete || !_initComplete) {
        return;
    }
    // Cleared so that frames still running during the asynchronous load do not request it again.
    _loadingComplete = false;
    _initComplete = false;
    _nextSceneRequested = true;
    GetWorld().LoadSceneAsync(s_nextSceneBuildIndex);
}

void SplashScene::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_timeLoading", _timeLoading);
}

} // namespace Quorvia
