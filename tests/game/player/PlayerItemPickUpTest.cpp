/*
 * Exercises the search for the nearest pickup and the taking of it. UpdateCurrentItem picks a
 * target within 2 units, and PickUpCurrentItem offers that target's item through an
 * EventItemSelect post, which the fixture records. An item priced with an advertisement is offered
 * only after the advertisement finishes as watched, so in that case the target has to survive from
 * the request to its answer. The tests call both methods directly and step no frames in between.
 */
#include "game/player/PlayerItemPickUp.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/common/EventItemSelect.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemPickupable.h"
#include "game/price/Price.h"
#include "tests/game/ads/FakeAdsSdk.h"
#include "tests/game/player/PlayerFixture.h"

using namespace Game;

namespace {

class PlayerItemPickUpTest : public PlayerFixture {
protected:
    PlayerItemPickUpTest() {
        MakePlayer(false, [this](Engine::SceneObject& object) {
            _pickUp = &object.AddComponent<PlayerItemPickUp>();
        });
        VxFramework::StaticBus<EventItemSelect>::Subscribe(
            Engine::Delegate<const EventItemSelect*>::From([this](const EventItemSelect* event) {
                // Config and flag are copied out of the event, so the record does not depend on
                // the event staying alive.
                _selected.push_back({event->GetConfig(), event->IsForced()});
            }));
    }
    // Without a config the pickup gets the fixture's shared one, whose price is left at its
    // default. Creation order matters to callers, since it decides ties.
    ItemPickupable& MakePickup(const Engine::Vector3& position, ItemConfig* config = nullptr) {
        Engine::SceneObject& object = GetWorld().CreateObject("Pickup");
        object.GetTransform().SetPosition(position);
        ItemPickupable& pickup = object.AddComponent<ItemPickupable>();
        pickup.SetConfig(config != nullptr ? config : _config.get());
        return pickup;
    }

    struct Selected {
        ItemConfig* Config;
        bool IsForced;
    };
    PlayerItemPickUp* _pickUp = nullptr;
    std::unique_ptr<ItemConfig> _config = std::make_unique<ItemConfig>();
    std::vector<Selected> _selected;
};

TEST_F(PlayerItemPickUpTest, ThePickupAtExactlyTheRadiusIsInReachAndOneJustBeyondIsNot) {
    // Registered first although it is out of reach, so being early in the list is shown not to
    // help a pickup beyond the radius.
    MakePickup({0.0f, 0.0f, 2.01f});
    ItemPickupable& inReach = MakePickup({2.0f, 0.0f, 0.0f});
    _pickUp->UpdateCurrentItem();
    EXPECT_EQ(_pickUp->CurrentItem(), &inReach);

    // Directly above the player the ground distance is 0 but the full distance is 2.5, so a search
    // that ignored height would wrongly keep it.
    inReach.GetTransform().SetPosition({0.0f, 2.5f, 0.0f});
    _pickUp->UpdateCurrentItem();
    EXPECT_EQ(_pickUp->CurrentItem(), nullptr) << "all three axes count";
}

TEST_F(PlayerItemPickUpTest, OnATieTheEarlierRegisteredStaysUntilAnotherIsStrictlyCloser) {
    ItemPickupable& first = MakePickup({1.5f, 0.0f, 0.0f});
    ItemPickupable& second = MakePickup({0.0f, 0.0f, -1.5f});
    _pickUp->UpdateCurrentItem();
    EXPECT_EQ(_pickUp->CurrentItem(), &first);
    // Still 1.5 away, now with a target already set: an equal distance must not take the target
    // over. At 1.4 the second pickup is strictly closer and wins.
    second.GetTransform().SetPosition({-1.5f, 0.0f, 0.0f});
    _pickUp->UpdateCurrentItem();
    EXPECT_EQ(_pickUp->CurrentItem(), &first);
    second.GetTransform().SetPosition({-1.4f, 0.0f, 0.0f});
    _pickUp->UpdateCurrentItem();
    EXPECT_EQ(_pickUp->CurrentItem(), &second);
}

TEST_F(PlayerItemPickUpTest, TakingAPickupOffersItsItemUnforcedAndClearsTheTarget) {
    MakePickup({1.0f, 0.0f, 0.0f});
    // Taking never searches by itself; without an earlier UpdateCurrentItem there is no target and
    // the call does nothing.
    _pickUp->PickUpCurrentItem();
    EXPECT_TRUE(_selected.empty()) << "nothing is highlighted before the first search";

    _pickUp->UpdateCurrentItem();
    _pickUp->PickUpCurrentItem();
    ASSERT_EQ(_selected.size(), 1u);
    EXPECT_EQ(_selected[0].Config, _config.get());
    EXPECT_FALSE(_selected[0].IsForced);
    EXPECT_EQ(_pickUp->CurrentItem(), nullptr);
}

TEST_F(PlayerItemPickUpTest, AnAdvertisementPickupStaysWhereItIsWithoutARewardedAdvertisement) {
    ItemConfig adsConfig;
    adsConfig.SetPrice(Price(PriceType::Ads, 0));
    ItemPickupable& pickup = MakePickup({1.0f, 0.0f, 0.0f}, &adsConfig);
    // No advertisement service is set up in this test, so the request cannot succeed. The pickup
    // must then remain the target, with nothing offered.
    _pickUp->UpdateCurrentItem();
    _pickUp->PickUpCurrentItem();
    EXPECT_TRUE(_selected.empty());
    EXPECT_EQ(_pickUp->CurrentItem(), &pickup);
}

TEST_F(PlayerItemPickUpTest, AnAdvertisementPickupIsTakenOnlyOnceItsAdvertisementWasWatched) {
    FakeAdsSdk ads;
    ItemConfig adsConfig;
    adsConfig.SetPrice(Price(PriceType::Ads, 0));
    ItemPickupable& pickup = MakePickup({1.0f, 0.0f, 0.0f}, &adsConfig);
    _pickUp->UpdateCurrentItem();
    _pickUp->PickUpCurrentItem();
    // Taking the pickup only requests the advertisement at this point; the item is offered from
    // the answer given by Finish.
    EXPECT_EQ(ads.Calls(), (std::vector<std::string>{"rewarded unset"}));
    // An advertisement that was not watched leaves the target set, which is why the next attempt
    // needs no new search.
    ads.Finish(false);
    EXPECT_TRUE(_selected.empty());
    EXPECT_EQ(_pickUp->CurrentItem(), &pickup);

    _pickUp->PickUpCurrentItem();
    ads.Finish(true);
    ASSERT_EQ(_selected.size(), 1u);
    EXPECT_EQ(_selected[0].Config, &adsConfig);
    EXPECT_EQ(_pickUp->CurrentItem(), nullptr);

    // A pickup gone while its advertisement plays is not taken.
    MakePickup({1.0f, 0.0f, 0.0f}, &adsConfig);
    _pickUp->UpdateCurrentItem();
    ASSERT_NE(_pickUp->CurrentItem(), nullptr);
    _pickUp->PickUpCurrentItem();
    // Destroyed between request and answer. The answer still reports a watched advertisement, yet
    // the count stays at the one item taken earlier.
    GetWorld().DestroyImmediate(_pickUp->CurrentItem()->GetSceneObject());
    ads.Finish(true);
    EXPECT_EQ(_selected.size(), 1u);
}

} // namespace
