/*
 * Fits the engine's generic pool to copies of one template by giving it four callbacks; the
 * class's own methods only forward to that pool. Entries are handles, not pointers, so the
 * callbacks can tell when an instance was destroyed while parked or taken.
 */
#include "framework/pool/PoolTemplate.h"

namespace VxFramework {

namespace {

using Pool = Engine::ObjectPool<Engine::Handle<Engine::SceneObject>>;

Pool::Settings MakeSettings(const PoolTemplateSource& source) {
    Pool::Settings settings;
    // The source is captured by value because the pool makes copies long after the constructor's
    // parameter is gone.
    settings.Create = [source] { return Engine::Handle<Engine::SceneObject>(source.Instantiate()); };
    settings.OnGet = [](Engine::Handle<Engine::SceneObject>& instance) {
        if (Engine::SceneObject* object = instance.Get()) {
            object->SetActive(true);
        }
    };
    settings.OnRelease = [](Engine::Handle<Engine::SceneObject>& instance) {
        if (Engine::SceneObject* object = instance.Get()) {
            object->SetActive(false);
        }
    };
    settings.OnDestroy = [](Engine::Handle<Engine::SceneObject>&) {};
    // A double give-back is not caught at this level; PoolTemplateShared ignores it by its
    // records.
    settings.CollectionCheck = false;
    settings.DefaultCapacity = PoolTemplate::s_defaultCapacity;
    settings.MaximumSize = PoolTemplate::s_maximumSize;
    return settings;
}

} // namespace

PoolTemplate::PoolTemplate(PoolTemplateSource source) : _pool(MakeSettings(source)) {}

Engine::Handle<Engine::SceneObject> PoolTemplate::Get() {
    return _pool.Get();
}

void PoolTemplate::Release(Engine::Handle<Engine::SceneObject> instance) {
    _pool.Release(std::move(instance));
}

void PoolTemplate::Clear() {
    _pool.Clear();
}

} // namespace VxFramework
