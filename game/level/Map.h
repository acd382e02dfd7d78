#pragma once
// The markers of a built map, set on its template: where the teacher teaches, where it patrols,
// where the attack cutscene places the teacher and its victim, and the box random run-to points are
// drawn from. One per scene: a second Map in the same scene destroys its own object.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "framework/core/ScriptSingleton.h"

namespace Game {

class Map final : public VxFramework::ScriptSingleton<Map> {
    ENGINE_OBJECT_TYPE(Map, "Game.Map", VxFramework::ScriptSingleton<Map>)
public:
    // The teacher's place and facing while teaching; may be null.
    Engine::Transform* TeachPoint() const { return _teachPoint.Get(); }
    // The places the teacher patrols to, one drawn at random each time.
    const std::vector<Engine::Handle<Engine::Transform>>& PatrolPoints() const { return _patrolPoints; }
    // The teacher's place and rotation in its attack cutscene; may be null.
    Engine::Transform* CutsceneBossPoint() const { return _cutsceneBossPoint.Get(); }
    // The victim's place and rotation in the attack cutscene; may be null.
    Engine::Transform* CutsceneCharacterPoint() const { return _cutsceneCharacterPoint.Get(); }
    // World-space box of random run-to points (every axis is drawn, height included).
    const Engine::Bounds& Bounds() const { return _bounds; }

    // Content: "_bounds": {"center": [x, y, z], "extents": [x, y, z]}.
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    bool PersistAcrossScenes() const override { return false; }

private:
    Engine::Handle<Engine::Transform> _teachPoint;
    std::vector<Engine::Handle<Engine::Transform>> _patrolPoints;
    Engine::Handle<Engine::Transform> _cutsceneBossPoint;
    Engine::Handle<Engine::Transform> _cutsceneCharacterPoint;
    Engine::Bounds _bounds;
};

} // namespace Game
