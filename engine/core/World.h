#pragma once
// The running game: every scene object, the loaded scenes, time, and the frame schedule. One world is
// current at a time (World::Current); tests make a fresh one per case.
//
// One frame (Step), in this order:
//  1. Pending scene switch; work posted to the main thread; FrontEnd hooks (focus, pause, pointers).
//  2. InputSample hooks.
//  3. Begin flush.
//  4. Zero or more fixed steps of FixedDeltaTime from scaled time (none while the time scale is 0, at
//     most MaxFixedStepsPerFrame): components' OnPhysicsStep, then FixedTweens, FixedSimulation and
//     FixedContacts hooks.
//  5. Begin flush; TaskUpdate hooks (continuations of waits).
//  6. Components' OnFrame (the hub relays EventFrame from there); FrameTweens, FrameNavigation and
//     FrameAnimation hooks.
//  7. Begin flush; components' OnLateFrame; LateTweens, LateCamera (cameras see the frame's final
//     placements) and LateAudio (the listener sees the final camera) hooks.
//  8. Deferred destruction (deactivation, then destruction callbacks), then the memory of every
//     object destroyed this frame is freed.
// A begin flush calls OnBegin, in execution order then creation order, for the components queued
// before the flush started; those queued during it begin at the next flush.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/time/Time.h"

namespace Engine {

class AsyncOperation;
class MainThreadQueue;

enum class FramePhase {
    FrontEnd,
    InputSample,
    FixedTweens,
    FixedSimulation,
    FixedContacts,
    TaskUpdate,
    FrameTweens,
    FrameNavigation,
    FrameAnimation,
    LateTweens,
    LateCamera,
    LateAudio,
    Count
};

enum class LoadHookPhase { BeforeFirstScene, AfterFirstScene };

struct WorldSettings {
    float FixedDeltaTime = 0.02f;
    // A frame longer than this is clamped (a stalled window must not run a burst of fixed steps).
    float MaximumDeltaTime = 1.0f / 3.0f;
    int MaxFixedStepsPerFrame = 16;
};

class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; throws when none exists.
    static World& Current();
    static World* CurrentOrNull();

