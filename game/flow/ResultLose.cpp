/*
 * Connects the lose view's buttons to their actions and runs the revive as a chain: click,
 * rewarded advertisement, closing of the view, then the revive event that re-arms Result. OnBegin
 * must have found the View, because the last two steps depend on it.
 */
#include "game/flow/ResultLose.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "framework/core/StaticBus.h"
#include "framework/scene_loader/SceneLoaderHelper.h"
#include "framework/view/View.h"
#include "game/ads/AdsHelper.h"
#include "game/common/EventResultRevive.h"
#include "game/common/GameConstant.h"
#include "game/common/GameTimeScale.h"

namespace Game {

void ResultLose::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_btnHome", _btnHome);
    Engine::VisitField(visitor, "_btnRevive", _btnRevive);
}

void ResultLose::OnBegin() {
    _view = GetSceneObject().GetComponent<VxFramework::View>();
    if (!_view) {
        Engine::Log::Error("ResultLose: '" + GetSceneObject().GetName() + "' holds no View");
    }
    if (Engine::Button* home = _btnHome.Get()) {
        home->GetOnClick().AddListener(Engine::Delegate<>::Bind<&ResultLose::BtnHome_OnClick>(this));
    }
    if (Engine::Button* revive = _btnRevive.Get()) {
        revive->GetOnClick().AddListener(Engine::Delegate<>::Bind<&ResultLose::BtnRevive_OnClick>(this));
    }
}

void ResultLose::BtnHome_OnClick() {
    VxFramework::SceneLoaderHelper::Load(GameConstant::SceneHome);
}

void ResultLose::BtnRevive_OnClick() {
    // The callback captures a handle instead of this, so an answer that comes after the component
    // is destroyed resolves to null and is dropped.
    const Engine::Handle<ResultLose> self(this);
    AdsHelper::ShowRewarded(
        [self](bool earned) {
            if (ResultLose* lose = self.Get()) {
                lose->OnReviveRewarded(earned);
            }
        },
        AdsPlacement::Result_Lose_Revive);
}

void ResultLose::OnReviveRewarded(bool earned) {
    VxFramework::View* view = _view.Get();
    // Without a View there is no close to wait for, so the revive stops here even when the reward
    // was earned.
    if (!earned || view == nullptr) {
        return;
    }
    // Listening before the close starts: an instant close ends inside Close itself.
    view->OnCloseEnd().AddListener(Engine::Delegate<>::From([] {
        // Result ignores the payload, so null is enough; the cast gives it the event's pointer
        // type.
        VxFramework::StaticBus<EventResultRevive>::Post(static_cast<const EventResultRevive*>(nullptr));
    }));
    view->Close();
    // Does not wait for an animated close: until it ends, game time already runs while Result
    // still ignores outcomes.
    GameTimeScale::Resume();
}

} // namespace Game
