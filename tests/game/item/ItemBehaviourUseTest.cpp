/*
 * Checks items that act in the hand, lie in wait, shoot, or belong to the basketball turn. As with
 * the throws, items come from templates made in code and contacts are handed over directly. A
 * gun's use starts a series that takes bullets from the pool, and each bullet is tied to its gun
 * through Contruct before it can hit anything. The basketball test instead drives the ball with
 * posts on the static bus and collects the results that come back the same way.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/common/EventBossBasketballTurnComplete.h"
#include "game/common/EventBossBasketballTurnResult.h"
#include "game/common/EventBossBasketballTurnStart.h"
#include "game/item/ItemBehaviourActive.h"
#include "game/item/ItemBehaviourBananaPeel.h"
#include "game/item/ItemBehaviourShoot.h"
#include "game/item/ItemBehaviourThrowBasketball.h"
#include "game/item/ItemBullet.h"
#include "game/item/ItemBulletArrow.h"
#include "game/item/ItemBulletFlame.h"
#include "tests/game/item/ItemBehaviourFixture.h"

using namespace Engine;
using namespace Game;

namespace {

using ItemBehaviourUseTest = ItemBehaviourFixture;

TEST_F(ItemBehaviourUseTest, ActiveItemHitsTheTeacherWhenItsPoseIsReachedOrAtOnceWithoutOne) {
    struct Case {
        bool Translate;
        int HitsRightAway;
    };
    MakeBoss();
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.Translate);
        // The teacher is put back to teaching and the hits are cleared, so that the previous round
        // cannot affect this one's count.
        BackToTeach();
        _hits.clear();
        Item& item = Take(MakeTemplate<ItemBehaviourActive>([&](ItemBehaviourActive& active) {
            active.SetPose(c.Translate, {0.0f, 0.5f, 0.0f}, {0.0f, 90.0f, 0.0f}, 0.4f);
        }));
        Step();
        item.Use({0.0f, 0.0f, 1.0f});
        EXPECT_EQ(static_cast<int>(_hits.size()), c.HitsRightAway);
        // The pose takes 0.4 s. Four steps reach 0.2 s, halfway, where nothing may change; six
        // more reach 0.5 s, past the end. By then both cases must show exactly one hit, so the
        // item without a pose must not hit again.
        Step(4, 0.05f);
        EXPECT_EQ(static_cast<int>(_hits.size()), c.HitsRightAway) << "mid-pose";
        Step(6, 0.05f);
        EXPECT_EQ(_hits.size(), 1u);
        if (c.Translate) {
            EXPECT_NEAR(item.GetTransform().GetLocalPosition().y, 0.5f, 1e-4f);
        }
        VxFramework::PoolTemplateShared::Release(&item.GetSceneObject());
    }
}

TEST_F(ItemBehaviourUseTest, BananaPeelTriggersWithinItsRadiusInclusiveAndGoesBackAtOnce) {
    struct Case {
        float TeacherAt;
        bool Triggers;
    };
    MakeBoss();
    // The radius of 1 is inclusive: a teacher at 1.0 sets off the peel and one at 1.01 does not.
    for (const Case& c : {Case{1.0f, true}, Case{1.01f, false}}) {
        SCOPED_TRACE(c.TeacherAt);
        BackToTeach();
        _hits.clear();
        // The landing place is taken from where the teacher stands at the use. It is set to the
        // origin first, and moving the teacher away afterwards must not change it.
        _boss->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        Item& item = Take(MakeTemplate<ItemBehaviourBananaPeel>(
            [](ItemBehaviourBananaPeel& peel) { peel.SetJump(1.0f, 0.2f, 1.0f); }));
        // The timed return is switched off, so a peel found inactive at the end can only have gone
        // back because it was triggered.
        item.GetSceneObject().GetComponent<ItemReturnPool>()->SetAfterUse(false, 0.0f);
        item.GetTransform().SetPosition({0.0f, 1.0f, -4.0f});
        Step();
        item.Use({0.0f, 0.0f, 1.0f});
        _boss->GetTransform().SetPosition({0.0f, 0.0f, 50.0f}); // away while the peel flies
        // Six steps make 0.3 s, enough for a flight of 0.2 s to end before the landing is checked.
        Step(6, 0.05f);
        auto& peel = *item.GetSceneObject().GetComponent<ItemBehaviourBananaPeel>();
        ASSERT_TRUE(peel.IsGrounded());
        EXPECT_EQ(item.GetTransform().GetPosition(), Vector3(0.0f)) << "landed where the teacher stood";
        EXPECT_TRUE(_hits.empty());

        _boss->GetTransform().SetPosition({c.TeacherAt, 0.0f, 0.0f});
        Step();
        EXPECT_EQ(_hits.size(), c.Triggers ? 1u : 0u);
        EXPECT_EQ(IsActive(item), !c.Triggers);
        VxFramework::PoolTemplateShared::Release(&item.GetSceneObject());
    }
}

class ItemBehaviourShootTest : public ItemBehaviourFixture {
protected:
    // An inactive bullet template of type T: a body without gravity and a small sphere.
    template <class T>
    SceneObject& MakeBulletTemplate(float returnDelay = 0.0f) {
        SceneObject& object = GetWorld().CreateObject("Bullet");
        // The template stays inactive so that it takes no part in the world itself; the bullets in
        // play are copies from the pool.
        object.SetActive(false);
        object.AddComponent<Rigidbody>().SetUseGravity(false);
        object.AddComponent<SphereCollider>();
        object.AddComponent<T>().SetReturnPoolDelayAfterCollide(returnDelay);
        return object;
    }

    // The bullets of the template taken now, in taking order.
    std::vector<ItemBullet*> Bullets(SceneObject& bulletTemplate) {
        std::vector<ItemBullet*> bullets;
        // The search includes inactive objects, so it also finds the template, which has to be
        // left out by comparing addresses.
        for (ItemBullet* bullet : GetWorld().FindObjectsByType<ItemBullet>(true)) {
            if (&bullet->GetSceneObject() != &bulletTemplate) {
                bullets.push_back(bullet);
            }
        }
        return bullets;
    }
};

TEST_F(ItemBehaviourShootTest, FiresTheSeriesTwoFramesAfterEachPlacementAndTheDelayApart) {
    SceneObject& bulletTemplate = MakeBulletTemplate<ItemBullet>();
    _config->SetThrowSpeeds(20.0f, 5.0f);
    Item& item = Take(MakeTemplate<ItemBehaviourShoot>([&](ItemBehaviourShoot& shoot) {
        shoot.SetBulletTemplate(&bulletTemplate);
        shoot.SetSeries({0.0f, 0.0f, 0.5f}, 3, 0.5f);
    }));
    item.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    // Going back to the pool ends a series, so the gun's timer is set to 10 s, far beyond the 2 s
    // that the 40 frames cover.
    item.GetSceneObject().GetComponent<ItemReturnPool>()->SetAfterUse(true, 10.0f);
    Step();

    item.Use({0.0f, 0.0f, 1.0f});
    const float dt = 0.05f;
    std::vector<int> launchFrames;
    for (int frame = 1; frame <= 40; ++frame) {
        Step(1, dt);
        const std::vector<ItemBullet*> bullets = Bullets(bulletTemplate);
        // The number of launches noted so far is also the index of the first bullet not yet seen
        // flying. A bullet is kinematic while it is placed and waiting, and since the list is in
        // taking order, the search stops at the first one still waiting.
        for (std::size_t i = launchFrames.size(); i < bullets.size(); ++i) {
            if (bullets[i]->Body()->IsKinematic()) {
                break;
            }
            launchFrames.push_back(frame);
            // The extra speed of 5 must not be added here, unlike in a throw by hand.
            EXPECT_NEAR(bullets[i]->Body()->GetVelocity().z, 20.0f, 1e-3f) << "ThrowSpeed only";
        }
    }
    ASSERT_EQ(launchFrames.size(), 3u);
    EXPECT_EQ(launchFrames[0], 2) << "the first leaves two frames after the use";
    // Between launches lie the delay of 0.5 s and the two frames of placement: 0.5 + 2 * 0.05 =
    // 0.6 s, or about 12 frames. One frame of slack allows for the delay ending just before or
    // after a step.
    EXPECT_NEAR((launchFrames[1] - launchFrames[0]) * dt, 0.5f + 2 * dt, dt + 1e-4f);
    EXPECT_NEAR((launchFrames[2] - launchFrames[1]) * dt, 0.5f + 2 * dt, dt + 1e-4f);
    EXPECT_EQ(item.GetTransform().GetPosition(), Vector3(1.0f, 2.0f, 3.0f)) << "the gun stays put";
}

TEST_F(ItemBehaviourShootTest, SeriesEndsWhenTheGunGoesBackToThePool) {
    SceneObject& bulletTemplate = MakeBulletTemplate<ItemBullet>();
    Item& item = Take(MakeTemplate<ItemBehaviourShoot>([&](ItemBehaviourShoot& shoot) {
        shoot.SetBulletTemplate(&bulletTemplate);
        shoot.SetSeries({0.0f, 0.0f, 0.0f}, 5, 0.5f);
    }));
    Step();
    item.Use({0.0f, 0.0f, 1.0f});
    // Three steps make 0.15 s, so the first bullet is out and the second is still 0.5 s away when
    // the gun is released. The 60 steps that follow make 3 s, time enough for the other four to
    // appear if the series went on.
    Step(3, 0.05f);
    VxFramework::PoolTemplateShared::Release(&item.GetSceneObject());
    Step(60, 0.05f);
    EXPECT_EQ(Bullets(bulletTemplate).size(), 1u) << "no bullets from a gun back in the pool";
}

TEST_F(ItemBehaviourShootTest, BulletDeliversTheRecordAsFiredThenStopsAndGoesBack) {
    struct Case {
        float ReturnDelay;
    };
    for (const Case& c : {Case{0.0f}, Case{0.5f}}) {
        SCOPED_TRACE(c.ReturnDelay);
        SceneObject& bulletTemplate = MakeBulletTemplate<ItemBullet>(c.ReturnDelay);
        Item& gun = Take(MakeTemplate<ItemBehaviourShoot>());
        ItemBullet& bullet = *VxFramework::PoolTemplateShared::Get<ItemBullet>(&bulletTemplate);
        // The bullet takes its damage record at this call. The change to 99 below comes later, so
        // the target must still receive 2.
        bullet.Contruct(&gun);
        EXPECT_FALSE(bullet.Body()->IsKinematic());
        gun.DamageInfo().Count = 99; // the gun serves another hand meanwhile
        Collider& target = MakeTarget("Target", {0.0f, 0.0f, 5.0f}, true);
        bullet.OnCollisionEnter(Contact(target, {{0.0f, 0.0f, 5.0f}}));
        EXPECT_EQ(Probe(target).Counts, std::vector<int>{2});
        EXPECT_TRUE(bullet.Body()->IsKinematic());
        // Without a delay the bullet goes back during the contact itself. With 0.5 s it stays
        // visible but stopped, and the twelve steps below, 0.6 s, outlast that delay.
        EXPECT_EQ(bullet.GetSceneObject().IsActiveInHierarchy(), c.ReturnDelay > 0.0f);
        Step(12, 0.05f);
        EXPECT_FALSE(bullet.GetSceneObject().IsActiveInHierarchy());
    }
}

TEST_F(ItemBehaviourShootTest, ABulletNeverCollidesWithItsShooterOnlyWithTheCurrentOne) {
    // The gun sits inside its holder's body, so a bullet leaving it would otherwise hit the holder.
    auto shooterWithBody = [this](const std::string& name) -> Game::Character& {
        SceneObject& object = GetWorld().CreateObject(name);
        object.AddComponent<CapsuleCollider>();
        return object.AddComponent<Game::Character>();
    };
    Game::Character& first = shooterWithBody("First Shooter");
    Game::Character& second = shooterWithBody("Second Shooter");
    // A character's collider list is filled by this step, so reading its first entry has to wait
    // until after it.
    Step();
    const Collider& firstBody = *first.Colliders().at(0).Get();
    const Collider& secondBody = *second.Colliders().at(0).Get();

    SceneObject& bulletTemplate = MakeBulletTemplate<ItemBullet>();
    ItemBullet& bullet = *VxFramework::PoolTemplateShared::Get<ItemBullet>(&bulletTemplate);
    const Collider& bulletBody = *bullet.GetSceneObject().GetComponent<Collider>();
    Item& firstGun = Take(MakeTemplate<ItemBehaviourShoot>(), &first);
    bullet.Contruct(&firstGun);
    EXPECT_TRUE(Physics::GetIgnoreCollision(bulletBody, firstBody));
    EXPECT_FALSE(Physics::GetIgnoreCollision(bulletBody, secondBody));

    // The same pooled bullet, fired later by another character.
    Item& secondGun = Take(MakeTemplate<ItemBehaviourShoot>(), &second);
    // Contruct must undo the pair it ignored before it adds the new one. If it did not, a pooled
    // bullet would gather exemptions and pass through everyone who had fired it.
    bullet.Contruct(&secondGun);
    EXPECT_FALSE(Physics::GetIgnoreCollision(bulletBody, firstBody))
        << "the earlier shooter is a target again";
    EXPECT_TRUE(Physics::GetIgnoreCollision(bulletBody, secondBody));
}

TEST_F(ItemBehaviourShootTest, ArrowBulletSticksAtTheFirstContactAndFlameBurnsOnTheTarget) {
    Item& gun = Take(MakeTemplate<ItemBehaviourShoot>());
    Collider& target = MakeTarget("Target", {0.0f, 0.0f, 5.0f}, true);

    // The return delay of 5 s keeps the arrow stuck on the target for the whole test.
    SceneObject& arrowTemplate = MakeBulletTemplate<ItemBulletArrow>(5.0f);
    auto& arrow = *VxFramework::PoolTemplateShared::Get<ItemBulletArrow>(&arrowTemplate);
    arrow.Contruct(&gun);
    arrow.Body()->SetVelocity({0.0f, 0.0f, 10.0f});
    Step();
    // The second contact point is placed far away on purpose: an arrow using the last point or an
    // average would miss the expected height of 0.5.
    arrow.OnCollisionEnter(Contact(target, {{0.0f, 0.5f, 4.5f}, {9.0f, 9.0f, 9.0f}}));
    ASSERT_TRUE(arrow.IsCollided());
    ASSERT_NE(arrow.Anchor(), nullptr);
    EXPECT_EQ(arrow.Anchor()->GetParent(), &target.GetTransform());
    // The target moves 1 along x after the hit, and the arrow must follow through its anchor from
    // x = 0 to x = 1.
    target.GetTransform().SetPosition({1.0f, 0.0f, 5.0f});
    Step();
    EXPECT_NEAR(arrow.GetTransform().GetPosition().x, 1.0f, 1e-4f) << "moves with the target";
    EXPECT_NEAR(arrow.GetTransform().GetPosition().y, 0.5f, 1e-4f) << "stuck at the first contact point";

    SceneObject& flameEffect = GetWorld().CreateObject("Flame");
    flameEffect.SetActive(false);
    SceneObject& flameTemplate = MakeBulletTemplate<ItemBulletFlame>();
    // The effect is set on the template before a bullet is taken from it, so the copy already has
    // it when it hits.
    flameTemplate.GetComponent<ItemBulletFlame>()->SetFlameTemplate(&flameEffect);
    auto& flame = *VxFramework::PoolTemplateShared::Get<ItemBulletFlame>(&flameTemplate);
    flame.Contruct(&gun);
    flame.GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
    flame.OnCollisionEnter(Contact(target, {{0.0f, 0.0f, 4.0f}}));
    // The probe is shared by both halves of the test: one entry from the arrow and one from the
    // flame.
    EXPECT_EQ(Probe(target).Types.size(), 2u);
    ASSERT_EQ(target.GetTransform().GetChildCount(), 2u) << "the anchor and the flame";
    // The anchor was attached first, so the flame is child 1. Its world position must be the place
    // of the hit, although its parent has moved to x = 1.
    EXPECT_EQ(target.GetTransform().GetChild(1)->GetPosition(), Vector3(0.0f, 0.0f, 4.0f));
}

TEST_F(ItemBehaviourUseTest, BasketballReportsAMissOnlyForAPlayersBallStillInTheAir) {
    struct Case {
        bool Player;
        bool TurnCompleteFirst;
        int Misses;
    };
    std::vector<BossBasketballResultType> results;
    VxFramework::StaticBus<EventBossBasketballTurnResult>::Subscribe(
        Delegate<const EventBossBasketballTurnResult*>::From(
            [&](const EventBossBasketballTurnResult* r) { results.push_back(r->GetResult()); }, this));
    // A miss needs a player's ball that is still in play when the next turn starts. A completed
    // turn cancels the miss, and a bot's ball gives none even though it is also in the air.
    for (const Case& c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.Player << c.TurnCompleteFirst);
        results.clear();
        Item& ball = Take(MakeTemplate<ItemBehaviourThrowBasketball>(), c.Player ? _player : _bot);
        Step();
        auto& behaviour = *ball.GetSceneObject().GetComponent<ItemBehaviourThrowBasketball>();
        EXPECT_FALSE(behaviour.IsThrowing()) << "held";
        ball.Use({0.0f, 0.5f, 1.0f});
        EXPECT_TRUE(behaviour.IsThrowing());
        if (c.TurnCompleteFirst) {
            // The completion is posted before the next start, because it is what tells the ball
            // that its throw is settled.
            VxFramework::StaticBus<EventBossBasketballTurnComplete>::Post(EventBossBasketballTurnComplete(0));
        }
        // The start of the next turn takes back a ball still in the air. No step runs before the
        // checks, so both the return and the report have to happen during the post.
        VxFramework::StaticBus<EventBossBasketballTurnStart>::Post(EventBossBasketballTurnStart(1));
        if (c.TurnCompleteFirst) {
            EXPECT_TRUE(IsActive(ball)) << "a finished turn's ball is left to its timer";
            // The finished ball would stay out until its timer ends, so it is released by hand and
            // the check below holds for all three cases.
            VxFramework::PoolTemplateShared::Release(&ball.GetSceneObject());
        }
        EXPECT_FALSE(IsActive(ball));
        EXPECT_EQ(static_cast<int>(results.size()), c.Misses);
        if (c.Misses > 0) {
            EXPECT_EQ(results[0], BossBasketballResultType::BallOut);
        }
    }
}

} // namespace
