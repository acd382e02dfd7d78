/*
 * Builds the scene object that carries a burst and hands it to VxCollect::Construct. The object
 * lives in the destination's world, so a destination is looked up before anything is created.
 */
#include "framework/collect/VxCollectHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/collect/VxCollect.h"
#include "framework/collect/VxCollectConfig.h"
#include "framework/collect/VxCollectDestination.h"
#include "framework/collect/VxCollectDestinationHelper.h"

namespace VxFramework {

VxCollect* VxCollectHelper::Spawn(VxCollectConfig& config, int count, const glm::vec3& spawnPosition,
                                  std::function<void()> onComplete) {
    VxCollectDestination* destination = VxCollectDestinationHelper::Get(&config);
    if (destination == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return nullptr;
    }
    Engine::SceneObject& object = destination->GetWorld().CreateObject(config.GetName());
    object.AddComponent<Engine::RectTransform>();
    VxCollect& collect = object.AddComponent<VxCollect>();
    Engine::Transform& transform = object.GetTransform();
    // The parent is set before the world position: placing the object first and then attaching it
    // without keeping its world place would move it away from spawnPosition.
    transform.SetParent(destination->GetTransform().GetParent(), false);
    transform.SetAsLastSibling();
    transform.SetPosition(spawnPosition);
    // The object is in place by now, and the items spawned under it take their offsets from there.
    collect.Construct(config, *destination, count, std::move(onComplete));
    return &collect;
}

} // namespace VxFramework
