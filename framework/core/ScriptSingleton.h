#pragma once
// One registered instance per type T. Instance only finds (never creates); SafeInstance creates an
// object "[Singleton] <ShortName>" when none is found. The first instance whose OnCreated runs
// registers; a later one destroys its own object at the frame's end (its subclass work after the
// base call still runs). The destroyed mark (set when the registered instance is destroyed) makes
// Instance give none until a new instance registers; from the first OnAppQuit both give none for
// good. Singletons run their callbacks before ordinary scripts (execution order -50).
#include <mutex>

#include "engine/core/Handle.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/World.h"
#include "framework/core/ScriptBase.h"

namespace VxFramework {

template <class T>
class ScriptSingleton : public ScriptBase {
public:
    // The registered instance, or the first active T in the loaded scenes; none while quitting or
    // while the destroyed mark is set.
    static T* Instance() {
        Statics& s = GetStatics();
        if (s.ApplicationIsQuitting || s.IsDestroyed) {
            return nullptr;
        }
        if (T* instance = s.Instance.Get()) {
            return instance;
        }
        std::lock_guard lock(s.Lock);
        if (!s.Instance) {
            Engine::World* world = Engine::World::CurrentOrNull();
            s.Instance = world != nullptr ? world->FindFirstObjectByType<T>() : nullptr;
        }
        return s.Instance.Get();
    }

    // Finds or creates the instance; none while quitting.
    static T* SafeInstance() {
        Statics& s = GetStatics();
        if (s.ApplicationIsQuitting) {
            return nullptr;
        }
        if (Instance() == nullptr) {
            CreateInstance();
        }
        return s.Instance.Get();
    }

    static bool HasInstance() {
        Statics& s = GetStatics();
        return s.Instance.IsAlive() && !s.IsDestroyed;
    }

    static bool IsDestroyed() { return GetStatics().IsDestroyed; }

    // Destroys the registered instance's object at the frame's end.
    static void DestroyInstance() {
        Statics& s = GetStatics();
        if (T* instance = s.Instance.Get(); instance != nullptr && !s.IsDestroyed) {
            instance->GetWorld().Destroy(instance->SceneObjectCached());
            s.Instance = nullptr;
            s.IsDestroyed = true;
        }
    }

    int ExecutionOrder() const override { return -50; }

protected:
    // True keeps the registered instance's object across scene switches.
    virtual bool PersistAcrossScenes() const = 0;

    void OnCreated() override {
        ScriptBase::OnCreated();
        Statics& s = GetStatics();
        T* self = static_cast<T*>(this);
        if (!s.Instance) {
            s.IsDestroyed = false;
            s.Instance = self;
            if (PersistAcrossScenes()) {
                GetWorld().MarkPersistent(SceneObjectCached());
            }
            OnSingletonCreated();
        } else if (s.Instance.Get() != self) {
            GetWorld().Destroy(SceneObjectCached());
        } else if (PersistAcrossScenes()) {
            // Registered by a lookup before this callback ran: it must still survive scene switches.
            GetWorld().MarkPersistent(SceneObjectCached());
        }
    }

    virtual void OnSingletonCreated() {}

    void OnDestroyed() override {
        ScriptBase::OnDestroyed();
        Statics& s = GetStatics();
        if (s.Instance.GetId() == GetId()) {
            s.Instance = nullptr;
            s.IsDestroyed = true;
            OnSingletonDestroyed();
        }
    }

    virtual void OnSingletonDestroyed() {}

    void OnAppQuit() override {
        ScriptBase::OnAppQuit();
        Statics& s = GetStatics();
        s.ApplicationIsQuitting = true;
        if (s.Instance.GetId() == GetId()) {
            s.Instance = nullptr;
            s.IsDestroyed = true;
        }
    }

private:
    struct Statics {
        std::recursive_mutex Lock;
        Engine::Handle<T> Instance;
        bool ApplicationIsQuitting = false;
        bool IsDestroyed = false;
    };

    static Statics& GetStatics() {
        static Statics s_statics;
        static const bool s_resetRegistered = [] {
            Engine::ProcessStatics::AddReset([] {
                Statics& s = GetStatics();
                s.Instance = nullptr;
                s.ApplicationIsQuitting = false;
                s.IsDestroyed = false;
            });
            return true;
        }();
        (void)s_resetRegistered;
        return s_statics;
    }

    static T* CreateInstance() {
        Statics& s = GetStatics();
        if (HasInstance()) {
            return s.Instance.Get();
        }
        std::lock_guard lock(s.Lock);
        if (!s.Instance && !s.ApplicationIsQuitting) {
            Engine::SceneObject& object =
                Engine::World::Current().CreateObject("[Singleton] " + T::StaticType().ShortName);
            T& instance = object.template AddComponent<T>();
            s.Instance = &instance;
            s.IsDestroyed = false;
        }
        return s.Instance.Get();
    }
};

} // namespace VxFramework
