#pragma once
// A pool of instances of one template, over the engine's generic pool: parked instances on a stack,
// inactive while parked, active while taken. Settings: create = a copy of the template (a new root
// of the active scene at the template's stored placement); on-get = activate the instance if it
// still exists; on-release = deactivate it if it still exists; on-destroy = nothing; no collection
// check; default capacity 10; at most 10000 parked (a returned instance beyond them is forgotten,
// inactive and still in its scene). Parked instances that died with their scene or parent stay on
// the stack until taken; PoolTemplateShared skips them.
#include <cstddef>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/pool/ObjectPool.h"
#include "framework/pool/PoolTemplateSource.h"

namespace VxFramework {

class PoolTemplate {
public:
    static constexpr std::size_t s_defaultCapacity = 10;
    static constexpr std::size_t s_maximumSize = 10000;

    explicit PoolTemplate(PoolTemplateSource source);
    PoolTemplate(const PoolTemplate&) = delete;
    PoolTemplate& operator=(const PoolTemplate&) = delete;

    // Pops the most recently parked instance (dead ones included) or makes a copy, then activates it
    // if it still exists.
    Engine::Handle<Engine::SceneObject> Get();
    // Deactivates the instance if it still exists, then parks it below the maximum (else forgets it).
    // It is not re-parented.
    void Release(Engine::Handle<Engine::SceneObject> instance);
    // Forgets every parked instance (they stay in their scene, inactive, not destroyed).
    void Clear();

    // Parked instances (dead ones included until taken).
    std::size_t CountInactive() const { return _pool.CountInactive(); }
    // Copies the pool has made.
    std::size_t CountAll() const { return _pool.CountAll(); }

private:
    Engine::ObjectPool<Engine::Handle<Engine::SceneObject>> _pool;
};

} // namespace VxFramework
