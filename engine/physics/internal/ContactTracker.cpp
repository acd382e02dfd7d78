/*
 * Compares the collider pairs touching after a step with those of the step before and tells
 * listeners what began, lasted or ended. Collect turns Bullet's manifolds into samples, groups
 * them by pair in serial order and merges the result with _pairs to queue events; Deliver walks
 * that queue and DeliverEvent calls the listeners. Enter and stay events hold indices into
 * _samples, so Deliver has to run before the next Collect. RemoveCollider ends pairs outside that
 * cycle and must be called while the record is still valid, because pairs hold plain pointers to
 * records.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string>
#include <tuple>
#include <type_traits>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsRecords.h"

namespace Engine::PhysicsInternal {
namespace {

// A ref that names a collider stands for that one. Otherwise the contact's child index selects
// from the body's Solids, whose order therefore has to match the children of the body's Bullet
// shape. A negative or too large index gives null, and Collect skips the point.
const ColliderRecord* ColliderOf(const ObjectRef& ref, int childIndex) {
    if (ref.Collider != nullptr) {
        return ref.Collider;
    }
    if (ref.Body != nullptr && childIndex >= 0 &&
        static_cast<std::size_t>(childIndex) < ref.Body->Solids.size()) {
        return ref.Body->Solids[static_cast<std::size_t>(childIndex)];
    }
    return nullptr;
}

// Compares the first serials, then the second: (3, 9) comes before (4, 5). The run sort, the merge
// in Collect and the search in FindPair all depend on this same order.
bool KeyLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
    return std::tie(a1, b1) < std::tie(a2, b2);
}

std::string Describe(const Component& component, const char* callback) {
    return component.GetType().FullName + "." + callback + " on '" + component.GetSceneObject().GetName() +
           "'";
}

// True while the object or an ancestor waits for its destruction at the frame's end.
bool IsBeingDestroyed(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent()) {
        if (t->GetSceneObject().IsDestroyQueued()) {
            return true;
        }
    }
    return false;
}

// Calls each listener still alive and enabled when its turn comes, through the callback boundary.
template <class L, class F>
void Notify(const std::vector<std::pair<Component*, L*>>& listeners, const char* callback, F&& call) {
    for (const auto& [component, listener] : listeners) {
        if (!component->IsAlive() || !component->IsActiveAndEnabled()) {
            continue;
        }
        // An exception ends only this listener's call; it is logged and the remaining listeners
        // and events still get their turn.
        try {
            call(*listener);
        } catch (const std::exception& error) {
            Log::Exception(error, Describe(*component, callback));
        } catch (...) {
            Log::UnknownException(Describe(*component, callback));
        }
    }
}

const char* TriggerCallbackName(int kind) {
    // Indexed by the value of EventKind, so the order must follow the enum: Exit 0, Enter 1, Stay
    // 2. The collision names below depend on it too.
    static const char* const s_names[] = {"OnTriggerExit", "OnTriggerEnter", "OnTriggerStay"};
    return s_names[kind];
}

const char* CollisionCallbackName(int kind) {
    static const char* const s_names[] = {"OnCollisionExit", "OnCollisionEnter", "OnCollisionStay"};
    return s_names[kind];
}

} // namespace

const ContactTracker::ListenerKinds& ContactTracker::KindsOf(const SceneObject& object) {
    if (ObjectRegistry::FreeEpoch() != _listenerEpoch) {
        // Freed objects may leave their addresses to new ones: start afresh.
        _listenerKinds.clear();
        _listenerEpoch = ObjectRegistry::FreeEpoch();
    }
    ListenerKinds& kinds = _listenerKinds[&object];
    const std::size_t count = object.GetAllComponents().size();
    // A new entry starts with a count of 0, so an object that has components is scanned the first
    // time it is met.
    if (kinds.ComponentCount != count) {
        kinds = ListenerKinds{count, false, false};
        for (const auto& component : object.GetAllComponents()) {
            // The flags ignore whether a component is enabled, since enabling one changes neither
            // the count nor the epoch and would not cause a new scan. Notify checks the enabled
            // state at call time.
            kinds.Collision =
                kinds.Collision || dynamic_cast<const ICollisionListener*>(component.get()) != nullptr;
            kinds.Trigger =
                kinds.Trigger || dynamic_cast<const ITriggerListener*>(component.get()) != nullptr;
        }
    }
    return kinds;
}

// The listeners of type L on an object that may hear physics events now: not on its way out (being
// destroyed or unloaded with its scene).
template <class L>
void ContactTracker::CollectListeners(SceneObject* object, std::vector<std::pair<Component*, L*>>& out) {
    if (object == nullptr || !object->IsAlive() || !object->IsActiveInHierarchy()) {
        return;
    }
    // The cached flags are asked before the walk up the ancestors and the component search, so an
    // object without listeners costs little more than a map lookup.
    const ListenerKinds& kinds = KindsOf(*object);
    if (!(std::is_same_v<L, ICollisionListener> ? kinds.Collision : kinds.Trigger)) {
        return;
    }
    if (IsBeingDestroyed(*object) || object->GetScene().IsUnloading()) {
        return;
    }
    for (L* listener : object->GetComponents<L>()) {
        // The listener interface is cast across to its Component, which Notify needs for its alive
        // and enabled checks; a listener that is not a Component is left out.
        if (auto* component = dynamic_cast<Component*>(listener)) {
            out.emplace_back(component, listener);
        }
    }
}

template <class L>
std::vector<std::pair<Component*, L*>> ContactTracker::ListenersOf(Collider& collider,
                                                                   SceneObject* bodyObject) {
    std::vector<std::pair<Component*, L*>> listeners;
    SceneObject& own = collider.GetSceneObject();
    CollectListeners<L>(&own, listeners);
    // When the collider sits on the body's own object, a second pass would call the same listeners
    // twice for one event.
    if (bodyObject != &own) {
        CollectListeners<L>(bodyObject, listeners);
    }
    return listeners;
}

// Copies what an event needs out of the record, so the side can still be told after the pair is
// gone. A collider without a body keeps an empty handle and zero velocity. The collider pointer
// does not own its target; the id beside it lets DeliverEvent check it before use.
ContactTracker::Side ContactTracker::MakeSide(const ColliderRecord& record) {
    Side side;
    side.Collider = record.Component;
    side.ColliderId = record.Id;
    if (record.Owner != nullptr) {
        side.Body = Handle<Rigidbody>(record.Owner->Component);
        side.BodyObject = record.Owner->Object;
        side.Velocity = record.Owner->StepVelocity;
    }
    return side;
}

// Binary search, valid because Collect leaves _pairs sorted by serials and RemoveCollider erases
// without reordering. Returns null for a pair that has ended; the pointer holds only until _pairs
// next changes.
ContactTracker::Pair* ContactTracker::FindPair(std::uint64_t serialA, std::uint64_t serialB) {
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), std::make_pair(serialA, serialB),
                               [](const Pair& pair, const std::pair<std::uint64_t, std::uint64_t>& key) {
                                   return KeyLess(pair.SerialA, pair.SerialB, key.first, key.second);
                               });
    if (it == _pairs.end() || it->SerialA != serialA || it->SerialB != serialB) {
        return nullptr;
    }
    return &*it;
}

// Looks at the same two objects ListenersOf collects from, the collider's and its body's. A true
// answer only means a listener component exists; it may still be disabled at delivery.
bool ContactTracker::IsHeard(const ColliderRecord& collider, bool trigger) {
    auto listens = [&](const SceneObject* object) {
        if (object == nullptr) {
            return false;
        }
        const ListenerKinds& kinds = KindsOf(*object);
        return trigger ? kinds.Trigger : kinds.Collision;
    };
    return listens(collider.Object) || (collider.Owner != nullptr && listens(collider.Owner->Object));
}

void ContactTracker::Collect(btDispatcher& dispatcher, float contactOffset) {
    _samples.clear();
    _runs.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) {
            continue;
        }
        const auto* ref0 = static_cast<const ObjectRef*>(manifold->getBody0()->getUserPointer());
        const auto* ref1 = static_cast<const ObjectRef*>(manifold->getBody1()->getUserPointer());
        if (ref0 == nullptr || ref1 == nullptr) {
            continue;
        }
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Bullet stores the child index on the point, so the colliders are worked out for each
            // point and not once per manifold.
            const ColliderRecord* collider0 = ColliderOf(*ref0, point.m_index0);
            const ColliderRecord* collider1 = ColliderOf(*ref1, point.m_index1);
            if (collider0 == nullptr || collider1 == nullptr || collider0 == collider1) {
                continue;
            }
            const bool trigger = collider0->Trigger || collider1->Trigger;
            // The distance is negative when the shapes overlap. With a contactOffset of 0.02, a
            // gap of 0.01 counts as touching for two solids, but not if either collider is a
            // trigger.
            const float separation = point.getDistance();
            // Triggers need a real overlap; solids count as touching within the contact offset.
            if (trigger ? separation >= 0.0f : separation > contactOffset) {
                continue;
            }
            // The lower serial becomes A whichever way round Bullet reports the pair, so its key
            // is the same in every step. Bullet's normal points toward its own first body and is
            // negated below when the two are swapped.
            const bool ordered = collider0->Serial < collider1->Serial;
            const ColliderRecord* a = ordered ? collider0 : collider1;
            const ColliderRecord* b = ordered ? collider1 : collider0;
            // A change of pair opens an empty run at the current end of _samples, and each stored
            // point moves End on. Three points stored from index 4 give the range 4 up to, but not
            // including, 7.
            if (_runs.empty() || _runs.back().A != a || _runs.back().B != b) {
                _runs.push_back(
                    {a, b, _samples.size(), _samples.size(), IsHeard(*a, trigger) || IsHeard(*b, trigger)});
            } else if (!_runs.back().Heard) {
                // Nobody listens: one point is enough to know the pair touches.
                continue;
            }
            const Vector3 middle =
                (ToEngine(point.getPositionWorldOnA()) + ToEngine(point.getPositionWorldOnB())) * 0.5f;
            const Vector3 normal = ToEngine(point.m_normalWorldOnB);
            _samples.push_back({a, b, trigger, middle, ordered ? normal : -normal, separation});
            _runs.back().End = _samples.size();
        }
    }
    // Pairs in serial order; a pair's points in the order Bullet reported them.
    std::sort(_runs.begin(), _runs.end(), [](const Run& x, const Run& y) {
        // A pair may have several runs, for instance from separate manifolds. Begin is the last
        // key because std::sort alone does not keep equal elements in order.
        return std::tie(x.A->Serial, x.B->Serial, x.Begin) < std::tie(y.A->Serial, y.B->Serial, y.Begin);
    });
    // Copies the samples run by run into sorted order. If samples 0 and 1 belong to pair (5, 9)
    // and sample 2 to pair (1, 4), the new order is 2, 0, 1.
    _sorted.clear();
    for (const Run& run : _runs) {
        _sorted.insert(_sorted.end(), _samples.begin() + static_cast<std::ptrdiff_t>(run.Begin),
                       _samples.begin() + static_cast<std::ptrdiff_t>(run.End));
    }
    _samples.swap(_sorted);

    _current.clear();
    // Samples of one pair are now adjacent, so a single pass makes one Pair for each key, in key
    // order, with SampleEnd one past its last sample.
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        const Sample& sample = _samples[i];
        if (_current.empty() || _current.back().A != sample.A || _current.back().B != sample.B) {
            Pair pair;
            pair.SerialA = sample.A->Serial;
            pair.SerialB = sample.B->Serial;
            pair.A = sample.A;
            pair.B = sample.B;
            pair.Trigger = sample.Trigger;
            pair.SampleBegin = i;
            _current.push_back(pair);
        }
        _current.back().SampleEnd = i + 1;
    }

    // Events left undelivered are dropped here. A dropped enter is not lost while the pair still
    // touches: EnterDelivered is still false, so the merge queues it again.
    _events.clear();
    _enters.clear();
    _stays.clear();
    _next.clear();
    // Stores serials and not a Pair pointer, since a listener may end pairs before this event's
    // turn; Deliver looks the pair up again.
    auto queue = [](std::vector<Event>& list, EventKind kind, const Pair& pair) {
        Event event;
        event.Kind = kind;
        event.Trigger = pair.Trigger;
        event.SerialA = pair.SerialA;
        event.SerialB = pair.SerialB;
        event.ContactBegin = pair.SampleBegin;
        event.ContactEnd = pair.SampleEnd;
        list.push_back(event);
    };
    auto exit = [&](const Pair& pair) {
        // A pair whose enter was not delivered ends silently, so listeners are not told of the end
        // of something they never heard begin.
        if (!pair.EnterDelivered) {
            return;
        }
        Event event;
        event.Kind = EventKind::Exit;
        event.Trigger = pair.Trigger;
        event.SerialA = pair.SerialA;
        event.SerialB = pair.SerialB;
        // The sides are captured now because the pair will no longer be in _pairs when Deliver
        // runs.
        event.A = MakeSide(*pair.A);
        event.B = MakeSide(*pair.B);
        _events.push_back(event);
    };
    std::size_t i = 0;
    std::size_t j = 0;
    // Merges two sorted lists, the previous step's pairs and the current ones. A key only in the
    // old list has ended, one only in the new list has begun, and one in both goes on. Old (1, 2),
    // (3, 4) against new (3, 4), (5, 6) gives an exit, a stay and an enter, provided the old
    // enters were delivered.
    while (i < _pairs.size() || j < _current.size()) {
        const bool takeOld =
            j == _current.size() || (i < _pairs.size() && KeyLess(_pairs[i].SerialA, _pairs[i].SerialB,
                                                                  _current[j].SerialA, _current[j].SerialB));
        const bool takeNew =
            i == _pairs.size() || (j < _current.size() && KeyLess(_current[j].SerialA, _current[j].SerialB,
                                                                  _pairs[i].SerialA, _pairs[i].SerialB));
        if (takeOld) {
            exit(_pairs[i++]);
        } else if (takeNew) {
            queue(_enters, EventKind::Enter, _current[j]);
            _next.push_back(_current[j++]);
        } else {
            Pair pair = _current[j++];
            const Pair& previous = _pairs[i++];
            // A pair that switched between solid and trigger ends as one kind and begins as the
            // other, because the two kinds are heard through different interfaces. The new pair
            // keeps EnterDelivered false until its own enter is told.
            if (previous.Trigger != pair.Trigger) {
                exit(previous);
                queue(_enters, EventKind::Enter, pair);
            } else {
                // A pair still waiting for its enter gets an enter again, so a stay is not queued
                // ahead of it.
                pair.EnterDelivered = previous.EnterDelivered;
                queue(pair.EnterDelivered ? _stays : _enters,
                      pair.EnterDelivered ? EventKind::Stay : EventKind::Enter, pair);
            }
            _next.push_back(pair);
        }
    }
    // FindPair sees this step's pairs from here on. Exits were pushed to _events during the merge,
    // so appending enters and then stays gives the delivery order.
    _pairs.swap(_next);
    _events.insert(_events.end(), _enters.begin(), _enters.end());
    _events.insert(_events.end(), _stays.begin(), _stays.end());
}

void ContactTracker::Deliver() {
    // Moved out: a listener may end pairs (and so touch the tracker) while this runs.
    std::vector<Event> events;
    events.swap(_events);
    for (const Event& event : events) {
        if (event.Kind == EventKind::Exit) {
            DeliverEvent(event.Kind, event.Trigger, event.A, event.B, 0, 0);
            continue;
        }
        // An earlier callback may have removed one of the colliders; the pair is then missing and
        // its event is skipped.
        Pair* pair = FindPair(event.SerialA, event.SerialB);
        if (pair == nullptr || pair->Trigger != event.Trigger) {
            continue;
        }
        // Set before the listeners run, so that if one of them removes a collider of this pair,
        // RemoveCollider still sends the matching exit.
        if (event.Kind == EventKind::Enter) {
            pair->EnterDelivered = true;
        }
        // Both sides are copied before calling out, as a callback can erase from _pairs and leave
        // this pointer dangling.
        const Side a = MakeSide(*pair->A);
        const Side b = MakeSide(*pair->B);
        DeliverEvent(event.Kind, event.Trigger, a, b, event.ContactBegin, event.ContactEnd);
    }
    if (_events.empty()) {
        // Keep the storage for the next step.
        events.clear();
        _events.swap(events);
    }
}

void ContactTracker::RemoveCollider(const ColliderRecord& record) {
    struct Ending {
        Side A;
        Side B;
        bool Trigger;
    };
    // The pairs are erased first and the exits sent afterwards. A listener may remove another
    // collider and so re-enter this method; it then finds _pairs whole and cannot report the same
    // ending twice.
    std::vector<Ending> endings;
    std::erase_if(_pairs, [&](const Pair& pair) {
        if (pair.A != &record && pair.B != &record) {
            return false;
        }
        if (pair.EnterDelivered) {
            endings.push_back({MakeSide(*pair.A), MakeSide(*pair.B), pair.Trigger});
        }
        return true;
    });
    for (const Ending& ending : endings) {
        DeliverEvent(EventKind::Exit, ending.Trigger, ending.A, ending.B, 0, 0);
    }
}

// Tells both sides of one event, A's listeners first. Both lists are gathered before any callback
// runs, and Notify rechecks each entry. The collider ids are checked before the pointers are
// followed, as a collider may have been freed since the side was made. The contact range indexes
// _samples; exits pass 0 and 0 and so carry no contacts.
void ContactTracker::DeliverEvent(EventKind kind, bool trigger, const Side& a, const Side& b,
                                  std::size_t contactBegin, std::size_t contactEnd) {
    // The quit sequence tears every object down; that is no gameplay to report.
    if (a.Collider == nullptr || b.Collider == nullptr || !ObjectRegistry::IsAllocated(a.ColliderId) ||
        !ObjectRegistry::IsAllocated(b.ColliderId) || Application::IsQuitting()) {
        return;
    }
    const int index = static_cast<int>(kind);
    // BodyObject is a plain pointer, used only while the Rigidbody handle is alive; otherwise only
    // the collider's own object hears the event.
    auto bodyObject = [](const Side& side) { return side.Body.IsAlive() ? side.BodyObject : nullptr; };
    if (trigger) {
        const auto listenersA = ListenersOf<ITriggerListener>(*a.Collider, bodyObject(a));
        const auto listenersB = ListenersOf<ITriggerListener>(*b.Collider, bodyObject(b));
        // The outer lambda binds the opposite collider, and the inner one is what Notify calls for
        // each listener.
        auto call = [kind](Collider& other) {
            return [kind, &other](ITriggerListener& listener) {
                switch (kind) {
                case EventKind::Enter:
                    listener.OnTriggerEnter(other);
                    break;
                case EventKind::Stay:
                    listener.OnTriggerStay(other);
                    break;
                case EventKind::Exit:
                    listener.OnTriggerExit(other);
                    break;
                }
            };
        };
        Notify(listenersA, TriggerCallbackName(index), call(*b.Collider));
        Notify(listenersB, TriggerCallbackName(index), call(*a.Collider));
        return;
    }
    const auto listenersA = ListenersOf<ICollisionListener>(*a.Collider, bodyObject(a));
    const auto listenersB = ListenersOf<ICollisionListener>(*b.Collider, bodyObject(b));
    // Describes the contact as self sees it. Sample normals point toward A, so B's view passes -1
    // to make them point toward B.
    auto record = [&](const Side& self, const Side& other, float normalSign) {
        Collision collision;
        collision.ThisCollider = Handle<Collider>(self.Collider);
        collision.Collider = Handle<Collider>(other.Collider);
        collision.Rigidbody = other.Body;
        // If self falls at (0, -3, 0) and other rests, this is (0, 3, 0): the other side's motion
        // as seen from self.
        collision.RelativeVelocity = other.Velocity - self.Velocity;
        collision.Contacts.reserve(contactEnd - contactBegin);
        for (std::size_t i = contactBegin; i < contactEnd; ++i) {
            const Sample& sample = _samples[i];
            collision.Contacts.push_back(ContactPoint{sample.Point, sample.Normal * normalSign,
                                                      sample.Separation, collision.ThisCollider,
                                                      collision.Collider});
        }
        return collision;
    };
    auto call = [kind](const Collision& collision) {
        return [kind, &collision](ICollisionListener& listener) {
            switch (kind) {
            case EventKind::Enter:
                listener.OnCollisionEnter(collision);
                break;
            case EventKind::Stay:
                listener.OnCollisionStay(collision);
                break;
            case EventKind::Exit:
                listener.OnCollisionExit(collision);
                break;
            }
        };
    };
    // The contacts are copied only for a side that has listeners, and those listeners share one
    // Collision by const reference.
    if (!listenersA.empty()) {
        const Collision collision = record(a, b, 1.0f);
        Notify(listenersA, CollisionCallbackName(index), call(collision));
    }
    if (!listenersB.empty()) {
        const Collision collision = record(b, a, -1.0f);
        Notify(listenersB, CollisionCallbackName(index), call(collision));
    }
}

} // namespace Engine::PhysicsInternal
