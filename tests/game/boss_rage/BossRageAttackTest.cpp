/*
 * Exercises the rage boss's attacks, their bullets and the shared blast in a test world. A typical
 * test builds a boss held in its intro, sets its health, calls AttackStart, AttackExecute or
 * AttackEnd by hand, and then counts the active bullets and checks where they are. Bullets are
 * taken from inactive templates through PoolTemplateShared, so a test with several cases must
 * release the earlier bullets, or step until they are gone, before it counts again. Where an
 * attack draws random numbers, a fixed override makes the result repeatable.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/render/LineRenderer.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/boss_rage/BossRageAttackMorvantis.h"
#include "game/boss_rage/BossRageAttackOskalun.h"
#include "game/boss_rage/BossRageAttackZoravel.h"
#include "game/boss_rage/BossRageBlast.h"
#include "game/boss_rage/BossRageBulletAim.h"
#include "game/boss_rage/BossRageBulletKeppakep.h"
#include "game/boss_rage/BossRageBulletLaser.h"
#include "game/boss_rage/BossRageBulletMorvantis.h"
#include "game/boss_rage/BossRageBulletOskalun.h"
#include "game/boss_rage/BossRageBulletZoravel.h"
#include "game/character/Character.h"
#include "game/character/CharacterManager.h"
#include "game/common/IDamageable.h"
#include "tests/game/boss_rage/BossRageFixture.h"

using namespace Game;

namespace {

// Counts the hits it takes.
class CountingDamageable final : public Engine::Component, public IDamageable {
    ENGINE_OBJECT_TYPE(CountingDamageable, "Tests.BossRageCountingDamageable", Engine::Component)
public:
    // A hit without damage info adds 1 and one with info adds 100, so the exact counts in the
    // tests also prove that the blast passes null.
    void TakeDamage(const DamageInfo* info) override { Hits += info == nullptr ? 1 : 100; }
    int Hits = 0;
};

// A boss whose intro never ends, so only the test calls its attacks; health in percent of 100.
class BossRageAttackTest : public BossRageFixture {
protected:
    // Must be set before MakeAttackBoss, which copies the values into the config.
    BossRageAttackTest() { _values.HealthMax = 100; }
    // The override is static state and would otherwise carry over into the next test.
    ~BossRageAttackTest() override { Engine::Random::SetOverride({}); }

    // Adds the attack parts in the order of the template arguments and the BossRage last, all in
    // one batch. It also points _boss at the new boss, so SetHealth acts on the one built most
    // recently.
    template <class... TParts>
    Engine::SceneObject& MakeAttackBoss(bool stayInIntro = true) {
        // The longest test steps roughly 100 simulated seconds, so a delay of 1000 keeps the boss
        // in its intro throughout. With a delay of 0 the boss goes on to run its own states.
        _values.TransformStartDelay = stayInIntro ? 1000.0f : 0.0f;
        _config->SetValues(_values);
        Engine::SceneObject& root = GetWorld().CreateBatch([&](Engine::World& world) -> Engine::SceneObject& {
            Engine::SceneObject& object = world.CreateObject("Rage Boss");
            (object.AddComponent<TParts>(), ...);
            object.AddComponent<BossRage>().SetConfig(_config.get());
            return object;
        });
        _boss = root.GetComponent<BossRage>();
        return root;
    }
    void SetHealth(int percent) { _boss->HealthPoint().SetValue(percent); }

    Character& MakeCharacter(const std::string& name, const Engine::Vector3& position) {
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        Engine::CapsuleCollider& capsule = object.AddComponent<Engine::CapsuleCollider>();
        // A height of 1.8 centred at 0.9 spans 0 to 1.8, so the object's position is at the
        // character's feet.
        capsule.SetCenter(Engine::Vector3(0.0f, 0.9f, 0.0f));
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        // Kinematic, so gravity does not move the character away from where the test put it.
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        Character& character = object.AddComponent<Character>();
        // Without this, hits on consecutive frames could be ignored, and the laser test counts one
        // hit for each frame.
        character.SetInvulnerableDuration(0.0f);
        return character;
    }
    // The attacks pick their targets among these characters, so a test that aims calls this before
    // the attack starts.
    void Register(std::vector<Engine::Handle<Character>> characters) {
        GetWorld()
            .CreateObject("Characters")
            .AddComponent<CharacterManager>()
            .SetCharacters(std::move(characters));
    }
    // An inactive template kept in the scene, carrying T.
    template <class T>
    Engine::SceneObject& MakeTemplate(const std::string& name, bool withChild = false) {
        // The optional child gives the bullet something below its root, as the Oskalun bullets in
        // these tests have. The template ends up inactive, so Shown does not count it.
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        object.AddComponent<T>();
        if (withChild) {
            GetWorld().CreateObject(name + " Spin", &object.GetTransform());
        }
        object.SetActive(false);
        return object;
    }
    // Leaves out inactive objects, which covers both templates and bullets already back in the
    // pool. The Oskalun line test compares the result by index, so it also relies on the order of
    // the search.
    template <class T>
    std::vector<T*> Shown() {
        return GetWorld().FindObjectsByType<T>(false);
    }
};

TEST_F(BossRageAttackTest, BothAlternatingBossesKeepTheirFirstAttackAboveHalfHealthThenAlternate) {
    // AttackEnd chooses the next type from the current health. The run gives 1 at 60, then 2, 1, 2
    // for the three ends at 50, then 1 and 1 at 60, which makes "121211". Exactly half health
    // already alternates, and going back above half returns to the first attack.
    auto run = [this](auto& attack, auto first) {
        std::string types;
        for (int health : {60, 50, 50, 50, 60, 60}) {
            SetHealth(health);
            attack.AttackEnd();
            types += attack.CurrentType() == first ? "1" : "2";
        }
        return types;
    };
    Engine::SceneObject& zoravel = MakeAttackBoss<BossRageAttackZoravel>();
    EXPECT_EQ(run(*zoravel.GetComponent<BossRageAttackZoravel>(), BossRageAttackZoravel::Type::Attack01),
              "121211");
    // _boss points at a destroyed object from here until the next MakeAttackBoss sets it again.
    GetWorld().DestroyImmediate(zoravel);
    Engine::SceneObject& oskalun = MakeAttackBoss<BossRageAttackOskalun>();
    EXPECT_EQ(run(*oskalun.GetComponent<BossRageAttackOskalun>(), BossRageAttackOskalun::Type::Attack01),
              "121211");
}

TEST_F(BossRageAttackTest, ZoravelVolleyDoublesAtLowHealthAndSpreadsAcrossTheRangeWidth) {
    Engine::SceneObject& boss = MakeAttackBoss<BossRageAttackZoravel01>();
    Engine::SceneObject& root = GetWorld().CreateObject("Bullet Root", &boss.GetTransform());
    Engine::SceneObject& bullet = MakeTemplate<BossRageBulletZoravel>("Bullet");
    auto* volley = boss.GetComponent<BossRageAttackZoravel01>();
    volley->SetVolley(&bullet, &root.GetTransform(), 6.0f);
    struct Case {
        int health;
        std::uint32_t word;
        std::size_t bullets;
        float x;
    };
    // A width of 6 centred on the root gives x from -3 to 3: a random word of 0 lands on the left
    // end and a word with all bits set on the right end. Health 36 still fires one bullet and 35
    // fires two, which fixes the threshold. Both bullets of the pair share x because the override
    // returns the same word each time.
    for (const Case& c : {Case{60, 0u, 1, -3.0f}, Case{36, 0xFFFFFFFFu, 1, 3.0f}, Case{35, 0u, 2, -3.0f}}) {
        SCOPED_TRACE(c.health);
        // Returns the previous case's bullets to the pool so that only this volley is counted.
        for (Engine::Transform* child : root.GetTransform().GetChildren()) {
            VxFramework::PoolTemplateShared::Release(&child->GetSceneObject());
        }
        // The word is copied into the lambda because the override stays in place until the fixture
        // is destroyed, long after c is gone.
        Engine::Random::SetOverride([word = c.word] { return word; });
        SetHealth(c.health);
        volley->Attack();
        const std::vector<BossRageBulletZoravel*> fired = Shown<BossRageBulletZoravel>();
        ASSERT_EQ(fired.size(), c.bullets);
        for (const BossRageBulletZoravel* one : fired) {
            EXPECT_EQ(one->GetTransform().GetParent(), &root.GetTransform());
            EXPECT_FLOAT_EQ(one->GetTransform().GetLocalPosition().x, c.x);
        }
    }
}

TEST_F(BossRageAttackTest, OskalunLineStartsAtTheLeftEndAndFliesTowardWorldForwardAtItsHealthSpeed) {
    Engine::SceneObject& boss = MakeAttackBoss<BossRageAttackOskalun02>();
    Engine::SceneObject& root = GetWorld().CreateObject("Line Root");
    // Turning the root by 90 degrees separates its own forward from the world's. The start points
    // follow the turned root, but the bullets must still face and fly along world z.
    root.GetTransform().SetPositionAndRotation(
        Engine::Vector3(0.0f, 0.5f, 5.0f), Engine::Quat::AngleAxis(90.0f, Engine::Vector3(0.0f, 1.0f, 0.0f)));
    Engine::SceneObject& bullet = MakeTemplate<BossRageBulletOskalun02>("Line Bullet", true);
    // Far more than the 5 units a bullet flies in any case here.
    bullet.GetComponent<BossRageBulletOskalun02>()->SetMoveDistance(100.0f);
    struct Case {
        int count;
        int health;
        std::vector<float> xs;
        float movedInHalfSecond;
    };
    // Three bullets over a length of 4 stand 4 / (3 - 1) = 2 apart, at -1.5, 0.5 and 2.5. A single
    // bullet takes the left end, not the middle, and a count of 0 fires nothing. Moving 2.5 in
    // half a second is a speed of 5 at health 40, and 5.0 is a speed of 10 at health 33.
    for (const Case& c :
         {Case{1, 40, {-1.5f}, 2.5f}, Case{3, 33, {-1.5f, 0.5f, 2.5f}, 5.0f}, Case{0, 40, {}, 0.0f}}) {
        SCOPED_TRACE(c.count);
        for (BossRageBulletOskalun02* old : Shown<BossRageBulletOskalun02>()) {
            VxFramework::PoolTemplateShared::Release(&old->GetSceneObject());
        }
        boss.GetComponent<BossRageAttackOskalun02>()->SetLine(&bullet, &root.GetTransform(), c.count, 4.0f,
                                                              Engine::Vector2(0.5f, 0.5f));
        SetHealth(c.health);
        boss.GetComponent<BossRageAttackOskalun02>()->AttackExecute();
        std::vector<BossRageBulletOskalun02*> line = Shown<BossRageBulletOskalun02>();
        ASSERT_EQ(line.size(), c.xs.size());
        // Start positions are recorded before any frame runs, since the bullets move as soon as
        // the world steps.
        std::vector<Engine::Vector3> starts;
        for (const BossRageBulletOskalun02* one : line) {
            starts.push_back(one->GetTransform().GetPosition());
            const Engine::Vector3 forward = one->GetTransform().Forward();
            EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
        }
        Frames(2);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Engine::Vector3 expected =
                root.GetTransform().TransformPoint(Engine::Vector3(c.xs[i], 0.0f, 0.0f));
            EXPECT_NEAR(glm::distance(starts[i], expected), 0.0f, 1e-4f);
            EXPECT_NEAR(line[i]->GetTransform().GetPosition().z - starts[i].z, c.movedInHalfSecond, 1e-3f);
        }
    }
}

TEST_F(BossRageAttackTest, OskalunAimedShotsAreBigAndASecondFollowsHalfASecondLaterAtLowHealth) {
    Register({&MakeCharacter("Target", Engine::Vector3(0.0f, 0.0f, 40.0f))});
    Engine::SceneObject& boss = MakeAttackBoss<BossRageAttackOskalun01>();
    Engine::SceneObject& left = GetWorld().CreateObject("Left", &boss.GetTransform());
    Engine::SceneObject& right = GetWorld().CreateObject("Right", &boss.GetTransform());
    Engine::SceneObject& shot = MakeTemplate<BossRageBulletOskalun01>("Shot", true);
    auto* shots = boss.GetComponent<BossRageAttackOskalun01>();
    shots->SetShots(&shot, {&left.GetTransform(), &right.GetTransform()}, 1.0f);
    // Uniform draws of 0: a random character rather than the player.
    Engine::Random::SetOverride([] { return 0u; });
    struct Case {
        int health;
        bool second;
        float secondScale;
    };
    // 50 still fires a single shot, so the second shot belongs to a lower threshold than half
    // health. The case at 30 comes last, and its delayed shot has been fired by the time the loop
    // ends.
    for (const Case& c : {Case{70, false, 0.0f}, Case{50, false, 0.0f}, Case{30, true, 1.5f}}) {
        SCOPED_TRACE(c.health);
        for (BossRageBulletOskalun01* old : Shown<BossRageBulletOskalun01>()) {
            VxFramework::PoolTemplateShared::Release(&old->GetSceneObject());
        }
        SetHealth(c.health);
        shots->AttackStart();
        shots->AttackExecute();
        std::vector<BossRageBulletOskalun01*> fired = Shown<BossRageBulletOskalun01>();
        ASSERT_EQ(fired.size(), 1u);
        // Holds for each case, so a new attack starts again from the first launch point whatever
        // the previous one did.
        EXPECT_EQ(fired[0]->GetTransform().GetParent(), &left.GetTransform());
        EXPECT_FLOAT_EQ(fired[0]->GetTransform().GetLocalScale().x, 1.5f);
        // Two frames make up the half second. Checking after the first one shows that the second
        // shot does not come early.
        Frames(1);
        EXPECT_EQ(Shown<BossRageBulletOskalun01>().size(), 1u);
        Frames(1);
        fired = Shown<BossRageBulletOskalun01>();
        ASSERT_EQ(fired.size(), c.second ? 2u : 1u);
        if (c.second) {
            // Looks the second shot up by its parent, because the search result need not list the
            // shots in firing order.
            const auto later =
                std::find_if(fired.begin(), fired.end(), [&](const BossRageBulletOskalun01* one) {
                    return one->GetTransform().GetParent() == &right.GetTransform();
                });
            ASSERT_NE(later, fired.end());
            EXPECT_FLOAT_EQ((*later)->GetTransform().GetLocalScale().x, c.secondScale);
        }
    }
}

// Sets up a boss with a bomb container, an aim, a bomb template and an indicator template, plus
// two characters at clearly different distances so that the nearest one is unambiguous. Tests
// drive the attack through its states by calling AttackStart and AttackExecute, and raise the
// aim's target-reached event by hand instead of waiting for the aim to travel.
class MorvantisTest : public BossRageAttackTest {
protected:
    MorvantisTest() {
        Register({&MakeCharacter("Near", Engine::Vector3(0.0f, 0.0f, 3.0f)),
                  &MakeCharacter("Far", Engine::Vector3(0.0f, 0.0f, 20.0f))});
        Engine::SceneObject& boss = MakeAttackBoss<BossRageAttackMorvantis>();
        _morvantis = boss.GetComponent<BossRageAttackMorvantis>();
        _container = &GetWorld().CreateObject("Container", &boss.GetTransform());
        _aim = &GetWorld().CreateObject("Aim").AddComponent<BossRageBulletAim>();
        _bomb = &MakeTemplate<BossRageBulletMorvantis>("Bomb");
        _bomb->GetComponent<BossRageBulletMorvantis>()->SetTimings(0.25f, 0.5f);
        _indicator = &GetWorld().CreateObject("Indicator");
        _indicator->SetActive(false);
        _morvantis->SetParts(&_container->GetTransform(), _aim, _bomb, _indicator);
        // Runs the world once before the test body; the throw test expects the aim to be hidden by
        // then.
        Frames(1);
    }
    // Bombs shown: waiting at the drop height, falling, and the rest.
    std::vector<int> BombHeights() {
        // Index 0 counts bombs at a height of 3 or more, with a small tolerance for rounding, and
        // index 1 counts those below it.
        std::vector<int> counts(2, 0);
        for (const BossRageBulletMorvantis* bomb : Shown<BossRageBulletMorvantis>()) {
            ++counts[bomb->GetTransform().GetPosition().y >= 3.0f - 1e-4f ? 0 : 1];
        }
        return counts;
    }

    BossRageAttackMorvantis* _morvantis = nullptr;
    Engine::SceneObject* _container = nullptr;
    BossRageBulletAim* _aim = nullptr;
    Engine::SceneObject* _bomb = nullptr;
    Engine::SceneObject* _indicator = nullptr;
};

TEST_F(MorvantisTest, ThrowLocksOnTheNearestShootsOnReachThenRainsBelowHalfHealth) {
    using State = BossRageAttackMorvantis::State;
    // Below half health, so the shot must lead on to Attack_2 instead of back to another throw.
    SetHealth(40);
    EXPECT_FALSE(_aim->GetSceneObject().IsActiveInHierarchy());
    _morvantis->AttackStart();
    BossRageBulletMorvantis* loaded = _morvantis->BulletLoaded();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetTransform().GetParent(), &_container->GetTransform());
    EXPECT_TRUE(_aim->GetSceneObject().IsActiveInHierarchy());
    // A hit returning to the throw keeps the loaded bomb.
    _morvantis->AttackStart();
    EXPECT_EQ(_morvantis->BulletLoaded(), loaded);

    _morvantis->AttackExecute();
    EXPECT_EQ(_morvantis->CurrentState(), State::Attack_1_Locked);
    ASSERT_NE(_aim->Target(), nullptr);
    EXPECT_EQ(_aim->Target()->GetSceneObject().GetName(), "Near");
    // Stands for the aim arriving at its target. The handler fires the loaded bomb, lets go of
    // both bomb and target, and moves the state on.
    _aim->EventTargetReached.Raise();
    EXPECT_EQ(_morvantis->CurrentState(), State::Attack_2);
    EXPECT_EQ(_morvantis->BulletLoaded(), nullptr);
    EXPECT_EQ(_aim->Target(), nullptr);
    Frames(2);
    EXPECT_TRUE(Shown<BossRageBulletMorvantis>().empty());

    // The same call that loads a bomb in the throw state prepares the rain in Attack_2. The
    // indicator list is empty because this test never calls SetRain.
    _morvantis->AttackStart();
    EXPECT_EQ(_morvantis->CurrentState(), State::Attack_2_Locked);
    EXPECT_EQ(_morvantis->BulletIndicators().size(), 0u);
}

TEST_F(MorvantisTest, ALoadedBombSetOffByACharacterIsNoLongerHeldAndTheNextThrowLoadsAFreshOne) {
    SetHealth(80);
    _morvantis->AttackStart();
    BossRageBulletMorvantis* first = _morvantis->BulletLoaded();
    ASSERT_NE(first, nullptr);
    // Calls the overlap handler directly, so no physics contact is needed; which character is
    // found does not matter.
    first->OnOverlapBegin(*GetWorld().FindFirstObjectByType<Character>());
    EXPECT_FALSE(first->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(_morvantis->BulletLoaded(), nullptr);
    // The pool hands the same object out again elsewhere; the attack must not treat it as loaded.
    BossRageBulletMorvantis* reused = VxFramework::PoolTemplateShared::Get<BossRageBulletMorvantis>(*_bomb);
    // The next check only means something if the pool really returned the same object. It is
    // active again now, so an attack that kept the old pointer and tested only for activity would
    // take it as loaded.
    ASSERT_EQ(reused, first);
    EXPECT_EQ(_morvantis->BulletLoaded(), nullptr);
    _morvantis->AttackStart();
    BossRageBulletMorvantis* second = _morvantis->BulletLoaded();
    ASSERT_NE(second, nullptr);
    // The reused bomb is still out of the pool, so the throw has to get a different object.
    EXPECT_NE(second, reused);
}

TEST_F(MorvantisTest, RainDropsItsCountOneStepApartAndTenFasterAtTheStrongerThreshold) {
    struct Case {
        int health;
        int count;
        std::size_t bombs;
        float step;
    };
    // The first rain leaves twelve indicators; the stronger one must drop only its own ten.
    for (const Case& c : {Case{40, 3, 3, 2.0f}, Case{40, 12, 12, 2.0f}, Case{30, 12, 10, 0.7f}}) {
        SCOPED_TRACE(c.count);
        _morvantis->SetRain(c.count, static_cast<int>(c.step));
        SetHealth(c.health);
        // The rain can only be reached through a throw, so each case first loads, locks and fires
        // one bomb.
        _morvantis->AttackStart();
        _morvantis->AttackExecute();
        _aim->EventTargetReached.Raise();
        // Gives the thrown bomb time to go off, or it would be counted among the rain bombs below.
        Frames(4);
        _morvantis->AttackStart();
        ASSERT_EQ(_morvantis->CurrentState(), BossRageAttackMorvantis::State::Attack_2_Locked);
        std::size_t shownIndicators = 0;
        // Counts active indicators instead of the list size, since indicators kept from a larger
        // rain may be in the list but hidden.
        for (const Engine::Handle<Engine::SceneObject>& indicator : _morvantis->BulletIndicators()) {
            shownIndicators += indicator->IsActiveInHierarchy() ? 1 : 0;
        }
        EXPECT_EQ(shownIndicators, c.bombs);
        _morvantis->AttackExecute();
        // The attack is back in its throw state, which is what lets the next case start with a
        // throw.
        EXPECT_EQ(_morvantis->CurrentState(), BossRageAttackMorvantis::State::Attack_1);
        EXPECT_EQ(Shown<BossRageBulletMorvantis>().size(), c.bombs);
        // A quarter second after the second drop began: the first has gone off, the second falls,
        // the rest wait.
        const int frames = static_cast<int>(std::lround((c.step + 0.25f) / 0.05f));
        Step(frames, 0.05f);
        const std::vector<int> heights = BombHeights();
        EXPECT_EQ(heights[1], 1);
        // One bomb has gone off and one is falling, so 3, 12 and 10 bombs leave 1, 10 and 8
        // waiting. The subtraction is unsigned, so a case needs at least two bombs.
        EXPECT_EQ(static_cast<std::size_t>(heights[0]), c.bombs - 2);
        // 600 steps of 0.05 are 30 s, enough for the longest rain, whose twelfth bomb starts 11 x
        // 2 = 22 s after the first. The field must be empty before the next case counts.
        Step(600, 0.05f);
        EXPECT_TRUE(Shown<BossRageBulletMorvantis>().empty());
    }
}

TEST_F(BossRageAttackTest, LaserSparesItsFirstFrameThenHurtsWhatItsRayHitsUntilTheBossLeavesAttack) {
    Character& target = MakeCharacter("Target", Engine::Vector3(0.0f, 0.0f, 5.0f));
    Register({&target});
    int damaged = 0;
    target.EventDamaged.Add(
        Engine::Delegate<const DamageInfo*>::From([&damaged](const DamageInfo*) { ++damaged; }));
    // The short idle brings the boss to its attack quickly. The long attack times keep it there,
    // so the test's own calls decide when the laser starts.
    _values.IdleDurationMax = 0.25f;
    _values.AttackTime = 100.0f;
    _values.AttackDuration = 200.0f;
    Engine::SceneObject& boss = MakeAttackBoss<BossRageAttackZoravel02>(false);
    Engine::SceneObject& aimObject = GetWorld().CreateObject("Aim");
    aimObject.GetTransform().SetPosition(Engine::Vector3(0.0f, 0.0f, 5.0f));
    auto& aim = aimObject.AddComponent<BossRageBulletAim>();
    Engine::SceneObject& laserObject = GetWorld().CreateObject("Laser");
    laserObject.GetTransform().SetPosition(Engine::Vector3(0.0f, 1.0f, 0.0f));
    GetWorld().CreateObject("Beam", &laserObject.GetTransform()).AddComponent<Engine::LineRenderer>();
    auto& laser = laserObject.AddComponent<BossRageBulletLaser>();
    auto* zoravel = boss.GetComponent<BossRageAttackZoravel02>();
    zoravel->SetParts(&aim, nullptr, &laser);
    StepUntil(BossRage::State::Attack);
    EXPECT_FALSE(laserObject.IsActiveInHierarchy());

    zoravel->AttackStart();
    EXPECT_EQ(zoravel->CurrentState(), BossRageAttackZoravel02::State::Charge);
    zoravel->AttackExecute();
    EXPECT_TRUE(laserObject.IsActiveInHierarchy());
    // The laser is already visible in this frame but does no harm. The next four frames add one
    // hit each, giving 4 after five frames.
    Frames(1);
    EXPECT_EQ(damaged, 0);
    Frames(4);
    EXPECT_EQ(damaged, 4);
    // Coming back from a hit spares one more frame.
    zoravel->AttackStart();
    Frames(1);
    EXPECT_EQ(damaged, 4);
    Frames(1);
    EXPECT_EQ(damaged, 5);

    Frames(2);
    // The laser is not switched off by the test. Leaving the attack state for Hit is enough, and
    // one frame later it must be hidden.
    Hit(1);
    ASSERT_EQ(Current(), BossRage::State::Hit);
    Frames(1);
    EXPECT_FALSE(laserObject.IsActiveInHierarchy());
}

TEST_F(BossRageAttackTest, BlastReachesAlongTheUpwardSegmentAndPassesOverWhatCannotBeHurt) {
    struct Spot {
        Engine::Vector3 position;
        bool damageable;
        int hits;
    };
    // The targets are spheres of radius 0.2 and the blast has radius 1 at the origin. The one at
    // height 1.8 is still 1.6 away, so only the upward reach can hit it, while the one at -1.5 is
    // 1.3 away below and is missed. At 1.5 to the side the gap is also about 1.3, a miss, and at
    // 0.9 it is 0.7, a hit. The last spot is in range but cannot be hurt, so the blast reports 2.
    const std::vector<Spot> spots = {{{0.0f, 1.8f, 0.0f}, true, 1},
                                     {{0.0f, -1.5f, 0.0f}, true, 0},
                                     {{1.5f, 0.5f, 0.0f}, true, 0},
                                     {{0.9f, 0.0f, 0.0f}, true, 1},
                                     {{0.0f, 0.5f, 0.5f}, false, 0}};
    std::vector<CountingDamageable*> counters;
    for (const Spot& spot : spots) {
        Engine::SceneObject& object = GetWorld().CreateObject("Spot");
        object.GetTransform().SetPosition(spot.position);
        object.AddComponent<Engine::SphereCollider>().SetRadius(0.2f);
        // A null entry keeps the counters at the same indexes as the spots.
        counters.push_back(spot.damageable ? &object.AddComponent<CountingDamageable>() : nullptr);
    }
    EXPECT_EQ(BossRageBlast::Explode(Engine::Vector3(0.0f), 1.0f, 0xFFFFFFFFu), 2);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (counters[i] != nullptr) {
            EXPECT_EQ(counters[i]->Hits, spots[i].hits) << i;
        }
    }
    EXPECT_FALSE(BossRageBlast::Harm(nullptr));
}

TEST_F(BossRageAttackTest, KeppakepSlamTouchesTheGroundAtTheSameMomentOfEveryShowing) {
    CountingDamageable& victim = GetWorld().CreateObject("Victim").AddComponent<CountingDamageable>();
    victim.GetSceneObject().AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
    Engine::SceneObject& slamTemplate = GetWorld().CreateObject("Slam");
    // The template is off before the slam component is added, and its root, timings and blast are
    // set before the pool is first asked for a copy.
    slamTemplate.SetActive(false);
    Engine::SceneObject& fist = GetWorld().CreateObject("Fist", &slamTemplate.GetTransform());
    auto& slam = slamTemplate.AddComponent<BossRageBulletKeppakep>();
    slam.SetRoot(&fist.GetTransform());
    slam.SetTimings(0.5f, 0.25f, 1.0f, 0.5f);
    slam.SetBlast(1.0f, 0xFFFFFFFFu);
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        BossRageBulletKeppakep* shown =
            VxFramework::PoolTemplateShared::Get<BossRageBulletKeppakep>(slamTemplate);
        ASSERT_NE(shown, nullptr);
        std::vector<int> touches;
        int frame = 0;
        // The frame counter is captured by reference, so the listener records the loop's value at
        // the moment of the touch.
        shown->EventTouchSurface().AddListener(
            Engine::Delegate<>::From([&touches, &frame] { touches.push_back(frame); }));
        // Touch at 0.5 + 0.25 + 0.8 x 1 = 1.55 s, back to the pool at 2.25 s.
        for (frame = 1; frame <= 50; ++frame) {
            Step(1, 0.05f);
        }
        // 1.55 s at 0.05 s a step is frame 31. The same frame in the second showing proves that
        // the timing starts over when the pool hands the slam out again, and the single entry
        // shows one touch per showing.
        EXPECT_EQ(touches, std::vector<int>{31});
        // The counter is not reset between showings, so one blast hit in each gives 1 and then 2.
        EXPECT_EQ(victim.Hits, showing + 1);
        EXPECT_FALSE(shown->GetSceneObject().IsActiveInHierarchy());
        // The listener refers to locals of this iteration, and the slam can be handed out again in
        // the next one, so it must be removed before they go out of scope.
        shown->EventTouchSurface().RemoveAllListeners();
    }
}

} // namespace
