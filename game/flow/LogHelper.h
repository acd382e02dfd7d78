#pragma once
// The game's analytics events, sent through the registered event log (AnalyticsSdk). Map and phase
// numbers are sent 1-based (index + 1). Nothing is sent without a registered event log.
namespace Game {

class ItemConfig;

class LogHelper {
public:
    LogHelper() = delete;

    // "map_start" with "map".
    static void MapStart(int mapIndex);
    // Play state PLAY with "map", "phase".
    static void Play(int mapIndex, int phaseIndex);
    // Play state WIN with "map", "phase".
    static void Win(int mapIndex, int phaseIndex);
    // Play state LOSE with "map", "phase".
    static void Lose(int mapIndex, int phaseIndex);
    // "item_use" with "item" = the configuration's designer name.
    static void ItemUse(const ItemConfig& config);
};

} // namespace Game
