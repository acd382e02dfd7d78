/*
 * Starts scene loads by name and tracks them by polling: StartChange checks the operation right
 * away, then each physics step checks again until it is done and can be dropped.
 */
#include "publisher_sdk/core/SceneSwitcher.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace Quorvia {
namespace {

Engine::Handle<SceneSwitcher>& Instance() {
    static Engine::Handle<SceneSwitcher> s_instance;
    return s_instance;
}

} // namespace

SceneSwitcher* SceneSwitcher::INSTANCE() {
    return Instance().Get();
}

void SceneSwitcher::OnCreated() {
    Instance() = this;
}

void SceneSwitcher::ChangeScene(const std::string& scene) {
    _oldScene = _currentScene;
    _currentScene = scene;
    // Raised before StartChange, whose first poll may already clear it.
    _isChangeScene = true;
    StartChange(scene);
}

// Two calls in a row end where they began: after a change from A to B, the first goes to A and
// leaves B as the old scene.
void SceneSwitcher::BackScene() {
    if (_oldScene == _currentScene) {
        _oldScene = s_splashScene;
    }
    // A copy: ChangeScene overwrites _oldScene before it uses the name.
    const std::string target = _oldScene;
    ChangeScene(target);
}

void SceneSwitcher::ReloadScene() {
    StartChange(_currentScene);
}

void SceneSwitcher::StartChange(const std::string& scene) {
    _operation = GetWorld().LoadSceneAsync(scene);
    PollChange();
}

void SceneSwitcher::OnPhysicsStep() {
    PollChange();
}

void SceneSwitcher::PollChange() {
    if (_operation && _operation->IsDone() && _operation->GetProgress() >= 1.0f) {
        _isChangeScene = false;
        _operation.reset();
    }
}

} // namespace Quorvia
