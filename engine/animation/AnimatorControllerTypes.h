#pragma once
// The records an AnimatorController is made of, as content writes them (see content/README.md,
// "Animator controllers"): parameters, states and transitions with their conditions.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Variant.h"
#include "engine/core/Enum.h"

namespace Engine {

class FieldVisitor;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// How a condition tests its parameter: If / IfNot for bools and triggers (a trigger takes If only),
// Greater / Less for floats and ints, Equals / NotEqual for ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Trigger;
    // The value after a rebind: a number for floats and ints, true/false for bools; none gives 0 or
    // false. Triggers always start unset.
    Variant Default;

    void VisitFields(FieldVisitor& visitor);
};

struct AnimatorState {
    std::string Name;
    // The clip the state plays, and its length in seconds at speed 1.
    std::string Clip;
    float Length = 1.0f;
    bool Loop = false;
    // Multiplies the animator's speed while in this state.
    float Speed = 1.0f;

    void VisitFields(FieldVisitor& visitor);
};

struct AnimatorCondition {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f;

    void VisitFields(FieldVisitor& visitor);
};

struct AnimatorTransition {
    // True: taken from whichever state is current ("from" is then ignored).
    bool AnyState = false;
    std::string From;
    std::string To;
    // Every condition must hold; the triggers among them are consumed when the transition is taken.
    std::vector<AnimatorCondition> Conditions;
    // When set, the transition waits until the current state's normalized time reaches ExitTime.
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    // Normalized time the target state starts at.
    float Offset = 0.0f;
    // Any-state transitions only: false skips the transition while its target is already current.
    bool CanTransitionToSelf = true;

    void VisitFields(FieldVisitor& visitor);
};

// A clip a controller's states play: its name and length in seconds.
struct AnimationClipInfo {
    std::string Name;
    float Length = 0.0f;

    bool operator==(const AnimationClipInfo& other) const = default;
};

} // namespace Engine

ENGINE_ENUM(Engine::AnimatorParameterType, "AnimatorParameterType", "Engine.AnimatorParameterType",
            {{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}})
ENGINE_ENUM(Engine::AnimatorConditionMode, "AnimatorConditionMode", "Engine.AnimatorConditionMode",
            {{"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}})
