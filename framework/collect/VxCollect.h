#pragma once
// One collect burst: spawns its items from the shared template pool over the config's spawn
// duration, then waits (polling once per frame, in scaled time) until all of them have arrived,
// raises the destination's end event, runs its callback and destroys its own object.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/core/ScriptBase.h"

namespace VxFramework {

class VxCollectConfig;
class VxCollectDestination;

class VxCollect final : public ScriptBase {
    ENGINE_OBJECT_TYPE(VxCollect, "VxFramework.Collect.VxCollect", ScriptBase)
public:
    // Starts the burst for the value: the items it shows come from the config's count tables.
    void Construct(VxCollectConfig& config, VxCollectDestination& destination, int valueCount,
                   std::function<void()> onComplete);
    // Items this burst spawns, and those that have arrived so far.
    int GetSpawnCount() const { return _spawnCount; }
    int GetArrivedCount() const { return _arrivedCount; }

protected:
    void OnDestroyed() override;

private:
    void SpawnItem(int index);
    void StartCompletionLoop();
    void CheckComplete();

    Engine::Handle<VxCollectConfig> _config;
    Engine::Handle<VxCollectDestination> _destination;
    Engine::TweenHandle _tween;
    std::function<void()> _onComplete;
    int _spawnCount = 0;
    int _arrivedCount = 0;
    bool _ended = false;
};

} // namespace VxFramework
