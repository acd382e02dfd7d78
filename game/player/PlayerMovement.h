#pragma once
// Walks the player over the navigation mesh by steering its agent from the stick, at the agent's
// full speed whatever the stick's size, in the first-person camera's heading; jumps move only the
// visible model inside the player object, so the agent never leaves the mesh.
// Content fields: "_modelTransform" (the visible model, a child), "_jumpHeight" (3 scene units).
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "framework/core/ScriptBase.h"

namespace Engine {
class NavMeshAgent;
class Transform;
} // namespace Engine

namespace Game {

class PlayerCamera;

class PlayerMovement final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(PlayerMovement, "Game.PlayerMovement", VxFramework::ScriptBase)
public:
    // Steers the agent this frame: a stick of any non-zero length moves at the agent's speed along
    // the camera's heading on the ground plane; zero stops it.
    void Move(const Engine::Vector2& input);
    // Launches the model so that it rises JumpHeight; nothing while in the air.
    void Jump();

    // True while the model rests on the ground (false until the first frame settles it).
    bool IsGrounded() const { return _isGrounded; }
    // The model's vertical speed, scene units per second (only y is ever non-zero).
    const Engine::Vector3& VerticalVelocity() const { return _verticalVelocity; }
    // Scene units a jump rises.
    float JumpHeight() const { return _jumpHeight; }

    // For players assembled in code, before creation callbacks run on the object.
    void Setup(Engine::Transform* modelTransform, float jumpHeight);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void Tick() override;

private:
    float GravityY();

    Engine::Handle<Engine::Transform> _modelTransform;
    float _jumpHeight = 3.0f;

    Engine::Handle<PlayerCamera> _camera;
    Engine::Handle<Engine::NavMeshAgent> _navAgent;
    Engine::Vector3 _verticalVelocity{0.0f};
    bool _isGrounded = false;
};

} // namespace Game
