#pragma once
// The progress of one map, as saved in MapDataBlock.
#include <cstdint>
#include <limits>

namespace Game {

struct MapData {
    // The map may be played.
    bool IsUnlocked = false;
    // Game time of the current or last run, summed over its phases, in seconds.
    float FinishDuration = 0.0f;
    // Best FinishDuration of a won run, in seconds; +infinity until a run is won.
    float FinishDurationBest = std::numeric_limits<float>::infinity();
    // The player's item uses in the current or last run.
    std::int32_t ActionCount = 0;

    // Marks the map playable.
    void Unlock() { IsUnlocked = true; }
    // Clears the run counters (time and item uses); the best time and the unlock stay.
    void StartPlay() {
        FinishDuration = 0.0f;
        ActionCount = 0;
    }

    // The saved member list (four members).
    template <class Archive>
    void Members(Archive& archive) {
        archive(IsUnlocked, FinishDuration, FinishDurationBest, ActionCount);
    }
};

} // namespace Game
