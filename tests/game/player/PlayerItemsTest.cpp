/*
 * Follows an item from its selection to the hand and out again. An EventItemSelect post reaches
 * PlayerItemHandler, which puts the item into the hand container, and UseItem releases it, counts
 * a map action and reports the use. After a use the hand refuses items for a while: an unforced
 * selection is then lost, whereas a forced one stays pending and is retried. The trajectory
 * preview depends on the same hand, showing only while it holds something.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/character/CharacterItemContainer.h"
#include "game/common/EventItemSelect.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"
#include "game/player/PlayerItemHandler.h"
#include "game/player/PlayerTrajectory.h"
#include "game/player/Trajectory.h"
#include "tests/game/flow/RecordingAnalyticsSdk.h"
#include "tests/game/player/PlayerFixture.h"

using namespace Game;

namespace {

class PlayerItemsTest : public PlayerFixture {
protected:
    PlayerItemsTest() {
        MakePlayer(false, [this](Engine::SceneObject& object) {
            Engine::World& world = GetWorld();
            Engine::SceneObject& hand = world.CreateObject("Hand", &object.GetTransform());
            hand.GetTransform().SetLocalPosition({0.3f, 1.2f, 0.4f});
            Engine::SceneObject& itemRoot = world.CreateObject("Item Root", &hand.GetTransform());
            _hand = &hand.AddComponent<CharacterItemContainer>();
            _hand->Setup(&hand.GetTransform(), &itemRoot.GetTransform(), nullptr);
            // Only the hand container is supplied; these tests need none of the character's other
            // parts.
            _character->SetParts(_hand, nullptr, nullptr, nullptr, nullptr);
            Engine::SceneObject& preview = world.CreateObject("Trajectory", &object.GetTransform());
            _line = &preview.AddComponent<Engine::LineRenderer>();
            _trajectory = &preview.AddComponent<Trajectory>();
            _trajectory->Setup(_line, 0.1f, 100, 0xFFFFFFFFu);
            object.AddComponent<PlayerTrajectory>().Setup(_trajectory);
            _handler = &object.AddComponent<PlayerItemHandler>();
        });
        _template = &GetWorld().CreateObject("Paper Template");
        _template->AddComponent<Item>();
        // The template is switched off so that it does not act as an item in the world itself.
        _template->SetActive(false);
        _config->SetName("Paper");
        _config->SetTemplate(_template);
        // After a use the hand stays closed for this long. Tests step 8 * 0.1 = 0.8 s to get past
        // it.
        _config->SetUseDuration(0.5f);
        _config->SetThrowSpeeds(20.0f, 10.0f);
        Step(6, 0.1f);
    }
    void Select(bool forced) {
        VxFramework::StaticBus<EventItemSelect>::Post(EventItemSelect(_config.get(), forced));
    }
    // Returns null for an empty hand, so a single comparison covers both whether something is held
    // and which config it came from.
    const ItemConfig* Held() const {
        const Item* item = _hand->CurrentItem();
        return item != nullptr ? item->Config() : nullptr;
    }
    // The box is 0.2 thick and centred on z, so its near face lies at z - 0.1, for example 3.9 for
    // a wall at 4. It is 6 wide and high to cross the throw path, and the tag decides the preview
    // colour.
    void MakeWall(float z, const std::string& tag) {
        Engine::SceneObject& wall = GetWorld().CreateObject("Wall");
        wall.SetTag(tag);
        wall.GetTransform().SetPosition({0.0f, 1.0f, z});
        wall.AddComponent<Engine::BoxCollider>().SetSize({6.0f, 6.0f, 0.2f});
    }

    CharacterItemContainer* _hand = nullptr;
    Engine::LineRenderer* _line = nullptr;
    Trajectory* _trajectory = nullptr;
    PlayerItemHandler* _handler = nullptr;
    Engine::SceneObject* _template = nullptr;
    std::unique_ptr<ItemConfig> _config = std::make_unique<ItemConfig>();
    // As a member it is constructed before the constructor body makes the player, so it records
    // from the start.
    RecordingAnalyticsSdk _analytics;
};

TEST_F(PlayerItemsTest, ASelectedItemGoesToTheHandAndAUseCountsOneActionOfTheMap) {
    Select(false);
    ASSERT_EQ(Held(), _config.get());
    // The count is compared with its earlier value, so the test does not depend on where the map's
    // counter starts.
    const int actions = MapDataBlock::Get(-1).ActionCount;
    _handler->UseItem();
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(MapDataBlock::Get(-1).ActionCount, actions + 1);

    _handler->UseItem();
    EXPECT_EQ(MapDataBlock::Get(-1).ActionCount, actions + 1) << "an empty hand does nothing";
    EXPECT_EQ(_analytics.Calls(), (std::vector<std::string>{R"(event item_use "item" "Paper")"}))
        << "each counted use is reported once";
}

TEST_F(PlayerItemsTest, AForcedSelectionWaitsForTheHandWhileAnUnforcedOneIsDropped) {
    Select(false);
    _handler->UseItem();
    // Posted right after the use with no frame between, hence still inside the 0.5 s window.
    Select(false);
    EXPECT_EQ(Held(), nullptr) << "refused inside the use window, and dropped";
    Select(true);
    EXPECT_EQ(Held(), nullptr);
    // Nothing is posted during these 0.8 s, so the item that arrives can only come from the forced
    // request made before.
    Step(8, 0.1f);
    EXPECT_EQ(Held(), _config.get()) << "retried every frame until the window ended";
}

TEST_F(PlayerItemsTest, ThePreviewFollowsTheHeldItemAndIsColouredByWhatItMeets) {
    Step();
    EXPECT_FALSE(_line->IsEnabled()) << "hidden with an empty hand";

    Select(false);
    Step();
    EXPECT_TRUE(_line->IsEnabled());
    EXPECT_EQ(_trajectory->GetTransform().GetPosition(), _hand->CurrentItem()->GetTransform().GetPosition());
    EXPECT_EQ(_line->GetPositionCount(), 100u);
    EXPECT_EQ(_line->GetStartColor(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)) << "open sky";

    MakeWall(4.0f, "Enemy");
    Step(2);
    EXPECT_EQ(_line->GetStartColor(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)) << "on the teacher";
    EXPECT_EQ(_line->GetEndColor(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));

    // The tagged wall at 4 is still there, but this one at 3 is met first, so the nearer obstacle
    // sets the colour.
    MakeWall(3.0f, "Untagged");
    Step(2);
    EXPECT_EQ(_line->GetStartColor(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f)) << "a wall in the way";

    _handler->UseItem();
    Step();
    EXPECT_FALSE(_line->IsEnabled());
}

} // namespace

// Stands outside the unnamed namespace, whose fixture is still visible within the same source
// file. Forced requests made while the hand is full must collapse into one: after the first use it
// is served, and after the second use nothing may follow. Had the three requests been queued one
// by one, the second use would bring up another item.
TEST_F(PlayerItemsTest, ForcedSelectionsWhileTheItemIsStillHeldLeaveOnePendingRequest) {
    Select(true);
    ASSERT_EQ(Held(), _config.get());
    // Three more turns hand the same item over while the first is still held.
    for (int turn = 0; turn < 3; ++turn) {
        Select(true);
        Step(2, 0.1f);
    }
    EXPECT_EQ(Held(), _config.get());

    _handler->UseItem();
    Step(8, 0.1f);
    EXPECT_EQ(Held(), _config.get()) << "the pending request hands the item over once the hand is free";
    _handler->UseItem();
    Step(8, 0.1f);
    EXPECT_EQ(Held(), nullptr) << "no older request is left to hand over another one";
}
