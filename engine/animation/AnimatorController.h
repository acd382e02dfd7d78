#pragma once
// The state machine an Animator runs, shared by every animator that uses it: parameters (triggers,
// floats, bools, ints), states (a clip each, with its length and loop flag), a default state, and
// transitions from a state or from any state, on conditions and optionally at an exit time. Loaded from
// content ({"type": "Engine.AnimatorController", ...}, see content/README.md) or defined in code.
//
// Content problems (an unknown state or parameter, a condition that does not fit its parameter, a
// transition that would fire every frame) are content errors: the faulty entry is left out and the rest
// loads. A controller without states animates nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerTypes.h"
#include "engine/content/Asset.h"

namespace Engine {

class AnimatorController final : public Asset {
    ENGINE_OBJECT_TYPE(AnimatorController, "Engine.AnimatorController", Asset)
public:
    // A condition with its parameter resolved to an index into GetParameters().
    struct ResolvedCondition {
        int Parameter = -1;
        AnimatorConditionMode Mode = AnimatorConditionMode::If;
        float Threshold = 0.0f;
    };
    // A transition with its states resolved to indices into GetStates() (From is -1 for any state).
    struct ResolvedTransition {
        int From = -1;
        int To = -1;
        std::vector<ResolvedCondition> Conditions;
        bool HasExitTime = false;
        float ExitTime = 1.0f;
        float Offset = 0.0f;
        bool CanTransitionToSelf = true;
    };

    AnimatorController() = default;

    // Replaces the whole definition (an empty default state names the first state). Throws
    // std::invalid_argument naming the first problem, leaving the controller unchanged.
    void Define(std::vector<AnimatorParameter> parameters, std::vector<AnimatorState> states,
                std::vector<AnimatorTransition> transitions, std::string defaultState = {});

    // The sound entries, in authored order.
    const std::vector<AnimatorParameter>& GetParameters() const { return _parameters; }
    const std::vector<AnimatorState>& GetStates() const { return _states; }
    // Index of the default state; -1 without states.
    int GetDefaultState() const { return _defaultState; }
    // Index of the state or parameter whose name hashes so (Animator::StringToHash); -1 if none.
    int FindState(std::int32_t nameHash) const;
    int FindParameter(std::int32_t nameHash) const;
    // Any-state transitions, then those of a state, each in authored order (the first that holds wins).
    const std::vector<ResolvedTransition>& GetAnyStateTransitions() const { return _anyTransitions; }
    const std::vector<ResolvedTransition>& GetTransitionsFrom(int state) const;
    // The clips of the states, each name once (first state's length), in state order.
    std::vector<AnimationClipInfo> GetClips() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    bool Read(const nlohmann::json& document, ContentContext& context) override;

private:
    using Reporter = std::function<void(const std::string& path, const std::string& message)>;

    // Checks and indexes the authored lists, dropping faulty entries and reporting each problem.
    void Resolve(const Reporter& report);

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::string _defaultStateName;

    std::vector<std::int32_t> _parameterHashes;
    std::vector<std::int32_t> _stateHashes;
    int _defaultState = -1;
    std::vector<ResolvedTransition> _anyTransitions;
    std::vector<std::vector<ResolvedTransition>> _stateTransitions;
};

} // namespace Engine
