/*
 * Checks a registry of characters: how it is filled and how it finds the entry nearest to a point.
 * Placing a character under the manager does not register it; SetCharacters, InitCharacters or
 * AddCharacters does that, and the search looks at registered entries alone. Their order matters,
 * because it settles ties.
 */
#include "game/character/CharacterManager.h"

#include <gtest/gtest.h>

#include "tests/game/character/CharacterRig.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class CharacterManagerTest : public WorldFixture {
protected:
    CharacterManagerTest() {
        _manager = &GetWorld().CreateObject("Characters").AddComponent<CharacterManager>();
    }

    Character& Make(const char* name, const Vector3& position) {
        Character& character = CharacterRig::MakeCharacter(GetWorld(), name, nullptr, position);
        character.GetTransform().SetParent(&_manager->GetTransform());
        return character;
    }

    CharacterManager* _manager = nullptr;
};

TEST_F(CharacterManagerTest, ClosestUsesAllThreeAxesAndTiesGoToTheEarlierEntry) {
    EXPECT_EQ(_manager->GetClosestCharacter({0.0f, 0.0f, 0.0f}), nullptr) << "empty registry";

    Character& above = Make("Above", {0.0f, 3.0f, 2.0f});
    Character& ground = Make("Ground", {0.0f, 0.0f, 2.0f});
    Character& mirrored = Make("Mirrored", {0.0f, 0.0f, -2.0f});
    // Without height all three would be 2 away and Above, being first, would win; with it Above is
    // about 3.6 away. Ground and Mirrored tie at 2, so reversing their order below changes the
    // answer.
    _manager->SetCharacters({&above, &ground, &mirrored});

    EXPECT_EQ(_manager->GetClosestCharacter({0.0f, 0.0f, 0.0f}), &ground) << "height counts; tie: earlier";
    _manager->SetCharacters({&mirrored, &ground});
    EXPECT_EQ(_manager->GetClosestCharacter({0.0f, 0.0f, 0.0f}), &mirrored);
    // Above is only 0.5 from this point but is no longer registered, so Ground wins at about 3.04.
    EXPECT_EQ(_manager->GetClosestCharacter({0.0f, 3.0f, 2.5f}), &ground)
        << "only registered characters are candidates";
}

TEST_F(CharacterManagerTest, InitCharactersCollectsActiveDescendantsInHierarchyOrder) {
    Character& first = Make("First", {1.0f, 0.0f, 0.0f});
    Character& hidden = Make("Hidden", {2.0f, 0.0f, 0.0f});
    Character& last = Make("Last", {3.0f, 0.0f, 0.0f});
    // Deactivated before the scan, since activity counts at the moment the list is collected.
    hidden.GetSceneObject().SetActive(false);
    _manager->InitCharacters();
    ASSERT_EQ(_manager->Characters().size(), 2u);
    EXPECT_EQ(_manager->Characters()[0].Get(), &first);
    EXPECT_EQ(_manager->Characters()[1].Get(), &last);
}

TEST_F(CharacterManagerTest, AddCharactersAppendsTheNewActiveOnesUnderARootAfterTheAuthoredEntries) {
    Character& player = Make("Player", {0.0f, 0.0f, 0.0f});
    _manager->SetCharacters({&player});
    SceneObject& map = GetWorld().CreateObject("Map");
    Character& first = Make("Bot 1", {1.0f, 0.0f, 0.0f});
    Character& hidden = Make("Bot 2", {2.0f, 0.0f, 0.0f});
    Character& last = Make("Bot 3", {3.0f, 0.0f, 0.0f});
    // Moves the bots out from under the manager, so that they are reached through the map root.
    for (Character* bot : {&first, &hidden, &last}) {
        bot->GetTransform().SetParent(&map.GetTransform());
    }
    hidden.GetSceneObject().SetActive(false);

    _manager->AddCharacters(map);
    // Repeating the call must add nothing: the list stays at the player and the two active bots.
    _manager->AddCharacters(map);
    ASSERT_EQ(_manager->Characters().size(), 3u) << "each character once; the inactive one left out";
    EXPECT_EQ(_manager->Characters()[0].Get(), &player);
    EXPECT_EQ(_manager->Characters()[1].Get(), &first);
    EXPECT_EQ(_manager->Characters()[2].Get(), &last);
}

} // namespace
