/*
 * Checks the thrown items: the plain throw, the arrow, the explosive, the mouse and the puffer
 * fish. A test takes an item from a template made in code, calls Use to throw it, and then hands
 * it a contact directly through OnCollisionEnter, so the moment and place of a hit do not depend
 * on the simulation. Steps of fixed length then run the timers. Outcomes are read from damage
 * probes on the targets, from the teacher's state, and from the hits and achievements the fixture
 * records.
 */
#include "game/item/ItemBehaviourThrow.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/item/ItemBehaviourThrowArrow.h"
#include "game/item/ItemBehaviourThrowExplode.h"
#include "game/item/ItemBehaviourThrowMouse.h"
#include "game/item/ItemBehaviourThrowPuffFish.h"
#include "tests/game/item/ItemBehaviourFixture.h"

using namespace Engine;
using namespace Game;

namespace {

using ItemBehaviourThrowTest = ItemBehaviourFixture;

TEST_F(ItemBehaviourThrowTest, ThrowLeavesTheHandAtSpeedPlusExtraAndDamagesOnlyTheFirstThingItHits) {
    SceneObject& hand = GetWorld().CreateObject("Hand");
    hand.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    _config->SetThrowSpeeds(20.0f, 5.0f);
    Item& item = Take(MakeTemplate<ItemBehaviourThrow>());
    item.GetTransform().SetParent(&hand.GetTransform(), false);
    Step();

    item.Use({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(item.GetTransform().GetParent(), nullptr) << "detached from the hand";
    EXPECT_FALSE(item.Body()->IsKinematic());
    EXPECT_TRUE(item.Collider()->IsEnabled());
    const Vector3 velocity = item.Body()->GetVelocity();
    // The throw direction is the unit x axis, so the whole speed, 20 + 5 = 25, must show in x.
    EXPECT_NEAR(velocity.x, 25.0f, 1e-4f) << "ThrowSpeed + ThrowSpeedExtra";
    EXPECT_NEAR(velocity.y, 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(item.GetTransform().Forward(), Vector3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);

    Collider& floor = MakeTarget("Floor", {0.0f, -1.0f, 0.0f}, false);
    Collider& target = MakeTarget("Target", {3.0f, 0.0f, 0.0f}, true);
    // The floor carries no probe, yet its contact uses up the throw, so the target hit afterwards
    // takes no damage.
    item.OnCollisionEnter(Contact(floor, {{0.5f, 0.0f, 0.0f}}));
    item.OnCollisionEnter(Contact(target, {{3.0f, 0.0f, 0.0f}}));
    EXPECT_TRUE(Probe(target).Types.empty()) << "it rolled into the target after hitting the floor";

    // A fresh item is thrown at the same target, whose probe is still empty. Two contacts must add
    // a single entry, and its count of 2 comes from the damage record the fixture gives the
    // config.
    Item& second = Take(MakeTemplate<ItemBehaviourThrow>());
    second.Use({0.0f, 0.0f, 1.0f});
    second.OnCollisionEnter(Contact(target, {{3.0f, 0.0f, 0.0f}}));
    second.OnCollisionEnter(Contact(target, {{3.0f, 0.0f, 0.0f}}));
    ASSERT_EQ(Probe(target).Counts.size(), 1u) << "one hit per throw";
    EXPECT_EQ(Probe(target).Counts[0], 2) << "the item's own record";
}

TEST_F(ItemBehaviourThrowTest, ReturnPoolAfterUseOrRestartedByTheFirstHit) {
    struct Case {
        float HitAt; // < 0: never
        float ExpectedReturn;
    };
    // Without a hit the item returns 3 s after its use. A hit at 2 s starts the 3 s again, so the
    // return moves to 2 + 3 = 5 s.
    for (const Case& c : {Case{-1.0f, 3.0f}, Case{2.0f, 5.0f}}) {
        SCOPED_TRACE(c.HitAt);
        Item& item = Take(MakeTemplate<ItemBehaviourThrow>());
        Collider& wall = MakeTarget("Wall", {0.0f, -5.0f, 0.0f}, false);
        Step();
        item.Use({0.0f, 0.0f, 1.0f});
        float now = 0.0f;
        const float dt = 0.1f;
        // The loop ends just before the expected return: for 3 s the last pass starts at 2.8 and
        // leaves now at 2.9. The three steps after it reach 3.2, so the return must fall between
        // those two times.
        while (now < c.ExpectedReturn - 0.15f) {
            // The time is a sum of floats, so the hit is matched within half a step instead of by
            // equality. For 2 s the window from 1.95 to 2.05 takes in a single frame.
            if (c.HitAt >= 0.0f && std::abs(now - c.HitAt) < dt / 2.0f) {
                item.OnCollisionEnter(Contact(wall, {{0.0f, -5.0f, 0.0f}}));
            }
            Step(1, dt);
            now += dt;
        }
        EXPECT_TRUE(IsActive(item)) << "still out at " << now;
        Step(3, dt);
        EXPECT_FALSE(IsActive(item)) << "back in the pool by " << now + 3 * dt;
    }
}

TEST_F(ItemBehaviourThrowTest, ArrowSticksAtTheHitAndMovesWithWhatItHit) {
    Item& item = Take(MakeTemplate<ItemBehaviourThrowArrow>());
    Step();
    item.Use({0.0f, 0.0f, 1.0f});
    Step();
    SceneObject& mover = GetWorld().CreateObject("Mover");
    // The board is a child of the mover, so moving the parent later carries both the board and the
    // anchor placed on it.
    Collider& target = MakeTarget("Board", {0.0f, 0.0f, 5.0f}, true, &mover.GetTransform());
    item.OnCollisionEnter(Contact(target, {{0.0f, 0.0f, 4.5f}}));
    EXPECT_EQ(Probe(target).Types.size(), 1u);
    EXPECT_TRUE(item.Body()->IsKinematic()) << "physics off once stuck";
    auto& arrow = *item.GetSceneObject().GetComponent<ItemBehaviourThrowArrow>();
    ASSERT_NE(arrow.Anchor(), nullptr);
    EXPECT_EQ(arrow.Anchor()->GetParent(), &target.GetTransform());
    EXPECT_EQ(arrow.Anchor()->GetSceneObject().GetName(), "Anchor");

    // The arrow struck at x = 0, z = 4.5. Moving the parent by 2 along x must bring it to x = 2
    // with z unchanged, after a step that lets it follow its anchor.
    mover.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    Step();
    const Vector3 position = item.GetTransform().GetPosition();
    EXPECT_NEAR(position.x, 2.0f, 1e-4f) << "follows the target";
    EXPECT_NEAR(position.z, 4.5f, 1e-4f);
    EXPECT_NEAR(glm::dot(item.GetTransform().Forward(), Vector3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-3f)
        << "along its flight";
}

class ItemBehaviourExplodeTest : public ItemBehaviourFixture {
protected:
    // Gives back an explosive already thrown, with a blast radius of 2 on all layers. It goes off
    // when the test hands it a contact.
    Item& Dynamite() {
        Item& item = Take(MakeTemplate<ItemBehaviourThrowExplode>(
            [](ItemBehaviourThrowExplode& explode) { explode.SetAffect(2.0f, PhysicsWorld::AllLayers); }));
        Step();
        item.Use({0.0f, 0.0f, 1.0f});
        return item;
    }
};

TEST_F(ItemBehaviourExplodeTest, DirectHitStunsTheTeacherFirstAndCountsDirect) {
    MakeBoss();
    Collider& body = BossCollider();
    Item& item = Dynamite();
    item.OnCollisionEnter(Contact(body, {{0.0f, 0.0f, 0.0f}}));
    // One contact sends two kinds of damage to the teacher, and their order decides the result.
    // With Stun first, the Startle that follows finds a stunned teacher and adds no second hit.
    EXPECT_EQ(Current(), Boss::State::Stun) << "the Stun hit came first; the Startle met a stunned teacher";
    EXPECT_EQ(_hits.size(), 1u);
    ASSERT_EQ(_achievements.size(), 1u);
    EXPECT_EQ(_achievements[0], ItemAchievementType::ItemTntDirect);
    // The blast changes the type in the item's own record, and the last value stays there after
    // the contact.
    EXPECT_EQ(item.DamageInfo().Type, DamageType::Startle) << "until the item is built again";
}

TEST_F(ItemBehaviourExplodeTest, FarBlastStartlesTheTeacherAndStunsOthersInRangeButNotTheOwner) {
    MakeBoss();
    SceneObject& ownerObject = GetWorld().CreateObject("Thrower");
    ownerObject.GetTransform().SetPosition({20.0f, 0.0f, 1.0f});
    Character& owner = ownerObject.AddComponent<Character>();
    // This body lies 1 unit from the blast point, well inside the radius of 2. It would be stunned
    // if the blast did not leave out its owner's colliders.
    Collider& ownerBody = MakeTarget("ThrowerBody", {20.0f, 0.0f, 1.0f}, true, &ownerObject.GetTransform());
    Step();
    // The exemption works from this list, so the test first makes sure the body was collected.
    // Otherwise the later check would fail for another reason.
    ASSERT_EQ(owner.Colliders().size(), 1u);

    Item& item = Take(MakeTemplate<ItemBehaviourThrowExplode>(
                          [](ItemBehaviourThrowExplode& e) { e.SetAffect(2.0f, PhysicsWorld::AllLayers); }),
                      &owner);
    // Measured from the blast at (20, 0, 0), the floor centre is 0.5 away, Near is 1 away and Far
    // is 10 away. The floor is both struck directly and in range, which is why it must show one
    // Stun and not two.
    Collider& floor = MakeTarget("Floor", {20.0f, -0.5f, 0.0f}, true);
    Collider& near = MakeTarget("Near", {21.0f, 0.0f, 0.0f}, true);
    Collider& far = MakeTarget("Far", {30.0f, 0.0f, 0.0f}, true);
    Step();
    item.Use({0.0f, 0.0f, 1.0f});
    item.OnCollisionEnter(Contact(floor, {{20.0f, 0.0f, 0.0f}}));

    EXPECT_EQ(Probe(floor).Types, std::vector<DamageType>{DamageType::Stun}) << "the direct hit, once";
    EXPECT_EQ(Probe(near).Types, std::vector<DamageType>{DamageType::Stun});
    EXPECT_TRUE(Probe(far).Types.empty());
    EXPECT_TRUE(Probe(ownerBody).Types.empty()) << "the thrower's own colliders are spared";
    EXPECT_EQ(Current(), Boss::State::Startle) << "startled wherever it stands";
    EXPECT_EQ(_achievements, std::vector<ItemAchievementType>{ItemAchievementType::ItemTntInRange});
}

// MakeBoss is not called here, so the explosion has to cope with no teacher while still damaging
// the floor.
TEST_F(ItemBehaviourExplodeTest, WithoutATeacherNoStartleAndNoAchievement) {
    Collider& floor = MakeTarget("Floor", {0.0f, -0.5f, 0.0f}, true);
    Item& item = Dynamite();
    item.OnCollisionEnter(Contact(floor, {{0.0f, 0.0f, 0.0f}}));
    EXPECT_EQ(Probe(floor).Types.size(), 1u);
    EXPECT_TRUE(_achievements.empty());
}

TEST_F(ItemBehaviourThrowTest, MouseWaitsHalfASecondThenScaresOnlyStrictlyWithinItsDistance) {
    struct Case {
        float Distance;
        bool Scares;
    };
    MakeBoss();
    // The limit of 2 is exclusive: a mouse landing exactly 2.0 away does not scare, and one at 1.9
    // does.
    for (const Case& c : {Case{2.0f, false}, Case{1.9f, true}}) {
        SCOPED_TRACE(c.Distance);
        BackToTeach();
        // The recorded hits carry over from one round to the next, so the round compares with the
        // size at its start.
        const std::size_t hitsBefore = _hits.size();
        Item& item = Take(MakeTemplate<ItemBehaviourThrowMouse>(
            [](ItemBehaviourThrowMouse& mouse) { mouse.SetChase(0.0f, 2.0f, 2.0f); }));
        Step();
        item.Use({1.0f, 0.0f, 0.0f});
        Collider& floor = MakeTarget("Floor", {0.0f, -5.0f, 0.0f}, false);
        // The contact lies at y = -0.1 and the mouse is set 0.1 above it, so it must rest at y =
        // 0.
        item.OnCollisionEnter(Contact(floor, {{c.Distance, -0.1f, 0.0f}}));
        auto& mouse = *item.GetSceneObject().GetComponent<ItemBehaviourThrowMouse>();
        EXPECT_TRUE(item.Body()->IsKinematic()) << "landed";
        EXPECT_NEAR(item.GetTransform().GetPosition().y, 0.0f, 1e-6f) << "0.1 above the contact point";
        // Four steps make 0.4 s, still inside the half second of waiting. Three more reach 0.7 s,
        // when the chase must have begun, and the last three give it time to scare.
        Step(4, 0.1f);
        EXPECT_FALSE(mouse.IsChasingBoss()) << "still waiting";
        Step(3, 0.1f);
        EXPECT_TRUE(mouse.IsChasingBoss());
        EXPECT_FALSE(item.Body()->IsKinematic());
        Step(3, 0.1f);
        EXPECT_EQ(_hits.size() > hitsBefore, c.Scares);
        VxFramework::PoolTemplateShared::Release(&item.GetSceneObject());
    }
}

TEST_F(ItemBehaviourThrowTest, MouseTakenAgainBeforeItsWaitEndsStaysHeld) {
    SceneObject& mouseTemplate = MakeTemplate<ItemBehaviourThrowMouse>();
    Item& item = Take(mouseTemplate);
    Step();
    item.Use({1.0f, 0.0f, 0.0f});
    Collider& floor = MakeTarget("Floor", {0.0f, -5.0f, 0.0f}, false);
    item.OnCollisionEnter(Contact(floor, {{1.0f, 0.0f, 0.0f}}));
    VxFramework::PoolTemplateShared::Release(&item.GetSceneObject());
    // The Take inside this assertion is part of the scenario: it puts the released instance into
    // the bot's hand. If the pool gave another instance, the rest would prove nothing about a
    // leftover wait.
    ASSERT_EQ(&Take(mouseTemplate, _bot), &item) << "the same instance, in another hand";
    // Ten steps make 1 s, twice the wait that began at the old landing, so a wait that survived
    // the release would have fired by now.
    Step(10, 0.1f);
    EXPECT_FALSE(item.GetSceneObject().GetComponent<ItemBehaviourThrowMouse>()->IsChasingBoss());
    EXPECT_TRUE(item.Body()->IsKinematic()) << "the old landing's wait never wakes the held item";
}

TEST_F(ItemBehaviourThrowTest, PufferFishSwellsAfterItsHitAndShrinksBackInTheHand) {
    Item& item = Take(MakeTemplate<ItemBehaviourThrowPuffFish>(
        [](ItemBehaviourThrowPuffFish& fish) { fish.SetScale(3.0f, 0.3f); }));
    Step();
    item.Use({0.0f, 0.0f, 1.0f});
    Collider& floor = MakeTarget("Floor", {0.0f, -5.0f, 0.0f}, false);
    item.OnCollisionEnter(Contact(floor, {{0.0f, 0.0f, 0.0f}}));
    // Growing to three times the size takes 0.3 s, and ten steps cover 0.5 s. No step follows Idle
    // below, so the return to normal size has to happen within that call.
    Step(10, 0.05f);
    EXPECT_NEAR(item.GetTransform().GetLocalScale().x, 3.0f, 1e-4f);
    item.Idle();
    EXPECT_EQ(item.GetTransform().GetLocalScale(), Vector3(1.0f));
}

} // namespace
