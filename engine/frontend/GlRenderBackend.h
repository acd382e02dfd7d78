#pragma once
// Draws a world with OpenGL 3.3 core. Per frame: for each enabled camera by depth, the scene pass
// (GlScenePass: renderers, outlines, lines, particles, sprite views, world-space canvases); then the
// screen canvases in UI draw order (GlUiPass); the simulated advertisements' views (GlAdsPass); then,
// when asked, the developer overlay (GlOverlayPass); last a showing full-screen advertisement.
// Textures are loaded once per file and kept (GlTextureCache).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frontend/GlAdsPass.h"
#include "engine/frontend/GlOverlayPass.h"
#include "engine/frontend/GlScenePass.h"
#include "engine/frontend/GlTextureCache.h"
#include "engine/frontend/GlUiPass.h"
#include "engine/frontend/IRenderBackend.h"
#include "engine/math/Color.h"

namespace Engine {

class DebugMenu;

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
    // The debug menu drawn with the overlay (development builds); null for none. Not owned.
    void SetDebugMenu(const DebugMenu* menu) { _debugMenu = menu; }
    // Times a UI text was rasterised (for tests of the text cache).
    std::uint64_t GetTextRasterizeCount() const { return _ui.GetRasterizeCount(); }
    // Sprite texture files loaded (for tests of the texture cache).
    std::size_t GetLoadedTextureCount() const { return _textures.LoadedFileCount(); }

private:
    std::string _fontFile;
    GlTextureCache _textures;
    GlScenePass _scene;
    GlUiPass _ui;
    GlOverlayPass _overlay;
    GlAdsPass _ads;
    const DebugMenu* _debugMenu = nullptr;
    int _width = 0;
    int _height = 0;
    Color _lightColor{1.0f, 0.96f, 0.88f, 1.0f};
    bool _ready = false;
};

} // namespace Engine
