/*
 * Keeps one running tally for all bursts heading here and turns it into progress events.
 * CollectBegin raises the expected number, Collect counts arrivals against it, and both counters
 * return to zero when they meet. Activation and deactivation enter and remove this object in the
 * helper's stacks, which is how new bursts find it.
 */
#include "framework/collect/VxCollectDestination.h"

#include "engine/content/FieldVisitor.h"
#include "framework/collect/VxCollectDestinationHelper.h"

namespace VxFramework {

glm::vec3 VxCollectDestination::GetPosition() {
    Engine::Transform* target = _target.Get();
    return target != nullptr ? target->GetPosition() : TransformCached().GetPosition();
}

void VxCollectDestination::CollectBegin(int valueCount, int spawnCount) {
    // Added rather than assigned, because bursts may overlap: if 2 items join a burst of 3 after
    // one arrival, the next arrival reports 2/5 = 0.4.
    _returnExpect += spawnCount;
    EventCollectBegin.Raise(valueCount, spawnCount);
    // No item will ever arrive for an empty burst, so listeners waiting for progress 1 are settled now.
    if (spawnCount == 0 && _returnExpect == 0) {
        EventCollect.Raise(1.0f);
    }
}

void VxCollectDestination::Collect() {
    ++_returnCount;
    float progress = 1.0f;
    // The counters are cleared before the event is raised, so a listener that starts a new burst
    // from it begins a fresh tally.
    if (_returnCount >= _returnExpect) {
        _returnCount = 0;
        _returnExpect = 0;
    } else {
        progress = static_cast<float>(_returnCount) / static_cast<float>(_returnExpect);
    }
    EventCollect.Raise(progress);
}

void VxCollectDestination::ReturnEnd() {
    EventCollectEnd.Raise();
}

void VxCollectDestination::OnActivate() {
    ScriptBase::OnActivate();
    _registeredConfig = _config;
    VxCollectDestinationHelper::Push(_registeredConfig.Get(), *this);
}

void VxCollectDestination::OnDeactivate() {
    ScriptBase::OnDeactivate();
    VxCollectDestinationHelper::Pop(_registeredConfig.Get(), *this);
    _registeredConfig = nullptr;
}

void VxCollectDestination::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_target", _target);
    Engine::VisitField(visitor, "_config", _config);
}

} // namespace VxFramework
