#pragma once
// The kinds of achievement; each names what adds progress to the achievements of its kind.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Game {

enum class AchievementType : std::int32_t {
    // A teacher hit accepted from a player's item, whatever the item.
    ItemUse = 0,
    ItemCompaPaperKnife = 1,
    ItemMatchStick = 2,
    ItemBanana = 3,
    ItemPhoneWhistle = 4,
    ItemMouse = 5,
    // An exploding item went off on the teacher itself.
    ItemTntDirect = 6,
    // An exploding item went off anywhere else while a teacher was on the map.
    ItemTntInRange = 7,
    // Three accepted hits in a row with three different reactions among panic, stun, startle, dance.
    TriggerStunPanicStartle = 8,
    // Hits by a speaker, a phone and a whistle within one scene.
    ItemInLevelSpeakerPhoneWhistle = 9,
    ItemSpeaker = 10,
    // Banana hits within one scene.
    ItemInLevelBanana = 11,
    MiniGameMathQuiz = 12,
    MiniGameCleanBoard = 13,
    MusicNote = 14,
    // A win with as many accepted player hits as player item uses.
    ItemAllSucceed = 15,
    // A win within 60 s of game time in one scene.
    BossDefeatFast = 16,
};

} // namespace Game

ENGINE_ENUM(Game::AchievementType, "AchievementType", "Game.AchievementType",
            {{"ItemUse", 0},
             {"ItemCompaPaperKnife", 1},
             {"ItemMatchStick", 2},
             {"ItemBanana", 3},
             {"ItemPhoneWhistle", 4},
             {"ItemMouse", 5},
             {"ItemTntDirect", 6},
             {"ItemTntInRange", 7},
             {"TriggerStunPanicStartle", 8},
             {"ItemInLevelSpeakerPhoneWhistle", 9},
             {"ItemSpeaker", 10},
             {"ItemInLevelBanana", 11},
             {"MiniGameMathQuiz", 12},
             {"MiniGameCleanBoard", 13},
             {"MusicNote", 14},
             {"ItemAllSucceed", 15},
             {"BossDefeatFast", 16}})
