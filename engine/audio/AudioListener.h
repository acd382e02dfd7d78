#pragma once
// The ears of the scene, usually on the live camera: while active, the most recently activated
// listener gives the position and orientation that positional sounds are heard from.
#include "engine/core/Component.h"

namespace Engine {

class AudioListener final : public Component {
    ENGINE_OBJECT_TYPE(AudioListener, "Engine.AudioListener", Component)
public:
    // True when this is the listener sounds are heard from.
    bool IsActiveListener() const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace Engine
