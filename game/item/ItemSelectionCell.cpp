/*
 * Shows one item as a grid cell in one of four states and answers a tap according to that state.
 * UpdateContent binds a configuration; UpdateVisual works out the state from clock, stock and
 * price, stores it in _state and switches the parts; the click handler acts on the stored value.
 * Stock and use time are read from the configuration, so a rebound or reactivated cell can rebuild
 * its look from there.
 */
#include "game/item/ItemSelectionCell.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/text/Format.h"
#include "engine/text/InvariantText.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/VirtualTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/StaticBus.h"
#include "game/ads/AdsHelper.h"
#include "game/common/EventItemSelect.h"
#include "game/common/GuiNotificationTextHelper.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemSelectionData.h"

namespace Game {

// Cooldown wins over stock, and stock or a free price wins over buying. With useTime 100 and a
// duration of 10, now 104 gives 4 < 10, so Cooldown; now 110 gives 10, which is not less, so a
// Coin item is Use with count 2 and Coin with count 0. Any other price type without stock ends in
// Ads.
ItemSelectionCell::State ItemSelectionCell::StateOf(float now, float useTime, float cooldownDuration,
                                                    int count, PriceType priceType) {
    if (now - useTime < cooldownDuration) {
        return State::Cooldown;
    }
    if (priceType == PriceType::Free || count > 0) {
        return State::Use;
    }
    return priceType == PriceType::Coin ? State::Coin : State::Ads;
}

// White space is dropped from the name, so "Fire Ball" becomes the prefix followed by "FireBall".
std::string ItemSelectionCell::RewardPlacement(const std::string& itemName) {
    return s_placementRewardPrefix + Engine::RemoveWhiteSpace(itemName);
}

// Grants the units and then selects the item; the caller has already settled the payment or the
// advertisement. Stock is raised before the post, so listeners see it: 0 with 3 per purchase reads
// 3.
void ItemSelectionCell::Purchase(ItemConfig& config) {
    config.Data().Count += config.CountPerPurchase();
    VxFramework::StaticBus<EventItemSelect>::Post(EventItemSelect(&config, false));
}

void ItemSelectionCell::UpdateContent(const ScrollListItem& item) {
    ScrollListGridCell::UpdateContent(item);
    // Data of another type casts to null and unbinds the cell, after which taps do nothing.
    const auto* data = dynamic_cast<const ItemSelectionData*>(item.get());
    ItemConfig* config = data != nullptr ? data->Config() : nullptr;
    _config = config;
    if (config == nullptr) {
        return;
    }
    if (Engine::Image* icon = _imgIcon.Get()) {
        icon->SetSprite(config->Icon());
    }
    if (Engine::Text* name = _txtName.Get()) {
        name->SetText(config->Name());
    }
    UpdateVisual();
}

void ItemSelectionCell::UpdateVisual() {
    // Ends the earlier countdown first, so at most one runs and it cannot write over newer text.
    _tweenCooldown.Kill();
    ItemConfig* config = _config.Get();
    if (config == nullptr) {
        return;
    }
    const float now = Engine::Time::TimeSinceStart();
    const float elapsed = now - config->UseTime();
    const int count = config->Data().Count;
    const PriceType priceType = config->Price().Type();
    _state = StateOf(now, config->UseTime(), config->CooldownDuration(), count, priceType);

    SetShown(_objCooldown, _state == State::Cooldown);
    SetShown(_objUse, _state == State::Use);
    SetShown(_objCoin, _state == State::Coin);
    SetShown(_objAds, _state == State::Ads);

    switch (_state) {
    case State::Cooldown: {
        const float remaining = config->CooldownDuration() - elapsed;
        const auto show = [cooldown = _objCooldown](float seconds) {
            SetText(cooldown, Engine::Format("{0:F1}", seconds));
        };
        // Shown at once so the countdown never starts on the text of an earlier one.
        show(remaining);
        // A duration of 10 with 4 s elapsed leaves 6: the value runs from 6 to 0 in 6 s, and the
        // linear ease makes it the seconds left. At the end the state is worked out afresh from
        // the clock, so a remaining sliver of cooldown just starts another short countdown.
        _tweenCooldown = Engine::VirtualTweens::Float(*this, remaining, 0.0f, remaining, show)
                             .SetEase(Engine::Ease::Linear)
                             .OnComplete([this] { UpdateVisual(); });
        break;
    }
    case State::Use:
        // A free item shows no count, since its stock plays no part in the state.
        SetText(_objUse, priceType == PriceType::Free ? std::string(s_textUse)
                                                      : Engine::Format(s_textUseCount, count));
        break;
    case State::Coin:
        SetText(_objCoin, Engine::Format("{0}", config->Price().Count()));
        break;
    case State::Ads:
        break;
    }
}

void ItemSelectionCell::BtnActive_OnClick() {
    ItemConfig* config = _config.Get();
    if (config == nullptr) {
        return;
    }
    switch (_state) {
    case State::Use:
        // The tap only announces the choice; it spends no stock.
        VxFramework::StaticBus<EventItemSelect>::Post(EventItemSelect(config, false));
        AdsHelper::ShowInterstitial(s_placementSelect);
        break;
    case State::Cooldown:
        GuiNotificationTextHelper::Push(s_toastCooldown);
        break;
    case State::Coin:
        // Units are granted only after the price reports success; on failure the stock and the
        // cell's look stay as they were.
        if (config->Price().Purchase()) {
            Purchase(*config);
            UpdateVisual();
        } else {
            GuiNotificationTextHelper::Push(s_toastNoCoins);
        }
        break;
    case State::Ads: {
        // Captured at the tap rather than read from _config in the callback, so the reward goes to
        // the item that was tapped.
        const Engine::Handle<ItemConfig> bought = config;
        const Engine::Handle<ItemSelectionCell> cell = this;
        // A watched advertisement is granted even when the cell has gone or shows another item now.
        AdsHelper::ShowRewarded(
            [bought, cell](bool watched) {
                ItemConfig* item = bought.Get();
                if (!watched || item == nullptr) {
                    return;
                }
                Purchase(*item);
                if (ItemSelectionCell* shown = cell.Get()) {
                    shown->UpdateVisual();
                }
            },
            RewardPlacement(config->Name()));
        break;
    }
    }
}

void ItemSelectionCell::VisitFields(Engine::FieldVisitor& visitor) {
    ScrollListGridCell::VisitFields(visitor);
    Engine::VisitField(visitor, "_imgIcon", _imgIcon);
    Engine::VisitField(visitor, "_txtName", _txtName);
    Engine::VisitField(visitor, "_btnActive", _btnActive);
    Engine::VisitField(visitor, "_objUse", _objUse);
    Engine::VisitField(visitor, "_objCooldown", _objCooldown);
    Engine::VisitField(visitor, "_objCoin", _objCoin);
    Engine::VisitField(visitor, "_objAds", _objAds);
}

void ItemSelectionCell::OnBegin() {
    ScrollListGridCell::OnBegin();
    if (Engine::Button* button = _btnActive.Get()) {
        button->GetOnClick().AddListener(
            Engine::Delegate<>::Bind<&ItemSelectionCell::BtnActive_OnClick>(this));
    }
}

void ItemSelectionCell::OnActivate() {
    ScrollListGridCell::OnActivate();
    // Deactivation killed the countdown, so the state is worked out again from the clock, and time
    // spent inactive counts toward the cooldown.
    if (_config) {
        UpdateVisual();
    }
}

void ItemSelectionCell::OnDeactivate() {
    _tweenCooldown.Kill();
    ScrollListGridCell::OnDeactivate();
}

// A missing holder or label is skipped, so a cell layout may leave parts out.
void ItemSelectionCell::SetText(const Engine::Handle<Engine::SceneObject>& holder, const std::string& text) {
    if (Engine::SceneObject* object = holder.Get()) {
        if (Engine::Text* label = object->GetComponentInChildren<Engine::Text>(true)) {
            label->SetText(text);
        }
    }
}

void ItemSelectionCell::SetShown(const Engine::Handle<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

} // namespace Game
