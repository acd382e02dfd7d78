#pragma once
// The item-selection bar: a panel that slides up from the bottom of the HUD with the grid of item
// cells. The open and close buttons slide it in and out; the grid takes taps only once it is fully
// in. The bar hides during boss cutscenes and results, closes during basketball contests (reopening
// afterwards when the player had left it open), and counts the player's uses of catalogue items:
// each starts the item's cooldown and spends one unit of its stock (see ItemConfig::Use), whether or
// not the item's cell is on screen.
// Content fields: "_root" (RectTransform that slides), "_btnOpen", "_btnClose" (Buttons),
// "_scroller" (CanvasGroup of the grid), "_animationAnchoredYShow" (40), "_animationAnchoredYHide"
// (-400), "_animationDuration" (0.3 s), "_animationEase" (OutBack).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Game {

class EventBossBasketballEnd;
class EventBossBasketballStart;
class EventBossCutsceneEnd;
class EventBossCutsceneStart;
class EventItemUse;
class EventResultRevive;
class EventResultStarted;
class ItemSelectionScrollList;

class ItemSelection final : public Engine::Component {
    ENGINE_OBJECT_TYPE(ItemSelection, "Game.ItemSelection", Engine::Component)
public:
    // Raised by Open before the slide starts.
    Engine::Event<>& EventOpenStart() { return _eventOpenStart; }
    // Raised when the slide in has completed and the grid takes taps.
    Engine::Event<>& EventOpenComplete() { return _eventOpenComplete; }
    // True when the player last closed the bar (true at start).
    bool IsClose() const { return _isClose; }
    // The sliding rectangle; null when unset.
    Engine::RectTransform* Root() const { return _root.Get(); }

    // Slides the bar in: EventOpenStart, open button not interactable, close button shown, grid taps
    // off until the slide completes.
    void Open();
    // Slides the bar out: open button interactable, close button hidden, grid taps off.
    void Close();

    // For bars made in code, before their first frame.
    void SetParts(Engine::RectTransform* root, Engine::Button* btnOpen, Engine::Button* btnClose,
                  Engine::CanvasGroup* scroller);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Subscribes to the bus events (until destroyed).
    void OnCreated() override;
    // Binds the buttons and puts the bar out of sight without animating.
    void OnBegin() override;
    void OnDestroyed() override;

private:
    Engine::Tween& Slide();
    void BtnOpen_OnClick();
    void BtnClose_OnClick();
    void SetOpenButtonShown(bool shown);
    void EventBossCutsceneStart_Posted(const EventBossCutsceneStart* payload);
    void EventBossCutsceneEnd_Posted(const EventBossCutsceneEnd* payload);
    void EventResultStarted_Posted(const EventResultStarted* payload);
    void EventResultRevive_Posted(const EventResultRevive* payload);
    void EventBossBasketballStart_Posted(const EventBossBasketballStart* payload);
    void EventBossBasketballEnd_Posted(const EventBossBasketballEnd* payload);
    void EventItemUse_Posted(const EventItemUse* payload);

    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::Button> _btnOpen;
    Engine::Handle<Engine::Button> _btnClose;
    Engine::Handle<Engine::CanvasGroup> _scroller;
    float _animationAnchoredYShow = 40.0f;
    float _animationAnchoredYHide = -400.0f;
    float _animationDuration = 0.3f;
    Engine::Ease _animationEase = Engine::Ease::OutBack;

    Engine::Tween _tween;
    bool _isClose = true;
    bool _missingRootReported = false;
    Engine::Handle<ItemSelectionScrollList> _grid;
    Engine::Event<> _eventOpenStart;
    Engine::Event<> _eventOpenComplete;
};

} // namespace Game
