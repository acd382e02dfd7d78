/*
 * Converts between an orthographic camera's half height and the full extents of its view. The
 * setters turn a height or width into a size, and the edge methods offset the camera's position by
 * half of GetHeight or GetWidth. Nothing is cached, so results follow the camera's current state.
 */
#include "framework/extensions/ExtensionsCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace VxFramework {

void ExtensionsCamera::SetHeight(Engine::Camera& camera, float height) {
    camera.SetOrthographicSize(GetOrthoSizeFromHeight(camera, height));
}

float ExtensionsCamera::GetOrthoSizeFromHeight(const Engine::Camera&, float height) {
    return height * 0.5f;
}

void ExtensionsCamera::SetWidth(Engine::Camera& camera, float width) {
    // The size is worked out from the aspect at this call.
    camera.SetOrthographicSize(GetOrthoSizeFromWidth(camera, width));
}

float ExtensionsCamera::GetOrthoSizeFromWidth(const Engine::Camera& camera, float width) {
    // Width 20 at aspect 2 gives size 5, which GetWidth turns back into 20.
    return width / camera.GetAspect() * 0.5f;
}

float ExtensionsCamera::GetHeight(const Engine::Camera& camera) {
    return 2.0f * camera.GetOrthographicSize();
}

float ExtensionsCamera::GetWidth(const Engine::Camera& camera) {
    return 2.0f * camera.GetOrthographicSize() * camera.GetAspect();
}

float ExtensionsCamera::Top(const Engine::Camera& camera) {
    return camera.GetTransform().GetPosition().y + GetHeight(camera) * 0.5f;
}

float ExtensionsCamera::Bottom(const Engine::Camera& camera) {
    return camera.GetTransform().GetPosition().y + GetHeight(camera) * -0.5f;
}

float ExtensionsCamera::Right(const Engine::Camera& camera) {
    return camera.GetTransform().GetPosition().x + GetWidth(camera) * 0.5f;
}

float ExtensionsCamera::Left(const Engine::Camera& camera) {
    return camera.GetTransform().GetPosition().x + GetWidth(camera) * -0.5f;
}

} // namespace VxFramework
