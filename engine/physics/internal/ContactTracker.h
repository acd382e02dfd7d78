#pragma once
// Turns the touching pairs of each physics step into enter, stay and exit events and delivers them to
// the listeners on both sides. Pairs are keyed by the colliders' serials, so a pair whose Bullet
// objects were rebuilt between two steps keeps its state.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

class btDispatcher;

namespace Engine {
class Collider;
class Rigidbody;
class SceneObject;
} // namespace Engine

namespace Engine::PhysicsInternal {

struct ColliderRecord;

class ContactTracker {
public:
    // Reads the step's contact points (solid pairs within contactOffset, trigger pairs overlapping)
    // and queues the events of pairs that began, went on or ended.
    void Collect(btDispatcher& dispatcher, float contactOffset);
    // Delivers the queued events: exits, then enters, then stays, pairs in serial order.
    void Deliver();
    // The collider leaves the simulation: its pairs end now, and those whose enter was delivered
    // exit at once.
    void RemoveCollider(const ColliderRecord& record);
    // Pairs currently touching or overlapping.
    std::size_t GetPairCount() const { return _pairs.size(); }

private:
    enum class EventKind { Exit, Enter, Stay };

    // One side of a pair as it is told: the collider, its body and the objects that hear it.
    struct Side {
        Engine::Collider* Collider = nullptr;
        ObjectId ColliderId = 0;
        Handle<Rigidbody> Body;
        SceneObject* BodyObject = nullptr;
        Vector3 Velocity{0.0f};
    };
    struct Pair {
        std::uint64_t SerialA = 0;
        std::uint64_t SerialB = 0;
        const ColliderRecord* A = nullptr;
        const ColliderRecord* B = nullptr;
        bool Trigger = false;
        bool EnterDelivered = false;
        // The pair's samples in the step being collected.
        std::size_t SampleBegin = 0;
        std::size_t SampleEnd = 0;
    };
    // A contact point of the lower-serial side A against B; the normal points from B toward A.
    struct Sample {
        const ColliderRecord* A = nullptr;
        const ColliderRecord* B = nullptr;
        bool Trigger = false;
        Vector3 Point{0.0f};
        Vector3 Normal{0.0f};
        float Separation = 0.0f;
    };
    // Consecutive samples of one pair, as read from Bullet.
    struct Run {
        const ColliderRecord* A = nullptr;
        const ColliderRecord* B = nullptr;
        std::size_t Begin = 0;
        std::size_t End = 0;
        bool Heard = false;
    };
    struct Event {
        EventKind Kind = EventKind::Stay;
        bool Trigger = false;
        std::uint64_t SerialA = 0;
        std::uint64_t SerialB = 0;
        // Exits only: the sides as they were when the pair ended.
        Side A;
        Side B;
        std::size_t ContactBegin = 0;
        std::size_t ContactEnd = 0;
    };

    // Whether an object has components of each listener kind, as it had when last scanned.
    struct ListenerKinds {
        std::size_t ComponentCount = 0;
        bool Collision = false;
        bool Trigger = false;
    };

    static Side MakeSide(const ColliderRecord& record);
    Pair* FindPair(std::uint64_t serialA, std::uint64_t serialB);
    void DeliverEvent(EventKind kind, bool trigger, const Side& a, const Side& b, std::size_t contactBegin,
                      std::size_t contactEnd);
    // The listeners of type L that hear a side: on the collider's object, then on its body's.
    template <class L>
    std::vector<std::pair<Component*, L*>> ListenersOf(Collider& collider, SceneObject* bodyObject);
    template <class L>
    void CollectListeners(SceneObject* object, std::vector<std::pair<Component*, L*>>& out);
    // A scan of the object's components, redone when a component was added or any object freed; most
    // objects in contact listen to nothing, and this spares looking through them at every step.
    const ListenerKinds& KindsOf(const SceneObject& object);
    // Whether any object that hears the collider has a listener of the pair's kind.
    bool IsHeard(const ColliderRecord& collider, bool trigger);

    std::vector<Pair> _pairs;
    // This step's contact points (the events' contacts point into them until the next step).
    std::vector<Sample> _samples;
    std::vector<Sample> _sorted;
    std::vector<Run> _runs;
    std::vector<Pair> _current;
    std::vector<Pair> _next;
    std::vector<Event> _events;
    std::vector<Event> _enters;
    std::vector<Event> _stays;
    std::unordered_map<const SceneObject*, ListenerKinds> _listenerKinds;
    std::uint64_t _listenerEpoch = 0;
};

} // namespace Engine::PhysicsInternal
