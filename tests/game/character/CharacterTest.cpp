/*
 * Exercises one character and its companions in a small world built in code. The fixture assembles
 * a skin template, a character that copies it, and two item configs with their templates, then
 * runs one frame; the tests drive the character through its public calls and advance time with
 * Step. Damage and item use are timed by the world's clock, so the number and length of the steps
 * decide what is accepted. Effects are read back from the skin's animator, the hand's current
 * item, a probe component, or listeners on the static bus.
 */
#include <memory>
#include <stop_token>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SkinRenderer.h"
#include "framework/core/StaticBus.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/character/ICharacterCollidable.h"
#include "game/common/EventCharacterKillMusicNote.h"
#include "game/common/EventItemUse.h"
#include "tests/game/character/CharacterRig.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Keeps overlaps and contacts in separate lists, so a test can tell which callback arrived, for
// which character and how many times.
class HazardProbe final : public Component, public ICharacterCollidable {
    ENGINE_OBJECT_TYPE(HazardProbe, "Tests.HazardProbe", Component)
public:
    std::vector<Character*> Overlaps;
    std::vector<Character*> Contacts;
    void OnOverlapBegin(Character& character) override { Overlaps.push_back(&character); }
    void OnContactBegin(Character& character) override { Contacts.push_back(&character); }
};

// The controller and the configs are owned here, while the raw pointers refer to objects made in
// the fixture's world.
class CharacterTest : public WorldFixture {
protected:
    // The controller comes first because the skin template's animator is given its address, and
    // the skin template comes before the character because the character's renderer copies it.
    // _other has a different name and template from _config, so that a swap really changes the
    // item.
    CharacterTest() : _controller(CharacterRig::MakeSkinController()) {
        _skinTemplate = &CharacterRig::MakeSkinTemplate(GetWorld(), *_controller);
        _character = &CharacterRig::MakeCharacter(GetWorld(), "Bot", _skinTemplate);
        _itemTemplate = &CharacterRig::MakeItemTemplate(GetWorld(), "Banana");
        _config = std::make_unique<ItemConfig>();
        _config->SetName("Banana");
        _config->SetTemplate(_itemTemplate);
        _config->SetIdlePose({0.0f, 90.0f, 0.0f}, {0.0f, 0.1f, 0.2f});
        _other = std::make_unique<ItemConfig>();
        _other->SetName("Paper");
        _other->SetTemplate(&CharacterRig::MakeItemTemplate(GetWorld(), "Paper"));
        // This frame has already moved the clock a little when a test body starts, which matters
        // to tests that count time from zero.
        Step();
    }

    // Reaches the animator of the copied skin, not the template's. It dereferences the result, so
    // it works only for a character that has a skin.
    Animator& SkinAnimator() { return *_character->Renderer()->Animator(); }
    CharacterItemContainer& Hand() { return *_character->ItemContainer(); }

    std::unique_ptr<AnimatorController> _controller;
    SceneObject* _skinTemplate = nullptr;
    SceneObject* _itemTemplate = nullptr;
    Character* _character = nullptr;
    std::unique_ptr<ItemConfig> _config;
    std::unique_ptr<ItemConfig> _other;
};

TEST_F(CharacterTest, HitsInsideTheInclusiveWindowAreIgnoredAndNullInfoIsPassedOn) {
    std::vector<const DamageInfo*> received;
    _character->EventDamaged.Add(
        Delegate<const DamageInfo*>::From([&](const DamageInfo* info) { received.push_back(info); }));
    // The same record is sent several times, and the final check compares its address, so the
    // listener must receive the caller's own pointer.
    DamageInfo info;
    // A quarter of a second is exact in binary floating point, which matters for the case that
    // lands right on the 1.0 s limit.
    const float dt = 0.25f;
    Step(2, dt); // clock 0.5 + one default frame: still inside the first window
    _character->TakeDamage(&info);
    EXPECT_TRUE(received.empty()) << "the last-hit time starts at 0";

    // Four more quarters bring the clock to just over 1.5 s, past the window that began at 0, so
    // this hit is accepted and starts the next window.
    Step(4, dt);
    _character->TakeDamage(nullptr);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], nullptr) << "a null record stays null";

    // The steps add up: 2 quarters, then 2 more, then 1 give 0.5, 1.0 and 1.25 s since the
    // accepted hit. An ignored hit must not restart the window, or the last case would come only
    // 0.25 s after the one before it and be refused too.
    const struct {
        int quarters;
        bool accepted;
    } cases[] = {{2, false}, {2, false}, {1, true}};
    // +0.5 s ignored; exactly +1.0 s ignored; +1.25 s accepted.
    for (const auto& c : cases) {
        const std::size_t before = received.size();
        Step(c.quarters, dt);
        _character->TakeDamage(&info);
        EXPECT_EQ(received.size(), before + (c.accepted ? 1u : 0u));
    }
    EXPECT_EQ(received.back(), &info);
}

