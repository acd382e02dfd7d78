/*
 * Draws the developers' layer in two stages. Debug segments go through the main camera's matrices
 * and viewport, and their labels are placed in window pixels; development builds then add text
 * panels in window pixels, with performance at the top left and the menu at the top right. Lines
 * use this pass's own shader and stream, while panels and text go through the UI pass. Init must
 * have succeeded before Draw, and Draw sets the size that the helpers work with.
 */
#include "engine/frontend/GlOverlayPass.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/frontend/DebugDrawBuffer.h"
#include "engine/frontend/GlShaderSources.h"
#include "engine/frontend/GlTextureCache.h"
#include "engine/frontend/GlUiPass.h"
#if CLASSROOM_DEVELOPMENT
#include "engine/debug_menu/DebugMenu.h"
#include "engine/debug_menu/PerformanceOverlay.h"
#endif

namespace Engine {
namespace {

constexpr int kPanelTextSize = 14;
constexpr float kPanelPadding = 6.0f;
constexpr float kGraphHeight = 40.0f;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        // A blank line becomes a single space, so it still takes up a row with text to measure and
        // draw. "a", a blank line and "b" give three entries, and a final line break adds none.
        lines.push_back(line.empty() ? " " : line);
    }
    return lines;
}

} // namespace

bool GlOverlayPass::Init() {
    // On failure the stream is never created, yet the owner still calls Release on this pass.
    if (!_color.Build("overlay", GlShaderSources::ColorVertex(), GlShaderSources::ColorFragment())) {
        return false;
    }
    // The layout lists the fields of ColorVertex by offset, so a change to that struct has to be
    // matched here.
    _stream.Create(sizeof(ColorVertex),
                   {{3, offsetof(ColorVertex, Position)}, {4, offsetof(ColorVertex, Tint)}});
    return true;
}

void GlOverlayPass::Release() {
    _stream.Release();
    _color.Release();
}

void GlOverlayPass::Draw(const World& world, const DebugDrawBuffer& shapes, const DebugMenu* menu,
                         GlUiPass& ui, GlTextureCache& textures, int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    // Shapes and panels are meant to show through the scene, so depth is ignored and later drawing
    // covers earlier.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawShapes(shapes, ui);
    // DrawShapes returns early without a main camera and then leaves the viewport as it found it;
    // the panels need the whole window either way.
    glViewport(0, 0, _width, _height);
#if CLASSROOM_DEVELOPMENT
    const float top = static_cast<float>(_height) - kPanelPadding;
    if (const PerformanceOverlay* performance = PerformanceOverlay::Find(world)) {
        const std::vector<std::string> lines = SplitLines(performance->Dump());
        DrawPanel(lines, Vector2(kPanelPadding, top), false, ui, textures);
        if (performance->GetFpsState() == PerformanceModuleState::Full) {
            // Frame times as a strip along the bottom-left corner: 1 pixel per frame, 1 pixel per ms.
            const std::vector<float> times = performance->GetFrameTimes();
            std::vector<ColorVertex> strip;
            for (std::size_t i = 0; i < times.size(); ++i) {
                const float x = kPanelPadding + static_cast<float>(i) * 2.0f;
                // The cap comes before the colour test, which works only while kGraphHeight is
                // above 33.4: a 50 ms frame is cut to 40 and is still red. A 16 ms frame gives a
                // green bar 16 pixels high.
                const float ms = std::min(times[i] * 1000.0f, kGraphHeight);
                const Color color =
                    ms > 33.4f ? Color{1.0f, 0.3f, 0.2f, 1.0f} : Color{0.3f, 1.0f, 0.4f, 1.0f};
                // Two vertices per frame make one vertical line, and neighbouring frames stand 2
                // pixels apart.
                strip.push_back({Vector3(x, kPanelPadding, 0.0f), color});
                strip.push_back({Vector3(x, kPanelPadding + ms, 0.0f), color});
            }
            // DrawPanel has drawn through the UI pass since this program was last used, and
            // glUniform acts on whichever program is current.
            _color.Use();
            const glm::mat4 screen =
                glm::ortho(0.0f, static_cast<float>(_width), 0.0f, static_cast<float>(_height));
            glUniformMatrix4fv(_color.Uniform("uMvp"), 1, GL_FALSE, glm::value_ptr(screen));
            _stream.Draw(strip.data(), strip.size(), GL_LINES);
        }
    }
    if (menu != nullptr && menu->GetCurrentPage() != nullptr) {
        DrawPanel(SplitLines(menu->DumpPage()), Vector2(static_cast<float>(_width) - kPanelPadding, top),
                  true, ui, textures);
    }
#else
    (void)world;
    (void)menu;
    (void)textures;
#endif
}

