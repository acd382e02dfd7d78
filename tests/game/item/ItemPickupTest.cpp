/*
 * Exercises pickups lying in the world and the spawner that keeps their number constant. An active
 * pickup is listed in the static ItemPickupable::Items(), in order of activation; PickUp raises
 * its event, returns the object to the shared pool and so drops it from the list. The spawner
 * answers each pick-up with a new placement at the end of that list, which lets the tests read the
 * placement order from it. The last test checks the spawner settings stored in the shipped maps.
 */
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/World.h"
#include "engine/render/OutlineHighlight.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemPickupable.h"
#include "game/item/ItemPickupableSpawner.h"
#include "tests/game/item/ItemAcquisitionFixture.h"

using namespace Engine;
using namespace Game;
using VxFramework::PoolTemplateShared;

namespace {

class ItemPickupTest : public ItemTests::ItemAcquisitionFixture {
protected:
    static TemplateAsset& Template(const std::string& name) {
        TemplateAsset* asset = Resources::Load<TemplateAsset>("templates/pickups/Pickup" + name);
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a reference.
        EXPECT_NE(nullptr, asset) << name;
        return *asset;
    }
    // The template each active pickup came from, by the name of its item.
    static std::vector<std::string> ActiveItemNames() {
        std::vector<std::string> names;
        for (const ItemPickupable* pickup : ItemPickupable::Items()) {
            // The question mark keeps a pickup without a config in the result, so the names stay
            // aligned with Items() by index.
            names.push_back(pickup->Config() != nullptr ? pickup->Config()->Name() : "?");
        }
        return names;
    }
    ItemPickupableSpawner& MakeSpawner(std::vector<Handle<TemplateAsset>> templates, int count) {
        SceneObject& object = GetWorld().CreateObject("Item Pickups");
        auto& spawner = object.AddComponent<ItemPickupableSpawner>();
        // Templates, count and box are all set before the caller steps the world, and the tests
        // look for pickups only after that step.
        spawner.SetTemplates(std::move(templates));
        spawner.SetSpawnCount(count);
        spawner.SetSpawnBounds(Bounds{{1.0f, 0.0f, -2.0f}, {4.0f, 0.0f, 3.0f}});
        return spawner;
    }
};

TEST_F(ItemPickupTest, RegistryFollowsActivationAndPickUpHighlightsOffRaisesThenReturnsToThePool) {
    SceneObject& a = PoolTemplateShared::Get(Template("Banana"));
    SceneObject& b = PoolTemplateShared::Get(Template("Mouse"));
    auto* first = a.GetComponent<ItemPickupable>();
    auto* second = b.GetComponent<ItemPickupable>();
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    // The vector comparison checks order as well as content: the Banana was activated first, so it
    // comes first.
    EXPECT_EQ((std::vector<ItemPickupable*>{first, second}), ItemPickupable::Items());
    EXPECT_FALSE(first->IsAds());
    EXPECT_TRUE(second->IsAds()) << "the Mouse costs an advertisement";

    auto* outline = a.GetComponent<OutlineHighlight>();
    ASSERT_NE(nullptr, outline);
    EXPECT_FALSE(outline->IsShown()) << "pickups start without their highlight";
    first->SetHighlightEnabled(true);
    EXPECT_TRUE(outline->IsShown());

    std::vector<std::string> seen;
    // The listener notes the state at the very moment of the event. "dark active" shows that the
    // highlight is already off while the object is still active, so a listener can still use the
    // pickup.
    first->EventPickUp().Add(Delegate<ItemPickupable*>::From(
        [&](ItemPickupable* taken) {
            seen.push_back(std::string(outline->IsEnabled() ? "lit" : "dark") +
                           (taken->GetSceneObject().IsActiveInHierarchy() ? " active" : " parked"));
        },
        this));
    first->PickUp();
    EXPECT_EQ((std::vector<std::string>{"dark active"}), seen) << "raised before going back to the pool";
    EXPECT_FALSE(a.IsActiveInHierarchy());
    EXPECT_EQ((std::vector<ItemPickupable*>{second}), ItemPickupable::Items());

    // Taken again from the pool it registers again, at the end.
    EXPECT_EQ(&a, &PoolTemplateShared::Get(Template("Banana")));
    EXPECT_EQ((std::vector<ItemPickupable*>{second, first}), ItemPickupable::Items());
    // Plain deactivation, without PickUp or the pool, must remove the entry too.
    b.SetActive(false);
    EXPECT_EQ((std::vector<ItemPickupable*>{first}), ItemPickupable::Items());
}

TEST_F(ItemPickupTest, SpawnerUsesEachTemplateOncePerShuffledCycleAndReplacesEveryPickupTaken) {
    // Four pickups from three templates force a second shuffled cycle: placements one to three use
    // each template once and the fourth opens the next cycle.
    MakeSpawner({&Template("Banana"), &Template("Compa"), &Template("Phone")}, 4);
    Step();
    ASSERT_EQ(4u, ItemPickupable::Items().size());
    const std::vector<std::string> names = ActiveItemNames();
    EXPECT_EQ(3u, std::set<std::string>(names.begin(), names.begin() + 3).size())
        << "the first cycle uses every template once";
    // The bounds are a centre and extents: x is 1 - 4 = -3 to 1 + 4 = 5, z is -2 - 3 = -5 to -2 +
    // 3 = 1, and a zero y extent leaves only the centre height.
    for (const ItemPickupable* pickup : ItemPickupable::Items()) {
        const Vector3 at = pickup->GetTransform().GetPosition();
        EXPECT_GE(at.x, -3.0f);
        EXPECT_LE(at.x, 5.0f);
        EXPECT_FLOAT_EQ(at.y, 0.0f) << "a flat box keeps pickups on the floor";
        EXPECT_GE(at.z, -5.0f);
        EXPECT_LE(at.z, 1.0f);
    }

    // Take pickups one after another: each is replaced by exactly one, and every cycle of three
    // placements (the fourth pickup opened the second cycle) uses each template once.
    std::vector<std::string> placed = names;
    // Eight replacements on top of the first four give twelve placements, which is exactly four
    // cycles of three.
    for (int taken = 0; taken < 8; ++taken) {
        ItemPickupable* pickup = ItemPickupable::Items().front();
        pickup->PickUp();
        // No step is made after PickUp, so the replacement has to be in the list by the time the
        // call returns. It is the newest entry, hence back() below.
        ASSERT_EQ(4u, ItemPickupable::Items().size());
        placed.push_back(ItemPickupable::Items().back()->Config()->Name());
    }
    for (std::size_t cycle = 0; cycle + 3 <= placed.size(); cycle += 3) {
        EXPECT_EQ(3u, std::set<std::string>(placed.begin() + static_cast<long>(cycle),
                                            placed.begin() + static_cast<long>(cycle + 3))
                          .size())
            << "cycle starting at placement " << cycle;
    }
    EXPECT_EQ(0u, _log.Count(LogLevel::Error));
}

TEST_F(ItemPickupTest, SpawnerWithoutTemplatesPlacesNothingAndSaysSo) {
    MakeSpawner({}, 4);
    // The error is expected from the same step in which a configured spawner would place its
    // pickups.
    Step();
    EXPECT_TRUE(ItemPickupable::Items().empty());
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "no template"));
}

