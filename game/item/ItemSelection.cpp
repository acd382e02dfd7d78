/*
 * Drives a sliding panel from two buttons and a set of bus events, with one reusable tween played
 * forward to show and backward to hide. Open and Close set the state of the parts first and then
 * choose the direction on the tween that Slide builds when needed. _isClose holds the player's own
 * choice and is left alone by a forced Close, which lets the bar be reopened later. A separate
 * path takes item-use events, charges the player's use to the item configuration and refreshes the
 * grid.
 */
#include "game/item/ItemSelection.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/StaticBus.h"
#include "game/character/Character.h"
#include "game/common/EventBossBasketballEnd.h"
#include "game/common/EventBossBasketballStart.h"
#include "game/common/EventBossCutsceneEnd.h"
#include "game/common/EventBossCutsceneStart.h"
#include "game/common/EventItemUse.h"
#include "game/common/EventResultRevive.h"
#include "game/common/EventResultStarted.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemSelectionScrollList.h"
#include "game/item/ItemSos.h"

namespace Game {

using VxFramework::StaticBus;

void ItemSelection::Open() {
    _eventOpenStart.Raise();
    if (Engine::Button* open = _btnOpen.Get()) {
        open->SetInteractable(false);
    }
    if (Engine::Button* close = _btnClose.Get()) {
        close->GetSceneObject().SetActive(true);
    }
    if (Engine::CanvasGroup* scroller = _scroller.Get()) {
        scroller->SetInteractable(false);
    }
    Slide().PlayForward();
}

// Does not touch _isClose, so a caller that closes the bar for the game's sake keeps the player's
// choice.
void ItemSelection::Close() {
    if (Engine::Button* open = _btnOpen.Get()) {
        open->SetInteractable(true);
    }
    if (Engine::Button* close = _btnClose.Get()) {
        close->GetSceneObject().SetActive(false);
    }
    if (Engine::CanvasGroup* scroller = _scroller.Get()) {
        scroller->SetInteractable(false);
    }
    Slide().PlayBackwards();
}

void ItemSelection::SetParts(Engine::RectTransform* root, Engine::Button* btnOpen, Engine::Button* btnClose,
                             Engine::CanvasGroup* scroller) {
    _root = root;
    _btnOpen = btnOpen;
    _btnClose = btnClose;
    _scroller = scroller;
}

void ItemSelection::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_root", _root);
    Engine::VisitField(visitor, "_btnOpen", _btnOpen);
    Engine::VisitField(visitor, "_btnClose", _btnClose);
    Engine::VisitField(visitor, "_scroller", _scroller);
    Engine::VisitField(visitor, "_animationAnchoredYShow", _animationAnchoredYShow);
    Engine::VisitField(visitor, "_animationAnchoredYHide", _animationAnchoredYHide);
    Engine::VisitField(visitor, "_animationDuration", _animationDuration);
    Engine::VisitField(visitor, "_animationEase", _animationEase);
}

void ItemSelection::OnCreated() {
    Component::OnCreated();
    // Subscribed from creation to destruction rather than while active: some handlers deactivate
    // this very object, and it must still receive the event that activates it again.
    StaticBus<EventBossCutsceneStart>::Subscribe<&ItemSelection::EventBossCutsceneStart_Posted>(this);
    StaticBus<EventBossCutsceneEnd>::Subscribe<&ItemSelection::EventBossCutsceneEnd_Posted>(this);
    StaticBus<EventResultStarted>::Subscribe<&ItemSelection::EventResultStarted_Posted>(this);
    StaticBus<EventResultRevive>::Subscribe<&ItemSelection::EventResultRevive_Posted>(this);
    StaticBus<EventBossBasketballStart>::Subscribe<&ItemSelection::EventBossBasketballStart_Posted>(this);
    StaticBus<EventBossBasketballEnd>::Subscribe<&ItemSelection::EventBossBasketballEnd_Posted>(this);
    StaticBus<EventItemUse>::Subscribe<&ItemSelection::EventItemUse_Posted>(this);
}

void ItemSelection::OnBegin() {
    Component::OnBegin();
    if (Engine::Button* open = _btnOpen.Get()) {
        open->GetOnClick().AddListener(Engine::Delegate<>::Bind<&ItemSelection::BtnOpen_OnClick>(this));
    }
    if (Engine::Button* close = _btnClose.Get()) {
        close->GetOnClick().AddListener(Engine::Delegate<>::Bind<&ItemSelection::BtnClose_OnClick>(this));
    }
    _isClose = true;
    // Close sets the buttons and starts the slide backward; Rewind then puts the tween at its
    // start, the hide position, so no motion is seen.
    Close();
    Slide().Rewind();
}

