#pragma once
// A state object of a StateMachine: Init once when added, then OnStart, OnUpdate, OnStop.

namespace VxFramework {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void Init() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStop() = 0;
};

} // namespace VxFramework
