#pragma once
// A marker component of the SDK: the last one created is INSTANCE, and its object survives scene
// loads.
#include "engine/core/Component.h"

namespace Quorvia {

class QuorviaSdkLog final : public Engine::Component {
    ENGINE_OBJECT_TYPE(QuorviaSdkLog, "Quorvia.QuorviaSdkLog", Engine::Component)
public:
    // The last created instance; null once it is destroyed.
    static QuorviaSdkLog* INSTANCE();

protected:
    void OnCreated() override;
};

} // namespace Quorvia
