/*
 * Switches the view between two virtual cameras by moving the look-at camera's priority around
 * that of the first-person one. Begin puts it one below, a focus lifts it one above for the
 * duration, and the end of the focus drops it back: with the first-person camera at 10 it goes 9,
 * 11, 9. The look-at target arrives separately, with the map event.
 */
#include "game/player/PlayerCamera.h"

#include <utility>

#include "engine/camera_rig/VirtualCamera.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "game/boss/Boss.h"
#include "game/common/EventMapConstructed.h"

namespace Game {

void PlayerCamera::TriggerFocus(std::function<void()> onComplete) {
    // The callback is moved into the task, which outlives this call. The token stops the task when
    // the component is destroyed.
    Focus(std::move(onComplete),
          Engine::GetCancellationTokenOnDestroy(static_cast<Engine::Component&>(*this)))
        .Forget();
}

void PlayerCamera::Setup(Engine::VirtualCamera* firstPersonCam, Engine::VirtualCamera* lookAtCam,
                         float focusDuration) {
    _firstPersonCam = firstPersonCam;
    _lookAtCam = lookAtCam;
    _focusDuration = focusDuration;
}

void PlayerCamera::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_firstPersonCam", _firstPersonCam);
    Engine::VisitField(visitor, "_lookAtCam", _lookAtCam);
    Engine::VisitField(visitor, "_focusDuration", _focusDuration);
}

void PlayerCamera::OnCreated() {
    // Subscribed at creation and not at begin, so a map announced between the two is still heard.
    VxFramework::StaticBus<EventMapConstructed>::Subscribe<&PlayerCamera::OnMapConstructed>(this);
}

void PlayerCamera::OnBegin() {
    Engine::VirtualCamera* firstPerson = _firstPersonCam.Get();
    Engine::VirtualCamera* lookAt = _lookAtCam.Get();
    if (firstPerson == nullptr || lookAt == nullptr) {
        Engine::Log::Error("the player camera '" + GetSceneObject().GetName() +
                           "' needs both its first-person and its look-at camera");
        return;
    }
    lookAt->SetPriority(firstPerson->GetPriority() - 1);
}

void PlayerCamera::OnDestroyed() {
    VxFramework::StaticBus<EventMapConstructed>::Unsubscribe<&PlayerCamera::OnMapConstructed>(this);
}

void PlayerCamera::OnMapConstructed(const EventMapConstructed*) {
    Boss* boss = Boss::Instance();
    Engine::VirtualCamera* lookAt = _lookAtCam.Get();
    // Without a Boss the look-at camera keeps whatever target it had.
    if (boss != nullptr && lookAt != nullptr) {
        lookAt->SetLookAt(&boss->GetTransform());
    }
}

Engine::Task<> PlayerCamera::Focus(std::function<void()> onComplete, Engine::CancellationToken token) {
    // Without both cameras the focus still takes its time, so the hand-off that follows is unchanged.
    if (Engine::VirtualCamera* firstPerson = _firstPersonCam.Get(); firstPerson != nullptr && _lookAtCam) {
        _lookAtCam->SetPriority(firstPerson->GetPriority() + 1);
    }
    float elapsed = 0.0f;
    do {
        // Time is added before the wait and tested after it, so even a duration of 0 waits one
        // frame. With frames of 0.25 s and a duration of 1 s, the sum reaches 1.0 on the fourth
        // pass and the loop ends after four waits.
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame(token);
    } while (elapsed < _focusDuration);
    // Looked up afresh, since either camera may have gone during the wait.
    Engine::VirtualCamera* firstPerson = _firstPersonCam.Get();
    Engine::VirtualCamera* lookAt = _lookAtCam.Get();
    if (firstPerson != nullptr && lookAt != nullptr) {
        lookAt->SetPriority(firstPerson->GetPriority() - 1);
        // Keeps the first-person camera where it stands but gives it the look-at rotation;
        // otherwise the view would swing back to its direction from before the focus.
        firstPerson->ForceCameraPosition(firstPerson->GetTransform().GetPosition(),
                                         lookAt->GetTransform().GetRotation());
    }
    // Calling an empty std::function throws, so a focus without a callback just ends here.
    if (onComplete) {
        onComplete();
    }
}

} // namespace Game
