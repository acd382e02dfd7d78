/*
 * Turns the first app-open load and each return to the foreground into a
 * QuorviaAdsSdk::ShowAppOpen request, where the timing gates are applied. The instance handle and
 * the first-load flag live in process state, not in the component. Creating another component
 * therefore replaces the instance but does not rearm the first-load check.
 */
#include "publisher_sdk/ads/QuorviaAppOpenManager.h"

#include "engine/core/Handle.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "publisher_sdk/ads/QuorviaAdsSdk.h"
#include "publisher_sdk/analytics/RemoteConfig.h"

namespace Quorvia {
namespace {

struct AppOpenState {
    Engine::Handle<QuorviaAppOpenManager> Instance;
    bool NeedShowAppOpenFirst = true;
};

AppOpenState& State() {
    return Engine::ProcessStatic<AppOpenState>::Get();
}

} // namespace

QuorviaAppOpenManager* QuorviaAppOpenManager::INSTANCE() {
    return State().Instance.Get();
}

bool QuorviaAppOpenManager::NeedShowAppOpenFirst() {
    return State().NeedShowAppOpenFirst;
}

void QuorviaAppOpenManager::CheckShowAppOpenFirst() {
    AppOpenState& state = State();
    if (!state.NeedShowAppOpenFirst) {
        return;
    }
    // Cleared before the conditions are tested, so a refusal uses up the chance: a first load at 9
    // s shows nothing, and no later load retries.
    state.NeedShowAppOpenFirst = false;
    if (RemoteConfig::CONFIG().IsShowAppOpenFirst() &&
        Engine::Time::TimeSinceStart() < s_firstShowLatestTime) {
        QuorviaAdsSdk::ShowAppOpen(nullptr);
    }
}

void QuorviaAppOpenManager::OnCreated() {
    State().Instance = this;
    GetWorld().MarkPersistent(GetSceneObject());
}

void QuorviaAppOpenManager::OnAppPause(bool paused) {
    if (!paused) {
        QuorviaAdsSdk::ShowAppOpen(nullptr);
    }
}

} // namespace Quorvia
