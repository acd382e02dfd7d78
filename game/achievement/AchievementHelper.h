#pragma once
// The achievement service: progress by kind, completion (announced with EventAchievementComplete)
// and the completed count. The kind grouping is built from the catalogue on first use and kept for
// the process (a new world builds it again). A kind without an achievement in the catalogue has no
// achievements to change, so progress on it is ignored. Main thread only.
#include <vector>

#include "game/achievement/AchievementType.h"

namespace Engine {
class World;
}

namespace Game {

class AchievementConfig;

class AchievementHelper final {
public:
    AchievementHelper() = delete;

    // The achievements of the kind in catalogue order; empty for a kind the catalogue lacks.
    static const std::vector<AchievementConfig*>& GetConfigs(AchievementType type);
    // For each achievement of the kind not yet completed: progress += amount, and Complete once it
    // reaches the goal (the overshoot is kept). Completed ones keep their progress.
    static void AddProgress(AchievementType type, int amount);
    // Progress = 0 on every achievement of the kind, completed ones included; completion stays.
    static void ResetProgress(AchievementType type);
    // Marks the achievement's record completed, then posts EventAchievementComplete with it.
    static void Complete(AchievementConfig& config);
    // How many catalogue achievements are completed.
    static int GetCompletedCount();

    // Subscribes progress from item behaviours (EventItemAchievement) and mini-games
    // (EventMiniGameAchievement) to AddProgress; calling it again adds no second subscription.
    static void SubscribeProgressEvents();
    // Adds SubscribeProgressEvents to the world's before-first-scene load hooks; call once per world,
    // before Boot.
    static void RegisterLoadHooks(Engine::World& world);
};

} // namespace Game