void ItemSelection::OnDestroyed() {
    // Mirrors OnCreated one for one; a subscription left behind would have the static bus call a
    // destroyed bar.
    StaticBus<EventBossCutsceneStart>::Unsubscribe<&ItemSelection::EventBossCutsceneStart_Posted>(this);
    StaticBus<EventBossCutsceneEnd>::Unsubscribe<&ItemSelection::EventBossCutsceneEnd_Posted>(this);
    StaticBus<EventResultStarted>::Unsubscribe<&ItemSelection::EventResultStarted_Posted>(this);
    StaticBus<EventResultRevive>::Unsubscribe<&ItemSelection::EventResultRevive_Posted>(this);
    StaticBus<EventBossBasketballStart>::Unsubscribe<&ItemSelection::EventBossBasketballStart_Posted>(this);
    StaticBus<EventBossBasketballEnd>::Unsubscribe<&ItemSelection::EventBossBasketballEnd_Posted>(this);
    StaticBus<EventItemUse>::Unsubscribe<&ItemSelection::EventItemUse_Posted>(this);
    Component::OnDestroyed();
}

// Returns the one slide tween, building it when none is active. Without a _root it logs once and
// returns the inactive tween, so Open and Close still switch the buttons.
Engine::Tween& ItemSelection::Slide() {
    if (_tween.IsActive()) {
        return _tween;
    }
    Engine::RectTransform* root = _root.Get();
    if (root == nullptr) {
        if (!_missingRootReported) {
            _missingRootReported = true;
            Engine::Log::Error("ItemSelection '" + GetSceneObject().GetName() + "': no _root to slide");
        }
        return _tween;
    }
    // x is read when the tween is built and used for both ends, so only y differs: by default from
    // -400 (hide) to 40 (show), 440 units in 0.3 s.
    const float x = root->GetAnchoredPosition().x;
    // Auto-kill is off so the tween outlives its first completion and Close can play it back. The
    // callback captures handles rather than this, so a destroyed scroller or bar is skipped.
    _tween =
        Engine::UiTweens::AnchorPos(*root, Engine::Vector2(x, _animationAnchoredYShow), _animationDuration)
            .SetFrom(Engine::Vector2(x, _animationAnchoredYHide))
            .SetEase(_animationEase)
            .SetAutoKill(false)
            .OnComplete([scroller = _scroller, opened = Engine::Handle<ItemSelection>(this)] {
                // Taps come on before the event, so listeners of EventOpenComplete find the grid
                // usable.
                if (Engine::CanvasGroup* group = scroller.Get()) {
                    group->SetInteractable(true);
                }
                if (ItemSelection* bar = opened.Get()) {
                    bar->_eventOpenComplete.Raise();
                }
            });
    // Built on demand by Open or Close, which then set the direction; it never plays by itself.
    _tween.Pause();
    return _tween;
}

void ItemSelection::BtnOpen_OnClick() {
    // Set before Open, so listeners of EventOpenStart already read the new value.
    _isClose = false;
    Open();
}

void ItemSelection::BtnClose_OnClick() {
    _isClose = true;
    Close();
}

void ItemSelection::SetOpenButtonShown(bool shown) {
    if (Engine::Button* open = _btnOpen.Get()) {
        open->GetSceneObject().SetActive(shown);
    }
}

void ItemSelection::EventBossCutsceneStart_Posted(const EventBossCutsceneStart*) {
    GetSceneObject().SetActive(false);
}

void ItemSelection::EventBossCutsceneEnd_Posted(const EventBossCutsceneEnd*) {
    GetSceneObject().SetActive(true);
}

void ItemSelection::EventResultStarted_Posted(const EventResultStarted*) {
    GetSceneObject().SetActive(false);
}

void ItemSelection::EventResultRevive_Posted(const EventResultRevive*) {
    GetSceneObject().SetActive(true);
}

void ItemSelection::EventBossBasketballStart_Posted(const EventBossBasketballStart*) {
    Close();
    // With its button hidden, the player cannot open the bar in the middle of the contest.
    SetOpenButtonShown(false);
}

void ItemSelection::EventBossBasketballEnd_Posted(const EventBossBasketballEnd*) {
    // False here means the player had left the bar open before the contest closed it, so it slides
    // in again; when true, only the button comes back.
    if (!_isClose) {
        Open();
    }
    SetOpenButtonShown(true);
}

// Charges a use only for the player's catalogue items: uses by other characters, items without a
// configuration and configurations outside ItemSos::Configs end here without effect.
void ItemSelection::EventItemUse_Posted(const EventItemUse* payload) {
    const Item* item = payload != nullptr ? payload->GetItem() : nullptr;
    if (item == nullptr) {
        return;
    }
    const Character* owner = item->CharacterOwner();
    ItemConfig* config = item->Config();
    if (owner == nullptr || !owner->IsPlayer() || config == nullptr) {
        return;
    }
    const auto& configs = ItemSos::Configs();
    // Compared by pointer, so a different configuration object with the same name does not count.
    const bool listed =
        std::any_of(configs.begin(), configs.end(),
                    [config](const Engine::Handle<ItemConfig>& c) { return c.Get() == config; });
    if (!listed) {
        return;
    }
    // Use comes before Refresh, so the cells are redrawn from the new use time and stock.
    config->Use();
    // Searched for on the first counted use and kept; while the handle is empty, the next use
    // searches again.
    if (!_grid) {
        _grid = GetSceneObject().GetComponentInChildren<ItemSelectionScrollList>(true);
    }
    if (ItemSelectionScrollList* grid = _grid.Get()) {
        grid->Refresh();
    }
}

} // namespace Game
