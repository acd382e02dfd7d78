#pragma once
// The window side of a front end: a surface to draw into and the person's input. BeginFrame takes
// the platform's pending events and hands each to the backend's ProcessEvent, which turns them into
// pointer events, keyboard and mouse state, and focus, pause and quit notifications of the world;
// Render shows the frame drawn since BeginFrame.
#include <string>

#include "engine/math/Vector.h"

namespace Engine {

class World;

struct WindowSettings {
    std::string Title = "Classroom";
    int Width = 1280;
    int Height = 720;
};

class IWindowBackend {
public:
    virtual ~IWindowBackend() = default;
    // Opens the surface; false (logged) when it cannot, leaving nothing open.
    virtual bool Init(const WindowSettings& settings) = 0;
    // Closes what Init opened; safe to call twice.
    virtual void Shutdown() = 0;
    // Feeds the pending platform events into the world (before its step).
    virtual void BeginFrame(World& world) = 0;
    // Shows the drawn frame.
    virtual void Render() = 0;
    // The drawable size in pixels.
    virtual Vector2Int GetDrawableSize() const = 0;
    // True once the person asked to close the window.
    virtual bool IsCloseRequested() const = 0;
    // True while the debug-draw overlay is switched on (F3).
    virtual bool IsDebugOverlayVisible() const = 0;
};

} // namespace Engine
