/*
 * Runs the teaching flow as a chain of stages in which each stage's closing or opening event
 * starts the next. The general flow goes from RunGeneral to RunFocus, through the item panel's
 * open events and one item selection, to RunLook. The single-screen flows pause game time and
 * finish in one shared close handler. Handles to the panel and the ring carry state between
 * stages, and Abandon is the common exit when a stage cannot start.
 */
#include "game/tutorial/Tutorial.h"

#include <exception>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/StaticBus.h"
#include "framework/lifetime_binding/LifetimeBindingAssetHandle.h"
#include "framework/view/View.h"
#include "framework/view/ViewHelper.h"
#include "game/boss/Boss.h"
#include "game/bot/BotLogic.h"
#include "game/common/EventItemSelect.h"
#include "game/common/GameTimeScale.h"
#include "game/item/ItemSelection.h"
#include "game/item/ItemSelectionCell.h"
#include "game/item/ItemSelectionScrollList.h"
#include "game/progress/MapDataBlock.h"
#include "game/tutorial/TutorialDataBlock.h"
#include "game/tutorial/TutorialGuiFocus.h"

namespace Game {

// Each map tests its own flag only: map 1 with the music flag unset gives Music even if the
// general tutorial was never finished. Map 2 matches no rule and gives None, as does map 0 once
// its flag is set.
Tutorial::Kind Tutorial::Choose(int mapIndex, bool isCompleted, bool isMusicCompleted,
                                bool isBasketballCompleted) {
    if (!isCompleted && mapIndex == 0) {
        return Kind::General;
    }
    if (!isMusicCompleted && mapIndex == 1) {
        return Kind::Music;
    }
    if (!isBasketballCompleted && mapIndex == 3) {
        return Kind::Basketball;
    }
    return Kind::None;
}

void Tutorial::SetParts(Engine::RectTransform* itemSelectionFocusRect, ItemSelection* itemSelection) {
    _itemSelectionFocusRect = itemSelectionFocusRect;
    _itemSelection = itemSelection;
}

void Tutorial::SetViews(Engine::AssetReference generalView, Engine::AssetReference musicView,
                        Engine::AssetReference basketballView, Engine::AssetReference lookView,
                        Engine::AssetReference focusTemplate) {
    _generalView = std::move(generalView);
    _musicView = std::move(musicView);
    _basketballView = std::move(basketballView);
    _lookView = std::move(lookView);
    _focusTemplate = std::move(focusTemplate);
}

// Both singletons are looked up on every call and a missing one is skipped, so a scene without a
// boss or a director still works. They take opposite values: held true makes the boss always teach
// and disables the director, and false reverses both.
void Tutorial::SetPlayHeld(bool held) {
    if (Boss* boss = Boss::Instance()) {
        boss->SetIsAlwaysTeach(held);
    }
    if (BotLogic* director = BotLogic::Instance()) {
        director->SetEnabled(!held);
    }
}

void Tutorial::OnBegin() {
    SetPlayHeld(true);
    // The choice is stored because SingleScreen_OnCloseEnd later reads it to decide which finished
    // flag to set.
    _kind = Choose(MapDataBlock::Index(), TutorialDataBlock::IsCompleted(),
                   TutorialDataBlock::IsMusicCompleted(), TutorialDataBlock::IsBasketballCompleted());
    switch (_kind) {
    case Kind::General:
        RunGeneral().Forget();
        break;
    case Kind::Music:
        // The task takes its AssetReference by value, so it owns a copy across its suspensions and
        // the member stays intact.
        RunSingleScreen(_musicView).Forget();
        break;
    case Kind::Basketball:
        RunSingleScreen(_basketballView).Forget();
        break;
    case Kind::None:
        SetPlayHeld(false);
        break;
    }
}

// Gives play back without marking the tutorial done.
void Tutorial::Abandon() {
    UnsubscribeAll();
    SetPlayHeld(false);
    // Time is resumed only if this component paused it. The general flow never pauses, so
    // abandoning it must not issue a Resume that has no matching Pause.
    if (_isPaused) {
        _isPaused = false;
        GameTimeScale::Resume();
    }
    _kind = Kind::None;
}

// Turns a failed push into a null result, so callers test one pointer instead of catching
// exceptions themselves.
Engine::Task<VxFramework::View*> Tutorial::OpenScreen(Engine::AssetReference view) {
    // The path is copied before the reference is moved into PushAsync, because the error message
    // below still needs it.
    const std::string path = view.GetPath();
    try {
        co_return co_await VxFramework::ViewHelper::PushAsync(std::move(view), _cancelToken.Token());
    } catch (const std::exception& error) {
        Engine::Log::Error("Tutorial: the screen '" + path + "' could not be opened: " + error.what());
    }
    co_return nullptr;
}

Engine::Task<> Tutorial::RunSingleScreen(Engine::AssetReference view) {
    // Time stops before the screen is awaited, so the game does not run on while the view loads.
    // The flag records that a Resume is owed, which either Abandon or the close handler then pays.
    GameTimeScale::Pause();
    _isPaused = true;
    VxFramework::View* opened = co_await OpenScreen(std::move(view));
    if (opened == nullptr) {
        Engine::Log::Warning("Tutorial: its screen could not be opened; play goes on without it");
        Abandon();
        co_return;
    }
    opened->OnCloseEnd().AddListener(Engine::Delegate<>::Bind<&Tutorial::SingleScreen_OnCloseEnd>(this));
}

// Serves both single-screen tutorials; _kind tells them apart. With Kind::Music only the music
// flag is set, and the basketball flag keeps its value.
void Tutorial::SingleScreen_OnCloseEnd() {
    SetPlayHeld(false);
    if (_kind == Kind::Music) {
        TutorialDataBlock::SetIsMusicCompleted(true);
    } else if (_kind == Kind::Basketball) {
        TutorialDataBlock::SetIsBasketballCompleted(true);
    }
    if (_isPaused) {
        _isPaused = false;
        GameTimeScale::Resume();
    }
}

// Unlike RunSingleScreen this leaves game time running. Play stays held after the screen closes,
// since the focus and look stages still follow.
Engine::Task<> Tutorial::RunGeneral() {
    VxFramework::View* opened = co_await OpenScreen(_generalView);
    if (opened == nullptr) {
        Engine::Log::Warning("Tutorial: the general screen could not be opened; play goes on without it");
        Abandon();
        co_return;
    }
    opened->OnCloseEnd().AddListener(Engine::Delegate<>::Bind<&Tutorial::GeneralView_OnCloseEnd>(this));
}

void Tutorial::GeneralView_OnCloseEnd() {
    RunFocus().Forget();
}

// Makes the ring, finds the panel and its opening button, then waits for the player by subscribing
// to the panel's two open events. Nothing polls; the flow stays here until the panel starts to
// open.
Engine::Task<> Tutorial::RunFocus() {
    Engine::Transform* container = VxFramework::ViewHelper::GetContainterTransform();
    Engine::SceneObject* ring = nullptr;
    if (_focusTemplate.HasPath()) {
        // The instance is bound to this scene object, and the wait uses the token that OnDestroyed
        // cancels. An unset template skips this step and leaves ring null, which the check below
        // treats as a missing ring.
        auto handle = VxFramework::LifetimeBindingAssetHandle::BindTo(
            _focusTemplate.InstantiateAsync(container, false), &GetSceneObject());
        ring = co_await handle.Wait(_cancelToken.Token());
    }
    TutorialGuiFocus* focus = ring != nullptr ? ring->GetComponent<TutorialGuiFocus>() : nullptr;
    // The panel comes with the player's HUD, made at run time, so content may leave both unset.
    if (!_itemSelection) {
        _itemSelection = GetWorld().FindFirstObjectByType<ItemSelection>();
    }
    ItemSelection* panel = _itemSelection.Get();
    // This has to follow the panel lookup, because the fallback searches the panel's own children
    // for the button.
    if (!_itemSelectionFocusRect && panel != nullptr) {
        if (auto* opener = panel->GetSceneObject().GetComponentInChildren<Engine::Button>()) {
            _itemSelectionFocusRect = opener->GetSceneObject().GetComponent<Engine::RectTransform>();
        }
    }
    // The ring and the panel are both required, but a missing focus rectangle is not tested here:
    // Focus logs it and returns, and the flow still waits for the panel to open.
    if (focus == nullptr || panel == nullptr) {
        Engine::Log::Error("Tutorial: the focus ring or the item panel is missing; the tutorial stops");
        Abandon();
        co_return;
    }
    _guiFocus = focus;
    // The null parent leaves the ring beside the button, under the button's own parent.
    focus->Focus(_itemSelectionFocusRect.Get(), nullptr);
    panel->EventOpenStart().Add<&Tutorial::ItemSelection_OnOpenStart>(this);
    panel->EventOpenComplete().Add<&Tutorial::ItemSelection_OnOpenComplete>(this);
}

// Runs once: it hides the ring, which still marks the opening button, and removes itself. The ring
// comes back in ItemSelection_OnOpenComplete, when there is a cell to point at.
void Tutorial::ItemSelection_OnOpenStart() {
    if (TutorialGuiFocus* focus = _guiFocus.Get()) {
        focus->GetSceneObject().SetActive(false);
    }
    if (ItemSelection* panel = _itemSelection.Get()) {
        panel->EventOpenStart().Remove<&Tutorial::ItemSelection_OnOpenStart>(this);
    }
}

void Tutorial::ItemSelection_OnOpenComplete() {
    ItemSelection* panel = _itemSelection.Get();
    if (panel == nullptr) {
        return;
    }
    panel->EventOpenComplete().Remove<&Tutorial::ItemSelection_OnOpenComplete>(this);
    if (TutorialGuiFocus* focus = _guiFocus.Get()) {
        focus->GetSceneObject().SetActive(true);
        ItemSelectionCell* cell = panel->GetSceneObject().GetComponentInChildren<ItemSelectionCell>();
        Engine::RectTransform* target =
            cell != nullptr ? cell->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
        // The ring goes under the view container this time, not under the cell's parent inside the
        // panel.
        focus->Focus(target, VxFramework::ViewHelper::GetContainterTransform());
    }
    // The ring is not a child of the cell, so scrolling would carry the cell away from under it.
    // The list is held still until an item is selected.
    SetScrollerEnabled(false);
    // Subscribed only now, so selections posted before the panel has finished opening do not
    // advance the tutorial.
    VxFramework::StaticBus<EventItemSelect>::Subscribe<&Tutorial::EventItemSelect_Posted>(this);
}

// The payload is ignored, so selecting any item moves the tutorial on, not just the one under the
// ring.
void Tutorial::EventItemSelect_Posted(const EventItemSelect* payload) {
    (void)payload;
    // Unsubscribing comes first so that a further selection, even one posted while the panel
    // closes, cannot start RunLook twice.
    VxFramework::StaticBus<EventItemSelect>::Unsubscribe<&Tutorial::EventItemSelect_Posted>(this);
    if (ItemSelection* panel = _itemSelection.Get()) {
        panel->Close();
    }
    SetScrollerEnabled(true);
    if (TutorialGuiFocus* focus = _guiFocus.Get()) {
        focus->GetSceneObject().SetActive(false);
    }
    RunLook().Forget();
}

Engine::Task<> Tutorial::RunLook() {
    VxFramework::View* opened = co_await OpenScreen(_lookView);
    if (opened == nullptr) {
        Engine::Log::Warning("Tutorial: the look screen could not be opened; play goes on without it");
        Abandon();
        co_return;
    }
    opened->OnCloseEnd().AddListener(Engine::Delegate<>::Bind<&Tutorial::LookView_OnCloseEnd>(this));
}

// Last step of the general flow. The flag is set here and not in the earlier handlers, so leaving
// during the focus stage makes the whole flow run again.
void Tutorial::LookView_OnCloseEnd() {
    SetPlayHeld(false);
    TutorialDataBlock::SetIsCompleted(true);
}

// Walks from panel to list to scroller and does nothing if a link is missing, so callers need no
// checks of their own.
void Tutorial::SetScrollerEnabled(bool enabled) const {
    ItemSelection* panel = _itemSelection.Get();
    auto* list = panel != nullptr
                     ? panel->GetSceneObject().GetComponentInChildren<ItemSelectionScrollList>(true)
                     : nullptr;
    if (Engine::ScrollRect* scroller = list != nullptr ? list->GetScrollRect() : nullptr) {
        scroller->SetEnabled(enabled);
    }
}

// May be called at any stage, so some of these handlers may never have been added or may already
// have removed themselves.
void Tutorial::UnsubscribeAll() {
    // The item bus outlives the scene: a handler left behind would act on a destroyed panel.
    VxFramework::StaticBus<EventItemSelect>::Unsubscribe<&Tutorial::EventItemSelect_Posted>(this);
    if (ItemSelection* panel = _itemSelection.Get()) {
        panel->EventOpenStart().Remove<&Tutorial::ItemSelection_OnOpenStart>(this);
        panel->EventOpenComplete().Remove<&Tutorial::ItemSelection_OnOpenComplete>(this);
    }
}

void Tutorial::OnDestroyed() {
    // Cancelling comes first, so that pending screen and ring waits are told to stop before the
    // subscriptions and the base component are torn down.
    _cancelToken.Cancel();
    UnsubscribeAll();
    Engine::Component::OnDestroyed();
}

void Tutorial::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_itemSelectionFocusRect", _itemSelectionFocusRect);
    Engine::VisitField(visitor, "_itemSelection", _itemSelection);
    Engine::VisitField(visitor, "_generalView", _generalView);
    Engine::VisitField(visitor, "_musicView", _musicView);
    Engine::VisitField(visitor, "_basketballView", _basketballView);
    Engine::VisitField(visitor, "_lookView", _lookView);
    Engine::VisitField(visitor, "_focusTemplate", _focusTemplate);
}

} // namespace Game
