#pragma once
// One designer-made step of a collect item's flight. Content holds the steps as one record kind with
// a "_kind" naming what the step does; the fields of the other kinds are ignored.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Enum.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/PathType.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UpdateType.h"

namespace Engine {
class FieldVisitor;
}

namespace VxFramework {

class VxCollectItem;

class VxCollectStep {
public:
    // What the step adds to the flight.
    enum class Kind : std::int32_t { ActionMove, ActionMoveStraight, ActionMovePath, ActionScale, Interval };
    // How an action step's tween enters the flight.
    enum class AddType : std::int32_t { Append = 0, Join = 1, Insert = 2 };
    // Which leg a move flies: out from the burst's centre, or to the destination.
    enum class Journey : std::int32_t { Spawn = 0, Return = 1 };

    // The step's kind.
    Kind GetKind() const { return _kind; }
    // Adds this step to the item's flight sequence (built when the item is constructed).
    void Apply(VxCollectItem& item);
    // Lists the designer fields; "_kind" first, since the defaults depend on it.
    void VisitFields(Engine::FieldVisitor& visitor);

private:
    Engine::Tween GetTween(VxCollectItem& item) const;
    Engine::Tween GetMoveTween(VxCollectItem& item) const;
    Engine::Tween GetPathTween(VxCollectItem& item) const;
    bool IsMove() const { return _kind != Kind::ActionScale && _kind != Kind::Interval; }

    Kind _kind = Kind::Interval;
    AddType _addType = AddType::Append;
    float _insertTime = 0.0f;
    float _duration = 1.0f;
    Engine::Ease _ease = Engine::Ease::Linear;
    Engine::UpdateType _updateType = Engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;
    std::int32_t _loopTime = 0;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    Journey _journey = Journey::Spawn;
    bool _startAtCenter = false;
    glm::vec3 _startOffset{0.0f};
    Engine::PathType _pathType = Engine::PathType::Linear;
    std::vector<glm::vec3> _points;
    glm::vec3 _value{1.0f};
};

} // namespace VxFramework

ENGINE_ENUM(VxFramework::VxCollectStep::Kind, "VxCollectStepKind", "VxFramework.VxCollectStep.Kind",
            {{"ActionMove", 0},
             {"ActionMoveStraight", 1},
             {"ActionMovePath", 2},
             {"ActionScale", 3},
             {"Interval", 4}})
ENGINE_ENUM(VxFramework::VxCollectStep::AddType, "VxCollectAddType", "VxFramework.VxCollectStep.AddType",
            {{"Append", 0}, {"Join", 1}, {"Insert", 2}})
ENGINE_ENUM(VxFramework::VxCollectStep::Journey, "Journey", "VxFramework.VxCollectStep.Journey",
            {{"Spawn", 0}, {"Return", 1}})
