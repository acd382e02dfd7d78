/*
 * Turns scene starts and outcomes into analytics events. OnBegin stores the map and phase in a
 * process-wide record and sends the start events; OnResultStarted reads that record, so an outcome
 * carries what the latest first frame stored. The bus subscription lasts from creation to
 * destruction.
 */
#include "game/flow/Log.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/core/StaticBus.h"
#include "game/common/EventResultStarted.h"
#include "game/common/GameConstant.h"
#include "game/flow/LogHelper.h"
#include "game/progress/MapDataBlock.h"

namespace Game {

namespace {

// The -1 differs from every 0-based map index, so the first map played counts as new.
struct Reported {
    int MapIndex = -1;
    int PhaseIndex = -1;
};

// Shared for the process; a new world starts over, as a new process would.
Reported& Statics() {
    static Reported s_reported;
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { Statics() = Reported(); });
        return true;
    }();
    (void)s_resetRegistered;
    return s_reported;
}

} // namespace

int Log::MapIndex() {
    return Statics().MapIndex;
}

int Log::PhaseIndex() {
    return Statics().PhaseIndex;
}

int Log::PhaseOf(const std::string& sceneName) {
    if (sceneName == GameConstant::SceneGameplayPhase1) {
        return 0;
    }
    if (sceneName == GameConstant::SceneGameplayPhase2) {
        return 1;
    }
    return -1;
}

void Log::OnCreated() {
    VxFramework::StaticBus<EventResultStarted>::Subscribe<&Log::OnResultStarted>(this);
}

void Log::OnBegin() {
    Reported& reported = Statics();
    const int mapIndex = MapDataBlock::Index();
    // With map 4 played twice in a row, the first run stores 4 and the second finds it equal, so
    // only its PLAY can follow.
    if (mapIndex != reported.MapIndex) {
        LogHelper::MapStart(mapIndex);
    }
    // Stored after the comparison; storing it earlier would make both sides equal and suppress
    // every map start.
    reported.MapIndex = mapIndex;
    reported.PhaseIndex = PhaseOf(GetWorld().GetActiveScene().GetName());
    if (reported.PhaseIndex >= 0) {
        LogHelper::Play(reported.MapIndex, reported.PhaseIndex);
    }
}

void Log::OnDestroyed() {
    VxFramework::StaticBus<EventResultStarted>::Unsubscribe<&Log::OnResultStarted>(this);
}

void Log::OnResultStarted(const EventResultStarted* event) {
    const Reported& reported = Statics();
    if (event->IsWin) {
        LogHelper::Win(reported.MapIndex, reported.PhaseIndex);
    } else {
        LogHelper::Lose(reported.MapIndex, reported.PhaseIndex);
    }
}

} // namespace Game
