/*
 * Defines the item kinds with fixed numbers and registers the same names and numbers with the
 * engine's enum support.
 */
#pragma once
// The kind of an item; behaviour comes from its template, the kind only labels it for counters.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Game {

// The values are written out, so adding a kind between two others does not shift the existing
// numbers. A new kind needs an entry here and a matching one in the table below.
enum class ItemType : std::int32_t {
    None = 0,
    Banana = 1,
    Compa = 2,
    Dynamite = 3,
    Matchstick = 4,
    Mouse = 5,
    Paper = 6,
    PaperKnife = 7,
    Phone = 8,
    Speaker = 9,
    WaterGun = 10,
    Whistle = 11,
    Basketball = 12,
    ToiletPlunger = 13,
    PuffHammer = 14,
    ToyMace = 15,
    PufferFish = 16,
    GasMonster = 17,
    BassAxe = 18,
    OceanAnchor = 19,
    WingPistol = 20,
    SharkGun = 21,
    FlameGun = 22,
    ChickenGun = 23,
};

} // namespace Game

// Each pair must repeat its enumerator's number, as PaperKnife does with 7 in both places; the
// compiler does not compare the two lists here. The macro stands outside the namespace and so uses
// the qualified name.
ENGINE_ENUM(Game::ItemType, "ItemType", "Game.ItemType",
            {{"None", 0},        {"Banana", 1},         {"Compa", 2},       {"Dynamite", 3},
             {"Matchstick", 4},  {"Mouse", 5},          {"Paper", 6},       {"PaperKnife", 7},
             {"Phone", 8},       {"Speaker", 9},        {"WaterGun", 10},   {"Whistle", 11},
             {"Basketball", 12}, {"ToiletPlunger", 13}, {"PuffHammer", 14}, {"ToyMace", 15},
             {"PufferFish", 16}, {"GasMonster", 17},    {"BassAxe", 18},    {"OceanAnchor", 19},
             {"WingPistol", 20}, {"SharkGun", 21},      {"FlameGun", 22},   {"ChickenGun", 23}})
