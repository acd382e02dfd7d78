/*
 * Merges the world boxes of the renderers found under an object into one box.
 */
#include "framework/extensions/ExtensionsRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace VxFramework {

Engine::Bounds ExtensionsRenderer::GetRendererBounds(const Engine::SceneObject& object) {
    Engine::Bounds box;
    bool hasBox = false;
    for (const Engine::Renderer* renderer : object.GetComponentsInChildren<Engine::Renderer>()) {
        if (hasBox) {
            box.Encapsulate(renderer->GetBounds());
        } else {
            // The first box replaces the default one, so the origin is not drawn in: boxes at x
            // 4..6 and 8..10 give 4..10, not 0..10.
            box = renderer->GetBounds();
            hasBox = true;
        }
    }
    return box;
}

} // namespace VxFramework
