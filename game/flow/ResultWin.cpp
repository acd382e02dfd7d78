/*
 * Fills the win view from the current map's configuration and run record, then handles leaving it.
 * Pictures and title come from the catalogue, and figures from the record that Result updated
 * before opening this view. Next changes the shared current index, which later lookups of the
 * current map depend on.
 */
#include "game/flow/ResultWin.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scene_loader/SceneLoaderHelper.h"
#include "game/common/GameConstant.h"
#include "game/level/MapConfig.h"
#include "game/level/MapSos.h"
#include "game/progress/MapDataBlock.h"

namespace Game {

namespace {

// An unset or destroyed image is skipped, which is what makes the content fields optional.
void SetSprite(const Engine::Handle<Engine::Image>& image, Engine::Sprite* sprite) {
    if (Engine::Image* target = image.Get()) {
        target->SetSprite(sprite);
    }
}

void SetText(const Engine::Handle<Engine::Text>& text, std::string value) {
    if (Engine::Text* target = text.Get()) {
        target->SetText(std::move(value));
    }
}

} // namespace

std::string ResultWin::ConvertFloatToTime(float seconds) {
    // Held as double because the largest 32-bit integer has no exact float representation.
    constexpr double s_largest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    const double floored = std::floor(static_cast<double>(seconds));
    // Clamped before the integer conversion, which is undefined for NaN and out-of-range values.
    const std::int64_t s = !(floored > 0.0) ? 0 : static_cast<std::int64_t>(std::fmin(floored, s_largest));
    // For 3725.9 the floor is 3725: the remainder after one hour is 125, giving 2 minutes and 5
    // seconds, shown as "1:02:05". An input of 59.9 gives "00:59".
    const std::int64_t minutes = (s % 3600) / 60;
    const std::int64_t rest = s % 60;
    if (s < 3600) {
        return Engine::Format("{0:D2}:{1:D2}", minutes, rest);
    }
    return Engine::Format("{0}:{1:D2}:{2:D2}", s / 3600, minutes, rest);
}

void ResultWin::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_btnHome", _btnHome);
    Engine::VisitField(visitor, "_btnNext", _btnNext);
    Engine::VisitField(visitor, "_mapThumbnail", _mapThumbnail);
    Engine::VisitField(visitor, "_mapFrame", _mapFrame);
    Engine::VisitField(visitor, "_mapTitle", _mapTitle);
    Engine::VisitField(visitor, "_mapTitleText", _mapTitleText);
    Engine::VisitField(visitor, "_statsTime", _statsTime);
    Engine::VisitField(visitor, "_statsAttempts", _statsAttempts);
    Engine::VisitField(visitor, "_statsTimeBest", _statsTimeBest);
}

void ResultWin::OnBegin() {
    if (Engine::Button* home = _btnHome.Get()) {
        home->GetOnClick().AddListener(Engine::Delegate<>::Bind<&ResultWin::BtnHome_OnClick>(this));
    }
    if (Engine::Button* next = _btnNext.Get()) {
        next->GetOnClick().AddListener(Engine::Delegate<>::Bind<&ResultWin::BtnNext_OnClick>(this));
    }
    // Caught here so that a missing map costs only the pictures and title; the figures below are
    // still filled in. A null configuration likewise leaves those fields as the template set them.
    try {
        if (const MapConfig* config = MapSos::ConfigCurrent()) {
            SetSprite(_mapThumbnail, config->MapThumbnail());
            SetSprite(_mapFrame, config->MapFrame());
            SetSprite(_mapTitle, config->MapTitle());
            SetText(_mapTitleText, config->Title());
        }
    } catch (const std::out_of_range& error) {
        Engine::Log::Error(std::string("ResultWin: no map to show: ") + error.what());
    }
    const MapData& data = MapDataBlock::Get(-1);
    SetText(_statsTime, ConvertFloatToTime(data.FinishDuration));
    // Result stores a new best before this view opens, so a record run shows the same value for
    // time and best time.
    SetText(_statsTimeBest, ConvertFloatToTime(data.FinishDurationBest));
    SetText(_statsAttempts, Engine::Format("{0}", data.ActionCount));
}

void ResultWin::BtnHome_OnClick() {
    VxFramework::SceneLoaderHelper::Load(GameConstant::SceneHome);
}

void ResultWin::BtnNext_OnClick() {
    const std::int32_t index = MapDataBlock::Index();
    // The index must move before Get(-1), which resolves to the current map; otherwise the
    // finished map's counters would be cleared. From index 2 the run starts on 3, the same step
    // Result used to unlock it. The largest value stays unchanged to avoid overflow.
    MapDataBlock::SetIndex(index < std::numeric_limits<std::int32_t>::max() ? index + 1 : index);
    // A replayed map starts its run afresh, as it does from the map list.
    MapDataBlock::Get(-1).StartPlay();
    VxFramework::SceneLoaderHelper::Load(GameConstant::SceneGameplayPhase1);
}

} // namespace Game
