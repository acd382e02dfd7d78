/*
 * Hands the type descriptors of the body and the four collider components to the type registry; a
 * new component that content should name needs its include and its own line here.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsTypes() {
    TypeRegistry::Register(Rigidbody::StaticType());
    TypeRegistry::Register(BoxCollider::StaticType());
    TypeRegistry::Register(SphereCollider::StaticType());
    TypeRegistry::Register(CapsuleCollider::StaticType());
    TypeRegistry::Register(MeshCollider::StaticType());
}

} // namespace Engine
