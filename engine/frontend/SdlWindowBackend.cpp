/*
 * Owns the SDL window and its OpenGL context, and translates SDL events into the engine's input.
 * Init must succeed before frames run; then BeginFrame drains the event queue through ProcessEvent
 * and brings Screen up to date, and Render presents what was drawn. Mouse and finger events first
 * pass the pointer gate, which is told whether an advertisement covers the game, while keys skip
 * it. Focus and minimised flags filter window events so that the world hears of changes only.
 */
#include "engine/frontend/SdlWindowBackend.h"

#include <optional>

#include "engine/ads/LocalAdsService.h"
#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/frontend/AdsScreenLayout.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {

// Letters, digits 1 to 9 and function keys are mapped by their distance from the first of the
// range, so Key must keep these in the same unbroken order: C is two after A in both enums. Zero
// has its own case because SDL places it after 9. Scancodes name physical positions, so the result
// does not follow the keyboard layout. Keys without a counterpart give nullopt.
std::optional<Key> ToKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
    case SDL_SCANCODE_0:
        return Key::Digit0;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
        return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    case SDL_SCANCODE_UP:
        return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
        return Key::DownArrow;
    case SDL_SCANCODE_LEFT:
        return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return Key::RightArrow;
    default:
        return std::nullopt;
    }
}

// Extra buttons, such as the side buttons of a mouse, give nullopt, and the caller drops their
// events.
std::optional<PointerButton> ToPointerButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return PointerButton::Left;
    case SDL_BUTTON_RIGHT:
        return PointerButton::Right;
    case SDL_BUTTON_MIDDLE:
        return PointerButton::Middle;
    default:
        return std::nullopt;
    }
}

MouseButton ToMouseButton(PointerButton button) {
    switch (button) {
    case PointerButton::Right:
        return MouseButton::Right;
    case PointerButton::Middle:
        return MouseButton::Middle;
    case PointerButton::Left:
        break;
    }
    return MouseButton::Left;
}

// Cannot clash with a finger, whose id is masked to be zero or more.
constexpr int kMousePointerId = -1;

} // namespace

// Releases everything even if the owner never called Shutdown; after an explicit call it finds
// nothing left to do.
SdlWindowBackend::~SdlWindowBackend() {
    Shutdown();
}

bool SdlWindowBackend::Init(const WindowSettings& settings) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("window: SDL could not start: ") + SDL_GetError());
        return false;
    }
    // Set at once, so that each later failure can call Shutdown and have SDL_Quit run.
    _sdlStarted = true;
    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    _window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.Width, settings.Height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        Log::Error(std::string("window: cannot open a window: ") + SDL_GetError());
        Shutdown();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        Log::Error(std::string("window: no OpenGL 3.3 core context: ") + SDL_GetError());
        Shutdown();
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    // The drawable, not the requested size, sets the resolution: on a high-DPI display it can have
    // more pixels than the window has units.
    const Vector2Int size = GetDrawableSize();
    Screen::SetResolution(size.x, size.y);
    return true;
}

// Releases in reverse order of creation, since the context belongs to the window and both need SDL
// running. Clearing each member makes a second call harmless and lets this clean up a
// half-finished Init.
void SdlWindowBackend::Shutdown() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
        _context = nullptr;
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_sdlStarted) {
        SDL_Quit();
        _sdlStarted = false;
    }
}

// Every count above 0 asks for an interval of 1, so 2 acts like 1. SDL applies the interval to the
// current context, so Init has to come first.
bool SdlWindowBackend::SetVSync(int count) {
    return SDL_GL_SetSwapInterval(count > 0 ? 1 : 0) == 0;
}

Vector2Int SdlWindowBackend::GetDrawableSize() const {
    int width = 0;
    int height = 0;
    if (_window != nullptr) {
        SDL_GL_GetDrawableSize(_window, &width, &height);
    }
    return Vector2Int(width, height);
}

// Scales window units to drawable pixels and flips y. In an 800x600 window with a 1600x1200
// drawable, (100, 50) becomes (200, 1100). A window side of 0 falls back to a scale of 1 instead
// of dividing by zero.
Vector2 SdlWindowBackend::ToScreen(float x, float y) const {
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const Vector2Int drawable = GetDrawableSize();
    const float scaleX =
        windowWidth > 0 ? static_cast<float>(drawable.x) / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY =
        windowHeight > 0 ? static_cast<float>(drawable.y) / static_cast<float>(windowHeight) : 1.0f;
    return Vector2(x * scaleX, static_cast<float>(drawable.y) - y * scaleY);
}

