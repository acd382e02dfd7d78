#pragma once
// Draws UI graphics in UI draw order: images by their draw type with their sprite's texture, tint,
// alpha and canvas-group alpha; texts from their styled runs (rasterised once and kept until the
// string, size, colour, wrap width, alignment or ellipsis box change); rect masks as a scissor, or
// through the stencil where a mask is rotated on screen; the UI-effect look of a graphic's object
// (one program variant per combination of effects); a scratch card's cover through its erase mask.
// World-space canvases are drawn from the scene pass with depth testing, the rest afterwards.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include "engine/core/ObjectRegistry.h"
#include "engine/frontend/GlShader.h"
#include "engine/frontend/GlVertexStream.h"
#include "engine/frontend/TextRasterizer.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiDrawOrder.h"

namespace Engine {

class Camera;
class GlTextureCache;
class Image;
class Text;
class UiEffect;

// A vertex of the UI program: position (world or screen space), texture and mask coordinates.
struct GlUiVertex {
    Vector3 Position;
    Vector2 Uv;
    Vector2 MaskUv;
};

class GlUiPass {
public:
    // Builds the plain program and the stream; starts the text rasterizer with the font (empty:
    // the default font). False (logged) when a program does not build; without a font texts are skipped.
    bool Init(const std::string& fontFile);
    // Frees programs, textures and the stream.
    void Release();
    // Collects the frame's graphics in draw order for a drawable of width x height pixels, and frees
    // the text bitmaps the last frame did not draw.
    void BeginFrame(const World& world, int width, int height);
    // The world-space canvases seen through camera, depth-tested against the scene just drawn.
    void DrawWorldCanvases(Camera& camera, GlTextureCache& textures);
    // The screen canvases (overlays and camera canvases).
    void DrawScreenCanvases(GlTextureCache& textures);

    // Draws textured triangles with the plain program (sprite views, panels).
    void DrawTextured(const std::vector<GlUiVertex>& vertices, GLuint texture, const Color& color,
                      const glm::mat4& mvp);
    // A string at a screen pixel position (top-left corner, bottom-left origin), for debug overlays;
    // the bitmap is kept while the same string is drawn every frame. Returns its size in pixels.
    Vector2 DrawLabel(const std::string& text, int pixelSize, const Vector2& topLeft, const Color& color);
    // The size in pixels DrawLabel gives the string (rasterised now and kept for the frame).
    Vector2 LabelSize(const std::string& text, int pixelSize);
    // True when UI text can be drawn (the font opened).
    bool HasFont() const { return _textReady; }

    // Times a text was rasterised since Init (for tests of the cache).
    std::uint64_t GetRasterizeCount() const { return _rasterizeCount; }

private:
    struct TextKey {
        std::string Text;
        float FontSize = 0.0f;
        Color Tint;
        int Wrap = 0;
        int PixelsPerUnitMilli = 0;
        int Column = 0;
        bool Rich = true;
        // The box an ellipsis cuts to, in pixels; 0 without one.
        int EllipsisWidth = 0;
        int EllipsisHeight = 0;
        bool operator==(const TextKey&) const = default;
    };
    struct TextEntry {
        GLuint Texture = 0;
        TextKey Key;
        int Width = 0;
        int Height = 0;
        bool Used = false;
    };

    void DrawItems(bool worldSpace, const Camera* onlyCamera, GlTextureCache& textures);
    GlShader* Program(bool grayscale, bool blur);
    // Sets the scissor (and the stencil for rotated masks) from the masks above the graphic; false
    // when nothing of it can show.
    bool ApplyMasks(const Graphic& graphic, const Camera* camera, const glm::mat4& mvp,
                    GlTextureCache& textures);
    void DrawImage(const Image& image, const Camera* camera, const glm::mat4& mvp, GlTextureCache& textures);
    void DrawText(const Text& text, const Camera* camera, const glm::mat4& mvp, GlTextureCache& textures);
    void Submit(const std::vector<GlUiVertex>& vertices, GLuint texture, const Color& color,
                const glm::mat4& mvp, const UiEffect* effect, const Vector2& blurStep, GLuint mask);
    void Upload(TextEntry& entry, const TextBitmap& bitmap);
    TextEntry& Label(const std::string& text, int pixelSize);

    TextRasterizer _text;
    bool _textReady = false;
    // Programs by effect bits (1 grayscale, 2 blur), built on first use.
    std::unique_ptr<GlShader> _programs[4];
    bool _programFailed[4] = {false, false, false, false};
    GlVertexStream _stream;
    std::vector<UiDrawItem> _items;
    std::map<ObjectId, TextEntry> _texts;
    std::map<std::string, TextEntry> _labels;
    std::uint64_t _rasterizeCount = 0;
    int _width = 1;
    int _height = 1;
    bool _stencilActive = false;
};

} // namespace Engine
