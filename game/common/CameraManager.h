#pragma once
// The scene's camera registry: the world camera and the camera of the in-level GUI canvas, both set
// in the scene. One per gameplay scene; it does not survive a scene switch.
#include <string_view>

#include "engine/core/Handle.h"
#include "framework/core/ScriptSingleton.h"

namespace Engine {
class Camera;
class FieldVisitor;
} // namespace Engine

namespace Game {

class CameraManager final : public VxFramework::ScriptSingleton<CameraManager> {
    ENGINE_OBJECT_TYPE(CameraManager, "Game.CameraManager", VxFramework::ScriptSingleton<CameraManager>)
public:
    // The scene's world camera; null when the scene leaves it unset or it was destroyed. Throws
    // std::logic_error when the scene has no CameraManager.
    static Engine::Camera* Main();
    // The GUI canvas's camera (null for an unset reference, as for an overlay canvas). Throws
    // std::logic_error when the scene has no CameraManager.
    static Engine::Camera* GUI();

    // Designer fields "_main" and "_gui", after the component's own.
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    bool PersistAcrossScenes() const override { return false; }

private:
    // The registered instance; throws naming the accessor when there is none.
    static CameraManager& Require(std::string_view accessor);

    Engine::Handle<Engine::Camera> _main;
    Engine::Handle<Engine::Camera> _gui;
};

} // namespace Game
