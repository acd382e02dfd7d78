#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context (functions through libepoxy). Mouse and
// touch become UI pointer events (the mouse is pointer -1, fingers 0 and up) and feed the mouse
// device; keys feed the keyboard device; F3 switches the debug overlay. Focus changes raise the
// world's focus; minimising raises focus(false) then pause(true), restoring pause(false) then
// focus(true). Closing the window sets IsCloseRequested for the caller's quit sequence. While a
// simulated full-screen advertisement shows, mouse and touch do not reach the game (PointerGate):
// only the releases of presses begun before it pass.
#include <SDL.h>

#include "engine/frontend/IWindowBackend.h"
#include "engine/frontend/PointerGate.h"

namespace Engine {

class SdlWindowBackend final : public IWindowBackend {
public:
    ~SdlWindowBackend() override;

    bool Init(const WindowSettings& settings) override;
    void Shutdown() override;
    void BeginFrame(World& world) override;
    void Render() override;
    Vector2Int GetDrawableSize() const override;
    bool IsCloseRequested() const override { return _closeRequested; }
    bool IsDebugOverlayVisible() const override { return _overlayVisible; }

    // Applies one platform event to the world.
    void ProcessEvent(World& world, const SDL_Event& event);
    // Swap interval: 0 off, 1 or more waits for that many vertical blanks; false when unsupported.
    bool SetVSync(int count);

private:
    // Window coordinates (top-left origin) to screen pixels from the bottom-left.
    Vector2 ToScreen(float x, float y) const;
    void SetFocused(World& world, bool focused);
    // True while a full-screen advertisement covers the game.
    static bool IsCovered();

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _sdlStarted = false;
    bool _closeRequested = false;
    bool _overlayVisible = false;
    bool _focused = true;
    bool _minimized = false;
    PointerGate _pointers;
};

} // namespace Engine
