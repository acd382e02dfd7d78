#pragma once
// The first maps' teaching: on entering the gameplay scene it runs at most one tutorial, chosen by
// the stored map index and the finished flags: the general one on map 0 (a paged screen, then a
// focus ring leading to the item panel and its first item, then a screen about looking around),
// the music one on map 1 and the basketball one on map 3 (one screen each, game time paused).
// While one runs the teacher only teaches and the bot director is off. A screen that cannot be
// opened gives play back at once and leaves its flag unset, so the tutorial runs again next time.
// Content fields: "_itemSelectionFocusRect" (RectTransform; unset: the panel's first button, which
// opens it), "_itemSelection" (ItemSelection; unset: the scene's one, found at the focus step),
// "_generalView", "_musicView", "_basketballView", "_lookView" (view assets), "_focusTemplate".
#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "framework/core/CancelToken.h"

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

namespace VxFramework {
class View;
} // namespace VxFramework

namespace Game {

class EventItemSelect;
class ItemSelection;
class TutorialGuiFocus;

class Tutorial final : public Engine::Component {
    ENGINE_OBJECT_TYPE(Tutorial, "Game.Tutorial", Engine::Component)
public:
    // The tutorial a visit runs.
    enum class Kind { None, General, Music, Basketball };

    // The first rule that applies to the raw stored map index (not wrapped into the catalogue).
    static Kind Choose(int mapIndex, bool isCompleted, bool isMusicCompleted, bool isBasketballCompleted);

    // The tutorial chosen on the first frame (None before it, or when none applied).
    Kind Running() const { return _kind; }
    // The focus ring, once made.
    TutorialGuiFocus* GuiFocus() const { return _guiFocus.Get(); }
    // For tutorials made in code, before their first frame.
    void SetParts(Engine::RectTransform* itemSelectionFocusRect, ItemSelection* itemSelection);
    void SetViews(Engine::AssetReference generalView, Engine::AssetReference musicView,
                  Engine::AssetReference basketballView, Engine::AssetReference lookView,
                  Engine::AssetReference focusTemplate);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Pins the teacher and stops the director, then starts the tutorial that applies (or undoes both).
    void OnBegin() override;
    // Abandons the flow and drops every subscription it holds.
    void OnDestroyed() override;

private:
    static void SetPlayHeld(bool held);

    Engine::Task<VxFramework::View*> OpenScreen(Engine::AssetReference view);
    Engine::Task<> RunSingleScreen(Engine::AssetReference view);
    void SingleScreen_OnCloseEnd();
    Engine::Task<> RunGeneral();
    void GeneralView_OnCloseEnd();
    Engine::Task<> RunFocus();
    void ItemSelection_OnOpenStart();
    void ItemSelection_OnOpenComplete();
    void EventItemSelect_Posted(const EventItemSelect* payload);
    Engine::Task<> RunLook();
    void LookView_OnCloseEnd();
    void Abandon();
    void SetScrollerEnabled(bool enabled) const;
    void UnsubscribeAll();

    Engine::Handle<Engine::RectTransform> _itemSelectionFocusRect;
    Engine::Handle<ItemSelection> _itemSelection;
    Engine::AssetReference _generalView;
    Engine::AssetReference _musicView;
    Engine::AssetReference _basketballView;
    Engine::AssetReference _lookView;
    Engine::AssetReference _focusTemplate;
    Engine::Handle<TutorialGuiFocus> _guiFocus;
    Kind _kind = Kind::None;
    bool _isPaused = false;
    VxFramework::CancelToken _cancelToken;
};

} // namespace Game
