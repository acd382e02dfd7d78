#pragma once
// A render backend that draws nothing, for headless runs.
#include "engine/frontend/IRenderBackend.h"

namespace Engine {

class NullRenderBackend final : public IRenderBackend {
public:
    bool Init() override { return true; }
    void Shutdown() override {}
    void BeginFrame(int, int) override {}
    void Render(World&, const DebugDrawBuffer*) override {}
    // Nothing is drawn, so nothing can be read.
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
};

} // namespace Engine
