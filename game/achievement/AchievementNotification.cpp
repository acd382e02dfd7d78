/*
 * Moves completed achievements through a queue and two timers. OnBegin and the completion event
 * fill _configs; _tween leads to ShowAchievement, which takes one entry, fills the widgets and
 * starts _tweenReward, whose end calls Claim. Showing an entry does not schedule the next one:
 * that takes another ShowAchievementWithDelay, from the designer action or a later completion. The
 * claimed flag in the saved record, not the queue, decides whether a reward is still owed.
 */
#include "game/achievement/AchievementNotification.h"

#include <string>

#include "engine/content/ActionRegistry.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/VirtualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/animation_sequence/AnimationSequence.h"
#include "framework/core/StaticBus.h"
#include "game/achievement/AchievementConfig.h"
#include "game/achievement/AchievementData.h"
#include "game/achievement/AchievementSos.h"
#include "game/common/EventAchievementComplete.h"
#include "game/common/EventResultStarted.h"
#include "game/price/PriceTypeExtension.h"

namespace Game {

void AchievementNotification::RegisterActions() {
    Engine::ActionRegistry::Register<AchievementNotification>(
        "ShowAchievementWithDelay", [](AchievementNotification& target, const Engine::ActionArgument&) {
            target.ShowAchievementWithDelay();
        });
}

void AchievementNotification::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_txtTitle", _txtTitle);
    Engine::VisitField(visitor, "_txtDescription", _txtDescription);
    Engine::VisitField(visitor, "_txtCoinReward", _txtCoinReward);
    Engine::VisitField(visitor, "_imgIcon", _imgIcon);
    Engine::VisitField(visitor, "_objCoin", _objCoin);
    Engine::VisitField(visitor, "_delay", _delay);
    Engine::VisitField(visitor, "_rewardDelay", _rewardDelay);
}

void AchievementNotification::OnCreated() {
    // The subscriptions last from creation to destruction, so completions are also queued while
    // the object is hidden.
    VxFramework::StaticBus<EventAchievementComplete>::Subscribe<
        &AchievementNotification::OnAchievementComplete>(this);
    VxFramework::StaticBus<EventResultStarted>::Subscribe<&AchievementNotification::OnResultStarted>(this);
}

void AchievementNotification::OnDestroyed() {
    VxFramework::StaticBus<EventAchievementComplete>::Unsubscribe<
        &AchievementNotification::OnAchievementComplete>(this);
    VxFramework::StaticBus<EventResultStarted>::Unsubscribe<&AchievementNotification::OnResultStarted>(this);
    // Both delayed calls capture this, so they must not outlive the component.
    _tween.Kill();
    _tweenReward.Kill();
}

void AchievementNotification::OnBegin() {
    _animationSequence = GetSceneObject().GetComponent<VxFramework::AnimationSequence>();
    GetSceneObject().SetActive(false);
    for (AchievementConfig* config : AchievementSos::Configs()) {
        const AchievementData& data = config->Data();
        // Picks up rewards that an earlier scene left unpaid, such as one cancelled by a result.
        if (data.IsCompleted && !data.IsClaimed) {
            _configs.emplace_back(config);
        }
    }
    // Scheduled even when the queue is empty; ShowAchievement then finds nothing and returns with
    // the object still hidden.
    ShowAchievementWithDelay();
}

void AchievementNotification::ShowAchievementWithDelay() {
    // One timer at a time: a second one left running would take another entry while the first is
    // on show.
    _tween.Kill();
    _tween = Engine::VirtualTweens::DelayedCall(*this, _delay, [this] { ShowAchievement(); });
}

void AchievementNotification::OnAchievementComplete(const EventAchievementComplete* event) {
    _configs.emplace_back(event->GetConfig());
    // Two completions in a row schedule one pop-up: the first starts the timer, the second finds
    // it active and only joins the queue.
    if (!GetSceneObject().IsActiveSelf() && !_tween.IsActive()) {
        ShowAchievementWithDelay();
    }
}

void AchievementNotification::OnResultStarted(const EventResultStarted*) {
    // The queue is left as it is. An entry already on show has left it, so its unpaid reward
    // returns only through the scan in OnBegin.
    _tween.Kill();
    _tweenReward.Kill();
    GetSceneObject().SetActive(false);
}

void AchievementNotification::ShowAchievement() {
    AchievementConfig* config = nullptr;
    while (!_configs.empty() && config == nullptr) {
        AchievementConfig* next = _configs.front().Get();
        _configs.pop_front();
        // Drops entries whose asset is gone or whose reward is paid. A queue of gone, claimed,
        // unclaimed loses all three entries here and shows the third. An achievement completed
        // between OnCreated and OnBegin is queued twice, by the event and by the scan, and this
        // check drops the second entry once the first is paid.
        if (next != nullptr && !next->Data().IsClaimed) {
            config = next;
        }
    }
    if (config == nullptr) {
        return;
    }
    if (Engine::Text* title = _txtTitle.Get()) {
        title->SetText(config->Title());
    }
    if (Engine::Text* description = _txtDescription.Get()) {
        description->SetText(config->Description());
    }
    if (Engine::Text* reward = _txtCoinReward.Get()) {
        reward->SetText(std::to_string(config->CoinReward()));
    }
    if (Engine::Image* icon = _imgIcon.Get()) {
        icon->SetSprite(config->Icon());
    }
    if (VxFramework::AnimationSequence* sequence = _animationSequence.Get()) {
        sequence->Restart();
        sequence->Play();
    }
    // A reward still waiting from the previous pop-up is cancelled here; its record stays
    // unclaimed.
    _tweenReward.Kill();
    _tweenReward = Engine::VirtualTweens::DelayedCall(
        *this, _rewardDelay, [this, claimed = Engine::Handle<AchievementConfig>(config)] {
            // The asset is looked up again after the delay; if it is gone, nothing is marked or
            // paid.
            if (AchievementConfig* live = claimed.Get()) {
                Claim(*live);
            }
        });
}

void AchievementNotification::Claim(AchievementConfig& config) {
    // Marked before the coins are added, so code reached from the payout already sees the reward
    // as claimed.
    config.Data().Claim();
    const Engine::SceneObject* coin = _objCoin.Get();
    // Without _objCoin the coins start from the pop-up's own position, so the reward is paid
    // either way.
    const Engine::Transform& from = coin != nullptr ? coin->GetTransform() : GetTransform();
    PriceTypeExtension::AddAndSpawnCollect(PriceType::Coin, config.CoinReward(), from.GetPosition());
}

} // namespace Game
