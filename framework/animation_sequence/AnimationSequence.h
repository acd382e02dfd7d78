#pragma once
// A component that builds one tween sequence from its designer-made steps on demand, with its own
// loops, delay, auto-kill and clock, and optional actions on activation and deactivation. The
// sequence is rebuilt (from the targets' values at that moment) whenever it is asked for and the
// previous one is no longer active; with auto-kill off it lives until this component kills it.
// Content: {"type": "VxFramework.AnimationSequence", "fields": {"_steps": [{"_kind": "TransformMove",
// "_value": [10, 0, 0]}], "_actionOnEnable": "Restart"}}.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UpdateType.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation_sequence/AnimationSequenceActions.h"
#include "framework/animation_sequence/AnimationSequenceStep.h"

namespace VxFramework {

class AnimationSequence final : public Engine::Component {
    ENGINE_OBJECT_TYPE(AnimationSequence, "VxFramework.AnimationSequence", Engine::Component)
public:
    // The sequence, built first if there is none or the last one is dead.
    Engine::Sequence GetSequence();
    // Builds if needed, then plays.
    void Play();
    // Builds if needed, then restarts from the beginning, delay included.
    void Restart();

    // The clock the next built sequence runs on.
    Engine::UpdateType GetUpdateType() const { return _updateType; }
    void SetUpdateType(Engine::UpdateType updateType) { _updateType = updateType; }
    // What activation does.
    ActionOnEnable GetOnEnableAction() const { return _actionOnEnable; }
    void SetOnEnableAction(ActionOnEnable action) { _actionOnEnable = action; }
    // What deactivation does.
    ActionOnDisable GetOnDisableAction() const { return _actionOnDisable; }
    void SetOnDisableAction(ActionOnDisable action) { _actionOnDisable = action; }

    // The own object's transform, looked up again when the cached one is dead.
    Engine::Transform& GetTransformCached();
    // The own object's UI rectangle (cached the same way), or null.
    Engine::RectTransform* GetUiRect();
    // The own object's UI graphic (cached the same way), or null.
    Engine::Graphic* GetGraphic();

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    void InitSequence();

    std::vector<AnimationSequenceStep> _steps;
    bool _isAutoKill = true;
    ActionOnEnable _actionOnEnable = ActionOnEnable::None;
    ActionOnDisable _actionOnDisable = ActionOnDisable::None;
    std::int32_t _loopCount = 0;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    Engine::UpdateType _updateType = Engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;
    float _delay = 0.0f;

    Engine::Sequence _sequence;
    Engine::Handle<Engine::Transform> _transform;
    Engine::Handle<Engine::RectTransform> _uiRect;
    Engine::Handle<Engine::Graphic> _graphic;
};

} // namespace VxFramework
