#pragma once
// The teacher's view cone: a flat circle sector of the configuration's FieldOfViewRadius around the
// teacher, opening FieldOfViewAngle degrees (in all) about its forward turned by the angle offset.
// Heights are ignored and nothing blocks the view. Needs the Boss on its own object for its
// configuration; without one it sees nothing.
#include "engine/core/Handle.h"
#include "framework/core/ScriptBase.h"
#include "game/boss/IBossFieldOfView.h"

namespace Game {

class Boss;

class BossFieldOfView final : public VxFramework::ScriptBase, public IBossFieldOfView {
    ENGINE_OBJECT_TYPE(BossFieldOfView, "Game.BossFieldOfView", VxFramework::ScriptBase)
public:
    // True when the target's flat offset is within the radius and at most half the opening away
    // from the turned forward direction (bounds included).
    bool IsTargetInRange(const Engine::Transform& target) const override;
    // Degrees about the vertical axis added to the teacher's forward; 0 at start.
    float AngleOffset() const override { return _angleOffset; }
    void SetAngleOffset(float degrees) override { _angleOffset = degrees; }

protected:
    // Finds the teacher on its own object.
    void OnCreated() override;

private:
    Engine::Handle<Boss> _boss;
    float _angleOffset = 0.0f;
};

} // namespace Game
