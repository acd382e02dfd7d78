#pragma once
// The places where the game may show an advertisement. The facade receives a member's declared
// name in lower case ("result_lose_revive"); an undeclared value is sent as its digits.
#include "engine/core/Enum.h"

namespace Game {

enum class AdsPlacement {
    Unset = 0,
    Result_Lose_Revive = 1,
    Result_Lose_Home = 2,
    Map_Selection_Play = 101,
    Gameplay_Break = 201,
    Settings_Button_Open = 301,
    Settings_Button_Home = 302,
    Settings_Button_Close = 303,
    Result_Win_Home = 401,
    Result_Win_Next = 402,
    Achivement_Skip = 501,
};

} // namespace Game

ENGINE_ENUM(Game::AdsPlacement, "AdsPlacement", "Game.AdsPlacement",
            {{"Unset", 0},
             {"Result_Lose_Revive", 1},
             {"Result_Lose_Home", 2},
             {"Map_Selection_Play", 101},
             {"Gameplay_Break", 201},
             {"Settings_Button_Open", 301},
             {"Settings_Button_Home", 302},
             {"Settings_Button_Close", 303},
             {"Result_Win_Home", 401},
             {"Result_Win_Next", 402},
             {"Achivement_Skip", 501}})