TEST_F(CharacterTest, TriggersAreNotRepeatedThePreviousIsResetAndReactivationReplaysTheLast) {
    CharacterAnimator& animator = *_character->Animator();
    Animator& skin = SkinAnimator();

    animator.PlayHit();
    EXPECT_TRUE(skin.IsTriggerSet("Hit"));
    // Cleared by hand so that a second send would show up as the trigger being set again.
    skin.ResetTrigger("Hit");
    animator.PlayHit();
    EXPECT_FALSE(skin.IsTriggerSet("Hit")) << "the same trigger is not sent twice in a row";

    // Hit is still the last trigger, so this call sends nothing; Stun differs from it and goes
    // through.
    animator.PlayHit();
    animator.PlayStun();
    EXPECT_TRUE(skin.IsTriggerSet("Stun"));
    // Hit is set by hand before the call, so it is the check on Stun that shows PlayHit clearing
    // the trigger sent before it.
    skin.SetTrigger("Hit");
    animator.PlayHit();
    EXPECT_TRUE(skin.IsTriggerSet("Hit"));
    EXPECT_FALSE(skin.IsTriggerSet("Stun")) << "the pending trigger is reset before the next";

    // With Hit cleared, only the replay on reactivation can set it again. The remembered trigger
    // survives the off and on switch, as the last check shows.
    skin.ResetTrigger("Hit");
    _character->GetSceneObject().SetActive(false);
    _character->GetSceneObject().SetActive(true);
    EXPECT_TRUE(skin.IsTriggerSet("Hit")) << "replayed once after the rebind";
    EXPECT_EQ(animator.LastTrigger(), CharacterAnimator::s_hit);
}

TEST_F(CharacterTest, SkinIsCopiedUnderTheRendererAndSwitchesMaterials) {
    CharacterRenderer& renderer = *_character->Renderer();
    ASSERT_NE(renderer.Skin(), nullptr);
    EXPECT_EQ(renderer.Skin()->GetTransform().GetParent(), &renderer.GetTransform());
    EXPECT_NE(&renderer.Skin()->GetSceneObject(), _skinTemplate) << "a copy, not the template";
    // Index 1 picks Red from the template's list of Blue and Red. The template must still show
    // Blue, since the selection belongs to the copy.
    renderer.Skin()->SetMaterialIndex(1);
    EXPECT_EQ(renderer.Skin()->GetMaterial().Name, "Red");
    EXPECT_EQ(_skinTemplate->GetComponent<SkinRenderer>()->GetMaterial().Name, "Blue");

    SceneObject& hiddenRig = CharacterRig::MakeSkinTemplate(GetWorld(), *_controller, false);
    Character& other = CharacterRig::MakeCharacter(GetWorld(), "Other", &hiddenRig);
    EXPECT_NE(other.Renderer()->Animator(), nullptr) << "found on an inactive child";

    // Without a template there is no animator to find, yet the call must not fail and the trigger
    // is still remembered as the last one.
    Character& bare = CharacterRig::MakeCharacter(GetWorld(), "Bare", nullptr);
    EXPECT_EQ(bare.Renderer()->Animator(), nullptr);
    bare.Animator()->PlayHit();
    EXPECT_EQ(bare.Animator()->LastTrigger(), CharacterAnimator::s_hit)
        << "no skin: the trigger reaches nothing";
}

