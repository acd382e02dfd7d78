#pragma once
// Put beside a CameraBrain: the brain's camera then shakes with every impulse in flight, the summed
// displacements times Gain added to the shown position (the brain's state without the shake is what
// the virtual cameras see). Content field: "_gain" (1).
#include "engine/core/Component.h"

namespace Engine {

class ImpulseListener final : public Component {
    ENGINE_OBJECT_TYPE(ImpulseListener, "Engine.ImpulseListener", Component)
public:
    // Scales every shake felt (0 turns them off).
    float GetGain() const { return _gain; }
    void SetGain(float gain) { _gain = gain; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    float _gain = 1.0f;
};

} // namespace Engine
