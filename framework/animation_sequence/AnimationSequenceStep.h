#pragma once
// One designer-made step of an animation sequence. Content holds the steps as one record kind with a
// "_kind" naming what the step does; the fields of the other kinds are ignored. Value kinds tween a
// component of the sequence's own object ("_isSelf") or of "_owner"; the transform kinds write their
// end value at build time, so consecutive relative steps on one transform add up.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/content/UiEvent.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UpdateType.h"

namespace Engine {
class FieldVisitor;
}

namespace VxFramework {

class AnimationSequence;

class AnimationSequenceStep {
public:
    // What the step animates or adds.
    enum class Kind : std::int32_t {
        CanvasGroup,
        GraphicColor,
        SpriteView,
        UiRectAnchorPos,
        UiRectAnchorPos3D,
        TransformMove,
        TransformRotate,
        TransformScale,
        Callback,
        Interval
    };
    // How an action step's tween enters the sequence.
    enum class AddType : std::int32_t { Append = 0, Join = 1, Insert = 2 };

    // The step's kind.
    Kind GetKind() const { return _kind; }
    // Adds this step's tween, callback or pause to sequence, reading its target on animationSequence's
    // object; a missing target is logged and adds nothing.
    void AddToSequence(AnimationSequence& animationSequence, const Engine::Sequence& sequence);
    // Lists the designer fields; "_kind" first, since the value fields' shape depends on it.
    void VisitFields(Engine::FieldVisitor& visitor);

private:
    bool IsAction() const { return _kind != Kind::Callback && _kind != Kind::Interval; }
    Engine::SceneObject* TargetObject(AnimationSequence& animationSequence) const;
    // The kind's tween, or an empty handle when its target is missing.
    Engine::Tween GetTween(AnimationSequence& animationSequence);
    float DurationFor(float distance) const { return _isSpeedBased ? distance / _duration : _duration; }

    Kind _kind = Kind::Interval;
    AddType _addType = AddType::Append;
    float _insertTime = 0.0f;
    bool _isSelf = true;
    Engine::Handle<Engine::SceneObject> _owner;
    bool _isSpeedBased = false;
    float _duration = 1.0f;
    Engine::Ease _ease = Engine::Ease::Linear;
    Engine::UpdateType _updateType = Engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;
    std::int32_t _loopTime = 0;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    bool _relative = true;
    bool _changeStartValue = false;

    float _alphaStart = 0.0f;
    float _alpha = 1.0f;
    Engine::Color _colorStart = Engine::Color::White;
    Engine::Color _color = Engine::Color::White;
    glm::vec3 _valueStart{0.0f};
    glm::vec3 _value{0.0f};
    bool _snapping = false;
    Engine::RotateMode _rotateMode = Engine::RotateMode::Fast;

    bool _isInserted = false;
    Engine::UiEvent<> _callback;
};

} // namespace VxFramework

ENGINE_ENUM(VxFramework::AnimationSequenceStep::Kind, "AnimationSequenceStepKind",
            "VxFramework.AnimationSequenceStep.Kind",
            {{"CanvasGroup", 0},
             {"GraphicColor", 1},
             {"SpriteView", 2},
             {"UiRectAnchorPos", 3},
             {"UiRectAnchorPos3D", 4},
             {"TransformMove", 5},
             {"TransformRotate", 6},
             {"TransformScale", 7},
             {"Callback", 8},
             {"Interval", 9}})
ENGINE_ENUM(VxFramework::AnimationSequenceStep::AddType, "AnimationSequenceAddType",
            "VxFramework.AnimationSequenceStep.AddType", {{"Append", 0}, {"Join", 1}, {"Insert", 2}})