TEST_F(CharacterTest, PreparedItemIsPosedRaisedAndUsedWithTheEventPosted) {
    std::vector<Item*> used;
    const auto listener = VxFramework::StaticBus<EventItemUse>::Listener::From(
        [&](const EventItemUse* e) { used.push_back(e->GetItem()); }, this);
    // The listener is kept in a variable because the same one is handed to Unsubscribe at the end;
    // its lambda writes to the local vector, so it has to come off the bus before that vector is
    // gone.
    VxFramework::StaticBus<EventItemUse>::Subscribe(listener);

    ASSERT_TRUE(Hand().PrepareItem(_config.get()));
    Item* item = Hand().CurrentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Config(), _config.get());
    EXPECT_EQ(item->CharacterOwner(), _character);
    EXPECT_EQ(item->DamageInfo().Owner.Get(), &_character->GetSceneObject());
    EXPECT_EQ(item->GetTransform().GetParent()->GetSceneObject().GetName(), "ItemRoot");
    // 0.2 is the z of the idle position given to _config in the fixture, read in the space of
    // ItemRoot.
    EXPECT_NEAR(item->GetTransform().GetLocalPosition().z, 0.2f, 1e-6f);
    // A held item is kinematic and has its collider off, so it follows the hand and does not
    // collide with its holder.
    EXPECT_TRUE(item->Body()->IsKinematic());
    EXPECT_FALSE(item->Collider()->IsEnabled());
    EXPECT_FALSE(Hand().CanUseItem()) << "raising";
    EXPECT_FALSE(Hand().PrepareItem(_config.get())) << "the held config is refused";

    // Thirty default frames are enough for the raise to finish. The refusal of the same config is
    // checked again afterwards to show that it does not depend on the raise.
    Step(30);
    EXPECT_TRUE(Hand().CanUseItem());
    EXPECT_FALSE(Hand().PrepareItem(_config.get())) << "refused even when fully raised";
    EXPECT_EQ(Hand().CurrentItem(), item);

    Hand().UseCurrentItem({0.0f, 0.0f, 1.0f});
    // The slot is emptied by the use itself, while the event still carries the item that was in
    // it.
    EXPECT_EQ(Hand().CurrentItem(), nullptr);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0], item);
    Hand().UseCurrentItem({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(used.size(), 1u) << "an empty slot does nothing";
    VxFramework::StaticBus<EventItemUse>::Unsubscribe(listener);
}

TEST_F(CharacterTest, UseWindowRefusesPreparingAndTheForcedVariantSucceedsAfterIt) {
    // The window is taken from the config of the item that was used, and it starts at the use, not
    // at the preparation.
    _config->SetUseDuration(0.5f);
    ASSERT_TRUE(Hand().PrepareItem(_config.get()));
    Hand().UseCurrentItem({0.0f, 0.0f, 1.0f}); // mid-raise: used all the same
    EXPECT_FALSE(Hand().PrepareItem(_other.get())) << "inside the use window";

    std::stop_source cancelled;
    // The stop is requested before the call, so the token is already cancelled when the retry
    // starts.
    cancelled.request_stop();
    Hand().PrepareItemForced(_other.get(), cancelled.get_token()).Forget();
    Step(40);
    EXPECT_EQ(Hand().CurrentItem(), nullptr) << "a cancelled retry has no effect";

    // _config can be prepared again here, which also shows that the first window of 0.5 s has
    // passed during the forty frames.
    _config->SetUseDuration(0.25f);
    ASSERT_TRUE(Hand().PrepareItem(_config.get()));
    Hand().UseCurrentItem({0.0f, 0.0f, 1.0f});
    Hand().PrepareItemForced(_other.get(), {}).Forget();
    EXPECT_EQ(Hand().CurrentItem(), nullptr);
    // Frames of 0.1 s put the clock at 0.1 and 0.2 s after the use, both inside the 0.25 s window;
    // the third reaches 0.3 s and the waiting request goes through.
    Step(2, 0.1f);
    EXPECT_EQ(Hand().CurrentItem(), nullptr);
    Step(1, 0.1f);
    ASSERT_NE(Hand().CurrentItem(), nullptr) << "the first frame after the window";
    EXPECT_EQ(Hand().CurrentItem()->Config(), _other.get());
}

TEST_F(CharacterTest, SwappingAndClearingGiveTheItemBackToThePool) {
    ASSERT_TRUE(Hand().PrepareItem(_config.get()));
    Item* first = Hand().CurrentItem();
    ASSERT_TRUE(Hand().PrepareItem(_other.get()));
    EXPECT_FALSE(first->GetSceneObject().IsActiveInHierarchy()) << "the swapped-out item is parked";
    Hand().ClearItem();
    EXPECT_EQ(Hand().CurrentItem(), nullptr);
    // The same config is accepted again because clearing the hand also ends the refusal of the
    // held config. Getting the same pointer back shows that the item was kept and not built anew.
    ASSERT_TRUE(Hand().PrepareItem(_config.get()));
    EXPECT_EQ(Hand().CurrentItem(), first) << "reused from the pool";
    Hand().ClearItem();
    // Clearing a hand that is already empty must do nothing.
    Hand().ClearItem();

    std::unique_ptr<ItemConfig> none = std::make_unique<ItemConfig>();
    EXPECT_FALSE(Hand().PrepareItem(none.get())) << "no template";
}

TEST_F(CharacterTest, ContactsReachTheNearestCollidableAncestorAndMusicNotesArePosted) {
    SceneObject& hazard = GetWorld().CreateObject("Hazard");
    auto& probe = hazard.AddComponent<HazardProbe>();
    // The collider sits two levels below the probe with an object in between that has no
    // collidable, so the search has to climb past Middle.
    SceneObject& middle = GetWorld().CreateObject("Middle", &hazard.GetTransform());
    SceneObject& leaf = GetWorld().CreateObject("Leaf", &middle.GetTransform());
    auto& collider = leaf.AddComponent<BoxCollider>();
    SceneObject& plain = GetWorld().CreateObject("Plain");
    auto& plainCollider = plain.AddComponent<BoxCollider>();

    // The callbacks are called directly through the listener interfaces, so no physics step is
    // needed to produce a contact.
    ITriggerListener& triggers = *_character;
    ICollisionListener& collisions = *_character;
    triggers.OnTriggerEnter(collider);
    // Nothing above this collider is collidable, so the call must be ignored; one entry per list
    // below shows that it added none.
    triggers.OnTriggerEnter(plainCollider);
    Collision collision;
    collision.Collider = &collider;
    collisions.OnCollisionEnter(collision);
    EXPECT_EQ(probe.Overlaps, std::vector<Character*>{_character});
    EXPECT_EQ(probe.Contacts, std::vector<Character*>{_character});

    std::vector<Character*> strikers;
    const auto listener = VxFramework::StaticBus<EventCharacterKillMusicNote>::Listener::From(
        [&](const EventCharacterKillMusicNote* e) { strikers.push_back(e->GetCharacter()); }, this);
    VxFramework::StaticBus<EventCharacterKillMusicNote>::Subscribe(listener);
    _character->KillMusicNote();
    VxFramework::StaticBus<EventCharacterKillMusicNote>::Unsubscribe(listener);
    EXPECT_EQ(strikers, std::vector<Character*>{_character});
}

TEST_F(CharacterTest, StunObjectFollowsTheFlagAndAMissingOneIsSkipped) {
    SceneObject& stun = GetWorld().CreateObject("Stun");
    stun.SetActive(false);
    // No stun object is assigned yet, so this call has nothing to switch and must simply pass.
    _character->Vfx()->SetStunEnabled(true);
    _character->Vfx()->SetStunObject(&stun);
    _character->Vfx()->SetStunEnabled(true);
    EXPECT_TRUE(stun.IsActiveInHierarchy());
    _character->Vfx()->SetStunEnabled(false);
    EXPECT_FALSE(stun.IsActiveInHierarchy());
}

} // namespace
