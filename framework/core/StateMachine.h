#pragma once
// States keyed by an enumeration label, each with optional enter, step and leave actions. Every
// change runs the old state's leave action, makes the new state current, runs its enter action, then
// raises EventStateChanged, also when the label is unchanged. A change requested from inside an
// action runs completely at once; the outer change then finishes its remaining steps. Adding a label
// twice keeps the later state but never switches the running one. Changing to a label never added
// fails with std::out_of_range after the old state's leave action ran (the old state stays current);
// reading the current label before the first change is a std::logic_error. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Enum.h"
#include "engine/events/Event.h"
#include "framework/core/IStateMachine.h"

namespace VxFramework {

template <class TLabel>
class StateMachine {
    static_assert(std::is_enum_v<TLabel>, "state labels are enumerations");

public:
    using Action = std::function<void()>;

    class State {
    public:
        State(TLabel label, Action onStart, Action onUpdate, Action onStop)
            : label(label), onStart(std::move(onStart)), onStop(std::move(onStop)),
              onUpdate(std::move(onUpdate)) {}

        TLabel label;
        Action onStart;
        Action onStop;
        Action onUpdate;
    };

    // Runs the state object's Init at once, then binds its three operations.
    void AddState(TLabel label, IStateMachine& stateMachine) {
        stateMachine.Init();
        IStateMachine* state = &stateMachine;
        Store(
            label, [state] { state->OnStart(); }, [state] { state->OnUpdate(); },
            [state] { state->OnStop(); });
    }
    void AddState(TLabel label, Action onStart, Action onUpdate, Action onStop) {
        Store(label, std::move(onStart), std::move(onUpdate), std::move(onStop));
    }
    void AddState(TLabel label, Action onStart, Action onUpdate) {
        Store(label, std::move(onStart), std::move(onUpdate), nullptr);
    }
    void AddState(TLabel label, Action onStart) { Store(label, std::move(onStart), nullptr, nullptr); }
    void AddState(TLabel label) { Store(label, nullptr, nullptr, nullptr); }
    // A state that drives a sub-machine: entering it changes the sub-machine to its start state,
    // stepping it steps the sub-machine; leaving does nothing, so the sub-machine keeps its state.
    template <class TSub>
    void AddState(TLabel label, StateMachine<TSub>& subMachine, TSub subMachineStartState) {
        StateMachine<TSub>* sub = &subMachine;
        Store(
            label, [sub, subMachineStartState] { sub->ChangeState(subMachineStartState); },
            [sub] { sub->Update(); }, nullptr);
    }

    TLabel GetCurrentState() const {
        if (!_currentState) {
            throw std::logic_error("the state machine has no current state yet");
        }
        return _currentState->label;
    }
    void SetCurrentState(TLabel label) { ChangeState(label); }
    // The state before the last change began, or the current one when there was none.
    TLabel GetPreviousState() const {
        if (_previousState) {
            return _previousState->label;
        }
        return GetCurrentState();
    }
    bool HasCurrentState() const { return _currentState != nullptr; }

    void ChangeState(TLabel newState) {
        _previousState = _currentState;
        if (_currentState && _currentState->onStop) {
            const std::shared_ptr<State> leaving = _currentState;
            leaving->onStop();
        }
        auto found = _stateDictionary.find(newState);
        if (found == _stateDictionary.end()) {
            throw std::out_of_range("the state " + LabelText(newState) + " was never added");
        }
        _currentState = found->second;
        if (const std::shared_ptr<State> entered = _currentState; entered->onStart) {
            entered->onStart();
        }
        EventStateChanged.Raise();
    }

    void Update() {
        if (const std::shared_ptr<State> current = _currentState; current && current->onUpdate) {
            current->onUpdate();
        }
    }

    Engine::Event<> EventStateChanged;

    std::string ToString() const { return LabelText(GetCurrentState()); }

private:
    static std::string LabelText(TLabel label) {
        if constexpr (Engine::IsRegisteredEnum<TLabel>::value) {
            return Engine::EnumToString(label);
        } else {
            return std::to_string(static_cast<long long>(label));
        }
    }

    void Store(TLabel label, Action onStart, Action onUpdate, Action onStop) {
        _stateDictionary[label] =
            std::make_shared<State>(label, std::move(onStart), std::move(onUpdate), std::move(onStop));
    }

    std::map<TLabel, std::shared_ptr<State>> _stateDictionary;
    std::shared_ptr<State> _currentState;
    std::shared_ptr<State> _previousState;
};

} // namespace VxFramework
