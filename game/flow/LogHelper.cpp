/*
 * Turns game moments into analytics calls. The three play outcomes share one sender and differ
 * only in the state they pass, while map start and item use log named events. Every call asks for
 * the service again and does nothing when it is null.
 */
#include "game/flow/LogHelper.h"

#include <string>

#include "game/flow/AnalyticsSdk.h"
#include "game/item/ItemConfig.h"

namespace Game {

namespace {

void SendPlay(AnalyticsPlayState state, int mapIndex, int phaseIndex) {
    if (IAnalyticsSdk* sdk = AnalyticsSdk::Service()) {
        // Keys and values alternate, so their order matters; map index 0 in phase index 1 goes out
        // as map 1, phase 2.
        sdk->LogPlay(state, {std::string("map"), mapIndex + 1, std::string("phase"), phaseIndex + 1});
    }
}

} // namespace

void LogHelper::MapStart(int mapIndex) {
    if (IAnalyticsSdk* sdk = AnalyticsSdk::Service()) {
        sdk->LogEvent("map_start", {std::string("map"), mapIndex + 1});
    }
}

void LogHelper::Play(int mapIndex, int phaseIndex) {
    SendPlay(AnalyticsPlayState::Play, mapIndex, phaseIndex);
}

void LogHelper::Win(int mapIndex, int phaseIndex) {
    SendPlay(AnalyticsPlayState::Win, mapIndex, phaseIndex);
}

void LogHelper::Lose(int mapIndex, int phaseIndex) {
    SendPlay(AnalyticsPlayState::Lose, mapIndex, phaseIndex);
}

void LogHelper::ItemUse(const ItemConfig& config) {
    if (IAnalyticsSdk* sdk = AnalyticsSdk::Service()) {
        sdk->LogEvent("item_use", {std::string("item"), config.Name()});
    }
}

} // namespace Game
