/*
 * Checks when trigger enter, stay and exit calls arrive, and on which objects. Most tests put a
 * recorder on a static trigger box around the origin, bring a collider in by moving, enabling or
 * placing it, and compare the recorded calls, which name the object that holds the other collider.
 * Entering is noticed in a step, while disabling a collider reports the exit inside the call
 * itself. The last test has listeners that throw or destroy one another during delivery.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class TriggerTest : public PhysicsFixture {
protected:
    // A static trigger box of size 2 at the origin, with a recorder.
    ContactRecorder& MakeZone(const std::string& name = "Zone") {
        SceneObject& zone = MakeObject(name, {0.0f, 0.0f, 0.0f});
        AddBox(zone, Vector3(2.0f)).SetIsTrigger(true);
        ContactRecorder& recorder = zone.AddComponent<ContactRecorder>();
        // The calls are also written to the fixture's log, which can still be read once the
        // recorder is destroyed.
        recorder.Shared = &_calls;
        return recorder;
    }
};

TEST_F(TriggerTest, AKinematicBodyEntersStaysInAndLeavesAStaticTrigger) {
    ContactRecorder& zone = MakeZone();
    // The body on the root, its collider on a child: both objects hear the trigger, once each.
    SceneObject& root = MakeObject("Hand", {5.0f, 0.0f, 0.0f});
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    // The position is relative to Hand. When Hand reaches the origin, the sphere sits at y = 0.5
    // with radius 0.25, fully inside the zone, which ends at y = 1.
    SceneObject& held = MakeObject("Held", {0.0f, 0.5f, 0.0f}, &root.GetTransform());
    held.AddComponent<SphereCollider>().SetRadius(0.25f);
    ContactRecorder& rootRecorder = root.AddComponent<ContactRecorder>();
    ContactRecorder& heldRecorder = held.AddComponent<ContactRecorder>();
    StepFixed(2);
    EXPECT_TRUE(zone.Calls.empty());

    body.MovePosition({0.0f, 0.0f, 0.0f});
    StepFixed();
    // The zone is told of Held, the object with the collider, and not of the body's object. The
    // step that enters reports no stay as well.
    EXPECT_EQ(zone.Calls, (std::vector<std::string>{"TriggerEnter:Held"}));
    EXPECT_EQ(rootRecorder.Calls, (std::vector<std::string>{"TriggerEnter:Zone"}));
    EXPECT_EQ(heldRecorder.Calls, (std::vector<std::string>{"TriggerEnter:Zone"}));

    StepFixed(3);
    EXPECT_EQ(zone.Count("TriggerStay:Held"), 3);
    EXPECT_EQ(rootRecorder.Count("TriggerStay:Zone"), 3);

    // A jump through the transform must end the overlap just as a move would; the sphere is now at
    // y = 5.5.
    root.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    StepFixed(2);
    EXPECT_EQ(zone.Count("TriggerExit:Held"), 1);
    EXPECT_EQ(heldRecorder.Count("TriggerExit:Zone"), 1);
    EXPECT_EQ(rootRecorder.Count("TriggerExit:Zone"), 1);
    EXPECT_EQ(zone.Count("TriggerStay:Held"), 3) << "nothing after the exit";
}

TEST_F(TriggerTest, EnablingInsideEntersAndDisablingOrDestroyingExitsAtOnce) {
    ContactRecorder& zone = MakeZone();
    Rigidbody& crate = MakeCrate("Crate", {0.0f, 0.0f, 0.0f}, true);
    BoxCollider& box = *crate.GetSceneObject().GetComponent<BoxCollider>();
    // Switched off before the first step, so the zone has not yet met the crate that stands inside
    // it.
    box.SetEnabled(false);
    StepFixed(2);
    EXPECT_TRUE(zone.Calls.empty());

    box.SetEnabled(true);
    StepFixed();
    EXPECT_EQ(zone.Calls, (std::vector<std::string>{"TriggerEnter:Crate"})) << "enabled while already inside";

    zone.Calls.clear();
    box.SetEnabled(false);
    EXPECT_EQ(zone.Calls, (std::vector<std::string>{"TriggerExit:Crate"}))
        << "inside the call that disabled it";
    StepFixed(2);
    EXPECT_EQ(zone.Calls.size(), 1u);

    box.SetEnabled(true);
    StepFixed();
    // Added only after the enter was delivered, so the recorder's first and only call in the next
    // step is a stay.
    ContactRecorder& crateRecorder = crate.GetSceneObject().AddComponent<ContactRecorder>();
    StepFixed();
    EXPECT_EQ(crateRecorder.Calls, (std::vector<std::string>{"TriggerStay:Zone"}));
    // Empties the shared log so that anything the zone hears after being destroyed would show up
    // there.
    _calls.Clear();
    GetWorld().Destroy(zone.GetSceneObject());
    StepFixed();
    EXPECT_TRUE(_calls.Calls().empty()) << "an object on its way out hears nothing more";
    EXPECT_EQ(crateRecorder.Count("TriggerExit:Zone"), 1) << "the other side hears the trigger go";
    StepFixed(2);
    // The last call is still the exit after two more steps, so no stay follows it.
    EXPECT_EQ(crateRecorder.Calls.back(), "TriggerExit:Zone");
}

TEST_F(TriggerTest, AMovedStaticColliderSetsOffTriggersAStillOneDoesNot) {
    ContactRecorder& zone = MakeZone();
    // The pillar overlaps the zone from the start, but neither side has a body and neither has
    // moved.
    AddBox(MakeObject("Pillar", {0.5f, 0.0f, 0.0f}));
    SceneObject& door = MakeObject("Door", {5.0f, 0.0f, 0.0f});
    AddBox(door);
    StepFixed(3);
    EXPECT_TRUE(zone.Calls.empty()) << "two static colliders never pair";

    // Moving the transform is enough to make the static door count. The pillar still overlaps
    // without moving, so Door must be the only name recorded.
    door.GetTransform().SetPosition({-0.5f, 0.0f, 0.0f});
    StepFixed();
    EXPECT_EQ(zone.Calls, (std::vector<std::string>{"TriggerEnter:Door"}));
}

TEST_F(TriggerTest, ATriggerOnABodyTravelsWithItAndHearsStaticColliders) {
    SceneObject& table = MakeObject("Table", {0.0f, 0.0f, 3.0f});
    AddBox(table);
    ContactRecorder& tableRecorder = table.AddComponent<ContactRecorder>();
    Rigidbody& ball = MakeCrate("Ball", {0.0f, 0.0f, 0.0f});
    ball.SetUseGravity(false);
    SceneObject& sensor = MakeObject("Sensor", {0.0f, 0.0f, 0.5f}, &ball.GetTransform());
    // The sensor reaches 1.0 ahead of the ball's centre and the ball's own box 0.5. With the
    // table's face at z = 2.5, the sensor touches after 1.5 of travel and the box after 2.0, which
    // at 0.1 a step is about five steps later.
    sensor.AddComponent<SphereCollider>().SetIsTrigger(true);
    ContactRecorder& ballRecorder = ball.GetSceneObject().AddComponent<ContactRecorder>();
    ball.SetVelocity({0.0f, 0.0f, 5.0f});
    StepFixed(30);
    EXPECT_EQ(tableRecorder.Count("TriggerEnter:Sensor"), 1);
    // The sensor is a child of the ball, yet its trigger calls also reach the recorder on the
    // body's object.
    ASSERT_EQ(ballRecorder.Count("TriggerEnter:Table"), 1);
    ASSERT_EQ(ballRecorder.Count("CollisionEnter:Table"), 1);
    EXPECT_EQ(ballRecorder.Calls.front(), "TriggerEnter:Table")
        << "the sensor reached the table ahead of the ball";
    EXPECT_NEAR(ball.GetPosition().z, 2.0f, 0.05f) << "the trigger pushed nothing; the ball's box stopped it";
}

class ThrowingListener final : public Component, public ITriggerListener {
    ENGINE_OBJECT_TYPE(ThrowingListener, "Tests.ThrowingListener", Component)
public:
    // The exception leaves the callback uncaught, so the code that delivers the calls has to catch
    // it.
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

// Destroys its partner when it hears an enter, before the partner's turn.
class DestroyingListener final : public Component, public ITriggerListener {
    ENGINE_OBJECT_TYPE(DestroyingListener, "Tests.DestroyingListener", Component)
public:
    // Not owned, and used without a null check, so it must be set before the first step that can
    // report an enter.
    Component* Victim = nullptr;
    void OnTriggerEnter(Collider&) override { GetWorld().DestroyImmediate(*Victim); }
};

TEST_F(TriggerTest, AThrowingListenerIsLoggedAndDeliveryGoesOn) {
    SceneObject& zone = MakeObject("Zone", {0.0f, 0.0f, 0.0f});
    AddBox(zone, Vector3(2.0f)).SetIsTrigger(true);
    // The order in which the components are added matters: the thrower comes first, then the
    // destroyer, then its victim, and the survivor last, to show that delivery gets past both.
    zone.AddComponent<ThrowingListener>();
    auto& destroyer = zone.AddComponent<DestroyingListener>();
    ContactRecorder& victim = zone.AddComponent<ContactRecorder>();
    ContactRecorder& survivor = zone.AddComponent<ContactRecorder>();
    destroyer.Victim = &victim;
    // The victim's own list is gone once it is destroyed, so its silence is checked through the
    // shared log and its end through a handle taken while it is alive.
    victim.Shared = &_calls;
    const Handle<ContactRecorder> victimHandle(victim);
    MakeCrate("Crate", {0.0f, 0.0f, 0.0f}, true);
    StepFixed();
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "Tests.ThrowingListener.OnTriggerEnter on 'Zone'"));
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "boom"));
    EXPECT_FALSE(victimHandle.IsAlive());
    EXPECT_TRUE(_calls.Calls().empty()) << "destroyed before its turn, so never called";
    EXPECT_EQ(survivor.Calls, (std::vector<std::string>{"TriggerEnter:Crate"}));
    StepFixed();
    EXPECT_EQ(survivor.Calls.back(), "TriggerStay:Crate") << "the step went on";
}

} // namespace
