/*
 * Listens to four bus events from creation to destruction and turns its own object off and on in
 * answer. The handlers write straight to the one active flag and keep no count of reasons to hide,
 * so the latest event decides. Control serves PlayerControl, which reaches the widgets through it.
 */
#include "game/player/PlayerGui.h"

#include "engine/core/SceneObject.h"
#include "framework/core/StaticBus.h"
#include "game/common/EventBossRageTransformEnd.h"
#include "game/common/EventBossRageTransformStart.h"
#include "game/common/EventResultRevive.h"
#include "game/common/EventResultStarted.h"
#include "game/player/PlayerGuiControl.h"

namespace Game {

PlayerGuiControl* PlayerGui::Control() {
    // A found component is kept; while none is found, each call searches again.
    if (!_control) {
        _control = GetSceneObject().GetComponent<PlayerGuiControl>();
    }
    return _control.Get();
}

// Subscribed at creation and not on activation because the handlers deactivate this very object:
// subscriptions tied to the active state would be gone before the event that shows it again.
void PlayerGui::OnCreated() {
    VxFramework::StaticBus<EventBossRageTransformStart>::Subscribe<&PlayerGui::OnBossRageTransformStart>(
        this);
    VxFramework::StaticBus<EventBossRageTransformEnd>::Subscribe<&PlayerGui::OnBossRageTransformEnd>(this);
    VxFramework::StaticBus<EventResultStarted>::Subscribe<&PlayerGui::OnResultStarted>(this);
    VxFramework::StaticBus<EventResultRevive>::Subscribe<&PlayerGui::OnResultRevive>(this);
}

void PlayerGui::OnDestroyed() {
    VxFramework::StaticBus<EventBossRageTransformStart>::Unsubscribe<&PlayerGui::OnBossRageTransformStart>(
        this);
    VxFramework::StaticBus<EventBossRageTransformEnd>::Unsubscribe<&PlayerGui::OnBossRageTransformEnd>(this);
    VxFramework::StaticBus<EventResultStarted>::Unsubscribe<&PlayerGui::OnResultStarted>(this);
    VxFramework::StaticBus<EventResultRevive>::Unsubscribe<&PlayerGui::OnResultRevive>(this);
}

void PlayerGui::OnBossRageTransformStart(const EventBossRageTransformStart*) {
    GetSceneObject().SetActive(false);
}

void PlayerGui::OnBossRageTransformEnd(const EventBossRageTransformEnd*) {
    GetSceneObject().SetActive(true);
}

void PlayerGui::OnResultStarted(const EventResultStarted*) {
    GetSceneObject().SetActive(false);
}

void PlayerGui::OnResultRevive(const EventResultRevive*) {
    GetSceneObject().SetActive(true);
}

} // namespace Game
