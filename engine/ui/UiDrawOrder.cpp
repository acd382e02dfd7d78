/*
 * Builds the UI draw list in three passes: gather the sorting canvases that can be drawn, sort
 * them, then walk each one's hierarchy and append its graphics. A walk stops where a nested canvas
 * starts its own sorting, because Collect handles that canvas separately.
 */
#include "engine/ui/UiDrawOrder.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

struct SortingEntry {
    Canvas* SortingCanvas;
    Camera* EventCamera;
    // 0: seen through a camera, 1: overlay (drawn after every camera).
    int Layer;
    float CameraDepth;
    int SortingOrder;
};

// The test must match the one in Collect, or graphics under a nested canvas would be listed twice
// or not at all. A disabled nested canvas fails both, so its graphics go with the enclosing
// canvas.
bool StartsOwnSorting(const SceneObject& object) {
    for (const Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsSortingCanvas()) {
            return true;
        }
    }
    return false;
}

void CollectGraphics(const Transform& transform, const SortingEntry& entry, bool isRoot,
                     std::vector<UiDrawItem>& items) {
    const SceneObject& object = transform.GetSceneObject();
    // Without isRoot the walk would end at the very canvas it starts from. An inactive object
    // drops its whole subtree.
    if (!object.IsActiveInHierarchy() || (!isRoot && StartsOwnSorting(object))) {
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) {
            items.push_back({graphic, entry.SortingCanvas, entry.EventCamera});
        }
    }
    for (const Transform* child : transform.GetChildren()) {
        CollectGraphics(*child, entry, false, items);
    }
}

} // namespace

std::vector<UiDrawItem> UiDrawOrder::Collect(const World& world) {
    std::vector<SortingEntry> entries;
    for (Canvas* canvas : world.FindObjectsByType<Canvas>()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsSortingCanvas()) {
            continue;
        }
        Camera* camera = canvas->GetEventCamera();
        const bool worldSpace = canvas->GetRenderMode() == RenderMode::WorldSpace;
        if (worldSpace && camera == nullptr) {
            continue;
        }
        // Outside world space, a missing camera makes the canvas an overlay.
        const int layer = camera == nullptr ? 1 : 0;
        entries.push_back({canvas, camera, layer, camera != nullptr ? camera->GetDepth() : 0.0f,
                           canvas->GetSortingOrder()});
    }
    // Layer is compared first, so an overlay of order -5 still follows a camera canvas of order
    // 10. The stable sort leaves ties in the order the world listed them.
    std::stable_sort(entries.begin(), entries.end(), [](const SortingEntry& a, const SortingEntry& b) {
        if (a.Layer != b.Layer) {
            return a.Layer < b.Layer;
        }
        if (a.CameraDepth != b.CameraDepth) {
            return a.CameraDepth < b.CameraDepth;
        }
        return a.SortingOrder < b.SortingOrder;
    });
    std::vector<UiDrawItem> items;
    for (const SortingEntry& entry : entries) {
        CollectGraphics(entry.SortingCanvas->GetTransform(), entry, true, items);
    }
    return items;
}

} // namespace Engine