void SdlWindowBackend::SetFocused(World& world, bool focused) {
    // Minimising may also bring a focus-lost event; whichever comes second finds the flag already
    // set and raises nothing.
    if (_focused != focused) {
        _focused = focused;
        world.RaiseFocus(focused);
    }
}

bool SdlWindowBackend::IsCovered() {
    const LocalAdsService* ads = AdsScreenLayout::Simulated();
    return ads != nullptr && ads->IsShowingFullScreen();
}

void SdlWindowBackend::BeginFrame(World& world) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        ProcessEvent(world, event);
    }
    // Comparing sizes after the queue is drained catches any resize without handling a resize
    // event, and several in one frame lead to one update.
    const Vector2Int size = GetDrawableSize();
    if (size.x != Screen::Width() || size.y != Screen::Height()) {
        Screen::SetResolution(size.x, size.y);
    }
}

void SdlWindowBackend::ProcessEvent(World& world, const SDL_Event& event) {
    InputSystem& input = InputSystem::Of(world);
    switch (event.type) {
    case SDL_QUIT:
        _closeRequested = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            _closeRequested = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Focus gained while still minimised is ignored, so that the restore branch can raise
            // the end of the pause first.
            if (!_minimized) {
                SetFocused(world, true);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocused(world, false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!_minimized) {
                _minimized = true;
                SetFocused(world, false);
                world.RaisePause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back directly as maximised. The _minimized test keeps an
        // ordinary maximise from raising anything.
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (_minimized) {
                _minimized = false;
                world.RaisePause(false);
                SetFocused(world, true);
            }
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        // Holding a key sends repeated key-downs, which would flip the overlay back and forth. F3
        // is still passed on to the keyboard below.
        if (down && event.key.repeat == 0 && event.key.keysym.scancode == SDL_SCANCODE_F3) {
            _overlayVisible = !_overlayVisible;
        }
        if (const auto key = ToKey(event.key.keysym.scancode)) {
            input.GetKeyboard().SetKey(*key, down);
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        // SDL also makes mouse events out of touches. They are skipped here because the finger
        // events below already report the touch, which would otherwise count twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID ||
            !_pointers.Admit(kMousePointerId, PointerButton::Left, PointerPhase::Move, IsCovered())) {
            break;
        }
        const Vector2 position =
            ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        input.GetMouse().SetPosition(position);
        input.GetMouse().AddDelta(
            Vector2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)));
        EventSystem::Of(world).QueuePointer(kMousePointerId, PointerPhase::Move, position);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto button = ToPointerButton(event.button.button);
        if (event.button.which == SDL_TOUCH_MOUSEID || !button) {
            break;
        }
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Press and release must use the same pointer and button, as the gate matches on both. A
        // press made under the cover is never recorded, so its release is dropped too, even if the
        // cover has gone by then.
        if (!_pointers.Admit(kMousePointerId, *button, down ? PointerPhase::Down : PointerPhase::Up,
                             IsCovered())) {
            break;
        }
        const Vector2 position =
            ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        input.GetMouse().SetPosition(position);
        input.GetMouse().SetButton(ToMouseButton(*button), down);
        EventSystem::Of(world).QueuePointer(kMousePointerId, down ? PointerPhase::Down : PointerPhase::Up,
                                            position, *button);
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID || !_pointers.AdmitScroll(IsCovered())) {
            break;
        }
        const Vector2 delta(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y));
        int x = 0;
        int y = 0;
        // Gives the cursor in window units, the same space as motion events, so ToScreen applies
        // here as well.
        SDL_GetMouseState(&x, &y);
        input.GetMouse().AddScroll(delta);
        EventSystem::Of(world).QueueScroll(kMousePointerId,
                                           ToScreen(static_cast<float>(x), static_cast<float>(y)), delta);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const Vector2Int size = GetDrawableSize();
        // Finger positions run from 0 to 1 with y downwards: on a 1000x500 drawable, (0.25, 0.2)
        // becomes (250, 400).
        const Vector2 position(event.tfinger.x * static_cast<float>(size.x),
                               (1.0f - event.tfinger.y) * static_cast<float>(size.y));
        // Keeps the low 31 bits of SDL's 64-bit id, so the result fits an int and is never
        // negative.
        const int id = static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF);
        const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
        if (_pointers.Admit(id, PointerButton::Left, phase, IsCovered())) {
            EventSystem::Of(world).QueuePointer(id, phase, position);
        }
        break;
    }
    default:
        break;
    }
}

// Swaps the buffers, so the frame must be fully drawn before this call.
void SdlWindowBackend::Render() {
    if (_window != nullptr) {
        SDL_GL_SwapWindow(_window);
    }
}

} // namespace Engine
