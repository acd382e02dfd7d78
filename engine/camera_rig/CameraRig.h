#pragma once
// The virtual cameras, brains and camera shakes of one world, updated once per frame late in the frame:
// in the LateCamera phase, which runs after every component's late callback and the late tweens (so
// after scripts' LateTick), so follow and aim see the frame's final positions of their targets. Each update:
// every brain takes the highest-priority enabled virtual camera as live; every virtual camera moves and turns
// (the live ones also take their look input); finished shakes are dropped; every brain blends and
// writes its camera, shaken by the impulses in flight when it has an ImpulseListener.
// Made for a world on first use; a new World drops it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/camera_rig/ImpulseEvent.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace Engine {

class CameraBrain;
class VirtualCamera;
class World;

class CameraRig {
public:
    // The rig of the world, made (and hooked into its frame) on first use.
    static CameraRig& Of(World& world);
    // The rig of the world if it was made, else null.
    static CameraRig* Find(const World& world);

    CameraRig(const CameraRig&) = delete;
    CameraRig& operator=(const CameraRig&) = delete;

    // The enabled virtual camera a brain makes live now: highest priority, then most recently raised.
    VirtualCamera* GetHighestPriorityCamera() const;
    // True while some brain has the camera live.
    bool IsLive(const VirtualCamera& camera) const;
    // Starts a shake.
    void AddImpulse(const ImpulseEvent& impulse);
    // The summed displacement of the shakes in flight, felt at a position now.
    Vector3 GetImpulseDisplacement(const Vector3& listener) const;
    // Shakes not yet over at the last update (or since added).
    std::size_t GetImpulseCount() const { return _impulses.size(); }

private:
    friend class CameraBrain;
    friend class VirtualCamera;

    explicit CameraRig(World& world);
    void AddCamera(VirtualCamera& camera);
    void RemoveCamera(VirtualCamera& camera);
    // The camera becomes the most recently raised.
    void Raise(VirtualCamera& camera);
    void AddBrain(CameraBrain& brain);
    void RemoveBrain(CameraBrain& brain);
    void Update();

    World* _world;
    std::vector<Handle<VirtualCamera>> _cameras;
    std::vector<Handle<CameraBrain>> _brains;
    std::vector<ImpulseEvent> _impulses;
    std::uint64_t _nextStamp = 1;
};

} // namespace Engine
