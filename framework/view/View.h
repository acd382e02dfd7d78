#pragma once
// A screen of the view stack: a UI object with a canvas group and one reversible tween sequence,
// played forwards to open or reveal and backwards to close or hide. The sequence is authored in
// units where 1 is the whole transition; each process scales it to its own duration. Starting a
// process cancels the wait of the one in progress, so the later of two processes wins.
#include <optional>
#include <vector>

#include "engine/content/UiEvent.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/CancelToken.h"
#include "framework/core/ScriptBase.h"

namespace VxFramework {

class ViewTransitionEntity;

class View final : public ScriptBase {
    ENGINE_OBJECT_TYPE(View, "VxFramework.View.View", ScriptBase)
public:
    // Starts the open (not awaited); its steps up to the wait run before the call returns.
    void Open();
    // Starts the close (not awaited).
    void Close();
    // Stops interaction and keeps it off until Reveal; with hide-on-block also hides the view.
    void Block();
    // Allows interaction again; with hide-on-block also plays the open again as a reveal.
    void Reveal();

    // The canvas group's interactable flag (false without a canvas group).
    bool GetInteractable() const;
    void SetInteractable(bool interactable);
    // True between Block and Reveal.
    bool IsBlocked() const { return _isBlocked; }

    // The built sequence; null before the first process.
    const Engine::Sequence* GetSequence() const { return _sequence ? &*_sequence : nullptr; }

    // Activates the view, plays the sequence forwards over the open duration, then allows
    // interaction (unless blocked meanwhile). A cancelled open ends without its end event.
    Engine::Task<> ProcessOpen(bool isReveal);
    // Stops interaction and plays the sequence backwards over the close duration; a hide then
    // deactivates the view, a close leaves its removal to the listeners of OnCloseEnd.
    Engine::Task<> ProcessClose(bool isHiding);

    // Events at the start and end of each of the four processes.
    Engine::UiEvent<>& OnOpenStart() { return _onOpenStart; }
    Engine::UiEvent<>& OnOpenEnd() { return _onOpenEnd; }
    Engine::UiEvent<>& OnCloseStart() { return _onCloseStart; }
    Engine::UiEvent<>& OnCloseEnd() { return _onCloseEnd; }
    Engine::UiEvent<>& OnRevealStart() { return _onRevealStart; }
    Engine::UiEvent<>& OnRevealEnd() { return _onRevealEnd; }
    Engine::UiEvent<>& OnHideStart() { return _onHideStart; }
    Engine::UiEvent<>& OnHideEnd() { return _onHideEnd; }

    // Real-time seconds of an open or reveal, and of a close or hide; 0 or less is immediate.
    void SetDurations(float openDuration, float closeDuration);
    // Whether a block also hides the view.
    void SetHideOnBlock(bool hideOnBlock) { _hideOnBlock = hideOnBlock; }
    // The child elements whose transitions make up the sequence, in order; set before the first process.
    void SetTransitionEntities(std::vector<Engine::Handle<ViewTransitionEntity>> entities);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ConstructSequence();
    Engine::CanvasGroup* Group() const;

    float _openDuration = 0.3f;
    float _closeDuration = 0.3f;
    bool _hideOnBlock = false;
    std::vector<Engine::Handle<ViewTransitionEntity>> _transitionEntities;
    Engine::UiEvent<> _onOpenStart;
    Engine::UiEvent<> _onOpenEnd;
    Engine::UiEvent<> _onCloseStart;
    Engine::UiEvent<> _onCloseEnd;
    Engine::UiEvent<> _onRevealStart;
    Engine::UiEvent<> _onRevealEnd;
    Engine::UiEvent<> _onHideStart;
    Engine::UiEvent<> _onHideEnd;

    CancelToken _cancelToken;
    std::optional<Engine::Sequence> _sequence;
    mutable Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    bool _isBlocked = false;
};

} // namespace VxFramework
