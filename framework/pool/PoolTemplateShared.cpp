/*
 * Routes takes and give-backs through two static maps: template id to pool, and instance id to the
 * pool it came from. Get finds or makes the pool, takes until a live instance comes out, records
 * it and calls its receivers. Release follows the record back to the pool, parks the instance,
 * calls the receivers and drops the record. Prewarm works on the pool directly and leaves no
 * records.
 */
#include "framework/pool/PoolTemplateShared.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/ProcessStatics.h"
#include "engine/core/Transform.h"
#include "framework/pool/PoolCallbackHelper.h"

namespace VxFramework {

namespace {

constexpr std::size_t s_firstSweepAt = 64;

} // namespace

std::unordered_map<Engine::ObjectId, std::unique_ptr<PoolTemplate>> PoolTemplateShared::s_poolByTemplate;
std::unordered_map<Engine::ObjectId, PoolTemplateShared::InstanceRecord> PoolTemplateShared::s_poolByInstance;
std::size_t PoolTemplateShared::s_sweepAt = s_firstSweepAt;
// A new world starts as a fresh process would.
const bool PoolTemplateShared::s_resetRegistered = [] {
    Engine::ProcessStatics::AddReset([] { Init(); });
    return true;
}();

void PoolTemplateShared::CheckTemplate(const PoolTemplateSource& templateSource) {
    if (templateSource.IsNull()) {
        throw std::invalid_argument("template is null");
    }
}

Engine::SceneObject& PoolTemplateShared::Get(PoolTemplateSource templateSource) {
    CheckTemplate(templateSource);
    PoolTemplate& pool = GetOrCreatePool(templateSource);
    Engine::Handle<Engine::SceneObject> taken = pool.Get();
    // Each dead handle taken leaves the stack one shorter, and an empty stack yields a new copy,
    // so the loop ends. With two dead handles above a live one, the third take is returned.
    while (!taken.IsAlive()) {
        taken = pool.Get();
    }
    Engine::SceneObject& instance = *taken;
    // Recorded before the callbacks, so Release already knows the instance while they run.
    Record(instance, pool);
    PoolCallbackHelper::InvokeOnGet(instance);
    return instance;
}

Engine::SceneObject& PoolTemplateShared::Get(PoolTemplateSource templateSource, Engine::Transform* parent) {
    Engine::SceneObject& instance = Get(templateSource);
    instance.GetTransform().SetParent(parent, true);
    return instance;
}

Engine::SceneObject& PoolTemplateShared::Get(PoolTemplateSource templateSource, const glm::vec3& position,
                                             const glm::quat& rotation, Engine::Transform* parent) {
    Engine::SceneObject& instance = Get(templateSource);
    Engine::Transform& transform = instance.GetTransform();
    // The parent goes first: the position and rotation set after it are world values, so they hold
    // whatever the parent's own placement is.
    transform.SetParent(parent, true);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    return instance;
}

void PoolTemplateShared::Record(Engine::SceneObject& instance, PoolTemplate& pool) {
    if (s_poolByInstance.size() >= s_sweepAt) {
        SweepDestroyedRecords();
    }
    // emplace never overwrites, so an id already present keeps its record and the call throws.
    if (!s_poolByInstance.emplace(instance.GetId(), InstanceRecord{&pool, false}).second) {
        throw std::logic_error("PoolTemplateShared: duplicate key: the instance '" + instance.GetName() +
                               "' is recorded as taken already");
    }
}

void PoolTemplateShared::SweepDestroyedRecords() {
    std::erase_if(s_poolByInstance,
                  [](const auto& entry) { return !Engine::ObjectRegistry::IsAlive(entry.first); });
    // Doubling spreads the cost of a sweep over many takes: 100 surviving records put the next
    // sweep at 200, while 20 would give 40 and are raised to the minimum of 64.
    s_sweepAt = std::max(s_firstSweepAt, 2 * s_poolByInstance.size());
}

void PoolTemplateShared::Release(Engine::SceneObject* instance) {
    if (instance == nullptr || !instance->IsAlive()) {
        throw std::invalid_argument("instance is null");
    }
    const Engine::ObjectId id = instance->GetId();
    const auto found = s_poolByInstance.find(id);
    if (found == s_poolByInstance.end() || found->second.Releasing) {
        return;
    }
    // Set before parking, because deactivation can run code that calls Release again for the same
    // instance; that call then returns at the check above.
    found->second.Releasing = true;
    // Fetched before any callback runs: a take made inside one may rehash the map and invalidate
    // found, but the pool itself does not move.
    PoolTemplate& pool = *found->second.Pool;
    // Whatever a deactivation or receiver callback throws, the record goes, so the parked instance
    // is never handed out while still recorded.
    struct RemoveRecord {
        Engine::ObjectId Id;
        ~RemoveRecord() {
            // Looked up again by id for the same reason. The flag check leaves alone a record that
            // was made anew in the meantime.
            const auto record = s_poolByInstance.find(Id);
            if (record != s_poolByInstance.end() && record->second.Releasing) {
                s_poolByInstance.erase(record);
            }
        }
    } removeRecord{id};
    pool.Release(instance);
    PoolCallbackHelper::InvokeOnRelease(*instance);
}

void PoolTemplateShared::Prewarm(PoolTemplateSource templateSource, int count) {
    CheckTemplate(templateSource);
    PoolTemplate& pool = GetOrCreatePool(templateSource);
    // Must come before the cast below, which would turn -1 into a huge size.
    if (count < 0) {
        throw std::invalid_argument("count is negative");
    }
    std::vector<Engine::Handle<Engine::SceneObject>> taken;
    taken.reserve(static_cast<std::size_t>(count));
    // All are taken before any is given back; taking and returning one at a time would pass the
    // same instance round. With one live instance parked and a count of 3, this takes it, makes
    // two copies and parks three.
    for (int i = 0; i < count; ++i) {
        taken.push_back(pool.Get());
    }
    for (Engine::Handle<Engine::SceneObject>& instance : taken) {
        pool.Release(std::move(instance));
    }
}

void PoolTemplateShared::ClearPool(PoolTemplateSource templateSource) {
    PoolTemplate* pool = GetPool(templateSource);
    if (pool == nullptr) {
        throw std::logic_error("PoolTemplateShared::ClearPool: the template has no pool");
    }
    pool->Clear();
}

PoolTemplate* PoolTemplateShared::GetPool(PoolTemplateSource templateSource) {
    CheckTemplate(templateSource);
    const auto found = s_poolByTemplate.find(templateSource.GetId());
    return found != s_poolByTemplate.end() ? found->second.get() : nullptr;
}

PoolTemplate& PoolTemplateShared::GetOrCreatePool(PoolTemplateSource templateSource) {
    CheckTemplate(templateSource);
    // The lookup makes an empty slot for a new id, and only an empty slot is filled, so later
    // calls return the same pool.
    std::unique_ptr<PoolTemplate>& pool = s_poolByTemplate[templateSource.GetId()];
    if (!pool) {
        pool = std::make_unique<PoolTemplate>(templateSource);
    }
    return *pool;
}

void PoolTemplateShared::Init() {
    // Records point at pools owned by the first map, so the two are emptied together and no record
    // outlives its pool.
    s_poolByTemplate.clear();
    s_poolByInstance.clear();
    s_sweepAt = s_firstSweepAt;
}

} // namespace VxFramework
