/*
 * Works out where simulated advertisements go on the screen and what their captions say. ViewRect
 * splits a position into a column and a row, sizes the view from its format and the scale, and
 * places it with the origin at the bottom left. UiScale derives a scale from the active canvases
 * that can be handed to ViewRect. The caption helpers build on each other, from format name and
 * rounded seconds to the full line.
 */
#include "engine/frontend/AdsScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/AdsService.h"
#include "engine/ads/LocalAdsService.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

enum class Column { Left, Centre, Right };
enum class Row { Top, Middle, Bottom };

Column ColumnOf(AdsViewPosition position) {
    switch (position) {
    case AdsViewPosition::TopLeft:
    case AdsViewPosition::CenterLeft:
    case AdsViewPosition::BottomLeft:
        return Column::Left;
    case AdsViewPosition::TopRight:
    case AdsViewPosition::CenterRight:
    case AdsViewPosition::BottomRight:
        return Column::Right;
    case AdsViewPosition::TopCenter:
    case AdsViewPosition::Centered:
    case AdsViewPosition::BottomCenter:
        break;
    }
    // Positions of the middle column leave the switch by break and land here, as would a value the
    // switch does not list.
    return Column::Centre;
}

Row RowOf(AdsViewPosition position) {
    switch (position) {
    case AdsViewPosition::TopLeft:
    case AdsViewPosition::TopCenter:
    case AdsViewPosition::TopRight:
        return Row::Top;
    case AdsViewPosition::BottomLeft:
    case AdsViewPosition::BottomCenter:
    case AdsViewPosition::BottomRight:
        return Row::Bottom;
    case AdsViewPosition::CenterLeft:
    case AdsViewPosition::Centered:
    case AdsViewPosition::CenterRight:
        break;
    }
    return Row::Middle;
}

} // namespace

const LocalAdsService* AdsScreenLayout::Simulated() {
    // Null when the current service is of another type, so callers must test the result.
    return dynamic_cast<const LocalAdsService*>(&AdsService::Current());
}

std::string AdsScreenLayout::KindName(AdsFormat format) {
    switch (format) {
    case AdsFormat::Interstitial:
        return "interstitial";
    case AdsFormat::Rewarded:
        return "rewarded";
    case AdsFormat::AppOpen:
        return "app-open";
    case AdsFormat::Banner:
        return "banner";
    case AdsFormat::MRec:
        return "medium rectangle";
    }
    // Reached only by a value outside the listed formats.
    return "advertisement";
}

int AdsScreenLayout::WholeSecondsLeft(double secondsLeft) {
    // A hair over a whole second still reads as that second: frame sums are not exact.
    return secondsLeft > 0.0 ? static_cast<int>(std::ceil(secondsLeft - 1e-6)) : 0;
}

std::string AdsScreenLayout::FullScreenDetail(AdsFormat format, double secondsLeft) {
    // A rewarded format with 4.2 s left reads "rewarded - closes in 5 s".
    return KindName(format) + " - closes in " + std::to_string(WholeSecondsLeft(secondsLeft)) + " s";
}

Rect AdsScreenLayout::ViewRect(AdsFormat format, AdsViewPosition position, float uiScale, int width,
                               int height) {
    // NaN, infinite, zero and negative scales fall back to 1, and negative screen sizes count as
    // 0, so the rectangle never gets a negative size.
    const float scale = std::isfinite(uiScale) && uiScale > 0.0f ? uiScale : 1.0f;
    const float screenWidth = static_cast<float>(std::max(width, 0));
    const float screenHeight = static_cast<float>(std::max(height, 0));
    const bool box = format == AdsFormat::MRec;
    const Column column = ColumnOf(position);
    float viewWidth = (box ? MRecWidth : BannerWidth) * scale;
    // A format other than MRec in the centre column spans the whole screen width; at the left or
    // right it keeps its scaled width.
    if (!box && column == Column::Centre) {
        viewWidth = screenWidth;
    }
    // Limiting the view to the screen also keeps x and y from going negative below.
    viewWidth = std::min(viewWidth, screenWidth);
    const float viewHeight = std::min((box ? MRecHeight : BannerHeight) * scale, screenHeight);
    // The centred case halves the free space: a view 300 wide on a screen 1080 wide starts at 390.
    const float x = column == Column::Left    ? 0.0f
                    : column == Column::Right ? screenWidth - viewWidth
                                              : (screenWidth - viewWidth) * 0.5f;
    const Row row = RowOf(position);
    // y grows upwards, so the bottom row is 0 and the top row is the screen height less the view
    // height.
    const float y = row == Row::Bottom ? 0.0f
                    : row == Row::Top  ? screenHeight - viewHeight
                                       : (screenHeight - viewHeight) * 0.5f;
    return Rect{x, y, viewWidth, viewHeight};
}

float AdsScreenLayout::UiScale() {
    float scale = 0.0f;
    for (const Canvas* canvas : Canvas::ActiveCanvasList()) {
        // Only enabled root canvases drawn outside world space count. The largest scale factor
        // among them wins, so list order does not matter.
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas() &&
            canvas->GetRenderMode() != RenderMode::WorldSpace) {
            scale = std::max(scale, canvas->GetScaleFactor());
        }
    }
    // Still 0 when no canvas qualified; 1 then leaves sizes unscaled.
    return scale > 0.0f ? scale : 1.0f;
}

} // namespace Engine
