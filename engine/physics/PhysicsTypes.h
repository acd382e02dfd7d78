#pragma once
// Registers the physics components content files may name (Engine.Rigidbody, Engine.BoxCollider,
// Engine.SphereCollider, Engine.CapsuleCollider, Engine.MeshCollider); called once at boot with the
// engine's other types. Calling it again changes nothing.
namespace Engine {

void RegisterPhysicsTypes();

} // namespace Engine
