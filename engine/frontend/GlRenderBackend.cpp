/*
 * Runs the drawing of a frame from the bottom layer to the top: cameras, screen canvases,
 * advertisement views, the developers' overlay and last a full-screen advertisement. Init comes
 * first and needs a current GL context; then each frame calls BeginFrame, which stores the size
 * that the other steps use, and Render. The UI pass and texture cache are shared by all layers.
 */
#include "engine/frontend/GlRenderBackend.h"

#include <algorithm>

#include "engine/ads/LocalAdsService.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/frontend/AdsScreenLayout.h"
#include "engine/log/Log.h"

namespace Engine {

GlRenderBackend::GlRenderBackend(std::string fontFile) : _fontFile(std::move(fontFile)) {}

GlRenderBackend::~GlRenderBackend() {
    Shutdown();
}

bool GlRenderBackend::Init() {
    // epoxy reports the version as 10 * major + minor, so 33 means 3.3.
    if (epoxy_gl_version() < 33) {
        Log::Error("renderer: OpenGL 3.3 is needed, the context has " + std::to_string(epoxy_gl_version()));
        return false;
    }
    // Set before the passes are built, because Shutdown does nothing without it and a failure
    // halfway could not be cleaned up.
    _ready = true;
    _textures.Init();
    // The chain stops at the first failure, but Shutdown releases every pass, so each Release has
    // to cope with a pass that was never built.
    if (!_scene.Init() || !_ui.Init(_fontFile) || !_overlay.Init()) {
        Shutdown();
        return false;
    }
    return true;
}

// Clearing the flag makes a second call harmless, as when the destructor follows an explicit
// Shutdown.
void GlRenderBackend::Shutdown() {
    if (!_ready) {
        return;
    }
    _overlay.Release();
    _ui.Release();
    _scene.Release();
    _textures.Release();
    _ready = false;
}

void GlRenderBackend::BeginFrame(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    glViewport(0, 0, _width, _height);
    // glClear respects the scissor box, so one left over from the last frame would limit the
    // clearing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderBackend::Render(World& world, const DebugDrawBuffer* overlay) {
    if (!_ready) {
        return;
    }
    _textures.Prune();
    _ui.BeginFrame(world, _width, _height);
    std::vector<Camera*> cameras = Camera::AllCameras();
    // Lower depths are drawn first and end up underneath; the stable sort keeps cameras of equal
    // depth in the order AllCameras gave.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->GetDepth() < b->GetDepth(); });
    for (Camera* camera : cameras) {
        _scene.Draw(world, *camera, _textures, _ui, _lightColor);
    }
    glViewport(0, 0, _width, _height);
    glDisable(GL_DEPTH_TEST);
    _ui.DrawScreenCanvases(_textures);
    const LocalAdsService* ads = AdsScreenLayout::Simulated();
    if (ads != nullptr) {
        _ads.DrawViews(*ads, _ui, _textures, _width, _height);
    }
    if (overlay != nullptr) {
        _overlay.Draw(world, *overlay, _debugMenu, _ui, _textures, _width, _height);
    }
    if (ads != nullptr) {
        _ads.DrawFullScreen(*ads, _ui, _textures, _width, _height);
    }
}

bool GlRenderBackend::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!_ready || _width <= 0 || _height <= 0) {
        return false;
    }
    width = _width;
    height = _height;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomFirst(stride * static_cast<std::size_t>(height));
    // Rows are copied below as width * 4 bytes without padding. An alignment of 8 would pad a row
    // of 3 pixels from 12 to 16 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The back buffer holds the finished frame only until the swap, so the picture has to be read
    // before that.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    rgba.resize(bottomFirst.size());
    // GL delivers the bottom row first and the result starts at the top: with a height of 3, row 0
    // comes from row 2.
    for (int y = 0; y < height; ++y) {
        std::copy_n(bottomFirst.begin() +
                        static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(height - 1 - y)),
                    stride, rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y)));
    }
    // The window's alpha channel is not the picture's: screenshots are opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return true;
}

} // namespace Engine
