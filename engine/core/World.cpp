/*
 * Runs the single live world: it owns the objects and scenes, orders their callbacks and advances
 * time. Creating an object registers its components; activation then calls OnCreated and
 * OnActivate and queues OnBegin, which Step flushes at three points of a frame. Destruction has
 * two stages: callbacks run and flags are set first, and memory is released later by
 * FreeDestroyed, so raw pointers in the working lists stay valid in between. Scene switches
 * requested through LoadScene or LoadSceneAsync wait for the start of a Step. Exceptions from
 * callbacks and hooks are logged and do not stop the frame.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/ProcessStatics.h"
#include "engine/log/Log.h"
#include "engine/threading/MainThreadQueue.h"

namespace Engine {
namespace {

// Set by the constructor and cleared at the end of the destructor, which keeps worlds to one at a
// time.
World* s_current = nullptr;

// Builds the log context of a failed callback, for example "Game.Door.OnFrame on 'Gate'" for a
// component of type Game.Door on an object named Gate.
std::string Describe(const Component& component, const char* callback) {
    std::string text = component.GetType().FullName;
    text += '.';
    text += callback;
    text += " on '";
    text += component.GetSceneObject().GetName();
    text += '\'';
    return text;
}

// The counterpart of World::Invoke for calls that belong to no component, such as hooks and
// events. A throwing call is logged and the caller carries on with its next step.
template <class F>
void Guarded(const char* context, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, context);
    } catch (...) {
        Log::UnknownException(context);
    }
}

} // namespace

// Describe runs only in the catch branches, so a callback that succeeds costs no string building.
// Callers set their state flags before calling this, so a callback that throws still counts as
// delivered and is not repeated.
template <class F>
void World::Invoke(Component& component, const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, Describe(component, callback));
    } catch (...) {
        Log::UnknownException(Describe(component, callback));
    }
}

World::World(WorldSettings settings)
    : _settings(settings), _mainThreadQueue(std::make_shared<MainThreadQueue>()) {
    // Throws before s_current is touched. The destructor does not run for a failed constructor, so
    // the world already running stays current.
    if (s_current != nullptr) {
        throw std::logic_error("a world is already running");
    }
    s_current = this;
    _time.FixedDeltaTime = settings.FixedDeltaTime;
    Application::ResetLifecycle();
    ProcessStatics::ResetAll();
    // Created first and not erased by scene switches, so it stays at the front of _scenes and its
    // objects come first in searches. The build index -1 marks a scene that is not from the build
    // list.
    _persistentScene = &NewScene("DontDestroyOnLoad", -1);
    _activeScene = &NewScene("Untitled", -1);
}

World::~World() {
    for (auto& scene : _scenes) {
        // Iterates a copy because DestroyObjectNow removes each root from scene->_roots. Roots go
        // in reverse order, the last one first.
        const std::vector<SceneObject*> roots = scene->_roots;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
            DestroyObjectNow(**it);
        }
    }
    // Callbacks run by the loop above may have queued further destruction, which has to be drained
    // before memory is released. s_current is cleared last, so these callbacks can still reach
    // Current().
    ProcessDestroyQueue();
    FreeDestroyed();
    _objects.clear();
    s_current = nullptr;
}

World& World::Current() {
    if (s_current == nullptr) {
        throw std::logic_error("no world is running");
    }
    return *s_current;
}

World* World::CurrentOrNull() {
    return s_current;
}

// --- Objects ----------------------------------------------------------------------------------------

SceneObject& World::CreateObject(std::string_view name, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(*this));
    SceneObject& object = *owned;
    object.SetName(name);
    auto transform = std::make_unique<Transform>();
    transform->_sceneObject = &object;
    // ActivateComponent skips transforms, so OnCreated does not run for them. The flag is set by
    // hand, which also lets the transform pass the _created test in RaisePause, RaiseFocus and
    // Quit.
    transform->_created = true;
    object._transform = transform.get();
    RegisterComponent(*transform);
    // The transform goes in before anything else, which makes it the first component. From here
    // the object owns it, and object._transform is a plain pointer into that ownership.
    object._components.push_back(std::move(transform));
    _objects.emplace(object.GetId(), std::move(owned));
    if (parent != nullptr) {
        object._transform->_parent = parent;
        parent->_children.push_back(object._transform);
        // A new object takes over its parent's active state, while a new root starts active. No
        // activation callbacks run here, since the transform is the only component so far.
        object._activeInHierarchy = parent->GetSceneObject().IsActiveInHierarchy();
    } else {
        AddRoot(object, *_activeScene);
        object._activeInHierarchy = true;
    }
    return object;
}

// Builds a hierarchy with activation callbacks held back until it is complete, so OnCreated and
// OnActivate can rely on siblings and children being there.
SceneObject& World::CreateBatch(const std::function<SceneObject&(World&)>& build) {
    ++_batchDepth;
    SceneObject* root = nullptr;
    try {
        root = &build(*this);
    } catch (...) {
        // The depth must drop on failure too. If it stayed above zero, OnActiveInHierarchyChanged
        // would go on withholding callbacks for the rest of the run.
        --_batchDepth;
        throw;
    }
    --_batchDepth;
    if (_batchDepth > 0) {
        // The outermost batch (or scene switch) runs the callbacks, also for roots built elsewhere.
        _nestedBatchRoots.push_back(root);
    } else {
        RunCreationBatch(*root);
    }
    return *root;
}

// Gives the component its registration number, which later breaks ties in FlushBegin, and files it
// in the lists sorted by execution order.
void World::RegisterComponent(Component& component) {
    component._sequence = _nextSequence++;
    const int order = component.ExecutionOrder();
    auto insertSorted = [order](std::vector<Component*>& list, Component* c) {
        // upper_bound places a component after those of equal order, so ties keep registration
        // order. With orders 0, 0, 5 in the list, a new 0 goes to index 2.
        auto it = std::upper_bound(list.begin(), list.end(), order, [](int value, const Component* other) {
            return value < other->ExecutionOrder();
        });
        list.insert(it, c);
    };
    insertSorted(_components, &component);
    if (component.FrameCallbacks() != Component::NoFrameCallbacks) {
        // Inserting during a receiver pass could shift the running component one index further,
        // and the loop would call it a second time. RunReceivers merges the waiting ones after the
        // pass.
        if (_inReceivers) {
            _pendingReceivers.push_back(&component);
        } else {
            insertSorted(_frameReceivers, &component);
        }
    }
}

void World::ActivateComponents(std::vector<Component*>& components) {
    const auto byOrder = [](const Component* a, const Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    };
    // Usually already in order (one execution order): skip the sort and its temporary buffer.
    if (!std::is_sorted(components.begin(), components.end(), byOrder)) {
        // The sort must be stable: components of equal order keep the sequence the caller
        // collected, parents before children.
        std::stable_sort(components.begin(), components.end(), byOrder);
    }
    for (Component* component : components) {
        ActivateComponent(*component);
    }
}

// Brings one component as far as its state allows. OnCreated needs only an active object, so it
// also runs for a disabled component; OnActivate needs the component enabled as well. Calling this
// again for an active component does nothing.
void World::ActivateComponent(Component& component) {
    SceneObject& object = *component._sceneObject;
    if (component._destroyed || !object._activeInHierarchy || &component == object._transform) {
        return;
    }
    if (!component._created) {
        component._created = true;
        Invoke(component, "OnCreated", [&] { component.OnCreated(); });
    }
    // OnCreated may have destroyed, disabled or already activated the component, or switched its
    // object off, so the conditions are read again.
    if (component._destroyed || !object._activeInHierarchy || !component._enabled || component._activated) {
        return;
    }
    // Set before the callback, so activation code that leads back here for the same component
    // returns early instead of repeating OnActivate.
    component._activated = true;
    // OnBegin runs once in a component's life, and _beginQueued keeps it from being queued twice
    // when it is toggled off and on before the next flush.
    if (!component._begun && !component._beginQueued) {
        component._beginQueued = true;
        _beginQueue.push_back(&component);
    }
    Invoke(component, "OnActivate", [&] { component.OnActivate(); });
}

void World::DeactivateComponent(Component& component) {
    // Pairs each OnDeactivate with an earlier OnActivate. The flag drops before the callback, so a
    // nested call does nothing.
    if (!component._activated) {
        return;
    }
    component._activated = false;
    Invoke(component, "OnDeactivate", [&] { component.OnDeactivate(); });
}

// Updates the active flags of a subtree and only collects the affected components. No callback
// runs during the walk, so the hierarchy cannot change under the recursion.
void World::RefreshActiveInHierarchy(SceneObject& object, bool parentActive,
                                     std::vector<Component*>& activated,
                                     std::vector<Component*>& deactivated) {
    if (object._destroyed) {
        return;
    }
    const bool now = parentActive && object._activeSelf;
    // Only real changes are collected. If a parent is switched on and its child has _activeSelf
    // false, the child was inactive before and stays so, and neither it nor its descendants add
    // anything.
    if (now != object._activeInHierarchy) {
        object._activeInHierarchy = now;
        auto& target = now ? activated : deactivated;
        for (const auto& component : object._components) {
            if (component.get() != object._transform) {
                target.push_back(component.get());
            }
        }
    }
    for (Transform* child : object._transform->_children) {
        RefreshActiveInHierarchy(child->GetSceneObject(), now, activated, deactivated);
    }
}

void World::OnActiveInHierarchyChanged(SceneObject& object) {
    const Transform* parent = object._transform->_parent;
    const bool parentActive = parent == nullptr || parent->GetSceneObject()._activeInHierarchy;
    // Callbacks may change activation again, so each nesting level keeps its own pair of lists;
    // the lists keep their capacity, so pooled objects toggling every frame allocate nothing.
    const std::size_t depth = _activationDepth++;
    if (_activationScratch.size() <= depth) {
        _activationScratch.resize(depth + 1);
    }
    std::vector<Component*>& activated = _activationScratch[depth].first;
    std::vector<Component*>& deactivated = _activationScratch[depth].second;
    activated.clear();
    deactivated.clear();
    RefreshActiveInHierarchy(object, parentActive, activated, deactivated);
    // Inside a batch only the flags change; RunCreationBatch reads them afterwards and activates
    // what is active by then. Outside a batch, deactivations are delivered before activations.
    if (_batchDepth == 0) {
        for (Component* component : deactivated) {
            DeactivateComponent(*component);
        }
        ActivateComponents(activated);
    }
    --_activationDepth;
}

// Lists an object before its children. Walking the result forwards visits parents first, and
// walking it backwards visits children first, which DestroyObjectNow uses for OnDestroyed.
void World::CollectPreOrder(SceneObject& object, std::vector<SceneObject*>& out) const {
    out.push_back(&object);
    for (Transform* child : object._transform->_children) {
        CollectPreOrder(child->GetSceneObject(), out);
    }
}

void World::RunCreationBatch(SceneObject& root) {
    std::vector<SceneObject*> roots{&root};
    RunCreationBatch(roots);
}

// Activates everything under the given roots as one group. Execution order counts across the whole
// group: a component of order -10 on a child is activated before one of order 0 on the root.
void World::RunCreationBatch(std::vector<SceneObject*> roots) {
    roots.insert(roots.end(), _nestedBatchRoots.begin(), _nestedBatchRoots.end());
    // Emptied before any callback runs, so a batch started by a callback does not process these
    // roots again. A nested root that also sits under another root is listed twice, but its second
    // visit finds _created and _activated set.
    _nestedBatchRoots.clear();
    std::vector<SceneObject*> objects;
    for (SceneObject* root : roots) {
        if (!root->_destroyed) {
            CollectPreOrder(*root, objects);
        }
    }
    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        // Components of inactive objects get no OnCreated yet. It follows when the object first
        // becomes active, through OnActiveInHierarchyChanged.
        if (!object->_activeInHierarchy) {
            continue;
        }
        for (const auto& component : object->_components) {
            components.push_back(component.get());
        }
    }
    ActivateComponents(components);
}

// Only queues the object. It keeps working and receiving callbacks until ProcessDestroyQueue runs
// near the end of Step; repeated requests are dropped by the flag.
void World::Destroy(SceneObject& object) {
    if (object._destroyed || object._destroyQueued) {
        return;
    }
    object._destroyQueued = true;
    _destroyObjectQueue.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component._destroyed || component._destroyQueued) {
        return;
    }
    // Hierarchy code dereferences _transform without a null test, so an object must keep its
    // transform for as long as it exists.
    if (&component == component._sceneObject->_transform) {
        Log::Error("a transform cannot be destroyed; destroy its object instead");
        return;
    }
    component._destroyQueued = true;
    _destroyComponentQueue.push_back(&component);
}

// Runs the callbacks and detaches the object at once, unlike Destroy. The memory still stays until
// FreeDestroyed, so callers further up the stack can finish with their pointers.
void World::DestroyImmediate(SceneObject& object) {
    DestroyObjectNow(object);
}

void World::DestroyImmediate(Component& component) {
    if (&component == component._sceneObject->_transform) {
        Log::Error("a transform cannot be destroyed; destroy its object instead");
        return;
    }
    DestroyComponentNow(component);
}

// Works in stages: deactivate the whole subtree from the top down, deliver OnDestroyed from the
// bottom up, unlink the top object, then hand ownership to _freeObjects. An OnDeactivate callback
// therefore sees the subtree before this call has destroyed any of it.
void World::DestroyObjectNow(SceneObject& object) {
    if (object._destroyed) {
        return;
    }
    std::vector<SceneObject*> subtree;
    CollectPreOrder(object, subtree);
    for (SceneObject* member : subtree) {
        // Indexing with a fresh size check, instead of iterators, tolerates callbacks that add
        // components to this object.
        for (std::size_t i = 0; i < member->_components.size(); ++i) {
            DeactivateComponent(*member->_components[i]);
        }
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject& member = **it;
        // A callback may already have destroyed this member through a nested call, which did all
        // the work for it.
        if (member._destroyed) {
            continue;
        }
        for (std::size_t i = member._components.size(); i-- > 0;) {
            Component& component = *member._components[i];
            if (component._destroyed) {
                continue;
            }
            // Marked before the callback, so a component that destroys itself or its object from
            // OnDestroyed is not processed twice.
            component._destroyed = true;
            // OnDestroyed is the counterpart of OnCreated: a component whose object was never
            // active is marked destroyed without a callback.
            if (component._created && &component != member._transform) {
                Invoke(component, "OnDestroyed", [&] { component.OnDestroyed(); });
            }
            ObjectRegistry::MarkDestroyed(component.GetId());
        }
        member._destroyed = true;
        member._activeInHierarchy = false;
        ObjectRegistry::MarkDestroyed(member.GetId());
    }
    // Only the top object is unlinked. Links inside the subtree stay, since its members are
    // released together.
    DetachFromHierarchy(object);
    for (SceneObject* member : subtree) {
        auto found = _objects.find(member->GetId());
        // An entry is gone if a nested destruction already moved it. Moving the pointer keeps the
        // object at the same address, which the component lists still rely on until they are
        // swept.
        if (found != _objects.end()) {
            _freeObjects.push_back(std::move(found->second));
            _objects.erase(found);
        }
    }
}

void World::DestroyComponentNow(Component& component) {
    if (component._destroyed) {
        return;
    }
    DeactivateComponent(component);
    // OnDeactivate may itself have destroyed the component, so the test is repeated.
    if (component._destroyed) {
        return;
    }
    component._destroyed = true;
    if (component._created) {
        Invoke(component, "OnDestroyed", [&] { component.OnDestroyed(); });
    }
    // The owner keeps the destroyed component in its list until FreeDestroyed, so indices used by
    // loops over that list do not shift.
    ObjectRegistry::MarkDestroyed(component.GetId());
}

void World::DetachFromHierarchy(SceneObject& object) {
    Transform& transform = *object._transform;
    if (transform._parent != nullptr) {
        auto& siblings = transform._parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &transform), siblings.end());
        transform._parent = nullptr;
    } else {
        RemoveRoot(object);
    }
}

// Repeats until both queues stay empty, because OnDeactivate and OnDestroyed can queue more. An
// object queued by another's OnDestroyed is thus destroyed in the same call, one round later.
void World::ProcessDestroyQueue() {
    while (!_destroyObjectQueue.empty() || !_destroyComponentQueue.empty()) {
        std::vector<Component*> components;
        // Swapping gives this round a private list, so new requests go to the member queue without
        // disturbing the loop.
        components.swap(_destroyComponentQueue);
        for (Component* component : components) {
            DestroyComponentNow(*component);
        }
        std::vector<SceneObject*> objects;
        objects.swap(_destroyObjectQueue);
        for (SceneObject* object : objects) {
            DestroyObjectNow(*object);
        }
    }
}

// Callers run ProcessDestroyQueue first, so the destroy queues hold no pointers to what is
// released here.
void World::FreeDestroyed() {
    auto destroyed = [](const Component* c) { return c->_destroyed; };
    // The predicate reads each component, so these lists of plain pointers must be swept before
    // the owners below release the memory.
    std::erase_if(_components, destroyed);
    std::erase_if(_frameReceivers, destroyed);
    std::erase_if(_pendingReceivers, destroyed);
    std::erase_if(_beginQueue, destroyed);
    // Components destroyed on their own: their live owners release them now.
    for (auto& [id, object] : _objects) {
        std::erase_if(object->_components, [](const std::unique_ptr<Component>& c) { return c->_destroyed; });
    }
    _freeObjects.clear();
}

// Moves a root to the persistent scene, which SwitchScene leaves alone. Called on a child Weapon
// of Player, it warns and moves Player with everything below it.
void World::MarkPersistent(SceneObject& object) {
    SceneObject* root = &object.GetTransform().GetRoot().GetSceneObject();
    if (root != &object) {
        Log::Warning("only root objects can persist across scenes; the root '" + root->GetName() +
                     "' is kept instead");
    }
    if (root->_scene == _persistentScene) {
        return;
    }
    RemoveRoot(*root);
    AddRoot(*root, *_persistentScene);
}

void World::AddRoot(SceneObject& object, Scene& scene, int index) {
    object._scene = &scene;
    // With three roots, index 1 inserts before the second, while -1 or 3 appends.
    if (index < 0 || index >= static_cast<int>(scene._roots.size())) {
        scene._roots.push_back(&object);
    } else {
        scene._roots.insert(scene._roots.begin() + index, &object);
    }
}

void World::RemoveRoot(SceneObject& object) {
    // An object without a scene is in no root list, so removing it twice does no harm.
    if (object._scene == nullptr) {
        return;
    }
    auto& roots = object._scene->_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    object._scene = nullptr;
}

bool World::VisitSubtree(SceneObject& object, bool includeInactive,
                         const std::function<bool(SceneObject&)>& visitor) const {
    if (object._destroyed || (!includeInactive && !object._activeInHierarchy)) {
        // Returning true here means go on: this subtree is skipped but its siblings are still
        // visited. Only a visitor's false ends the whole walk, passed up through each level.
        return true;
    }
    if (!visitor(object)) {
        return false;
    }
    for (Transform* child : object._transform->_children) {
        if (!VisitSubtree(child->GetSceneObject(), includeInactive, visitor)) {
            return false;
        }
    }
    return true;
}

// Walks the live root and child lists, so a visitor must not add, remove or move objects.
void World::VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visitor) const {
    for (const auto& scene : _scenes) {
        for (SceneObject* root : scene->_roots) {
            if (!VisitSubtree(*root, includeInactive, visitor)) {
                return;
            }
        }
    }
}

// Inactive objects are not found. With duplicate names the first in visiting order wins, the
// persistent scene before others and parents before children. The result is null when nothing
// matches.
SceneObject* World::FindObjectByName(std::string_view name) const {
    SceneObject* found = nullptr;
    VisitObjects(false, [&](SceneObject& object) {
        if (object.GetName() == name) {
            found = &object;
            return false;
        }
        return true;
    });
    return found;
}

// --- Scenes -----------------------------------------------------------------------------------------

Scene& World::NewScene(std::string name, int buildIndex) {
    // Each scene is allocated on its own, so references and pointers to it survive growth of
    // _scenes.
    _scenes.push_back(std::make_unique<Scene>(_nextSceneId++, std::move(name), buildIndex));
    return *_scenes.back();
}

void World::SetBuildList(std::vector<BuildEntry> entries) {
    _buildList = std::move(entries);
}

// The position in the build list is the build index. The first entry wins for a repeated name, and
// -1 means not found.
int World::FindBuildIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _buildList.size(); ++i) {
        if (_buildList[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<Scene*> World::GetLoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) {
        if (scene.get() != _persistentScene) {
            scenes.push_back(scene.get());
        }
    }
    return scenes;
}

bool World::LoadScene(std::string_view name) {
    const int index = FindBuildIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' cannot be loaded: it is not in the build list");
        return false;
    }
    return LoadScene(index);
}

bool World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " cannot be loaded: it is not in the build list");
        return false;
    }
    // Only records the request, so the calling callback finishes in the current scene. A later
    // request before the switch replaces this one.
    _pendingSceneLoad = buildIndex;
    return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    const int index = FindBuildIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' cannot be loaded: it is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " cannot be loaded: it is not in the build list");
        return nullptr;
    }
    // The operation is a frame counter advanced by TickAsyncLoads; building the scene itself
    // happens in one go when it is activated.
    auto operation = std::make_shared<AsyncOperation>(buildIndex);
    _asyncLoads.push_back(operation);
    return operation;
}

void World::SwitchScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    Scene* previous = _activeScene;
    // Taken now because the scene is erased before the change event is raised.
    const SceneHandle previousHandle = previous->GetHandle();
    previous->_unloading = true;
    const std::vector<SceneObject*> roots = previous->_roots;
    // Deactivates the whole scene before destroying any root of it, so one object's OnDeactivate
    // can still use another. DestroyObjectNow then finds these components inactive and does not
    // call OnDeactivate again.
    for (SceneObject* root : roots) {
        std::vector<SceneObject*> subtree;
        CollectPreOrder(*root, subtree);
        for (SceneObject* member : subtree) {
            for (std::size_t i = 0; i < member->_components.size(); ++i) {
                DeactivateComponent(*member->_components[i]);
            }
        }
    }
    for (SceneObject* root : roots) {
        DestroyObjectNow(*root);
    }
    // Objects created by destruction callbacks while unloading would be orphaned; tear them down too.
    while (!previous->_roots.empty()) {
        DestroyObjectNow(*previous->_roots.back());
    }

    const BuildEntry& entry = _buildList[static_cast<std::size_t>(buildIndex)];
    Scene& next = NewScene(entry.Name, buildIndex);
    // Must be set before building, because CreateObject puts new roots into the active scene. The
    // old scene is erased only afterwards, so _activeScene keeps pointing to a living scene.
    _activeScene = &next;
    std::erase_if(_scenes,
                  [previous](const std::unique_ptr<Scene>& scene) { return scene.get() == previous; });

    // Treats the build as a batch. If it throws, the error is logged and the objects made so far
    // are still activated below.
    ++_batchDepth;
    Guarded("building scene", [&] {
        if (entry.Build) {
            entry.Build(*this);
        }
    });
    --_batchDepth;
    // Passes a copy of the roots, since activation callbacks may add new ones to the scene.
    RunCreationBatch(std::vector<SceneObject*>(next._roots));
    const SceneHandle currentHandle = next.GetHandle();
    Guarded("active scene changed", [&] { EventActiveSceneChanged.Raise(previousHandle, currentHandle); });
}

void World::ProcessPendingSceneLoad() {
    if (_pendingSceneLoad >= 0) {
        const int index = _pendingSceneLoad;
        // Cleared before the switch, so a load requested by the new scene's callbacks is kept for
        // the next Step.
        _pendingSceneLoad = -1;
        SwitchScene(index);
    }
}

void World::TickAsyncLoads() {
    bool switched = false;
    // Iterates a copy because callbacks during a switch can start further loads. Those are first
    // counted in the next frame.
    for (auto& operation : std::vector<std::shared_ptr<AsyncOperation>>(_asyncLoads)) {
        if (operation->_done) {
            continue;
        }
        if (operation->_framesLoaded < _asyncLoadFrames) {
            ++operation->_framesLoaded;
            // With _asyncLoadFrames at 3, progress reads 0.3, 0.6 and 0.9 on three frames, and the
            // switch can come on the fourth.
            operation->_progress = 0.9f * static_cast<float>(operation->_framesLoaded) /
                                   static_cast<float>(std::max(1, _asyncLoadFrames));
            continue;
        }
        // An operation waits at its last progress until activation is allowed, and one switch at
        // most happens per call, so a second ready operation waits for the next frame.
        if (!operation->_allowSceneActivation || switched) {
            continue;
        }
        switched = true;
        SwitchScene(operation->_buildIndex);
        // Set after the switch: callbacks of the new scene still see the operation unfinished,
        // while EventCompleted handlers see it done.
        operation->_progress = 1.0f;
        operation->_done = true;
        Guarded("scene load completed", [&] { operation->EventCompleted.Raise(); });
    }
    std::erase_if(_asyncLoads, [](const std::shared_ptr<AsyncOperation>& op) { return op->_done; });
}

// --- Boot, frames, application ------------------------------------------------------------------------

void World::AddLoadHook(LoadHookPhase phase, std::function<void()> hook) {
    _loadHooks[static_cast<int>(phase)].push_back(std::move(hook));
}

void World::Boot(int firstScene) {
    // Roots created by these hooks land in the initial "Untitled" scene. The switch below destroys
    // them unless they are marked persistent.
    for (auto& hook : _loadHooks[static_cast<int>(LoadHookPhase::BeforeFirstScene)]) {
        Guarded("load hook", hook);
    }
    // With an empty build list the "Untitled" scene simply stays active.
    if (!_buildList.empty()) {
        SwitchScene(firstScene);
    }
    for (auto& hook : _loadHooks[static_cast<int>(LoadHookPhase::AfterFirstScene)]) {
        Guarded("load hook", hook);
    }
}

std::uint64_t World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    // One counter serves all phases, so RemovePhaseHook needs the id alone. Each hook is allocated
    // separately and keeps its address when others are added while it runs.
    const std::uint64_t id = _nextHookId++;
    _phaseHooks[static_cast<int>(phase)].push_back(
        std::make_unique<PhaseHook>(PhaseHook{id, std::move(hook)}));
    return id;
}

void World::RemovePhaseHook(std::uint64_t id) {
    for (auto& hooks : _phaseHooks) {
        for (auto& hook : hooks) {
            if (hook->Id == id) {
                // Only marked, because a hook may remove itself while running and its function
                // must not be destroyed under it. RunPhase erases it later.
                hook->Removed = true;
            }
        }
    }
}

void World::RunPhase(FramePhase phase) {
    auto& hooks = _phaseHooks[static_cast<int>(phase)];
    // Fixes the count up front, so hooks added during the phase first run the next time.
    const std::size_t count = hooks.size();
    ++_phaseDepth;
    for (std::size_t i = 0; i < count; ++i) {
        PhaseHook* hook = hooks[i].get();
        if (!hook->Removed) {
            Guarded("frame hook", hook->Hook);
        }
    }
    --_phaseDepth;
    // Erasing shifts the list, so it waits until no phase is running at any nesting level.
    if (_phaseDepth == 0) {
        std::erase_if(hooks, [](const std::unique_ptr<PhaseHook>& hook) { return hook->Removed; });
    }
}

void World::FlushBegin() {
    if (_beginQueue.empty()) {
        return;
    }
    std::vector<Component*> batch;
    // Components activated by an OnBegin in this batch go into the emptied queue and wait for the
    // next flush.
    batch.swap(_beginQueue);
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
        const int orderA = a->ExecutionOrder();
        const int orderB = b->ExecutionOrder();
        // Equal orders fall back to registration order, which can differ from the order in which
        // the components were activated.
        return orderA != orderB ? orderA < orderB : a->_sequence < b->_sequence;
    });
    for (Component* component : batch) {
        // Cleared even for a component that is skipped. One deactivated before its OnBegin can
        // then be queued again when it is next activated.
        component->_beginQueued = false;
        if (component->_destroyed || component->_begun || !component->_activated) {
            continue;
        }
        component->_begun = true;
        Invoke(*component, "OnBegin", [&] { component->OnBegin(); });
    }
}

void World::RunReceivers(unsigned mask) {
    // Receivers registered during the pass wait in _pendingReceivers, so indices stay stable and the
    // pass allocates nothing; nothing is removed before step 8.
    const bool nested = _inReceivers;
    _inReceivers = true;
    for (std::size_t i = 0; i < _frameReceivers.size(); ++i) {
        Component* component = _frameReceivers[i];
        // Checked at each component's turn, so one switched off earlier in the same pass is
        // skipped. Requiring _begun guarantees that OnBegin comes before frame callbacks.
        if (component->_destroyed || !component->_begun || !component->_activated ||
            (component->FrameCallbacks() & mask) == 0) {
            continue;
        }
        // The mask must be exactly one callback flag; a combination would match no case.
        switch (mask) {
        case Component::FrameCallback:
            Invoke(*component, "OnFrame", [&] { component->OnFrame(); });
            break;
        case Component::LateFrameCallback:
            Invoke(*component, "OnLateFrame", [&] { component->OnLateFrame(); });
            break;
        case Component::PhysicsStepCallback:
            Invoke(*component, "OnPhysicsStep", [&] { component->OnPhysicsStep(); });
            break;
        default:
            break;
        }
    }
    // Puts back the outer value, so after a nested pass the enclosing one still defers new
    // receivers and does the merge itself.
    _inReceivers = nested;
    if (!nested && !_pendingReceivers.empty()) {
        std::vector<Component*> pending;
        pending.swap(_pendingReceivers);
        for (Component* component : pending) {
            const int order = component->ExecutionOrder();
            auto it = std::upper_bound(
                _frameReceivers.begin(), _frameReceivers.end(), order,
                [](int value, const Component* other) { return value < other->ExecutionOrder(); });
            _frameReceivers.insert(it, component);
        }
    }
}

void World::RunFixedStep() {
    _time.InFixedStep = true;
    // Advanced first, so callbacks and hooks of this step read the time at its end. OnPhysicsStep
    // comes before the simulation and contact hooks, which therefore see its changes in the same
    // step.
    _time.FixedTime += _time.FixedDeltaTime;
    RunReceivers(Component::PhysicsStepCallback);
    RunPhase(FramePhase::FixedTweens);
    RunPhase(FramePhase::FixedSimulation);
    RunPhase(FramePhase::FixedContacts);
    _time.InFixedStep = false;
}

void World::Step(float unscaledDeltaTime) {
    _inFrame = true;
    // Limits the effect of a stall: with a maximum of 0.1, an input of 2.5 counts as 0.1. A
    // negative input counts as 0.
    const float unscaled = std::clamp(unscaledDeltaTime, 0.0f, _settings.MaximumDeltaTime);
    _time.UnscaledDeltaTime = unscaled;
    _time.DeltaTime = unscaled * _time.TimeScale;
    ++_time.FrameCount;
    _time.TimeSinceStart += _time.DeltaTime;
    _time.UnscaledTimeSinceStart += unscaled;

    // Scene changes come before the frame's other work, so later phases do not have the active
    // scene replaced by a LoadScene call.
    ProcessPendingSceneLoad();
    TickAsyncLoads();
    _mainThreadQueue->RunPending();
    RunPhase(FramePhase::FrontEnd);

    RunPhase(FramePhase::InputSample);

    // Gives OnBegin to components that came with a scene switch, a queued task or an early hook,
    // before the first physics step.
    FlushBegin();

    // A time scale of 0 stops fixed steps, while OnFrame and OnLateFrame keep running with a
    // DeltaTime of 0.
    if (_time.TimeScale > 0.0f && _time.FixedDeltaTime > 0.0f) {
        _fixedAccumulator += _time.DeltaTime;
        int steps = 0;
        // A small tolerance keeps 0.02 s steps from slipping a frame on float sums.
        while (_fixedAccumulator + 1e-5f >= _time.FixedDeltaTime && steps < _settings.MaxFixedStepsPerFrame) {
            // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 is carried over to
            // the next frame.
            _fixedAccumulator -= _time.FixedDeltaTime;
            ++steps;
            RunFixedStep();
        }
        if (steps == _settings.MaxFixedStepsPerFrame) {
            // Drops the backlog when the step limit is reached, so slow frames do not build up
            // ever more steps. With a limit of 5 and 0.3 accumulated, five steps of 0.02 leave
            // 0.2, which is cut to 0.02.
            _fixedAccumulator = std::min(_fixedAccumulator, _time.FixedDeltaTime);
        }
    }

    // Components activated during the fixed steps get OnBegin here and so take part in this
    // frame's OnFrame pass.
    FlushBegin();
    RunPhase(FramePhase::TaskUpdate);

    RunReceivers(Component::FrameCallback);
    RunPhase(FramePhase::FrameTweens);
    RunPhase(FramePhase::FrameNavigation);
    RunPhase(FramePhase::FrameAnimation);

    // A component activated during OnFrame gets OnBegin here. Its first frame callback is then
    // OnLateFrame in this frame, and OnFrame follows in the next.
    FlushBegin();
    RunReceivers(Component::LateFrameCallback);
    RunPhase(FramePhase::LateTweens);
    RunPhase(FramePhase::LateCamera);
    RunPhase(FramePhase::LateAudio);

    // Runs after the last callbacks of the frame, so objects passed to Destroy stay usable until
    // here. Only then may FreeDestroyed release memory.
    ProcessDestroyQueue();
    FreeDestroyed();
    _inFrame = false;
}

void World::StepFrames(int count, float unscaledDeltaTime) {
    for (int i = 0; i < count; ++i) {
        Step(unscaledDeltaTime);
    }
}

void World::RaisePause(bool paused) {
    Guarded("application pause", [&] { EventApplicationPause.Raise(paused); });
    // Iterates a copy because callbacks may register components; those miss this notice. Inactive
    // and disabled components are told too, provided they were created and not yet destroyed.
    const std::vector<Component*> components = _components;
    for (Component* component : components) {
        if (component->_created && !component->_destroyed) {
            Invoke(*component, "OnAppPause", [&] { component->OnAppPause(paused); });
        }
    }
}

void World::RaiseFocus(bool focused) {
    const std::vector<Component*> components = _components;
    for (Component* component : components) {
        if (component->_created && !component->_destroyed) {
            Invoke(*component, "OnAppFocus", [&] { component->OnAppFocus(focused); });
        }
    }
}

void World::Quit() {
    if (_quitDone) {
        return;
    }
    // Set first, so a Quit called from one of the callbacks below returns at once.
    _quitDone = true;
    Application::SetQuitting(true);
    const std::vector<Component*> components = _components;
    // OnAppQuit reaches the components before the teardown below starts, so handlers can still use
    // other objects.
    for (Component* component : components) {
        if (component->_created && !component->_destroyed) {
            Invoke(*component, "OnAppQuit", [&] { component->OnAppQuit(); });
        }
    }
    for (auto& scene : _scenes) {
        // Looping until the list is empty also catches roots created by destruction callbacks. The
        // persistent scene is emptied as well, and the scenes themselves stay until the world is
        // destroyed.
        while (!scene->_roots.empty()) {
            DestroyObjectNow(*scene->_roots.back());
        }
    }
    ProcessDestroyQueue();
    FreeDestroyed();
}

} // namespace Engine