TEST_F(ItemPickupTest, EveryMapTemplateKeepsPickupsOnItsFloor) {
    for (const char* map : {"Classroom", "ClassroomPhase2", "Gym", "GymPhase2", "Library", "LibraryPhase2",
                            "MusicRoom", "MusicRoomPhase2", "ScienceLab", "ScienceLabPhase2"}) {
        SCOPED_TRACE(map);
        TemplateAsset* level = Resources::Load<TemplateAsset>(std::string("templates/maps/") + map);
        ASSERT_NE(nullptr, level);
        // The level is built but the world is not stepped, so this checks the stored settings and
        // not the placement itself.
        SceneObject& built = Instantiate(*level);
        auto* spawner = built.GetComponentInChildren<ItemPickupableSpawner>();
        ASSERT_NE(nullptr, spawner);
        EXPECT_EQ(4, spawner->SpawnCount());
        // With no vertical extent the random position cannot leave the height of the box centre.
        EXPECT_FLOAT_EQ(0.0f, spawner->SpawnBounds().Extents.y);
        EXPECT_FALSE(spawner->Templates().empty());
        for (const Handle<TemplateAsset>& pickup : spawner->Templates()) {
            ASSERT_TRUE(pickup.IsAlive());
            SceneObject& copy = Instantiate(*pickup.Get());
            auto* item = copy.GetComponent<ItemPickupable>();
            ASSERT_NE(nullptr, item) << copy.GetName();
            ASSERT_NE(nullptr, item->Config()) << copy.GetName();
            EXPECT_TRUE(item->Config()->Template().GetId() != 0) << copy.GetName() << " can be held";
            // Each copy is removed at once, and the level after its loop, so that objects do not
            // pile up over ten maps.
            GetWorld().DestroyImmediate(copy);
        }
        GetWorld().DestroyImmediate(built);
    }
}

} // namespace
