/*
 * Checks which objects hear of a contact, what the record says from each side, how ignored pairs
 * behave, and in which order the callbacks come. Tests place bodies over a static floor, attach
 * recorders through Listen, step the physics and then read the recorders. Each recorder keeps its
 * own calls and collision records, and also adds to one shared list, which is what shows the order
 * across objects. Recorders are attached before stepping, since enters happen only once for a
 * touching pair.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class PhysicsCollisionTest : public PhysicsFixture {
protected:
    // The recorder belongs to the object it is added to. Its pointer to _calls stays valid because
    // the physics fixture destroys the world before its own members.
    ContactRecorder& Listen(SceneObject& object) {
        ContactRecorder& recorder = object.AddComponent<ContactRecorder>();
        recorder.Shared = &_calls;
        return recorder;
    }
};

TEST_F(PhysicsCollisionTest, EnterWithContactsReachesTheColliderObjectAndTheBodyObjectOnceEach) {
    BoxCollider& floor = MakeFloor();
    ContactRecorder& floorRecorder = Listen(floor.GetSceneObject());
    // The body on the root, the collider on a child.
    SceneObject& crate = MakeObject("Crate", {0.0f, 1.0f, 0.0f});
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    SceneObject& hull = MakeObject("Hull", {0.0f, 0.0f, 0.0f}, &crate.GetTransform());
    BoxCollider& hullBox = AddBox(hull);
    ContactRecorder& crateRecorder = Listen(crate);
    ContactRecorder& hullRecorder = Listen(hull);
    // A second body whose collider sits on its own object.
    Rigidbody& ball = MakeCrate("Ball", {5.0f, 1.0f, 0.0f});
    ContactRecorder& ballRecorder = Listen(ball.GetSceneObject());

    // 60 steps are 1.2 s: time to fall the half unit to the floor and then rest for well over the
    // ten stays expected below.
    StepFixed(60);
    EXPECT_EQ(crateRecorder.Count("CollisionEnter:Floor"), 1);
    EXPECT_EQ(hullRecorder.Count("CollisionEnter:Floor"), 1);
    EXPECT_EQ(ballRecorder.Count("CollisionEnter:Floor"), 1);
    // The entry names the object that holds the collider, so the floor hears of Hull and not of
    // Crate, although the body is on Crate.
    EXPECT_EQ(floorRecorder.Count("CollisionEnter:Hull"), 1);
    EXPECT_EQ(floorRecorder.Count("CollisionEnter:Ball"), 1);
    EXPECT_GT(crateRecorder.Count("CollisionStay:Floor"), 10);
    EXPECT_EQ(crateRecorder.Count("CollisionStay:Floor"), hullRecorder.Count("CollisionStay:Floor"));

    // Records are kept in call order, so the first one belongs to the enter.
    const Collision& landing = crateRecorder.Collisions.front();
    EXPECT_EQ(landing.ThisCollider, Handle<Collider>(hullBox));
    EXPECT_EQ(landing.Collider, Handle<Collider>(floor));
    // The record's Rigidbody is that of the other side, and the floor has none.
    EXPECT_EQ(landing.Rigidbody, nullptr);
    EXPECT_GT(landing.RelativeVelocity.y, 1.0f) << "the floor comes up at the falling crate";
    ASSERT_FALSE(landing.Contacts.empty());
    for (const ContactPoint& contact : landing.Contacts) {
        EXPECT_NEAR(contact.Normal.y, 1.0f, 1e-3f) << "pointing from the floor to the crate";
        EXPECT_NEAR(contact.Point.y, 0.0f, 0.05f);
        // Contacts may be reported slightly before the shapes touch, so a small positive
        // separation is allowed.
        EXPECT_LE(contact.Separation, PhysicsWorld::ContactOffset);
        EXPECT_EQ(contact.OtherCollider, Handle<Collider>(floor));
    }
    // The crate and the ball fall from the same height, so this check also relies on the crate's
    // pair being reported to the floor first. Velocity and normal have the opposite sign to the
    // crate's record.
    const Collision& felt = floorRecorder.Collisions.front();
    EXPECT_EQ(felt.Rigidbody, Handle<Rigidbody>(body));
    EXPECT_LT(felt.RelativeVelocity.y, -1.0f);
    ASSERT_FALSE(felt.Contacts.empty());
    EXPECT_NEAR(felt.Contacts.front().Normal.y, -1.0f, 1e-3f);

    // Lifts the crate clear of the floor, so a single step ends the pair.
    body.SetPosition({0.0f, 5.0f, 0.0f});
    StepFixed();
    EXPECT_EQ(crateRecorder.Count("CollisionExit:Floor"), 1);
    EXPECT_EQ(hullRecorder.Count("CollisionExit:Floor"), 1);
    EXPECT_EQ(floorRecorder.Count("CollisionExit:Hull"), 1);
    // An ended pair has no touching points left to report, so Contacts is empty on exit.
    EXPECT_TRUE(crateRecorder.Collisions.back().Contacts.empty());
}

TEST_F(PhysicsCollisionTest, IgnoredPairsPassThroughEachOther) {
    BoxCollider& floor = MakeFloor();
    ContactRecorder& floorRecorder = Listen(floor.GetSceneObject());
    Rigidbody& ghost = MakeCrate("Ghost", {-3.0f, 1.0f, 0.0f});
    Physics::IgnoreCollision(*ghost.GetSceneObject().GetComponent<Collider>(), floor);
    // Asked with the two colliders swapped: the setting holds for the pair, whichever comes first.
    EXPECT_TRUE(Physics::GetIgnoreCollision(floor, *ghost.GetSceneObject().GetComponent<Collider>()));

    // One body, two feet: only the foot not ignored holds it up.
    SceneObject& table = MakeObject("Table", {3.0f, 1.0f, 0.0f});
    Rigidbody& tableBody = table.AddComponent<Rigidbody>();
    // With only the right foot carrying it, off the centre, the table would otherwise tip over.
    tableBody.SetConstraints(RigidbodyConstraints::FreezeRotation);
    BoxCollider& left = AddBox(MakeObject("Left", {-0.5f, 0.0f, 0.0f}, &table.GetTransform()));
    AddBox(MakeObject("Right", {0.5f, 0.0f, 0.0f}, &table.GetTransform()));
    Physics::IgnoreCollision(left, floor);

    // 100 steps are 2 s, enough for the ghost to fall far below the floor and for the table to
    // settle with its centre half a box above it.
    StepFixed(100);
    EXPECT_LT(ghost.GetPosition().y, -5.0f) << "fell through the floor";
    EXPECT_NEAR(tableBody.GetPosition().y, 0.5f, 0.02f) << "held by its right foot";
    EXPECT_EQ(floorRecorder.Count("CollisionEnter:Ghost"), 0);
    // Ignoring works per collider, not per body: the feet share one body, yet only the right one
    // is reported.
    EXPECT_EQ(floorRecorder.Count("CollisionEnter:Left"), 0);
    EXPECT_EQ(floorRecorder.Count("CollisionEnter:Right"), 1);

    // Allowed again: the left foot now touches too.
    Physics::IgnoreCollision(left, floor, false);
    StepFixed(5);
    // The left foot already rests level with the floor, so it enters within a few steps without
    // the table having to move.
    EXPECT_EQ(floorRecorder.Count("CollisionEnter:Left"), 1);
    EXPECT_EQ(floorRecorder.Count("CollisionExit:Right"), 0) << "rebuilding the body does not end its pairs";
}

TEST_F(PhysicsCollisionTest, EventsComeInAFixedOrder) {
    MakeFloor();
    // At 0.49 a unit box reaches 0.01 into the floor, so both crates touch it in the very first
    // step.
    Rigidbody& first = MakeCrate("First", {-2.0f, 0.49f, 0.0f});
    Rigidbody& second = MakeCrate("Second", {2.0f, 0.49f, 0.0f});
    Listen(first.GetSceneObject());
    Listen(second.GetSceneObject());
    StepFixed();
    // Both enters fall into the same step and follow the order in which the crates were made. The
    // floor has no recorder, so its side does not appear in the list.
    EXPECT_EQ(_calls.Calls(),
              (std::vector<std::string>{"First.CollisionEnter:Floor", "Second.CollisionEnter:Floor"}));
    // Leaves only the next step's calls in the list, which is compared as a whole.
    _calls.Clear();
    first.SetPosition({-2.0f, 5.0f, 0.0f});
    StepFixed();
    EXPECT_EQ(_calls.Calls(),
              (std::vector<std::string>{"First.CollisionExit:Floor", "Second.CollisionStay:Floor"}))
        << "exits, then enters, then stays";
}

} // namespace