    // --- Objects -------------------------------------------------------------------------------
    // A new active object at the root of the active scene, or under the parent (keeping local values).
    SceneObject& CreateObject(std::string_view name = "SceneObject", Transform* parent = nullptr);
    // Builds a hierarchy without callbacks, then runs the creation batch for it: use when several
    // objects and components must all exist before any OnCreated.
    SceneObject& CreateBatch(const std::function<SceneObject&(World&)>& build);
    // Destroys at step 8 of this frame (or of the next one when called outside a frame).
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Runs the destruction callbacks now; memory is still freed at step 8.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);
    // The object (a root) survives scene switches from now on.
    void MarkPersistent(SceneObject& object);

    // First object holding a T (class, subclass or interface), in scene order then pre-order.
    template <class T>
    T* FindFirstObjectByType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitObjects(includeInactive, [&](SceneObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsByType(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitObjects(includeInactive, [&](SceneObject& object) {
            for (T* match : object.GetComponents<T>()) {
                result.push_back(match);
            }
            return true;
        });
        return result;
    }
    // The first active root-or-descendant named so.
    SceneObject* FindObjectByName(std::string_view name) const;

    // --- Scenes --------------------------------------------------------------------------------
    using SceneBuilder = std::function<void(World&)>;
    struct BuildEntry {
        std::string Name;
        SceneBuilder Build;
    };
    // The build list; indices are positions in it.
    void SetBuildList(std::vector<BuildEntry> entries);
    const std::vector<BuildEntry>& GetBuildList() const { return _buildList; }
    int FindBuildIndex(std::string_view name) const;

    Scene& GetActiveScene() const { return *_activeScene; }
    // Holds the objects marked persistent.
    Scene& GetPersistentScene() const { return *_persistentScene; }
    std::vector<Scene*> GetLoadedScenes() const;
    // Switches at step 1 of the next frame; false (logged) for an unknown name or index.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    // Loads over some frames; the switch waits while AllowSceneActivation is false. Null (logged)
    // for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Switches now (used by the boot and by tests): the contract's scene-switch sequence.
    void SwitchScene(int buildIndex);
    // Frames an asynchronous scene load takes before it is ready to switch.
    void SetAsyncLoadFrames(int frames) { _asyncLoadFrames = frames; }
    // Raised after a switch with (previous, current).
    Event<SceneHandle, SceneHandle> EventActiveSceneChanged;

    // --- Boot, frames, application -------------------------------------------------------------
    // Hooks run once per process phase, in registration order (documented as not to be relied on).
    void AddLoadHook(LoadHookPhase phase, std::function<void()> hook);
    // Runs the before hooks, loads the build list's scene at firstScene (index 0 by default; nothing
    // when the list is empty), runs the after hooks.
    void Boot(int firstScene = 0);

    std::uint64_t AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(std::uint64_t id);

    // Advances one frame by the given unscaled seconds.
    void Step(float unscaledDeltaTime);
    // Runs frames of the given delta.
    void StepFrames(int count, float unscaledDeltaTime = 1.0f / 60.0f);
    bool IsInFrame() const { return _inFrame; }

    // Application notifications, normally raised by the front end (or a test). Engine services hear
    // the pause through EventApplicationPause, raised before the components' callbacks.
    void RaisePause(bool paused);
    Event<bool> EventApplicationPause;
    void RaiseFocus(bool focused);
    // The quit sequence: every live component's OnAppQuit in execution order, then teardown of every
    // object. The world is empty afterwards.
    void Quit();

    TimeState& GetTime() { return _time; }
    const TimeState& GetTime() const { return _time; }
    MainThreadQueue& GetMainThreadQueue() { return *_mainThreadQueue; }
    // The queue for a worker that may outlive the world: lock it to post; it expires with the world.
    std::weak_ptr<MainThreadQueue> GetMainThreadQueueWeak() { return _mainThreadQueue; }

    // Components in execution order (for inspection, dumps and tests).
    std::size_t ComponentCount() const { return _components.size(); }

private:
    friend class SceneObject;
    friend class Transform;
    friend class Component;
    friend class AsyncOperation;

    void VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visitor) const;
    bool VisitSubtree(SceneObject& object, bool includeInactive,
                      const std::function<bool(SceneObject&)>& visitor) const;

    // Lifecycle internals.
    void RegisterComponent(Component& component);
    void OnActiveInHierarchyChanged(SceneObject& object);
    void ActivateComponents(std::vector<Component*>& components);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void RefreshActiveInHierarchy(SceneObject& object, bool parentActive, std::vector<Component*>& activated,
                                  std::vector<Component*>& deactivated);
    void RunCreationBatch(SceneObject& root);
    // Creation callbacks for the roots and for every root of a nested batch built meanwhile; each
    // component runs them once, whichever list reaches it.
    void RunCreationBatch(std::vector<SceneObject*> roots);
    void FlushBegin();
    void RunFixedStep();
    void RunReceivers(unsigned mask);
    void RunPhase(FramePhase phase);
    void ProcessDestroyQueue();
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void CollectPreOrder(SceneObject& object, std::vector<SceneObject*>& out) const;
    void FreeDestroyed();
    void DetachFromHierarchy(SceneObject& object);
    void AddRoot(SceneObject& object, Scene& scene, int index = -1);
    void RemoveRoot(SceneObject& object);
    Scene& NewScene(std::string name, int buildIndex);
    void ProcessPendingSceneLoad();
    void TickAsyncLoads();
    template <class F>
    void Invoke(Component& component, const char* callback, F&& call);

    WorldSettings _settings;
    TimeState _time;
    std::shared_ptr<MainThreadQueue> _mainThreadQueue;

    std::unordered_map<ObjectId, std::unique_ptr<SceneObject>> _objects;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _persistentScene = nullptr;
    std::uint32_t _nextSceneId = 1;
    std::vector<BuildEntry> _buildList;
    int _pendingSceneLoad = -1;
    std::vector<std::shared_ptr<AsyncOperation>> _asyncLoads;
    int _asyncLoadFrames = 2;

    std::vector<Component*> _components;     // every registered component, by (order, sequence)
    std::vector<Component*> _frameReceivers; // those with engine frame callbacks, same order
    std::vector<Component*> _pendingReceivers;
    std::vector<Component*> _beginQueue;
    std::vector<SceneObject*> _destroyObjectQueue;
    std::vector<Component*> _destroyComponentQueue;
    std::vector<std::unique_ptr<SceneObject>> _freeObjects;
    std::vector<std::unique_ptr<Component>> _freeComponents;
    std::uint64_t _nextSequence = 1;
    int _batchDepth = 0;
    // Per nesting level of activation changes: (activated, deactivated). A deque keeps references
    // to outer levels valid while inner levels are added.
    std::deque<std::pair<std::vector<Component*>, std::vector<Component*>>> _activationScratch;
    std::size_t _activationDepth = 0;
    std::vector<SceneObject*> _nestedBatchRoots;

    // Boxed, so a hook that adds or removes hooks while it runs never moves or frees itself.
    struct PhaseHook {
        std::uint64_t Id;
        std::function<void()> Hook;
        bool Removed = false;
    };
    std::vector<std::unique_ptr<PhaseHook>> _phaseHooks[static_cast<int>(FramePhase::Count)];
    int _phaseDepth = 0;
    std::uint64_t _nextHookId = 1;
    std::vector<std::function<void()>> _loadHooks[2];

    float _fixedAccumulator = 0.0f;
    bool _inFrame = false;
    bool _inReceivers = false;
    bool _quitDone = false;
};

} // namespace Engine
