/*
 * Puts pooled items into characters' hands and checks the events they raise, whom they ignore in
 * collisions, and which object hears of an overlap. Both characters share one config, so an item
 * cleared from one hand comes back from the pool as the same instance for the next. Most checks
 * look for state that must or must not survive that round trip. Collision and trigger callbacks
 * are called directly with built data, so the results don't depend on a physics simulation.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/character/IItemCollidable.h"
#include "tests/game/character/CharacterRig.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Keeps each reported item in order, so a doubled or unwanted call shows up as an extra entry.
class GoalProbe final : public Component, public IItemCollidable {
    ENGINE_OBJECT_TYPE(GoalProbe, "Tests.GoalProbe", Component)
public:
    std::vector<Item*> Entered;
    void OnOverlapBegin(Item& item) override { Entered.push_back(&item); }
};

// Counts what an item raises.
struct ItemEvents {
    int Idle = 0;
    std::vector<Vector3> Uses;
    std::vector<std::pair<Collider*, Vector3>> Collides;
    std::vector<Collider*> Impacts;

    // The listeners hold a pointer to this object, so it must stay at the same address and alive
    // for as long as the item can raise events.
    void Listen(Item& item) {
        item.EventIdle().AddListener(Delegate<>::From([this] { ++Idle; }, this));
        item.EventUse().AddListener(Delegate<Vector3>::From([this](Vector3 d) { Uses.push_back(d); }, this));
        item.EventCollide().AddListener(Delegate<Collider*, Vector3>::From(
            [this](Collider* c, Vector3 p) { Collides.emplace_back(c, p); }, this));
        item.EventImpact().AddListener(
            Delegate<Collider*>::From([this](Collider* c) { Impacts.push_back(c); }, this));
    }
};

class ItemTest : public WorldFixture {
protected:
    ItemTest() {
        _a = &CharacterRig::MakeCharacter(GetWorld(), "A", nullptr, {-2.0f, 0.0f, 0.0f});
        _b = &CharacterRig::MakeCharacter(GetWorld(), "B", nullptr, {2.0f, 0.0f, 0.0f});
        _config = std::make_unique<ItemConfig>();
        _config->SetName("Mouse");
        _config->SetTemplate(&CharacterRig::MakeItemTemplate(GetWorld(), "Mouse"));
        DamageInfoItem damage;
        damage.Type = DamageType::Stun;
        damage.Count = 3;
        damage.CoinReward = 5;
        _config->SetDamageInfo(damage);
        Step();
    }

    // Takes an item through the character's container, as the game does. It uses EXPECT because a
    // gtest ASSERT can't be used in a function that returns a value.
    Item& Prepare(Character& character) {
        EXPECT_TRUE(character.ItemContainer()->PrepareItem(_config.get()));
        return *character.ItemContainer()->CurrentItem();
    }

    // Builds the collision by hand. An empty list gives a collision with no contact points, which
    // the fallback check in the first test needs.
    static Collision Contact(Collider& other, std::vector<Vector3> points) {
        Collision collision;
        collision.Collider = &other;
        for (const Vector3& point : points) {
            ContactPoint contact;
            contact.Point = point;
            collision.Contacts.push_back(contact);
        }
        return collision;
    }

    Character* _a = nullptr;
    Character* _b = nullptr;
    std::unique_ptr<ItemConfig> _config;
};

TEST_F(ItemTest, PooledItemRaisesIdleUseCollideAndImpactAndReturnsToThePool) {
    Item& item = Prepare(*_a);
    ItemEvents events;
    events.Listen(item);
    _a->ItemContainer()->ClearItem();
    EXPECT_FALSE(item.GetSceneObject().IsActiveInHierarchy()) << "parked in the pool";

    // Listening began after the first Prepare, so the single Idle counted below belongs to this
    // second one. It also shows that listeners stay attached while the item is in the pool.
    EXPECT_EQ(&Prepare(*_a), &item) << "the same instance comes back";
    EXPECT_EQ(events.Idle, 1);
    _a->ItemContainer()->UseCurrentItem({0.0f, 0.0f, 1.0f});
    ASSERT_EQ(events.Uses.size(), 1u);
    EXPECT_EQ(events.Uses[0], Vector3(0.0f, 0.0f, 1.0f));

    item.SetPhysicsEnabled(true);
    EXPECT_FALSE(item.Body()->IsKinematic());
    EXPECT_TRUE(item.Collider()->IsEnabled());

    SceneObject& wall = GetWorld().CreateObject("Wall");
    Collider& wallCollider = wall.AddComponent<BoxCollider>();
    // Three points whose mean differs on the axes: x is (0+3+0)/3 = 1, y is (0+0+3)/3 = 1 and z is
    // (0+0+6)/3 = 2.
    item.OnCollisionEnter(
        Contact(wallCollider, {{0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 6.0f}}));
    ASSERT_EQ(events.Collides.size(), 1u);
    EXPECT_EQ(events.Collides[0].first, &wallCollider);
    EXPECT_EQ(events.Collides[0].second, Vector3(1.0f, 1.0f, 2.0f)) << "the mean of the contact points";
    EXPECT_TRUE(item.IsCollided());
    // A second hit in the same use: the Collide count stays at 1 while the Impact count goes from
    // 1 to 2.
    item.OnCollisionEnter(Contact(wallCollider, {{9.0f, 9.0f, 9.0f}}));
    EXPECT_EQ(events.Collides.size(), 1u) << "Collide once";
    EXPECT_EQ(events.Impacts.size(), 2u) << "Impact every time";

    // Goes straight to the pool instead of through ClearItem, so the container must cope with an
    // item that left its hand by another way.
    VxFramework::PoolTemplateShared::Release(&item.GetSceneObject());
    Step(); // the hand that used it prepares again only once the clock has moved on
    EXPECT_EQ(&Prepare(*_a), &item);
    EXPECT_FALSE(item.IsCollided()) << "Idle re-arms Collide";
    // A position away from the origin, so a fallback that merely gave zero would fail too.
    item.GetTransform().SetPosition({4.0f, 5.0f, 6.0f});
    item.OnCollisionEnter(Contact(wallCollider, {}));
    ASSERT_EQ(events.Collides.size(), 2u);
    EXPECT_EQ(events.Collides[1].second, Vector3(4.0f, 5.0f, 6.0f))
        << "no points: the item's position, no NaN";
}

TEST_F(ItemTest, NewOwnerIsIgnoredThePreviousOneCollidesAgainAndTheDamageCopyIsFresh) {
    PhysicsWorld& physics = PhysicsWorld::Of(GetWorld());
    const Collider& colliderA = *_a->Colliders().at(0).Get();
    const Collider& colliderB = *_b->Colliders().at(0).Get();

    // The ignored pair is set for the holder only: A's collider is ignored while B can still be
    // hit.
    Item& item = Prepare(*_a);
    EXPECT_TRUE(physics.GetIgnoreCollision(*item.Collider(), colliderA));
    EXPECT_FALSE(physics.GetIgnoreCollision(*item.Collider(), colliderB));
    item.DamageInfo().Type = DamageType::Normal; // a behaviour changed this holder's copy
    _a->ItemContainer()->ClearItem();

    // B must get the very instance A held. Otherwise the checks below would pass on a new item
    // that never carried A's ignored pair or changed damage.
    ASSERT_EQ(&Prepare(*_b), &item);
    EXPECT_FALSE(physics.GetIgnoreCollision(*item.Collider(), colliderA));
    EXPECT_TRUE(physics.GetIgnoreCollision(*item.Collider(), colliderB));
    EXPECT_EQ(item.CharacterOwner(), _b);
    EXPECT_EQ(item.DamageInfo().Owner.Get(), &_b->GetSceneObject());
    EXPECT_EQ(item.DamageInfo().Item.Get(), &item);
    // Back to the configured Stun, not the Normal that A's copy was given, so the copy is taken
    // from the config again for each holder.
    EXPECT_EQ(item.DamageInfo().Type, DamageType::Stun);
    EXPECT_EQ(item.DamageInfo().Count, 3);
    EXPECT_EQ(item.DamageInfo().CoinReward, 5);
    EXPECT_EQ(_config->DamageInfo().Owner.Get(), nullptr) << "the configuration's record is untouched";
}

TEST_F(ItemTest, OverlapReachesTheNearestItemCollidableAncestor) {
    Item& item = Prepare(*_a);
    SceneObject& goal = GetWorld().CreateObject("Goal");
    auto& probe = goal.AddComponent<GoalProbe>();
    // The collider sits two levels below the probe, Volume under Ring under Goal, and neither of
    // the two lower objects has a collidable of its own. The search must therefore climb past a
    // plain parent.
    SceneObject& ring = GetWorld().CreateObject("Ring", &goal.GetTransform());
    SceneObject& volume = GetWorld().CreateObject("Volume", &ring.GetTransform());
    Collider& trigger = volume.AddComponent<BoxCollider>();
    trigger.SetIsTrigger(true);
    item.OnTriggerEnter(trigger);
    // An overlap with something outside the goal's hierarchy must not reach the probe, so the list
    // below still holds a single entry.
    item.OnTriggerEnter(*_b->Colliders().at(0).Get());
    EXPECT_EQ(probe.Entered, std::vector<Item*>{&item});
}

} // namespace
