#pragma once
// The one entry to the template pools: one PoolTemplate per template, made on first use and kept for
// the process (scene changes included), and a record of which pool each instance it handed out came
// from, so an instance is given back by itself. Taken instances are active, parked ones inactive.
//
// Both registries are keyed by engine object ids, which are never reused: a template or instance
// made where a destroyed one lived never meets the old one's pool or record. A record of an instance
// destroyed while taken is dropped lazily (at the latest when the registry has doubled since the
// last sweep); it never matches another object.
//
// A reused instance keeps the parent and placement it had when given back; a new one stands at the
// template's stored placement at the scene root. Argument checks throw std::invalid_argument naming
// the parameter; a destroyed template or instance counts as null. Main thread only; receivers
// (IPoolCallbackReceiver) should not take or give back pooled instances themselves.
#include <cstddef>
#include <memory>
#include <unordered_map>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/pool/PoolTemplate.h"
#include "framework/pool/PoolTemplateSource.h"

namespace VxFramework {

class PoolTemplateShared {
public:
    // Takes an instance of the template: pops parked ones, dropping those destroyed meanwhile (with
    // their scene or parent), or makes a copy; records it; then OnGet on its receivers. The
    // instance is active even when the template is stored inactive.
    static Engine::SceneObject& Get(PoolTemplateSource templateSource);
    // Get, then makes the instance a child of parent (null: a root) keeping its world placement.
    static Engine::SceneObject& Get(PoolTemplateSource templateSource, Engine::Transform* parent);
    // Get, then the parent (world placement kept), then the world position, then the world rotation.
    static Engine::SceneObject& Get(PoolTemplateSource templateSource, const glm::vec3& position,
                                    const glm::quat& rotation, Engine::Transform* parent = nullptr);
    // Get, then the T on the instance's own object, or null; the instance stays taken either way.
    template <class T>
    static T* Get(PoolTemplateSource templateSource) {
        return Get(templateSource).GetComponent<T>();
    }
    // Gives the instance back to its pool: deactivated and parked (it stays under its parent), then
    // OnRelease on its receivers, then its record is removed. An instance without a record (never
    // taken, given back already, or being given back now) is ignored silently.
    static void Release(Engine::SceneObject* instance);
    // Fills the template's pool (made if needed) until at least count instances are parked: takes
    // count straight from it (parked first, then copies), then gives them all back, first taken
    // first; nothing is recorded and no receiver is called. Throws for a negative count.
    static void Prewarm(PoolTemplateSource templateSource, int count);
    // Forgets the parked instances of the template's pool (they stay inactive in their scene); the
    // pool stays registered, so the next Get makes a copy. Throws std::logic_error for a template
    // that never had a pool.
    static void ClearPool(PoolTemplateSource templateSource);
    // The template's pool, or null; makes nothing.
    static PoolTemplate* GetPool(PoolTemplateSource templateSource);
    // The template's pool, made and recorded on first use.
    static PoolTemplate& GetOrCreatePool(PoolTemplateSource templateSource);
    // Load-time hook (before the first scene): empties both registries.
    static void Init();

    // Instances recorded as taken (records of destroyed ones included until swept), for inspection.
    static std::size_t RecordCount() { return s_poolByInstance.size(); }

private:
    struct InstanceRecord {
        PoolTemplate* Pool = nullptr;
        // Set while Release runs for it, so a nested Release of the same instance does nothing.
        bool Releasing = false;
    };

    static void CheckTemplate(const PoolTemplateSource& templateSource);
    static void Record(Engine::SceneObject& instance, PoolTemplate& pool);
    static void SweepDestroyedRecords();

    static std::unordered_map<Engine::ObjectId, std::unique_ptr<PoolTemplate>> s_poolByTemplate;
    static std::unordered_map<Engine::ObjectId, InstanceRecord> s_poolByInstance;
    static std::size_t s_sweepAt;
    static const bool s_resetRegistered;
};

} // namespace VxFramework
