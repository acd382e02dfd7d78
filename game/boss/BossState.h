#pragma once
// Base of the teacher's state objects: made once when the teacher begins and reused for every entry.
// A state never picks its successor: when it has run its course it calls Boss::ExitCurrentState.
// Every operation is empty here.
#include "framework/core/IStateMachine.h"

namespace Game {

class Boss;

class BossState : public VxFramework::IStateMachine {
public:
    // The state belongs to boss and must not outlive it.
    explicit BossState(Boss& boss) : _boss(boss) {}

    // Once, when the state is added to the teacher's machine.
    void Init() override {}
    // At each entry, then every frame while current, then at each exit.
    void OnStart() override {}
    void OnStop() override {}
    void OnUpdate() override {}

protected:
    // The teacher this state belongs to.
    Boss& GetBoss() const { return _boss; }

private:
    Boss& _boss;
};

} // namespace Game
