/*
 * Runs one burst in two phases that share the _tween handle. Construct fixes the item count and
 * builds a sequence that calls SpawnItem at even intervals; when it completes, StartCompletionLoop
 * replaces it with an endless tween whose updates call CheckComplete. Each item carries a callback
 * that raises _arrivedCount, and the burst ends once that reaches _spawnCount. Construct has to
 * come first, since the later methods read the config, destination and counts it stores.
 */
#include "framework/collect/VxCollect.h"

#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/VirtualTweens.h"
#include "framework/collect/VxCollectConfig.h"
#include "framework/collect/VxCollectDestination.h"
#include "framework/collect/VxCollectItem.h"
#include "framework/pool/PoolTemplateShared.h"

namespace VxFramework {

void VxCollect::Construct(VxCollectConfig& config, VxCollectDestination& destination, int valueCount,
                          std::function<void()> onComplete) {
    _config = &config;
    _destination = &destination;
    _onComplete = std::move(onComplete);
    int count = config.GetSpawnCount(valueCount);
    if (count > 0 && config.GetSpawnTemplate().IsNull()) {
        Engine::Log::Error("VxCollectConfig '" + config.GetName() +
                           "' has no spawn template; no items shown");
        count = 0;
    }
    if (count > 0 && config.GetSpawnPositions().empty()) {
        Engine::Log::Warning("VxCollectConfig '" + config.GetName() +
                             "' has no spawn sample positions; items appear at the burst's centre");
    }
    _spawnCount = count;
    _arrivedCount = 0;
    // Five items over 0.5 seconds are 0.125 apart. The interval is also appended after the last
    // item, so the sequence then lasts 0.625 seconds. A single item would divide by zero, hence
    // the case for fewer than two.
    const float interval = count < 2 ? 0.0f : config.GetSpawnDuration() / static_cast<float>(count - 1);

    const Engine::Sequence sequence = Engine::Sequence::Create(*this);
    for (int i = 0; i < count; ++i) {
        sequence.AppendCallback([this, i] { SpawnItem(i); }).AppendInterval(interval);
    }
    sequence.OnComplete([this] { StartCompletionLoop(); });
    _tween.Kill();
    _tween = sequence;
    // An arrival counted before this call, with no other burst in flight, would find nothing
    // expected and report progress 1 too early.
    destination.CollectBegin(valueCount, count);
}

void VxCollect::SpawnItem(int index) {
    VxCollectConfig* config = _config.Get();
    VxCollectDestination* destination = _destination.Get();
    if (config == nullptr || destination == nullptr || config->GetSpawnTemplate().IsNull()) {
        // Nothing can fly any more; count it so the burst still ends.
        ++_arrivedCount;
        return;
    }
    const auto& positions = config->GetSpawnPositions();
    const glm::vec3 position =
        positions.empty() ? glm::vec3(0.0f) : positions[static_cast<std::size_t>(index) % positions.size()];
    Engine::SceneObject& instance = PoolTemplateShared::Get(config->GetSpawnTemplate(), &GetTransform());
    // A pooled instance may still have the place and scale its last flight left. Both are set
    // before Construct, because the flight steps read the local position as the spot to spring out
    // to.
    instance.GetTransform().SetLocalPosition(position);
    instance.GetTransform().SetLocalScale(glm::vec3(1.0f));
    VxCollectItem* item = instance.GetComponent<VxCollectItem>();
    if (item == nullptr) {
        Engine::Log::Error("VxCollectConfig '" + config->GetName() +
                           "': the spawn template has no VxCollectItem");
        PoolTemplateShared::Release(&instance);
        // The item was already announced to the destination, so it is counted there and here;
        // otherwise neither the progress nor the burst could complete.
        destination->Collect();
        ++_arrivedCount;
        return;
    }
    const Engine::Handle<VxCollect> self(this);
    item->Construct(*config, *destination, [self] {
        if (VxCollect* burst = self.Get()) {
            ++burst->_arrivedCount;
        }
    });
}

void VxCollect::StartCompletionLoop() {
    _tween.Kill();
    // The delayed call does nothing itself; its endless loop only keeps OnUpdate running.
    _tween = Engine::VirtualTweens::DelayedCall(*this, 1.0f, [] {})
                 .SetLoops(-1, Engine::LoopType::Restart)
                 .OnUpdate([this] { CheckComplete(); });
}

void VxCollect::CheckComplete() {
    if (_ended || _arrivedCount < _spawnCount) {
        return;
    }
    // Set before the callbacks run, so that a further check cannot end the burst twice.
    _ended = true;
    _tween.Kill();
    if (VxCollectDestination* destination = _destination.Get()) {
        destination->ReturnEnd();
    }
    if (_onComplete) {
        _onComplete();
    }
    GetWorld().Destroy(GetSceneObject());
}

void VxCollect::OnDestroyed() {
    _tween.Kill();
}

} // namespace VxFramework
