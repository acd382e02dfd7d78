/*
 * Owns the physics scene of one world and puts the public interface in front of it. Creation ties
 * the scene to the world's frame through two phase hooks, one that simulates and one that delivers
 * the contacts, and then loads the layer settings. After that nearly every method is a direct call
 * on the scene, which holds all the state. What is decided here is small: turning result lists
 * into a single hit, refusing invalid sweep radii, and editing or loading the layer matrix as a
 * whole.
 */
#include "engine/physics/PhysicsWorld.h"

#include <stdexcept>
#include <string>

#include "engine/content/ContentContext.h"
#include "engine/content/JsonFile.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace Engine {
// The lambda sits inside a member function and so may use the private constructor;
// std::make_unique could not, which is why it uses a bare new.
PhysicsWorld& PhysicsWorld::Of(World& world) {
    return WorldService<PhysicsWorld>::Of(
        world, [](World& owner) { return std::unique_ptr<PhysicsWorld>(new PhysicsWorld(owner)); },
        "physics");
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
    return WorldService<PhysicsWorld>::Find(world);
}

// The hooks capture this, so the object must keep its address and outlive their last call; it can
// be neither copied nor moved. The settings are loaded last because they write into the scene, and
// the ignored result means that without a file the scene keeps its initial matrix.
PhysicsWorld::PhysicsWorld(World& world) : _scene(std::make_unique<PhysicsInternal::PhysicsScene>(world)) {
    world.AddPhaseHook(FramePhase::FixedSimulation, [this] { _scene->Simulate(); });
    world.AddPhaseHook(FramePhase::FixedContacts, [this] { _scene->DeliverContacts(); });
    LoadLayerSettings(LayerSettingsPath);
}

// Defined here because deleting the scene needs its complete type, which the header only declares.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::GetGravity() const {
    return _scene->GetGravity();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _scene->SetGravity(gravity);
}

bool PhysicsWorld::GetQueriesHitTriggers() const {
    return _scene->GetQueriesHitTriggers();
}

void PhysicsWorld::SetQueriesHitTriggers(bool hitTriggers) {
    _scene->SetQueriesHitTriggers(hitTriggers);
}

const LayerCollisionMatrix& PhysicsWorld::GetLayerCollisionMatrix() const {
    return _scene->GetMatrix();
}

void PhysicsWorld::SetLayerCollisionMatrix(const LayerCollisionMatrix& matrix) {
    _scene->SetMatrix(matrix);
}

// Edits a copy and sets it back, so a layer out of range throws before the matrix in use is
// touched. The flag is inverted on the way: ignore = true stores "collides = false", and the
// getter below turns it back.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    LayerCollisionMatrix matrix = _scene->GetMatrix();
    matrix.SetCollides(layerA, layerB, !ignore);
    _scene->SetMatrix(matrix);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !_scene->GetMatrix().Collides(layerA, layerB);
}

// Returns before SetMatrix when nothing could be read, which leaves the current matrix alone. On
// success the new matrix is built from the document only, so earlier IgnoreLayerCollision changes
// are lost, not merged.
bool PhysicsWorld::LoadLayerSettings(std::string_view contentPath) {
    const std::string file = Resources::FilePath(contentPath);
    ContentContext context(file);
    const auto document = JsonFile::Read(file, context, false);
    if (!document) {
        return false;
    }
    _scene->SetMatrix(LayerCollisionMatrix::FromJson(*document, context));
    return true;
}

// The pair is kept by the colliders' ids, not their addresses.
void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    _scene->SetIgnored(a.GetId(), b.GetId(), ignore);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return _scene->IsIgnored(a.GetId(), b.GetId());
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    // The last argument asks the scene for the nearest hit only, while RaycastAll passes false to
    // get them all; the front element is therefore the answer.
    auto hits = _scene->Raycast(origin, direction, maxDistance, layerMask, triggers, true);
    return hits.empty() ? std::nullopt : std::optional<RaycastHit>(std::move(hits.front()));
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    return Raycast(ray.Origin, ray.Direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    return _scene->Raycast(origin, direction, maxDistance, layerMask, triggers, false);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius,
                                                   const Vector3& direction, float maxDistance,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    // Written as a negated comparison so that NaN is refused along with negative values: both -1
    // and NaN fail "radius >= 0", while 0 passes and sweeps a point.
    if (!(radius >= 0.0f)) {
        return std::nullopt;
    }
    auto hits = _scene->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, true);
    return hits.empty() ? std::nullopt : std::optional<RaycastHit>(std::move(hits.front()));
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    std::uint32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
    if (!(radius >= 0.0f)) {
        return {};
    }
    return _scene->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, false);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    return _scene->OverlapSphere(center, radius, layerMask, triggers);
}

void PhysicsWorld::SyncTransforms() {
    _scene->Sync();
}

std::size_t PhysicsWorld::GetBodyCount() const {
    return _scene->GetBodyCount();
}

std::size_t PhysicsWorld::GetColliderCount() const {
    return _scene->GetColliderCount();
}

} // namespace Engine
