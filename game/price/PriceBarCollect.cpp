/*
 * Works on the gap between the real balance, which already includes the reward, and the number
 * PriceBar shows. The start of a collection adds its value to _debt and lowers the counter by that
 * amount; each progress event then gives part of it back. The balance itself is never written
 * here, and it is read afresh on every event, so other changes to it show up during the flight.
 */
#include "game/price/PriceBarCollect.h"

#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "framework/collect/VxCollectDestination.h"
#include "game/price/PriceBar.h"

namespace Game {

void PriceBarCollect::OnBegin() {
    Engine::SceneObject& object = GetSceneObject();
    _priceBar = object.GetComponent<PriceBar>();
    _destination = object.GetComponent<VxFramework::VxCollectDestination>();
    VxFramework::VxCollectDestination* destination = _destination.Get();
    // Nothing is subscribed unless both are present, so _debt then stays 0.
    if (!_priceBar || destination == nullptr) {
        Engine::Log::Error("PriceBarCollect on '" + object.GetName() +
                           "' needs a PriceBar and a VxCollectDestination on its object");
        return;
    }
    destination->EventCollectBegin.Add(
        Engine::Delegate<int, int>::Bind<&PriceBarCollect::Destination_EventCollectBegin>(this));
    destination->EventCollect.Add(
        Engine::Delegate<float>::Bind<&PriceBarCollect::Destination_EventCollect>(this));
}

void PriceBarCollect::OnDestroyed() {
    if (VxFramework::VxCollectDestination* destination = _destination.Get()) {
        destination->EventCollectBegin.Remove(
            Engine::Delegate<int, int>::Bind<&PriceBarCollect::Destination_EventCollectBegin>(this));
        destination->EventCollect.Remove(
            Engine::Delegate<float>::Bind<&PriceBarCollect::Destination_EventCollect>(this));
    }
}

void PriceBarCollect::Destination_EventCollectBegin(int valueCount, int /*spawnCount*/) {
    PriceBar* priceBar = _priceBar.Get();
    if (priceBar == nullptr) {
        return;
    }
    // Added rather than assigned, so a burst of 20 starting while 30 is still owed holds back 50.
    _debt += valueCount;
    // The balance has already risen and the counter started counting up; drop it back by the reward.
    priceBar->UpdateValue(priceBar->Value().GetValue() - _debt);
}

void PriceBarCollect::Destination_EventCollect(float progress) {
    PriceBar* priceBar = _priceBar.Get();
    if (priceBar == nullptr) {
        return;
    }
    const float value = static_cast<float>(priceBar->Value().GetValue());
    const float debt = static_cast<float>(_debt);
    // With a balance of 150 and a debt of 50, progress 0 shows 100, 0.4 shows 120 and 1 shows 150.
    // The clamp keeps progress above 1 from showing more than the balance.
    priceBar->UpdateValue(Engine::RoundToInt(value - debt + debt * Engine::Mathf::Clamp01(progress)));
    if (progress >= 1.0f) {
        // Cleared only after the last update, which still needed it.
        _debt = 0;
    }
}

} // namespace Game
