#pragma once
// The target of one collect config (the coin counter, say): while active it receives that config's
// bursts, the most recently activated destination of a config winning. Its counters are shared by
// every burst in flight towards it, so the progress runs over all of their items.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "framework/collect/VxCollectConfig.h"
#include "framework/core/ScriptBase.h"

namespace VxFramework {

class VxCollectDestination final : public ScriptBase {
    ENGINE_OBJECT_TYPE(VxCollectDestination, "VxFramework.Collect.VxCollectDestination", ScriptBase)
public:
    // A burst started: its value and item count.
    Engine::Event<int, int> EventCollectBegin;
    // An item arrived, or a burst of no items began with nothing in flight: progress over the items
    // in flight, 1 when all have arrived.
    Engine::Event<float> EventCollect;
    // A burst ended.
    Engine::Event<> EventCollectEnd;

    // The config whose bursts this receives (null when unset).
    VxCollectConfig* GetConfig() const { return _config.Get(); }
    // Where items fly: the target's world position, or this object's.
    glm::vec3 GetPosition();
    // Counts spawnCount more items in flight, then raises EventCollectBegin.
    void CollectBegin(int valueCount, int spawnCount);
    // Counts one arrival and raises EventCollect with the progress.
    void Collect();
    // Raises EventCollectEnd.
    void ReturnEnd();
    // Items expected and arrived since the counters last settled.
    int GetReturnExpect() const { return _returnExpect; }
    int GetReturnCount() const { return _returnCount; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Engine::Handle<Engine::Transform> _target;
    Engine::Handle<VxCollectConfig> _config;
    // The config this registered under, so deactivation finds it even if the config was changed.
    Engine::Handle<VxCollectConfig> _registeredConfig;
    int _returnExpect = 0;
    int _returnCount = 0;
};

} // namespace VxFramework
