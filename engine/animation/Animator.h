#pragma once
// Runs an AnimatorController on one object: the current state and its time, and the parameter values.
// The engine keeps the state machine; a front end poses the model from GetCurrentStateInfo.
//
// Rules:
// - Animators advance once per frame, in the FrameAnimation phase (after the frame callbacks, so after
//   scripts' Tick), by the scaled delta times Speed times the state's speed. Each update first advances
//   the current state, then takes the first transition that holds (any-state transitions first, then
//   the current state's, in authored order), at most one per frame; the target starts at the
//   transition's offset. A trigger set in Tick is therefore consumed in that same frame.
// - A trigger stays set until a transition that tests it is taken, or until it is reset.
// - Deactivating the animator (its object or itself) returns it to the default state at time 0 and
//   puts every parameter back to its default, as Rebind does on demand.
// - Play switches at once (readable before the frame's update, which then advances it); normalized
//   time 0 restarts the state, none keeps a state already playing and starts any other at 0.
// - Only layer 0 exists; -1 names it too. Another layer throws std::out_of_range.
// - Unknown state or parameter names, and parameters of another type, are content mismatches: logged
//   once per animator and name as warnings, otherwise ignored (reads give 0 or false).
//
// Content fields: "_controller" (an AnimatorController asset), "_speed" (1).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {

class AnimatorController;

// Where an animator stands in its current state.
struct AnimatorStateInfo {
    // Animator::StringToHash of the state's name; 0 without a state.
    std::int32_t ShortNameHash = 0;
    // The state's name; empty without a state.
    std::string Name;
    // Time in the state over its length: 1 at the clip's end; the integer part counts loops (it keeps
    // growing for looping and non-looping states alike). 1 for a state of length 0.
    float NormalizedTime = 0.0f;
    // Seconds the clip lasts at speed 1.
    float Length = 0.0f;
    // The state's own speed factor.
    float Speed = 1.0f;
    bool Loop = false;

    // True when the state has this name.
    bool IsName(std::string_view name) const;
};

class Animator final : public Component {
    ENGINE_OBJECT_TYPE(Animator, "Engine.Animator", Component)
public:
    // A stable 32-bit hash of a name (FNV-1a of its UTF-8 bytes): the same in every run and build,
    // so ids may be computed once and kept.
    static std::int32_t StringToHash(std::string_view name);

    // The controller run; null animates nothing.
    AnimatorController* GetController() const { return _controller.Get(); }
    // Sets the controller and rebinds to its default state and parameters.
    void SetController(AnimatorController* controller);

    // Switches to the state (see the header comment for the time rule); an unknown state is ignored
    // with a warning.
    void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    void Play(std::int32_t stateHash, int layer = -1, std::optional<float> normalizedTime = std::nullopt);

    // Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(std::int32_t hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(std::int32_t hash);
    // True while the trigger is set.
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(std::int32_t hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(std::int32_t hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(std::int32_t hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(std::int32_t hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(std::int32_t hash) const;
    void SetInteger(std::string_view name, std::int32_t value) { SetInteger(StringToHash(name), value); }
    void SetInteger(std::int32_t hash, std::int32_t value);
    std::int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    std::int32_t GetInteger(std::int32_t hash) const;
    // True when the controller has a parameter of that name.
    bool HasParameter(std::int32_t hash) const;

    // Back to the default state at time 0, every parameter to its default and every trigger unset.
    void Rebind();

    // The current state of the layer (0 or -1).
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // True when the layer's controller has a state whose name hashes so.
    bool HasState(int layer, std::int32_t stateHash) const;
    // The controller's clips (name, length); empty without a controller.
    std::vector<AnimationClipInfo> GetClips() const;

    // Playback speed factor (default 1; values below 0 are stored as 0).
    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class AnimatorSystem;

    struct ParameterValue {
        float Float = 0.0f;
        std::int32_t Int = 0;
        bool Bool = false;
    };

    // One frame's update by the scaled delta.
    void Advance(float deltaTime);
    bool ConditionHolds(int parameter, AnimatorConditionMode mode, float threshold) const;
    // The parameter's index when the controller has it with that type, else -1 (warned once).
    int ParameterIndex(std::int32_t hash, AnimatorParameterType type, const char* operation) const;
    void WarnOnce(std::int32_t hash, const std::string& message) const;
    static void CheckLayer(int layer, const char* operation);
    float NormalizedTime() const;
    void EnterState(int state, float normalizedTime);

    Handle<AnimatorController> _controller;
    float _speed = 1.0f;

    int _state = -1;
    // Seconds in the current state (scaled by the speeds).
    float _stateTime = 0.0f;
    // One per controller parameter, in its order.
    std::vector<ParameterValue> _values;
    mutable std::vector<std::int32_t> _warned;
};

} // namespace Engine
