#pragma once
// The persisted state of one achievement, as saved in AchievementDataBlock (three members, 7 bytes).
#include <cstdint>

namespace Game {

struct AchievementData {
    // The coin reward was paid.
    bool IsClaimed = false;
    // Progress towards the goal; kept past the goal.
    std::int32_t Progress = 0;
    // The goal was reached (or skipped through an advertisement).
    bool IsCompleted = false;

    // Marks the reward paid.
    void Claim() { IsClaimed = true; }
    // Marks the goal reached.
    void Complete() { IsCompleted = true; }
    // Adds amount (any value) to Progress.
    void AddProgress(std::int32_t amount) { Progress += amount; }
    // Progress back to 0; completion and claim stay.
    void ResetProgress() { Progress = 0; }

    // The saved member list (three members).
    template <class Archive>
    void Members(Archive& archive) {
        archive(IsClaimed, Progress, IsCompleted);
    }
};

} // namespace Game
