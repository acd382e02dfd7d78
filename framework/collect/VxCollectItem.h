#pragma once
// One pooled item of a collect burst (on the item template): plays its config's flight steps, then
// reports its arrival to the destination and goes back to the shared template pool.
#include <functional>

#include "engine/content/UiEvent.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ScriptBase.h"

namespace VxFramework {

class VxCollectConfig;
class VxCollectDestination;

class VxCollectItem final : public ScriptBase {
    ENGINE_OBJECT_TYPE(VxCollectItem, "VxFramework.Collect.VxCollectItem", ScriptBase)
public:
    // The flight being built or played.
    const Engine::Sequence& GetSequence() const { return _sequence; }
    // Where the flight ends (null when unset or gone).
    VxCollectDestination* GetDestination() const { return _destination.Get(); }
    // The item's UI rectangle, looked up once (null when it has none).
    Engine::RectTransform* GetUiRect();

    // Starts a new flight from the config's steps (the previous one is killed). On arrival: the
    // destination counts it, onArrived runs, the item goes back to its pool, then the collected event.
    void Construct(VxCollectConfig& config, VxCollectDestination& destination,
                   std::function<void()> onArrived = {});

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnDestroyed() override;

private:
    Engine::UiEvent<> _eventConstructed;
    Engine::UiEvent<> _eventCollected;
    Engine::Sequence _sequence;
    Engine::Handle<VxCollectDestination> _destination;
    Engine::Handle<Engine::RectTransform> _uiRect;
    bool _uiRectLooked = false;
};

} // namespace VxFramework
