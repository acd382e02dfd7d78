/*
 * Keeps a world's virtual cameras, brains and running impulses, and updates them together in the
 * LateCamera phase. Cameras and brains register through handles, which are resolved at each use
 * and skipped when they give null. An update picks the best camera, makes it live in each brain,
 * updates the virtual cameras, and finally lets the brains write their output; each step reads
 * what the one before it left.
 */
#include "engine/camera_rig/CameraRig.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/camera_rig/CameraBrain.h"
#include "engine/camera_rig/ImpulseListener.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"

namespace Engine {
namespace {

// Compares ids, so adding an item a second time leaves the list as it is.
template <class T>
void AddOnce(std::vector<Handle<T>>& list, T& item) {
    const ObjectId id = item.GetId();
    if (std::none_of(list.begin(), list.end(), [id](const Handle<T>& h) { return h.GetId() == id; })) {
        list.emplace_back(item);
    }
}

// Matching by id needs no handle to be resolved; an item not in the list is ignored.
template <class T>
void RemoveId(std::vector<Handle<T>>& list, const T& item) {
    const ObjectId id = item.GetId();
    std::erase_if(list, [id](const Handle<T>& h) { return h.GetId() == id; });
}

} // namespace

CameraRig& CameraRig::Of(World& world) {
    return WorldService<CameraRig>::Of(
        world, [](World& owner) { return std::unique_ptr<CameraRig>(new CameraRig(owner)); }, "camera rig");
}

CameraRig* CameraRig::Find(const World& world) {
    return WorldService<CameraRig>::Find(world);
}

CameraRig::CameraRig(World& world) : _world(&world) {
    // The hook captures this, so the rig must stay at its address for as long as the world can run
    // the phase.
    world.AddPhaseHook(FramePhase::LateCamera, [this] { Update(); });
}

void CameraRig::AddCamera(VirtualCamera& camera) {
    AddOnce(_cameras, camera);
    // Enabling counts as raising: a newly enabled camera wins over others of equal priority.
    Raise(camera);
}

void CameraRig::RemoveCamera(VirtualCamera& camera) {
    RemoveId(_cameras, camera);
}

void CameraRig::Raise(VirtualCamera& camera) {
    // Stamps only grow, so no two raises share one and the tie-break always has a winner.
    camera._raisedStamp = _nextStamp++;
}

void CameraRig::AddBrain(CameraBrain& brain) {
    AddOnce(_brains, brain);
}

void CameraRig::RemoveBrain(CameraBrain& brain) {
    RemoveId(_brains, brain);
}

VirtualCamera* CameraRig::GetHighestPriorityCamera() const {
    VirtualCamera* best = nullptr;
    for (const Handle<VirtualCamera>& handle : _cameras) {
        VirtualCamera* camera = handle.Get();
        if (camera == nullptr) {
            continue;
        }
        // Priority decides before the stamp: with priorities 10, 10 and 5 and stamps 3, 7 and 9,
        // the camera stamped 7 wins.
        if (best == nullptr || camera->_priority > best->_priority ||
            (camera->_priority == best->_priority && camera->_raisedStamp > best->_raisedStamp)) {
            best = camera;
        }
    }
    return best;
}

bool CameraRig::IsLive(const VirtualCamera& camera) const {
    // During a blend the incoming camera is live; the one being left no longer is, unless another
    // brain shows it.
    return std::any_of(_brains.begin(), _brains.end(), [&camera](const Handle<CameraBrain>& h) {
        const CameraBrain* brain = h.Get();
        return brain != nullptr && brain->GetLiveCamera() == &camera;
    });
}

void CameraRig::AddImpulse(const ImpulseEvent& impulse) {
    _impulses.push_back(impulse);
}

Vector3 CameraRig::GetImpulseDisplacement(const Vector3& listener) const {
    const double now = _world->GetTime().TimeSinceStart;
    Vector3 sum(0.0f);
    for (const ImpulseEvent& impulse : _impulses) {
        // Overlapping impulses add up, each judged at the listener's position.
        sum += impulse.Displacement(now, listener);
    }
    return sum;
}

void CameraRig::Update() {
    const TimeState& time = _world->GetTime();
    // Snapshots: nothing here runs game code, but the lists must not change under the walks.
    const std::vector<Handle<CameraBrain>> brains = _brains;
    const std::vector<Handle<VirtualCamera>> cameras = _cameras;

    // Chosen once per update, so all brains get the same camera.
    VirtualCamera* best = GetHighestPriorityCamera();
    // Must precede the camera updates: IsLive below reads what is set here, so a camera learns in
    // the same frame that it became live.
    for (const Handle<CameraBrain>& handle : brains) {
        if (CameraBrain* brain = handle.Get()) {
            brain->SetLive(best);
        }
    }
    // Cameras that are not live are updated too, with the flag telling them so; their states are
    // then current when one takes over.
    for (const Handle<VirtualCamera>& handle : cameras) {
        if (VirtualCamera* camera = handle.Get()) {
            camera->UpdateState(time.DeltaTime, IsLive(*camera));
        }
    }
    const double now = time.TimeSinceStart;
    // Finished impulses go before the brains sum the rest, which keeps the list from growing.
    std::erase_if(_impulses, [now](const ImpulseEvent& impulse) { return impulse.IsOver(now); });
    for (const Handle<CameraBrain>& handle : brains) {
        CameraBrain* brain = handle.Get();
        if (brain == nullptr) {
            continue;
        }
        Vector3 shake(0.0f);
        if (const ImpulseListener* listener = brain->GetSceneObject().GetComponent<ImpulseListener>()) {
            if (listener->IsActiveAndEnabled()) {
                // Output has not run yet, so this is the unshaken position of the previous update;
                // using the shaken one would feed the shake back into itself. Without an enabled
                // listener the shake stays zero.
                shake = GetImpulseDisplacement(brain->_state.Position) * listener->GetGain();
            }
        }
        brain->Output(brain->GetIgnoreTimeScale() ? time.UnscaledDeltaTime : time.DeltaTime, shake);
    }
    // Dead handles are dropped last; until then the null checks above pass over them.
    std::erase_if(_cameras, [](const Handle<VirtualCamera>& h) { return !h.IsAlive(); });
    std::erase_if(_brains, [](const Handle<CameraBrain>& h) { return !h.IsAlive(); });
}

} // namespace Engine
