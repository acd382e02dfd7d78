/*
 * Draws the simulated advertisements as flat rectangles with centred text, both through the UI
 * pass. DrawViews and DrawFullScreen each ask the service what is showing and return without
 * touching the GL state when there is nothing. Otherwise they call Begin first, because it stores
 * the drawable size that Fill needs for its projection.
 */
#include "engine/frontend/GlAdsPass.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ads/LocalAdsService.h"
#include "engine/frontend/AdsScreenLayout.h"
#include "engine/frontend/GlTextureCache.h"
#include "engine/frontend/GlUiPass.h"

namespace Engine {
namespace {

constexpr int kViewTextSize = 20;
constexpr int kTitleTextSize = 40;
constexpr int kDetailTextSize = 20;
const Color s_viewColor{0.85f, 0.85f, 0.88f, 1.0f};
const Color s_viewTextColor{0.15f, 0.15f, 0.2f, 1.0f};
const Color s_panelColor{0.05f, 0.05f, 0.08f, 0.92f};
const Color s_detailColor{0.75f, 0.75f, 0.8f, 1.0f};

} // namespace

void GlAdsPass::Begin(int width, int height) {
    // At least 1 each way, since the projection in Fill divides by both sizes.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    glViewport(0, 0, _width, _height);
    // What is drawn later must cover what is there already, whatever depth or scissor box the
    // earlier passes left behind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlAdsPass::DrawViews(const LocalAdsService& ads, GlUiPass& ui, GlTextureCache& textures, int width,
                          int height) {
    const std::vector<LocalAdsService::VisibleView> views = ads.VisibleViews();
    if (views.empty()) {
        return;
    }
    Begin(width, height);
    const float uiScale = AdsScreenLayout::UiScale();
    // Rounded to the nearest whole pixel and kept at 1 or more: a scale of 0.83 gives 16.6, hence
    // 17.
    const int textSize = std::max(1, static_cast<int>(static_cast<float>(kViewTextSize) * uiScale + 0.5f));
    for (const LocalAdsService::VisibleView& view : views) {
        const Rect pixels = AdsScreenLayout::ViewRect(view.Format, view.Position, uiScale, _width, _height);
        Fill(pixels, s_viewColor, ui, textures);
        CentredLabel(AdsScreenLayout::Title, textSize, pixels.X + pixels.Width * 0.5f,
                     pixels.Y + pixels.Height * 0.5f, s_viewTextColor, ui);
    }
}

void GlAdsPass::DrawFullScreen(const LocalAdsService& ads, GlUiPass& ui, GlTextureCache& textures, int width,
                               int height) {
    const std::optional<AdsFormat> showing = ads.ShowingFormat();
    if (!showing) {
        return;
    }
    Begin(width, height);
    const float w = static_cast<float>(_width);
    const float h = static_cast<float>(_height);
    Fill(Rect{0.0f, 0.0f, w, h}, s_panelColor, ui, textures);
    CentredLabel(AdsScreenLayout::Title, kTitleTextSize, w * 0.5f, h * 0.5f + kTitleTextSize * 0.5f,
                 Color::White, ui);
    CentredLabel(AdsScreenLayout::FullScreenDetail(*showing, ads.ShowingSecondsLeft()), kDetailTextSize,
                 w * 0.5f, h * 0.5f - kDetailTextSize, s_detailColor, ui);
}

void GlAdsPass::Fill(const Rect& pixels, const Color& color, GlUiPass& ui, GlTextureCache& textures) {
    const float right = pixels.X + pixels.Width;
    const float top = pixels.Y + pixels.Height;
    const GlUiVertex a{{pixels.X, pixels.Y, 0}, {}, {}};
    const GlUiVertex b{{right, pixels.Y, 0}, {}, {}};
    const GlUiVertex c{{right, top, 0}, {}, {}};
    const GlUiVertex d{{pixels.X, top, 0}, {}, {}};
    // Two triangles that share the diagonal from a to c. The white texture leaves the colour as
    // given, and the projection maps drawable pixels from the bottom-left corner straight to the
    // viewport.
    ui.DrawTextured({a, b, c, a, c, d}, textures.White(), color,
                    glm::ortho(0.0f, static_cast<float>(_width), 0.0f, static_cast<float>(_height)));
}

void GlAdsPass::CentredLabel(const std::string& text, int pixelSize, float centreX, float centreY,
                             const Color& color, GlUiPass& ui) {
    if (!ui.HasFont()) {
        return;
    }
    const Vector2 size = ui.LabelSize(text, pixelSize);
    // DrawLabel takes the top-left corner of the text, with y pointing up: a 100 x 20 label
    // centred on (400, 300) starts at (350, 310).
    ui.DrawLabel(text, pixelSize, Vector2(centreX - size.x * 0.5f, centreY + size.y * 0.5f), color);
}

} // namespace Engine