void GlOverlayPass::DrawShapes(const DebugDrawBuffer& shapes, GlUiPass& ui) {
    Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const Rect pixels = camera->GetPixelRect();
    // The camera may cover only part of the window; its projection fills its own rectangle, so the
    // lines have to be drawn into the same one.
    glViewport(static_cast<GLint>(pixels.X), static_cast<GLint>(pixels.Y), static_cast<GLsizei>(pixels.Width),
               static_cast<GLsizei>(pixels.Height));
    std::vector<ColorVertex> lines;
    for (const DebugSegment& segment : shapes.GetSegments()) {
        lines.push_back({segment.From, segment.Color});
        lines.push_back({segment.To, segment.Color});
    }
    // Segments are already in world space, so no model matrix is needed.
    const glm::mat4 viewProjection = camera->GetProjectionMatrix() * camera->GetViewMatrix();
    _color.Use();
    glUniformMatrix4fv(_color.Uniform("uMvp"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    _stream.Draw(lines.data(), lines.size(), GL_LINES);
    // Label positions are pixels of the whole window, so the camera's viewport must be gone before
    // they are drawn.
    glViewport(0, 0, _width, _height);
    for (const DebugLabel& label : shapes.GetLabels()) {
        const Vector3 screen = camera->WorldToScreenPoint(label.Position);
        // A point behind the camera would still project to some place on screen, so its label is
        // dropped.
        if (screen.z > 0.0f) {
            // Labels sit with their bottom-left corner on the point.
            ui.DrawLabel(label.Text, kPanelTextSize, Vector2(screen.x, screen.y + kPanelTextSize + 3.0f),
                         label.Color);
        }
    }
}

// Measures the lines first, because the background has to be drawn before the text that lies on
// it. For a right-aligned panel, topLeft.x is the right edge instead of the left.
void GlOverlayPass::DrawPanel(const std::vector<std::string>& lines, const Vector2& topLeft, bool alignRight,
                              GlUiPass& ui, GlTextureCache& textures) {
    if (lines.empty() || !ui.HasFont()) {
        return;
    }
    const float lineHeight = kPanelTextSize + 4.0f;
    float longest = 0.0f;
    for (const std::string& line : lines) {
        longest = std::max(longest, ui.LabelSize(line, kPanelTextSize).x);
    }
    const float width = longest + 2.0f * kPanelPadding;
    // Three lines give 3 * 18 + 2 * 6 = 66 pixels.
    const float height = static_cast<float>(lines.size()) * lineHeight + 2.0f * kPanelPadding;
    // A right-aligned panel wider than the window starts at its left edge, so its text begins on screen.
    const float left = alignRight ? std::max(topLeft.x - width, kPanelPadding) : topLeft.x;
    const float bottom = topLeft.y - height;
    const GlUiVertex a{{left, bottom, 0}, {}, {}};
    const GlUiVertex b{{left + width, bottom, 0}, {}, {}};
    const GlUiVertex c{{left + width, topLeft.y, 0}, {}, {}};
    const GlUiVertex d{{left, topLeft.y, 0}, {}, {}};
    ui.DrawTextured({a, b, c, a, c, d}, textures.White(), Color{0.0f, 0.0f, 0.0f, 0.6f},
                    glm::ortho(0.0f, static_cast<float>(_width), 0.0f, static_cast<float>(_height)));
    // Labels are placed by their top edge and y points up, so each row steps down by one line
    // height.
    float y = topLeft.y - kPanelPadding;
    for (const std::string& line : lines) {
        ui.DrawLabel(line, kPanelTextSize, Vector2(left + kPanelPadding, y), Color::White);
        y -= lineHeight;
    }
}

} // namespace Engine
