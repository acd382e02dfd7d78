/*
 * Checks the sprite catalogue's validator and the catalogue itself. The validator returns one
 * message per fault; the real catalogue must yield none, while recipes broken in a single field
 * must each yield the matching message. A last test looks up the pictures of a fixed list of item
 * kinds by name.
 */
#include "tools/generate_sprites/SpriteCatalogue.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Tools::SpriteBorder;
using Tools::SpriteRecipe;

// A recipe that passes every check, with both sides at the 64 minimum and a drawing that is
// present but paints nothing. Tests spoil one field of it at a time.
SpriteRecipe Valid(std::string name) {
    return SpriteRecipe::Make(std::move(name), "a test sprite", 64, 64, {}, [](Tools::Canvas&) {});
}

TEST(SpriteCatalogueTest, TheShippedCatalogueIsSound) {
    const std::vector<std::string> faults = Tools::CatalogueFaults(Tools::SpriteCatalogue());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(SpriteCatalogueTest, FaultsNameEachBadEntry) {
    struct Case {
        const char* Fault;
        SpriteRecipe Recipe;
    };
    std::vector<Case> cases;
    cases.push_back({"name must be", Valid("Coin")});
    cases.push_back({"outside 64..256", Valid("small")});
    cases.back().Recipe.Width = 32;
    cases.push_back({"outside 64..256", Valid("large")});
    cases.back().Recipe.Height = 512;
    cases.push_back({"border does not fit", Valid("wide_border")});
    // 40 on each side adds up to 80, more than the 64 pixels available.
    cases.back().Recipe.Border = SpriteBorder::Sides(40);
    cases.push_back({"pivot outside", Valid("pivot")});
    cases.back().Recipe.Pivot = {1.5f, 0.5f};
    cases.push_back({"pixels per unit", Valid("density")});
    cases.back().Recipe.PixelsPerUnit = 0.0f;
    cases.push_back({"no drawing", Valid("blank")});
    cases.back().Recipe.Draw = nullptr;
    for (const Case& c : cases) {
        // The valid neighbour must add no fault, and the spoiled recipe must break only its own
        // rule, hence exactly one message.
        const std::vector<std::string> faults = Tools::CatalogueFaults({Valid("fine"), c.Recipe});
        ASSERT_EQ(faults.size(), 1u) << c.Fault;
        EXPECT_NE(faults[0].find(c.Fault), std::string::npos) << faults[0];
    }
    // A repeated name is reported once for the pair, not once per entry.
    const std::vector<std::string> twice = Tools::CatalogueFaults({Valid("same"), Valid("same")});
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_NE(twice[0].find("listed twice"), std::string::npos);
}

// Every item kind the player can hold has its picture in the item-selection bar.
TEST(SpriteCatalogueTest, EveryItemKindHasAPicture) {
    const char* kinds[] = {"banana",      "compa",       "dynamite",       "matchstick",   "mouse",
                           "paper",       "paper_knife", "phone",          "speaker",      "water_gun",
                           "whistle",     "basketball",  "toilet_plunger", "puff_hammer",  "toy_mace",
                           "puffer_fish", "gas_monster", "bass_axe",       "ocean_anchor", "wing_pistol",
                           "shark_gun",   "flame_gun",   "chicken_gun"};
    std::set<std::string> names;
    for (const SpriteRecipe& recipe : Tools::SpriteCatalogue()) {
        names.insert(recipe.Name);
    }
    EXPECT_EQ(std::size(kinds), 23u);
    for (const char* kind : kinds) {
        // Pictures are named with a prefix: "banana" is looked up as "item_banana".
        EXPECT_EQ(names.count(std::string("item_") + kind), 1u) << kind;
    }
}

} // namespace
