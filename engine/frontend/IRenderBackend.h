#pragma once
// The drawing side of a front end: draws what a world's scene holds (renderers, particles, sprite
// views, then the screen canvases and the debug overlay) from its cameras into the current surface.
#include <cstdint>
#include <vector>

namespace Engine {

class DebugDrawBuffer;
class World;

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // Prepares drawing in the surface made current by the window backend; false (logged) on failure.
    virtual bool Init() = 0;
    // Frees what Init made; safe to call twice.
    virtual void Shutdown() = 0;
    // Starts a frame of the given drawable size in pixels.
    virtual void BeginFrame(int width, int height) = 0;
    // Draws the world; the overlay's shapes on top when not null.
    virtual void Render(World& world, const DebugDrawBuffer* overlay) = 0;
    // The frame drawn as RGBA rows, top row first; false when there is nothing to read.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
};

} // namespace Engine
