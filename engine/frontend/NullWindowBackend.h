#pragma once
// A window backend with no window and no input, for headless runs: its size is fixed.
#include "engine/frontend/IWindowBackend.h"

namespace Engine {

class NullWindowBackend final : public IWindowBackend {
public:
    // Remembers the size; always succeeds.
    bool Init(const WindowSettings& settings) override {
        _size = Vector2Int(settings.Width, settings.Height);
        return true;
    }
    void Shutdown() override {}
    void BeginFrame(World&) override {}
    void Render() override {}
    Vector2Int GetDrawableSize() const override { return _size; }
    bool IsCloseRequested() const override { return false; }
    bool IsDebugOverlayVisible() const override { return false; }

private:
    Vector2Int _size{1280, 720};
};

} // namespace Engine
