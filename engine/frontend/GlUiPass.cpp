/*
 * Turns the UI graphics of a world into textured triangles and draws them with OpenGL. BeginFrame
 * must come first in a frame: it stores the draw list and drawable size that both canvas passes
 * read through DrawItems. For an item that belongs to the pass, DrawItems picks viewport and
 * matrix, lets ApplyMasks set scissor and stencil, then DrawImage or DrawText builds world-space
 * vertices that end in Submit, the one place that binds a program and streams vertices. Text
 * bitmaps live in two caches whose Used flags are set while drawing and checked at the next
 * BeginFrame. Everything here needs the GL context to be current.
 */
#include "engine/frontend/GlUiPass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/frontend/GlShaderSources.h"
#include "engine/frontend/GlTextureCache.h"
#include "engine/frontend/ImageGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui_effects/ScratchSurface.h"
#include "engine/ui_effects/UiEffect.h"

namespace Engine {
namespace {

// Without a camera, world units already are screen pixels, so x and y pass through unchanged. Mask
// boxes and text scale both rely on this to treat overlays and camera canvases alike.
Vector2 ToScreen(const Vector3& world, const Camera* camera) {
    if (camera == nullptr) {
        return Vector2(world.x, world.y);
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

// A graphic without a sorting canvas counts as screen space, so DrawScreenCanvases picks it up.
bool IsWorldSpace(const UiDrawItem& item) {
    return item.SortingCanvas != nullptr && item.SortingCanvas->GetRenderMode() == RenderMode::WorldSpace;
}

// Folds "no effect" and "effect not shown" into one null, so callers test a single pointer before
// using tint, blur or grayscale.
const UiEffect* ShownEffect(const Graphic& graphic) {
    const UiEffect* effect = graphic.GetSceneObject().GetComponent<UiEffect>();
    return effect != nullptr && effect->IsShown() ? effect : nullptr;
}

// The quad of a local rectangle in world space, corners bottom-left, top-left, top-right, bottom-right.
std::array<Vector3, 4> WorldQuad(const Transform& transform, float x0, float y0, float x1, float y1) {
    // All four corners are transformed, not just two opposite ones, because a rotated or skewed
    // parent no longer gives an axis-aligned rectangle.
    return {transform.TransformPoint(Vector3(x0, y0, 0.0f)), transform.TransformPoint(Vector3(x0, y1, 0.0f)),
            transform.TransformPoint(Vector3(x1, y1, 0.0f)), transform.TransformPoint(Vector3(x1, y0, 0.0f))};
}

} // namespace

// The plain program is the fallback for every effect variant, so its failure is the one that fails
// Init; nothing else has been created at that point. A font that does not open only leaves
// _textReady false, and images still draw.
bool GlUiPass::Init(const std::string& fontFile) {
    if (Program(false, false) == nullptr) {
        return false;
    }
    // Attributes take locations 0, 1 and 2 in this order, so the order has to agree with the
    // inputs of the vertex shader.
    _stream.Create(sizeof(GlUiVertex), {{3, offsetof(GlUiVertex, Position)},
                                        {2, offsetof(GlUiVertex, Uv)},
                                        {2, offsetof(GlUiVertex, MaskUv)}});
    _textReady = _text.Init(fontFile);
    return true;
}

// The textures are plain GL names without an owner object, so they must be deleted by hand before
// the maps are cleared.
void GlUiPass::Release() {
    for (auto& [id, entry] : _texts) {
        glDeleteTextures(1, &entry.Texture);
    }
    _texts.clear();
    for (auto& [text, entry] : _labels) {
        glDeleteTextures(1, &entry.Texture);
    }
    _labels.clear();
    for (int i = 0; i < 4; ++i) {
        _programs[i].reset();
        // Forgetting the failure lets a later Init try to build the variant again.
        _programFailed[i] = false;
    }
    _stream.Release();
    _text.Shutdown();
    _textReady = false;
    _items.clear();
}

// Returns the variant for the two effect bits, building it on first use; grayscale with blur gives
// 1 | 2 = 3. A failed build is remembered, so it is not repeated on every draw.
GlShader* GlUiPass::Program(bool grayscale, bool blur) {
    const int index = (grayscale ? 1 : 0) | (blur ? 2 : 0);
    if (!_programs[index] && !_programFailed[index]) {
        auto program = std::make_unique<GlShader>();
        const std::string fragment = GlShaderSources::UiFragment(grayscale, blur);
        if (program->Build("ui" + std::to_string(index), GlShaderSources::UiVertex(), fragment.c_str())) {
            _programs[index] = std::move(program);
        } else {
            _programFailed[index] = true;
        }
    }
    // A variant that did not build falls back to the plain program, so the graphic shows without
    // its effect. The recursion ends there, because index 0 returns null instead of calling again.
    return _programs[index] ? _programs[index].get() : (index != 0 ? Program(false, false) : nullptr);
}

// The collected items point at live graphics, so those objects must stay alive until the frame's
// canvas passes are done.
void GlUiPass::BeginFrame(const World& world, int width, int height) {
    // At least one pixel a side keeps the orthographic matrix from dividing by zero when the
    // drawable has no area.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _items = UiDrawOrder::Collect(world);
    // Bitmaps not drawn in the last frame belong to texts that are gone or hidden: free them.
    auto prune = [](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            // Used was set by a draw since the last BeginFrame. A kept entry has it cleared here
            // and must be drawn again to survive the next call; erase already returns the next
            // iterator, so only the kept branch advances.
            if (!it->second.Used) {
                glDeleteTextures(1, &it->second.Texture);
                it = cache.erase(it);
            } else {
                it->second.Used = false;
                ++it;
            }
        }
    };
    prune(_texts);
    prune(_labels);
}

void GlUiPass::DrawWorldCanvases(Camera& camera, GlTextureCache& textures) {
    DrawItems(true, &camera, textures);
}

void GlUiPass::DrawScreenCanvases(GlTextureCache& textures) {
    DrawItems(false, nullptr, textures);
}

// Walks the whole list in draw order and skips what belongs to the other pass. Depth testing is
// not touched here, so it stays as the caller set it.
void GlUiPass::DrawItems(bool worldSpace, const Camera* onlyCamera, GlTextureCache& textures) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const glm::mat4 overlay = glm::ortho(0.0f, static_cast<float>(_width), 0.0f, static_cast<float>(_height));
    for (const UiDrawItem& item : _items) {
        // In the world pass an item must also belong to the camera being rendered. A world-space
        // canvas with no event camera matches none and is not drawn.
        if (IsWorldSpace(item) != worldSpace || (worldSpace && item.EventCamera != onlyCamera)) {
            continue;
        }
        // A screen-space item may still have a camera. It then uses that camera's viewport and
        // matrices, while one without a camera is placed directly in pixels with the origin at the
        // bottom left.
        const Camera* camera = item.EventCamera;
        glm::mat4 mvp = overlay;
        if (camera != nullptr) {
            const Rect pixels = camera->GetPixelRect();
            glViewport(static_cast<GLint>(std::lround(pixels.X)), static_cast<GLint>(std::lround(pixels.Y)),
                       static_cast<GLsizei>(std::lround(pixels.Width)),
                       static_cast<GLsizei>(std::lround(pixels.Height)));
            mvp = camera->GetProjectionMatrix() * camera->GetViewMatrix();
        } else {
            glViewport(0, 0, _width, _height);
        }
        // Runs before the draw because it sets the scissor and stencil the draw depends on. False
        // means the masks leave no area, so building the mesh or rasterising the text is skipped.
        if (ApplyMasks(*item.Element, camera, mvp, textures)) {
            if (const auto* image = dynamic_cast<const Image*>(item.Element)) {
                DrawImage(*image, camera, mvp, textures);
            } else if (const auto* text = dynamic_cast<const Text*>(item.Element)) {
                DrawText(*text, camera, mvp, textures);
            }
        }
        // The stencil count is specific to this item's masks; left on, it would clip the next item
        // by them. The scissor can stay enabled, as ApplyMasks sets a new box before anything else
        // is drawn.
        if (_stencilActive) {
            glDisable(GL_STENCIL_TEST);
            _stencilActive = false;
        }
    }
    // Leaves the full drawable open to whatever is drawn next, such as labels, which rely on the
    // whole viewport.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, _width, _height);
}

bool GlUiPass::ApplyMasks(const Graphic& graphic, const Camera* camera, const glm::mat4& mvp,
                          GlTextureCache& textures) {
    // The box starts as the full drawable and only shrinks, as each mask is intersected with it.
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = static_cast<float>(_width);
    float yMax = static_cast<float>(_height);
    std::vector<std::array<Vector3, 4>> rotated;
    // Starts at the graphic's own object, so a mask placed on the graphic itself clips it too.
    for (const Transform* t = &graphic.GetTransform(); t != nullptr; t = t->GetParent()) {
        const SceneObject& object = t->GetSceneObject();
        for (RectMask* mask : object.GetComponents<RectMask>()) {
            if (!mask->IsActiveAndEnabled()) {
                continue;
            }
            // Padding moves the edges inwards: x left, y bottom, z right and w top. A rectangle
            // from 0 to 100 with x = 10 and z = 5 clips from 10 to 95; negative padding widens it.
            const Rect rect = mask->GetRectTransform().GetRect();
            const glm::vec4 padding = mask->GetPadding();
            const std::array<Vector3, 4> world =
                WorldQuad(*t, rect.X + padding.x, rect.Y + padding.y, rect.X + rect.Width - padding.z,
                          rect.Y + rect.Height - padding.w);
            std::array<Vector2, 4> screen;
            // Start values beyond any screen position, so the first corner replaces both.
            Vector2 low(1e30f);
            Vector2 high(-1e30f);
            for (std::size_t i = 0; i < 4; ++i) {
                screen[i] = ToScreen(world[i], camera);
                low = glm::min(low, screen[i]);
                high = glm::max(high, screen[i]);
            }
            // Rotated masks narrow the scissor as well. Their bounding box is too generous at the
            // corners, which the stencil then cuts.
            xMin = std::max(xMin, low.x);
            yMin = std::max(yMin, low.y);
            xMax = std::min(xMax, high.x);
            yMax = std::min(yMax, high.y);
            // Upright (or turned by quarter turns) masks are exactly their screen box; others need the
            // stencil.
            auto same = [](float a, float b) { return std::abs(a - b) < 0.5f; };
            // Corners run bottom-left, top-left, top-right, bottom-right. The first group holds
            // when the left and right edges are vertical on screen, the second when a quarter turn
            // has made them horizontal. Half a pixel of slack absorbs rounding in the projection.
            const bool upright = (same(screen[0].x, screen[1].x) && same(screen[2].x, screen[3].x) &&
                                  same(screen[1].y, screen[2].y) && same(screen[0].y, screen[3].y)) ||
                                 (same(screen[0].y, screen[1].y) && same(screen[2].y, screen[3].y) &&
                                  same(screen[1].x, screen[2].x) && same(screen[0].x, screen[3].x));
            if (!upright) {
                rotated.push_back(world);
            }
        }
        const Canvas* canvas = object.GetComponent<Canvas>();
        // Tested after this object's masks were taken, so a mask on the root canvas still counts
        // while those above it do not.
        if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            break;
        }
    }
    if (xMax <= xMin || yMax <= yMin) {
        return false;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounds outwards so partly covered edge pixels are kept: 10.4 to 20.2 becomes x = 10 with
    // width 21 - 10 = 11.
    glScissor(static_cast<GLint>(std::floor(xMin)), static_cast<GLint>(std::floor(yMin)),
              static_cast<GLsizei>(std::ceil(xMax) - std::floor(xMin)),
              static_cast<GLsizei>(std::ceil(yMax) - std::floor(yMin)));
    if (rotated.empty()) {
        return true;
    }
    // Each rotated mask adds one to the stencil where it covers; the graphic shows where all do.
    glEnable(GL_STENCIL_TEST);
    _stencilActive = true;
    // The write mask also governs glClear, so it must be open before the clear. The scissor set
    // above limits the clear to the area this graphic can touch.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Mask quads go only into the stencil; without this they would appear as white shapes.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    // The third operation applies where stencil and depth tests both pass, so each covering quad
    // raises the count by one.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const auto& quad : rotated) {
        const std::vector<GlUiVertex> vertices = {{quad[0], {}, {}}, {quad[1], {}, {}}, {quad[2], {}, {}},
                                                  {quad[0], {}, {}}, {quad[2], {}, {}}, {quad[3], {}, {}}};
        DrawTextured(vertices, textures.White(), Color::White, mvp);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // With two rotated masks, a pixel covered by both holds 2 and passes, while one covered by a
    // single mask holds 1 and is rejected. The counts are then kept unchanged while the graphic
    // draws.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(rotated.size()), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    return true;
}

// The common end of all drawing here. A null effect selects the plain program, and a mask of 0
// turns mask sampling off in the shader. Blend, scissor, stencil and viewport are used as the
// caller left them.
void GlUiPass::Submit(const std::vector<GlUiVertex>& vertices, GLuint texture, const Color& color,
                      const glm::mat4& mvp, const UiEffect* effect, const Vector2& blurStep, GLuint mask) {
    if (vertices.empty()) {
        return;
    }
    const bool grayscale = effect != nullptr && effect->GetGrayscale() > 0.0f;
    const bool blur = effect != nullptr && effect->GetBlur() > 0.0f;
    GlShader* program = Program(grayscale, blur);
    if (program == nullptr) {
        return;
    }
    // Uniforms go to the program in use, so this has to precede them. They are all set on every
    // draw because the program keeps the values of the previous one.
    program->Use();
    glUniformMatrix4fv(program->Uniform("uMvp"), 1, GL_FALSE, glm::value_ptr(mvp));
    glUniform4f(program->Uniform("uColor"), color.R, color.G, color.B, color.A);
    glUniform1i(program->Uniform("uTexture"), 0);
    glUniform1i(program->Uniform("uMask"), 1);
    glUniform1i(program->Uniform("uUseMask"), mask != 0 ? 1 : 0);
    glUniform1f(program->Uniform("uGrayscale"), grayscale ? effect->GetGrayscale() : 0.0f);
    glUniform2f(program->Uniform("uBlurStep"), blurStep.x, blurStep.y);
    // Unit 1 is bound first so that unit 0 is left active for later plain binds, such as those in
    // Upload.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mask);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    _stream.Draw(vertices.data(), vertices.size(), GL_TRIANGLES);
}

void GlUiPass::DrawTextured(const std::vector<GlUiVertex>& vertices, GLuint texture, const Color& color,
                            const glm::mat4& mvp) {
    Submit(vertices, texture, color, mvp, nullptr, Vector2(0.0f), 0);
}

// The camera is not needed: vertices are moved to world space here and the matrix does the rest.
void GlUiPass::DrawImage(const Image& image, const Camera*, const glm::mat4& mvp, GlTextureCache& textures) {
    const UiEffect* effect = ShownEffect(image);
    Color color = image.GetDrawColor();
    if (effect != nullptr) {
        color = color * effect->GetTint();
    }
    if (color.A <= 0.0f) {
        return;
    }
    GLuint mask = 0;
    const auto* scratch = image.GetSceneObject().GetComponent<ScratchSurface>();
    if (scratch != nullptr && scratch->IsActiveAndEnabled()) {
        // With the scratch surface active but its card disabled, the cover is not drawn at all. An
        // inactive surface instead leaves the image drawn whole, without a mask.
        if (!scratch->IsCardEnabled()) {
            return;
        }
        mask = textures.ScratchMask(*scratch);
    }
    const ImageMeshInput input = ImageGeometry::FromImage(image);
    const std::vector<UiVertex> local = ImageGeometry::Build(input);
    if (local.empty()) {
        return;
    }
    const Transform& transform = image.GetTransform();
    const Rect rect = image.GetRectTransform().GetRect();
    std::vector<GlUiVertex> vertices;
    vertices.reserve(local.size());
    for (const UiVertex& v : local) {
        // The mask spans the full rectangle of the transform, not the sprite's own area, so its
        // coordinates come from the local position: x = 0 in a rectangle from -50 to 50 gives 0.5.
        // A side of zero length yields 0 instead of a division by zero.
        const Vector2 maskUv(rect.Width != 0.0f ? (v.Position.x - rect.X) / rect.Width : 0.0f,
                             rect.Height != 0.0f ? (v.Position.y - rect.Y) / rect.Height : 0.0f);
        vertices.push_back({transform.TransformPoint(Vector3(v.Position, 0.0f)), v.Uv, maskUv});
    }
    Vector2 blurStep(0.0f);
    if (effect != nullptr && effect->GetBlur() > 0.0f && input.DrawRect.Width > 0.0f &&
        input.DrawRect.Height > 0.0f) {
        // Five taps a side span the blur radius.
        blurStep = Vector2(effect->GetBlur() * 0.5f / input.DrawRect.Width * input.UvRect.Width,
                           effect->GetBlur() * 0.5f / input.DrawRect.Height * input.UvRect.Height);
    }
    Submit(vertices, textures.SpriteTexture(image.GetActiveSprite()), color, mvp, effect, blurStep, mask);
}

// Creates the texture on first use and refills the same one afterwards. The size is stored even
// when the bitmap is empty; since the texture name is then non-zero, an empty result is cached too
// and not rasterised again.
void GlUiPass::Upload(TextEntry& entry, const TextBitmap& bitmap) {
    if (entry.Texture == 0) {
        glGenTextures(1, &entry.Texture);
        glBindTexture(GL_TEXTURE_2D, entry.Texture);
        // No mipmaps are uploaded, and the default minifying filter would need them for the
        // texture to be complete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    entry.Width = bitmap.Width;
    entry.Height = bitmap.Height;
    ++_rasterizeCount;
    if (bitmap.Width > 0 && bitmap.Height > 0) {
        glBindTexture(GL_TEXTURE_2D, entry.Texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Respecifies the storage, so the new bitmap may differ in size from the one before.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.Width, bitmap.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.Rgba.data());
    }
}

// Rasterises at the text's current size on screen, reusing the cached bitmap while its key
// matches, then places it in the rectangle by alignment.
void GlUiPass::DrawText(const Text& text, const Camera* camera, const glm::mat4& mvp, GlTextureCache&) {
    if (!_textReady) {
        return;
    }
    // Runs carry the text's own colour; the tint, the groups' alpha and the effect apply on top.
    Color modulate = text.GetCrossFadeColor();
    modulate.A *= CanvasGroup::CombinedAlpha(text.GetTransform());
    const UiEffect* effect = ShownEffect(text);
    if (effect != nullptr) {
        modulate = modulate * effect->GetTint();
    }
    // These early returns leave Used unset, so a text that has faded out loses its bitmap at the
    // next BeginFrame and is rasterised again when it returns.
    if (modulate.A <= 0.0f || text.GetText().empty()) {
        return;
    }
    const Transform& transform = text.GetTransform();
    const Rect local = text.GetRectTransform().GetRect();
    if (local.Height <= 0.0f || local.Width <= 0.0f) {
        return;
    }
    // Pixels per local unit, from the rectangle's height on screen.
    const std::array<Vector3, 4> corners =
        WorldQuad(transform, local.X, local.Y, local.X + local.Width, local.Y + local.Height);
    // Measures the length of the left edge, so rotation does not change it. A rectangle 50 units
    // high that covers 100 pixels gives 2 pixels per unit; the clamp bounds the bitmap scale for
    // very distant or very close text.
    const float screenHeight = glm::length(ToScreen(corners[1], camera) - ToScreen(corners[0], camera));
    const float pixelsPerUnit = std::clamp(screenHeight / local.Height, 0.05f, 64.0f);
    // The alignment counts row by row from the top left: 5 gives column 2 and row 1, the middle of
    // the right side.
    const int anchor = static_cast<int>(text.GetAlignment());
    const int column = anchor % 3;
    const int row = anchor / 3;
    const bool ellipsis = text.GetOverflow() == TextOverflow::Ellipsis;
    // Holds what the bitmap depends on. Wrap is at least 1 when wrapping is on, because 0 means no
    // wrapping, and the scale is kept in thousandths so tiny camera movements do not cause a new
    // bitmap.
    TextKey key{text.GetText(),
                text.GetFontSize(),
                text.GetColor(),
                text.GetWordWrap() ? std::max(1, static_cast<int>(local.Width * pixelsPerUnit)) : 0,
                static_cast<int>(std::lround(pixelsPerUnit * 1000.0f)),
                column,
                text.GetRichText(),
                ellipsis ? static_cast<int>(local.Width * pixelsPerUnit) : 0,
                ellipsis ? static_cast<int>(local.Height * pixelsPerUnit) : 0};
    TextEntry& entry = _texts[text.GetId()];
    entry.Used = true;
    if (entry.Texture == 0 || !(entry.Key == key)) {
        TextLayoutOptions options;
        options.WrapWidth = static_cast<float>(key.Wrap);
        options.Column = column;
        options.EllipsisWidth = static_cast<float>(key.EllipsisWidth);
        options.EllipsisHeight = static_cast<float>(key.EllipsisHeight);
        Upload(entry, _text.RasterizeRuns(text.GetRuns(), pixelsPerUnit, options));
        // Moved only now, since the options above still read from it.
        entry.Key = std::move(key);
    }
    if (entry.Width == 0 || entry.Height == 0) {
        return;
    }
    // Back from bitmap pixels to local units, so the transform scales the quad to about one bitmap
    // pixel per screen pixel.
    const float w = static_cast<float>(entry.Width) / pixelsPerUnit;
    const float h = static_cast<float>(entry.Height) / pixelsPerUnit;
    const float x = column == 0   ? local.X
                    : column == 1 ? local.X + (local.Width - w) * 0.5f
                                  : local.X + local.Width - w;
    const float y = row == 0   ? local.Y + local.Height - h
                    : row == 1 ? local.Y + (local.Height - h) * 0.5f
                               : local.Y;
    std::array<Vector3, 4> quad = WorldQuad(transform, x, y, x + w, y + h);
    if (camera == nullptr) {
        // Overlay text lands on whole pixels, so glyphs stay sharp.
        const Vector3 snap = glm::round(quad[0]) - quad[0];
        for (Vector3& corner : quad) {
            corner += Vector3(snap.x, snap.y, 0.0f);
        }
    }
    if (text.GetOverflow() != TextOverflow::Overflow) {
        GLint scissor[4] = {0, 0, _width, _height};
        // Reads back the box ApplyMasks just set, so the text's own rectangle narrows the masks
        // instead of replacing them. The next item sets its box anew, which ends this clipping.
        glGetIntegerv(GL_SCISSOR_BOX, scissor);
        Vector2 low(1e30f);
        Vector2 high(-1e30f);
        for (const Vector3& corner : corners) {
            low = glm::min(low, ToScreen(corner, camera));
            high = glm::max(high, ToScreen(corner, camera));
        }
        const float xMin = std::max(static_cast<float>(scissor[0]), low.x);
        const float yMin = std::max(static_cast<float>(scissor[1]), low.y);
        const float xMax = std::min(static_cast<float>(scissor[0] + scissor[2]), high.x);
        const float yMax = std::min(static_cast<float>(scissor[1] + scissor[3]), high.y);
        if (xMax <= xMin || yMax <= yMin) {
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(xMin), static_cast<GLint>(yMin), static_cast<GLsizei>(xMax - xMin),
                  static_cast<GLsizei>(yMax - yMin));
    }
    // Bitmap rows are top first: v = 0 is the top edge.
    const std::vector<GlUiVertex> vertices = {{quad[0], {0, 1}, {}}, {quad[3], {1, 1}, {}},
                                              {quad[2], {1, 0}, {}}, {quad[0], {0, 1}, {}},
                                              {quad[2], {1, 0}, {}}, {quad[1], {0, 0}, {}}};
    Submit(vertices, entry.Texture, modulate, mvp, effect, Vector2(0.0f), 0);
}

// The size comes first in the key and holds only digits, so the first bar separates it from any
// text. The returned reference stays valid as other labels are added, because map nodes do not
// move.
GlUiPass::TextEntry& GlUiPass::Label(const std::string& text, int pixelSize) {
    TextEntry& entry = _labels[std::to_string(pixelSize) + "|" + text];
    if (entry.Texture == 0) {
        Upload(entry, _text.Rasterize(text, pixelSize, 0));
    }
    entry.Used = true;
    return entry;
}

// Goes through the same cache as DrawLabel, so measuring and then drawing a string in one frame
// rasterises it once.
Vector2 GlUiPass::LabelSize(const std::string& text, int pixelSize) {
    if (!_textReady || text.empty()) {
        return Vector2(0.0f);
    }
    const TextEntry& entry = Label(text, pixelSize);
    return Vector2(static_cast<float>(entry.Width), static_cast<float>(entry.Height));
}

Vector2 GlUiPass::DrawLabel(const std::string& text, int pixelSize, const Vector2& topLeft,
                            const Color& color) {
    if (!_textReady || text.empty()) {
        return Vector2(0.0f);
    }
    const TextEntry& entry = Label(text, pixelSize);
    const float w = static_cast<float>(entry.Width);
    const float h = static_cast<float>(entry.Height);
    // Whole pixels keep the glyphs sharp. The y axis points up, so the quad hangs below the given
    // point: a top at 700 with a height of 16 spans 684 to 700.
    const float x = std::round(topLeft.x);
    const float y = std::round(topLeft.y) - h;
    const std::vector<GlUiVertex> vertices = {{{x, y, 0}, {0, 1}, {}},         {{x + w, y, 0}, {1, 1}, {}},
                                              {{x + w, y + h, 0}, {1, 0}, {}}, {{x, y, 0}, {0, 1}, {}},
                                              {{x + w, y + h, 0}, {1, 0}, {}}, {{x, y + h, 0}, {0, 0}, {}}};
    DrawTextured(vertices, entry.Texture, color,
                 glm::ortho(0.0f, static_cast<float>(_width), 0.0f, static_cast<float>(_height)));
    return Vector2(w, h);
}

} // namespace Engine
