/*
 * Turns authored lists of parameters, states and transitions into the indexed form an Animator
 * runs. Define and Read both end up in Resolve, which drops faulty entries, records name hashes
 * and replaces the names in transitions by indices. They differ in the reporter they pass: Define
 * throws on the first problem, while Read hands each one to the content context and keeps the
 * rest. The lookups rely on the hash lists matching the filtered lists position by position.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/content/ContentContext.h"
#include "engine/content/FieldVisitor.h"

namespace Engine {
namespace {

// A trigger has no IfNot, and equality is kept to ints, so a Float with Equals is refused. A type
// outside the enum falls out of the switch and fits no mode.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    switch (type) {
    case AnimatorParameterType::Trigger:
        return mode == AnimatorConditionMode::If;
    case AnimatorParameterType::Bool:
        return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    case AnimatorParameterType::Float:
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    case AnimatorParameterType::Int:
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less ||
               mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEqual;
    }
    return false;
}

std::string Indexed(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

const std::vector<AnimatorController::ResolvedTransition> s_noTransitions;

} // namespace

void AnimatorController::Define(std::vector<AnimatorParameter> parameters, std::vector<AnimatorState> states,
                                std::vector<AnimatorTransition> transitions, std::string defaultState) {
    // Working on a separate candidate keeps this controller intact when the throw below happens;
    // Resolve goes on past a problem and has already dropped entries by then.
    AnimatorController candidate;
    candidate._parameters = std::move(parameters);
    candidate._states = std::move(states);
    candidate._transitions = std::move(transitions);
    candidate._defaultStateName = std::move(defaultState);
    std::string problem;
    // Keeps the first problem only, since later ones can follow from it: a state left out also
    // breaks the transitions that name it.
    candidate.Resolve([&problem](const std::string& path, const std::string& message) {
        if (problem.empty()) {
            problem = path + ": " + message;
        }
    });
    if (!problem.empty()) {
        throw std::invalid_argument("AnimatorController::Define: " + problem);
    }
    // The indices only make sense with the lists they were resolved against, so a new member that
    // Resolve fills must be moved here too.
    _parameters = std::move(candidate._parameters);
    _states = std::move(candidate._states);
    _transitions = std::move(candidate._transitions);
    _defaultStateName = std::move(candidate._defaultStateName);
    _parameterHashes = std::move(candidate._parameterHashes);
    _stateHashes = std::move(candidate._stateHashes);
    _defaultState = candidate._defaultState;
    _anyTransitions = std::move(candidate._anyTransitions);
    _stateTransitions = std::move(candidate._stateTransitions);
}

// Parameters and states come before transitions, because these are resolved through FindState and
// FindParameter, which search the hash lists built first. Each derived list is cleared or
// reassigned, so a second call does not add to old results. _transitions itself keeps the authored
// entries, faulty ones included; only the resolved copies leave them out.
void AnimatorController::Resolve(const Reporter& report) {
    std::vector<AnimatorParameter> parameters;
    _parameterHashes.clear();
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        AnimatorParameter& parameter = _parameters[i];
        // Paths use the authored index, not the final one: if entry 1 of three is left out, entry
        // 2 still reports as _parameters[2] but ends up at index 1.
        const std::string path = Indexed("_parameters", i);
        const std::int32_t hash = Animator::StringToHash(parameter.Name);
        if (parameter.Name.empty()) {
            report(path + ".name", "a parameter needs a name; left out");
            continue;
        }
        // Compares hashes, not names, as lookups know only the hash and could not tell two names
        // with the same one apart. The first entry wins.
        if (std::find(_parameterHashes.begin(), _parameterHashes.end(), hash) != _parameterHashes.end()) {
            report(path + ".name",
                   "\"" + parameter.Name + "\" repeats (or hashes as) an earlier parameter; left out");
            continue;
        }
        const VariantKind kind = parameter.Default.GetKind();
        const bool numeric = kind == VariantKind::Int || kind == VariantKind::Float;
        // A missing default suits every type, and an int or float value serves both number types.
        // A trigger takes no default, so a value on it is reported and cleared.
        const bool fits = kind == VariantKind::None ||
                          (parameter.Type == AnimatorParameterType::Bool && kind == VariantKind::Bool) ||
                          ((parameter.Type == AnimatorParameterType::Float ||
                            parameter.Type == AnimatorParameterType::Int) &&
                           numeric);
        if (!fits) {
            report(path + ".default",
                   "does not fit a " + EnumToString(parameter.Type) + " parameter; using none");
            parameter.Default = Variant();
        }
        _parameterHashes.push_back(hash);
        parameters.push_back(std::move(parameter));
    }
    _parameters = std::move(parameters);

    std::vector<AnimatorState> states;
    _stateHashes.clear();
    for (std::size_t i = 0; i < _states.size(); ++i) {
        AnimatorState& state = _states[i];
        const std::string path = Indexed("_states", i);
        const std::int32_t hash = Animator::StringToHash(state.Name);
        if (state.Name.empty()) {
            report(path + ".name", "a state needs a name; left out");
            continue;
        }
        if (std::find(_stateHashes.begin(), _stateHashes.end(), hash) != _stateHashes.end()) {
            report(path + ".name",
                   "\"" + state.Name + "\" repeats (or hashes as) an earlier state; left out");
            continue;
        }
        // Written as a negated >= so that NaN, which fails every ordered comparison, is also
        // replaced by 0.
        if (!(state.Length >= 0.0f)) {
            report(path + ".length", "must not be negative; using 0");
            state.Length = 0.0f;
        }
        if (!(state.Speed >= 0.0f)) {
            report(path + ".speed", "must not be negative; using 0");
            state.Speed = 0.0f;
        }
        _stateHashes.push_back(hash);
        states.push_back(std::move(state));
    }
    _states = std::move(states);

    _defaultState = _states.empty() ? -1 : 0;
    if (!_defaultStateName.empty()) {
        const int found = FindState(Animator::StringToHash(_defaultStateName));
        if (found >= 0) {
            _defaultState = found;
        } else {
            report("_defaultState", "no state \"" + _defaultStateName + "\"; using the first state");
        }
    }

    _anyTransitions.clear();
    _stateTransitions.assign(_states.size(), {});
    for (std::size_t i = 0; i < _transitions.size(); ++i) {
        const AnimatorTransition& transition = _transitions[i];
        const std::string path = Indexed("_transitions", i);
        ResolvedTransition resolved;
        resolved.HasExitTime = transition.HasExitTime;
        resolved.ExitTime = transition.ExitTime;
        // A negative offset is raised to 0 without a report: -0.25 becomes 0.
        resolved.Offset = std::max(transition.Offset, 0.0f);
        resolved.CanTransitionToSelf = transition.CanTransitionToSelf;
        resolved.To = FindState(Animator::StringToHash(transition.To));
        if (resolved.To < 0) {
            report(path + ".to", "no state \"" + transition.To + "\"; transition left out");
            continue;
        }
        if (!transition.AnyState) {
            resolved.From = FindState(Animator::StringToHash(transition.From));
            if (resolved.From < 0) {
                report(path + ".from", "no state \"" + transition.From + "\"; transition left out");
                continue;
            }
        }
        // One bad condition rejects the whole transition; dropping just that condition would let
        // it fire on fewer tests than authored. The loop stops there, so at most one condition
        // problem is reported per transition.
        bool sound = true;
        for (std::size_t c = 0; c < transition.Conditions.size() && sound; ++c) {
            const AnimatorCondition& condition = transition.Conditions[c];
            const std::string conditionPath = path + "." + Indexed("conditions", c);
            const int parameter = FindParameter(Animator::StringToHash(condition.Parameter));
            if (parameter < 0) {
                report(conditionPath + ".parameter",
                       "no parameter \"" + condition.Parameter + "\"; transition left out");
                sound = false;
            } else if (!ModeFits(_parameters[static_cast<std::size_t>(parameter)].Type, condition.Mode)) {
                report(conditionPath + ".mode",
                       EnumToString(condition.Mode) + " does not test a " +
                           EnumToString(_parameters[static_cast<std::size_t>(parameter)].Type) +
                           " parameter; transition left out");
                sound = false;
            } else {
                resolved.Conditions.push_back({parameter, condition.Mode, condition.Threshold});
            }
        }
        if (!sound) {
            continue;
        }
        if (resolved.Conditions.empty() && !resolved.HasExitTime) {
            report(path,
                   "a transition needs a condition or an exit time (it would fire every frame); left out");
            continue;
        }
        // From is still -1 only for any-state transitions, as a named source that was not found
        // has already been skipped.
        if (resolved.From < 0) {
            _anyTransitions.push_back(std::move(resolved));
        } else {
            _stateTransitions[static_cast<std::size_t>(resolved.From)].push_back(std::move(resolved));
        }
    }
}

int AnimatorController::FindState(std::int32_t nameHash) const {
    const auto it = std::find(_stateHashes.begin(), _stateHashes.end(), nameHash);
    return it == _stateHashes.end() ? -1 : static_cast<int>(it - _stateHashes.begin());
}

int AnimatorController::FindParameter(std::int32_t nameHash) const {
    const auto it = std::find(_parameterHashes.begin(), _parameterHashes.end(), nameHash);
    return it == _parameterHashes.end() ? -1 : static_cast<int>(it - _parameterHashes.begin());
}

const std::vector<AnimatorController::ResolvedTransition>&
AnimatorController::GetTransitionsFrom(int state) const {
    // Covers the -1 that stands for no state. The shared empty list has static lifetime, so the
    // returned reference does not dangle.
    if (state < 0 || static_cast<std::size_t>(state) >= _stateTransitions.size()) {
        return s_noTransitions;
    }
    return _stateTransitions[static_cast<std::size_t>(state)];
}

std::vector<AnimationClipInfo> AnimatorController::GetClips() const {
    std::vector<AnimationClipInfo> clips;
    for (const AnimatorState& state : _states) {
        if (state.Clip.empty()) {
            continue;
        }
        // Two states sharing a clip yield one entry: "walk" at 1 s followed by "walk" at 2 s gives
        // only the 1 s length.
        const bool known = std::any_of(clips.begin(), clips.end(), [&state](const AnimationClipInfo& clip) {
            return clip.Name == state.Clip;
        });
        if (!known) {
            clips.push_back({state.Clip, state.Length});
        }
    }
    return clips;
}

void AnimatorController::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "_parameters", _parameters);
    VisitField(visitor, "_states", _states);
    // This field holds the state's name; the index _defaultState is derived in Resolve and not
    // visited.
    VisitField(visitor, "_defaultState", _defaultStateName);
    VisitField(visitor, "_transitions", _transitions);
}

bool AnimatorController::Read(const nlohmann::json& document, ContentContext& context) {
    Asset::Read(document, context);
    // Comes after the base read because it checks the authored lists. Problems carry the path of
    // the field, such as fields._transitions[2].conditions[0].mode, and do not change the result,
    // which is true either way.
    Resolve([&context](const std::string& path, const std::string& message) {
        context.Error("fields." + path, message);
    });
    return true;
}

} // namespace Engine
