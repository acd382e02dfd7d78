/*
 * Plays one state of an AnimatorController at a time and holds this object's own parameter values,
 * in the controller's parameter order. Setters and Play look names up by hash; Advance moves the
 * time on and then takes at most one transition whose conditions hold. Rebind puts everything back
 * to the controller's defaults, and runs on creation, on loading, on deactivation, when the
 * controller is set and when Advance finds it no longer fits. Misuse is logged once per hash and
 * otherwise ignored, except for a bad layer, which throws.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Engine {

// The name check keeps the info returned when no state is playing from matching anything.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    return !Name.empty() && Animator::StringToHash(name) == ShortNameHash;
}

// 32-bit FNV-1a over the bytes. The cast to an unsigned byte keeps non-ASCII characters from being
// sign-extended, and unsigned arithmetic makes the overflow wrap; the result is the same 32 bits
// read as signed.
std::int32_t Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

void Animator::SetController(AnimatorController* controller) {
    _controller = controller;
    Rebind();
}

// Layer -1 is accepted as well as 0, and both lead to the single layer.
void Animator::CheckLayer(int layer, const char* operation) {
    if (layer != 0 && layer != -1) {
        throw std::out_of_range(std::string("Animator::") + operation + ": layer " + std::to_string(layer) +
                                " does not exist (only layer 0)");
    }
}

// The hash alone is the key, so a second, different message for the same hash is dropped too.
// Calls without a controller share key 0: SetTrigger followed by Play logs only the first. Rebind
// clears the list.
void Animator::WarnOnce(std::int32_t hash, const std::string& message) const {
    if (std::find(_warned.begin(), _warned.end(), hash) != _warned.end()) {
        return;
    }
    _warned.push_back(hash);
    Log::Warning("Animator on '" + GetSceneObject().GetName() + "': " + message);
}

// Values are appended in the controller's order, so an index from FindParameter also indexes
// _values. Without a controller the state stays -1, which the other methods read as nothing
// playing.
void Animator::Rebind() {
    _warned.clear();
    _values.clear();
    _state = -1;
    _stateTime = 0.0f;
    const AnimatorController* controller = _controller.Get();
    if (controller == nullptr) {
        return;
    }
    for (const AnimatorParameter& parameter : controller->GetParameters()) {
        ParameterValue value;
        switch (parameter.Type) {
        case AnimatorParameterType::Float:
            value.Float = parameter.Default.AsFloat();
            break;
        case AnimatorParameterType::Int:
            value.Int = parameter.Default.AsInt();
            break;
        case AnimatorParameterType::Bool:
            value.Bool = parameter.Default.AsBool();
            break;
        // A trigger starts unset, without reading its default.
        case AnimatorParameterType::Trigger:
            break;
        }
        _values.push_back(value);
    }
    _state = controller->GetDefaultState();
}

// Common gate of the parameter accessors: it returns an index valid in both the controller's list
// and _values, or -1, on which setters do nothing and getters answer 0 or false. The size is cast
// to int so that a -1 from FindParameter compares as negative and reaches the warning below.
int Animator::ParameterIndex(std::int32_t hash, AnimatorParameterType type, const char* operation) const {
    const AnimatorController* controller = _controller.Get();
    if (controller == nullptr) {
        WarnOnce(0, std::string(operation) + " without a controller");
        return -1;
    }
    const int index = controller->FindParameter(hash);
    // A controller redefined since the last rebind answers nothing until the next update rebinds.
    if (index >= static_cast<int>(_values.size())) {
        return -1;
    }
    if (index < 0) {
        WarnOnce(hash, std::string(operation) + ": the controller has no parameter with hash " +
                           std::to_string(hash));
        return -1;
    }
    const AnimatorParameter& parameter = controller->GetParameters()[static_cast<std::size_t>(index)];
    // A trigger keeps its set state in the bool value, so the bool accessors reach triggers too.
    const bool boolOnTrigger =
        type == AnimatorParameterType::Bool && parameter.Type == AnimatorParameterType::Trigger;
    // No conversion between types: GetFloat on an Int parameter warns and answers 0.
    if (parameter.Type != type && !boolOnTrigger) {
        WarnOnce(hash, std::string(operation) + ": \"" + parameter.Name + "\" is a " +
                           EnumToString(parameter.Type) + " parameter");
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::int32_t hash) {
    const int index = ParameterIndex(hash, AnimatorParameterType::Trigger, "SetTrigger");
    if (index >= 0) {
        _values[static_cast<std::size_t>(index)].Bool = true;
    }
}

void Animator::ResetTrigger(std::int32_t hash) {
    const int index = ParameterIndex(hash, AnimatorParameterType::Trigger, "ResetTrigger");
    if (index >= 0) {
        _values[static_cast<std::size_t>(index)].Bool = false;
    }
}

// Reading does not clear the trigger; a transition that uses it, ResetTrigger, a bool write or a
// Rebind does.
bool Animator::IsTriggerSet(std::int32_t hash) const {
    const int index = ParameterIndex(hash, AnimatorParameterType::Trigger, "IsTriggerSet");
    return index >= 0 && _values[static_cast<std::size_t>(index)].Bool;
}

void Animator::SetFloat(std::int32_t hash, float value) {
    const int index = ParameterIndex(hash, AnimatorParameterType::Float, "SetFloat");
    if (index >= 0) {
        _values[static_cast<std::size_t>(index)].Float = value;
    }
}

float Animator::GetFloat(std::int32_t hash) const {
    const int index = ParameterIndex(hash, AnimatorParameterType::Float, "GetFloat");
    return index >= 0 ? _values[static_cast<std::size_t>(index)].Float : 0.0f;
}

void Animator::SetBool(std::int32_t hash, bool value) {
    const int index = ParameterIndex(hash, AnimatorParameterType::Bool, "SetBool");
    if (index >= 0) {
        _values[static_cast<std::size_t>(index)].Bool = value;
    }
}

bool Animator::GetBool(std::int32_t hash) const {
    const int index = ParameterIndex(hash, AnimatorParameterType::Bool, "GetBool");
    return index >= 0 && _values[static_cast<std::size_t>(index)].Bool;
}

void Animator::SetInteger(std::int32_t hash, std::int32_t value) {
    const int index = ParameterIndex(hash, AnimatorParameterType::Int, "SetInteger");
    if (index >= 0) {
        _values[static_cast<std::size_t>(index)].Int = value;
    }
}

std::int32_t Animator::GetInteger(std::int32_t hash) const {
    const int index = ParameterIndex(hash, AnimatorParameterType::Int, "GetInteger");
    return index >= 0 ? _values[static_cast<std::size_t>(index)].Int : 0;
}

// Asks without logging, unlike the accessors, so it suits parameters that may be absent.
bool Animator::HasParameter(std::int32_t hash) const {
    const AnimatorController* controller = _controller.Get();
    return controller != nullptr && controller->FindParameter(hash) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

// Without a time, playing the current state again lets it run on, while another state starts at 0.
// With a time the state is entered afresh even if it is current, so passing 0 restarts it.
// Transitions are not consulted.
void Animator::Play(std::int32_t stateHash, int layer, std::optional<float> normalizedTime) {
    CheckLayer(layer, "Play");
    const AnimatorController* controller = _controller.Get();
    if (controller == nullptr) {
        WarnOnce(0, "Play without a controller");
        return;
    }
    const int state = controller->FindState(stateHash);
    if (state < 0) {
        WarnOnce(stateHash, "Play: the controller has no state with hash " + std::to_string(stateHash));
        return;
    }
    if (!normalizedTime.has_value()) {
        if (state == _state) {
            return;
        }
        normalizedTime = 0.0f;
    }
    EnterState(state, *normalizedTime);
}

// Needs a controller and a valid state index. Time is kept in the units of Length: 0.25 of a state
// of length 2 starts at 0.5. A negative start becomes 0, but one above 1 is kept.
void Animator::EnterState(int state, float normalizedTime) {
    _state = state;
    const float length = _controller->GetStates()[static_cast<std::size_t>(state)].Length;
    _stateTime = std::max(normalizedTime, 0.0f) * length;
}

// The result is not wrapped for looping states: time 5 in a state of length 2 gives 2.5. A state
// without length counts as finished at 1, which also avoids dividing by zero.
float Animator::NormalizedTime() const {
    const AnimatorController* controller = _controller.Get();
    if (controller == nullptr || _state < 0 || _state >= static_cast<int>(controller->GetStates().size())) {
        return 0.0f;
    }
    const float length = controller->GetStates()[static_cast<std::size_t>(_state)].Length;
    return length > 0.0f ? _stateTime / length : 1.0f;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    CheckLayer(layer, "GetCurrentStateInfo");
    AnimatorStateInfo info;
    const AnimatorController* controller = _controller.Get();
    // The controller may have been redefined with fewer states since the last rebind; the default
    // info is returned then.
    if (controller == nullptr || _state < 0 || _state >= static_cast<int>(controller->GetStates().size())) {
        return info;
    }
    const AnimatorState& state = controller->GetStates()[static_cast<std::size_t>(_state)];
    info.ShortNameHash = StringToHash(state.Name);
    info.Name = state.Name;
    info.NormalizedTime = NormalizedTime();
    info.Length = state.Length;
    info.Speed = state.Speed;
    info.Loop = state.Loop;
    return info;
}

bool Animator::HasState(int layer, std::int32_t stateHash) const {
    CheckLayer(layer, "HasState");
    const AnimatorController* controller = _controller.Get();
    return controller != nullptr && controller->FindState(stateHash) >= 0;
}

std::vector<AnimationClipInfo> Animator::GetClips() const {
    const AnimatorController* controller = _controller.Get();
    return controller != nullptr ? controller->GetClips() : std::vector<AnimationClipInfo>{};
}

void Animator::SetSpeed(float speed) {
    // Playback never runs backwards through this factor: a negative speed becomes 0, which holds
    // the state's time still.
    _speed = std::max(speed, 0.0f);
}

// The index must be valid for both _values and the controller. Triggers keep their state in Bool,
// so If and IfNot serve them as well. Int values are compared as floats, and Equals is an exact
// comparison.
bool Animator::ConditionHolds(int parameter, AnimatorConditionMode mode, float threshold) const {
    const ParameterValue& value = _values[static_cast<std::size_t>(parameter)];
    const AnimatorParameterType type = _controller->GetParameters()[static_cast<std::size_t>(parameter)].Type;
    const float number = type == AnimatorParameterType::Int ? static_cast<float>(value.Int) : value.Float;
    switch (mode) {
    case AnimatorConditionMode::If:
        return value.Bool;
    case AnimatorConditionMode::IfNot:
        return !value.Bool;
    case AnimatorConditionMode::Greater:
        return number > threshold;
    case AnimatorConditionMode::Less:
        return number < threshold;
    case AnimatorConditionMode::Equals:
        return number == threshold;
    case AnimatorConditionMode::NotEqual:
        return number != threshold;
    }
    return false;
}

// Time moves first, so transitions are judged at the new time. The state entered gets only its
// offset, not the rest of this step.
void Animator::Advance(float deltaTime) {
    const AnimatorController* controller = _controller.Get();
    if (controller == nullptr) {
        return;
    }
    // Checked before any indexing: if the parameter count has changed or the current state is
    // gone, playback restarts from the defaults.
    if (_values.size() != controller->GetParameters().size() ||
        _state >= static_cast<int>(controller->GetStates().size())) {
        Rebind();
    }
    if (_state < 0) {
        return;
    }
    const AnimatorState& state = controller->GetStates()[static_cast<std::size_t>(_state)];
    // The factors multiply: a step of 0.1 at animator speed 2 and state speed 0.5 adds 0.1. A
    // negative step adds nothing.
    _stateTime += std::max(deltaTime, 0.0f) * _speed * state.Speed;

    const float normalized = NormalizedTime();
    const auto take = [&](const AnimatorController::ResolvedTransition& transition) {
        // The exit time is a threshold, not a point to be crossed: with 0.75, a time of 1.2 passes
        // too.
        if (transition.HasExitTime && normalized < transition.ExitTime) {
            return false;
        }
        // All conditions must hold; a transition without conditions depends on its exit time
        // alone.
        for (const AnimatorController::ResolvedCondition& condition : transition.Conditions) {
            if (!ConditionHolds(condition.Parameter, condition.Mode, condition.Threshold)) {
                return false;
            }
        }
        // Triggers are used up only once the whole transition is accepted, so one that fails on
        // another condition leaves them set for a later transition or update.
        for (const AnimatorController::ResolvedCondition& condition : transition.Conditions) {
            if (controller->GetParameters()[static_cast<std::size_t>(condition.Parameter)].Type ==
                AnimatorParameterType::Trigger) {
                _values[static_cast<std::size_t>(condition.Parameter)].Bool = false;
            }
        }
        EnterState(transition.To, transition.Offset);
        return true;
    };
    // Any-state transitions go before the state's own, and the first that passes wins, so list
    // order is priority. Skipping the current state as target keeps a lasting condition from
    // restarting it at every update.
    for (const AnimatorController::ResolvedTransition& transition : controller->GetAnyStateTransitions()) {
        if ((transition.CanTransitionToSelf || transition.To != _state) && take(transition)) {
            return;
        }
    }
    for (const AnimatorController::ResolvedTransition& transition : controller->GetTransitionsFrom(_state)) {
        // Returning at once keeps it to one transition per update and ends the loop over a state
        // that is no longer current.
        if (take(transition)) {
            return;
        }
    }
}

void Animator::OnCreated() {
    Rebind();
}

void Animator::OnActivate() {
    AnimatorSystem::Of(GetWorld()).Add(*this);
}

void Animator::OnDeactivate() {
    AnimatorSystem::Of(GetWorld()).Remove(*this);
    // Reactivation therefore starts in the default state with default parameters, not where
    // playback stopped.
    Rebind();
}

void Animator::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_controller", _controller);
    VisitField(visitor, "_speed", _speed);
    // Loading writes the fields directly, so the clamp in SetSpeed and the rebind in SetController
    // are applied here.
    if (visitor.IsLoading()) {
        SetSpeed(_speed);
        Rebind();
    }
}

} // namespace Engine
