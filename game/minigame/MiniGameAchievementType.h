#pragma once
// The achievement kinds the mini-games count towards, numbered as the achievement catalogue numbers
// them.
namespace Game {

enum class MiniGameAchievementType {
    // A sums quiz won without a wrong answer.
    MiniGameMathQuiz = 12,
    // A board wiped clean.
    MiniGameCleanBoard = 13,
};

} // namespace Game
