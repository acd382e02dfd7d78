#pragma once
// Sizing helpers for orthographic cameras, in scene units: size is the orthographic half height,
// aspect the camera's width over height. Main thread only.
namespace Engine {
class Camera;
}

namespace VxFramework {

class ExtensionsCamera {
public:
    // Orthographic size for a view height units tall: size = height x 0.5.
    static void SetHeight(Engine::Camera& camera, float height);
    // height x 0.5 (the camera is not read).
    static float GetOrthoSizeFromHeight(const Engine::Camera& camera, float height);
    // Orthographic size for a view width units wide at the camera's aspect: width / aspect x 0.5.
    static void SetWidth(Engine::Camera& camera, float width);
    // width / aspect x 0.5.
    static float GetOrthoSizeFromWidth(const Engine::Camera& camera, float width);
    // View height: 2 x size.
    static float GetHeight(const Engine::Camera& camera);
    // View width: 2 x size x aspect.
    static float GetWidth(const Engine::Camera& camera);
    // World y of the view's top edge: camera y + height x 0.5.
    static float Top(const Engine::Camera& camera);
    // World y of the view's bottom edge: camera y - height x 0.5.
    static float Bottom(const Engine::Camera& camera);
    // World x of the view's right edge: camera x + width x 0.5.
    static float Right(const Engine::Camera& camera);
    // World x of the view's left edge: camera x - width x 0.5.
    static float Left(const Engine::Camera& camera);
};

} // namespace VxFramework
