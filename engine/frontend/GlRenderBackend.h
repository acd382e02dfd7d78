#pragma once
// Draws a world with OpenGL 3.3 core: for each enabled camera by depth, its view cleared to the
// background colour, then mesh and skin renderers (primitives and content meshes, in their material
// colour, lit by one directional light plus ambient), line renderers, particles as camera-facing
// billboards and sprite views as flat quads; then every drawn canvas in UI draw order (images with
// their draw colour and fill, texts through SDL2_ttf, rect masks as scissor rectangles), and the
// debug overlay last. Sprites draw as their colour: textures are not loaded.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include "engine/frontend/GlShader.h"
#include "engine/frontend/IRenderBackend.h"
#include "engine/frontend/TextRasterizer.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/PrimitiveMesh.h"

namespace Engine {

class Camera;
class Graphic;
class Image;
class Text;
struct Material;

class GlRenderBackend final : public IRenderBackend {
public:
    // fontFile: the UI font; empty for TextRasterizer::DefaultFontFile.
    explicit GlRenderBackend(std::string fontFile = {});
    ~GlRenderBackend() override;

    bool Init() override;
    void Shutdown() override;
    void BeginFrame(int width, int height) override;
    void Render(World& world, const DebugDrawBuffer* overlay) override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    // The directional light's colour (default warm white); ambient is a share of it.
    void SetLightColor(const Color& color) { _lightColor = color; }

private:
    struct ColorVertex {
        Vector3 Position;
        Color Tint;
    };
    struct TexturedVertex {
        Vector3 Position;
        Vector2 Uv;
    };
    struct GpuMesh {
        GLuint Vao = 0;
        GLuint Vbo = 0;
        GLsizei Count = 0;
    };

    void DrawScene(World& world, Camera& camera);
    void DrawLit(const GpuMesh& mesh, const glm::mat4& viewProjection, const glm::mat4& model,
                 const Color& color);
    void DrawColored(const std::vector<ColorVertex>& vertices, GLenum mode, const glm::mat4& matrix);
    void DrawTexture(GLuint texture, const Rect& screenRect, const Color& color);
    void DrawUi(World& world);
    void DrawImage(const Image& image, const Camera* camera);
    void DrawText(const Text& text, const Camera* camera);
    void DrawOverlay(World& world, const DebugDrawBuffer& overlay);
    // The screen rectangle (pixels, bottom-left origin) around a graphic's world corners.
    Rect ScreenRect(const Graphic& graphic, const Camera* camera) const;
    // Applies the rect masks above the graphic as a scissor; false when nothing is left to draw.
    bool ApplyMasks(const Graphic& graphic, const Camera* camera);
    void UploadMesh(GpuMesh& mesh, const void* data, std::size_t bytes, GLsizei count);

    std::string _fontFile;
    TextRasterizer _text;
    bool _textReady = false;
    GlShader _litShader;
    GlShader _colorShader;
    GlShader _textureShader;
    std::map<PrimitiveMesh, GpuMesh> _primitives;
    GpuMesh _streamLit;
    GLuint _streamVao = 0;
    GLuint _streamVbo = 0;
    GLuint _textureVao = 0;
    GLuint _textureVbo = 0;
    GLuint _textTexture = 0;
    int _width = 0;
    int _height = 0;
    Color _lightColor{1.0f, 0.96f, 0.88f, 1.0f};
    bool _ready = false;
};

} // namespace Engine
