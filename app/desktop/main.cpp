// Desktop game: the engine in a window, drawn with OpenGL and played with mouse, touch and keys.
// Runs in real time until the window closes, or for --frames N at a fixed delta (screenshots, scene
// dumps, replays). Without a display it still runs, on the null backends.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/common/GameSetup.h"
#include "engine/app/Application.h"
#include "engine/app/RunOptions.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/core/World.h"
#include "engine/debug/DebugDraw.h"
#include "engine/frontend/DebugDrawBuffer.h"
#include "engine/frontend/FrameStats.h"
#include "engine/frontend/FrontEndOptions.h"
#include "engine/frontend/GlRenderBackend.h"
#include "engine/frontend/InputReplay.h"
#include "engine/frontend/NullRenderBackend.h"
#include "engine/frontend/NullWindowBackend.h"
#include "engine/frontend/PngWriter.h"
#include "engine/frontend/SceneDump.h"
#include "engine/frontend/SdlWindowBackend.h"
#include "engine/log/Log.h"
#if CLASSROOM_DEVELOPMENT
#include "engine/debug_menu/DebugMenu.h"
#include "engine/debug_menu/PerformanceOverlay.h"
#include "game/debug/DebugPageInformation.h"
#include "game/debug/DebugPagePerfscope.h"
#endif

namespace {

// The type a signal handler may portably write; volatile makes the frame loop read it again on
// each pass.
volatile std::sig_atomic_t s_stopSignal = 0;

// Only sets the flag, as little else is allowed in a handler. The loop finishes its current frame
// and then leaves through the normal quit and shutdown.
void OnStopSignal(int) {
    s_stopSignal = 1;
}

constexpr float kFixedFrameTime = 1.0f / 60.0f;
// Longest frame a real-time run steps by, so a stall (a dragged window) does not jump the game.
constexpr float kMaxFrameTime = 0.1f;

} // namespace

// Returns 2 for bad arguments or an unknown scene, and 1 when a replay, screenshot or scene dump
// fails. Settings are applied before the world exists, and the window and renderer are ready
// before the first scene boots.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Split takes out the front end's own options; what is left in Remaining goes to the engine's
    // parser. If both report an error, the front end's is the one shown.
    const Engine::FrontEndOptionsResult frontEnd = Engine::FrontEndOptionsParser::Split(arguments);
    const Engine::RunOptionsResult parsed = Engine::ParseRunOptions(frontEnd.Remaining);
    const std::string usage = Engine::RunOptionsUsage(argv[0]) + Engine::FrontEndOptionsParser::Usage();
    std::string error = !frontEnd.Error.empty() ? frontEnd.Error : parsed.Error;
    const Engine::RunOptions& options = parsed.Options;
    const Engine::FrontEndOptions& extra = frontEnd.Options;
    // The screenshot is taken on the last budgeted frame, so without a budget there would be no
    // such frame.
    if (error.empty() && (extra.ScreenshotFile || extra.DumpSceneFile) && !options.Frames) {
        error = "--screenshot and --dump-scene need --frames N";
    }
    if (error.empty() && extra.ScreenshotFile && extra.NoRender) {
        error = "--screenshot needs rendering: drop --no-render";
    }
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", argv[0], error.c_str(), usage.c_str());
        return 2;
    }
    if (options.ShowHelp) {
        std::printf("%s", usage.c_str());
        return 0;
    }
    App::ApplyRunOptions(options);
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    int exitCode = 0;
    int framesRun = 0;
    {
        // Declared first in this block, so it is destroyed after the renderer, window, overlay and
        // replay declared below.
        Engine::World world;
        App::PrepareWorld(world);

        // The window first, so the screen size is known when the first scene lays out its UI.
        auto sdlWindow = std::make_unique<Engine::SdlWindowBackend>();
        // Ownership moves to the interface pointer on the next line; this raw pointer stays for
        // SetVSync, which is called on the concrete class. It must be cleared whenever the SDL
        // window is replaced.
        Engine::SdlWindowBackend* desktop = sdlWindow.get();
        std::unique_ptr<Engine::IWindowBackend> window = std::move(sdlWindow);
        std::unique_ptr<Engine::IRenderBackend> renderer;
        if (window->Init(Engine::WindowSettings{})) {
            renderer = std::make_unique<Engine::GlRenderBackend>(extra.FontFile.value_or(std::string()));
            if (!renderer->Init()) {
                // Shut down before the window, the same order as at the end of the run. Resetting
                // the pointer lets the one check below cover both a failed window and a failed
                // renderer.
                renderer->Shutdown();
                window->Shutdown();
                renderer.reset();
            }
        }
        if (!renderer) {
            if (extra.ScreenshotFile) {
                Engine::Log::Error("no window could be opened: cannot take the screenshot");
                return 1;
            }
            Engine::Log::Warning("no window: running without a display");
            desktop = nullptr;
            window = std::make_unique<Engine::NullWindowBackend>();
            window->Init(Engine::WindowSettings{});
            renderer = std::make_unique<Engine::NullRenderBackend>();
            renderer->Init();
        }
        if (desktop != nullptr) {
            desktop->SetVSync(Engine::Application::VSyncCount());
        }
#if CLASSROOM_DEVELOPMENT
        // Shown with the debug overlay (its key toggles both).
        Engine::DebugMenu debugMenu;
        debugMenu.OpenPage<Game::DebugPageInformation>();
        Engine::PerformanceOverlay::Of(world);
        // The cast gives null for the null renderer, so the menu is attached only when OpenGL
        // draws.
        if (auto* gl = dynamic_cast<Engine::GlRenderBackend*>(renderer.get())) {
            gl->SetDebugMenu(&debugMenu);
        }
#endif
        Engine::AudioService::Of(world).SetBackend(std::make_unique<Engine::OpenAlAudioBackend>());
        Engine::DebugDrawBuffer overlay;
        // The current buffer is a global pointer to this local object, which is why it is cleared
        // again before the block ends.
        Engine::DebugDraw::SetCurrent(&overlay);
        Engine::InputReplay replay;
        if (extra.InputFile && !replay.LoadFile(*extra.InputFile)) {
            // Sets the code instead of returning: the boot and the frame loop are skipped, but the
            // quit and shutdown calls below still run.
            exitCode = 1;
        }
        if (exitCode == 0 && !App::BootWorld(world, options)) {
            exitCode = 2;
        }
#if CLASSROOM_DEVELOPMENT
        // The overlay modules as the player last set them on the debug page.
        Game::DebugPagePerfscope::Init();
#endif

        Engine::FrameStats stats;
        // Either a frame budget or a seed selects the fixed delta. With --frames 120 the game
        // advances two seconds however long the run takes; a seed without a budget keeps the fixed
        // delta but is still paced.
        const bool fixedStep = options.Frames.has_value() || options.Seed.has_value();
        using Clock = std::chrono::steady_clock;
        auto previous = Clock::now();
        auto nextFrame = previous;
        // The stop conditions are read between frames, so a frame that has begun its step is
        // finished. A budget of 0 runs no frame at all.
        while (exitCode == 0 && !s_stopSignal && !Engine::Application::IsQuitRequested() &&
               (!options.Frames || framesRun < *options.Frames)) {
            window->BeginFrame(world);
            if (window->IsCloseRequested()) {
                break;
            }
            // Replay frames count from 1: framesRun is still 0 on the first pass. Input is applied
            // before the step so that this frame's logic can see it.
            replay.Apply(world, framesRun + 1);
            const auto now = Clock::now();
            const float measured = std::chrono::duration<float>(now - previous).count();
            previous = now;
            // A measured frame of 0.4 s is stepped as 0.1 s, and the remaining 0.3 s is dropped
            // rather than made up later.
            const float delta = fixedStep ? kFixedFrameTime : std::min(measured, kMaxFrameTime);

            const auto logicStart = Clock::now();
            world.Step(delta);
            ++framesRun;
            const auto renderStart = Clock::now();
            if (!extra.NoRender) {
                // Asked for again on each drawn frame, so a resized window is followed.
                const Engine::Vector2Int size = window->GetDrawableSize();
                renderer->BeginFrame(size.x, size.y);
                renderer->Render(world, window->IsDebugOverlayVisible() ? &overlay : nullptr);
            }
            // framesRun already includes this frame, so --frames 3 takes the picture on the third
            // pass. The pixels are read before window->Render(), while they are still those just
            // drawn. A run stopped earlier writes no picture.
            if (extra.ScreenshotFile && options.Frames && framesRun == *options.Frames) {
                std::vector<std::uint8_t> pixels;
                int width = 0;
                int height = 0;
                if (!renderer->ReadPixels(pixels, width, height) ||
                    !Engine::PngWriter::WriteFile(*extra.ScreenshotFile, width, height, pixels)) {
                    exitCode = 1;
                }
            }
            if (!extra.NoRender) {
                window->Render();
            }
            const auto renderEnd = Clock::now();
            // Called after the renderer has been given the buffer, so this frame's lines are drawn
            // before the buffer moves on.
            overlay.EndFrame(delta);
            if (extra.Stats) {
                // The first time covers the world's step; the second covers drawing, any
                // screenshot and window->Render().
                stats.AddFrame(std::chrono::duration<double>(renderStart - logicStart).count(),
                               std::chrono::duration<double>(renderEnd - renderStart).count());
            }
            // A frame budget runs as fast as it can; otherwise pace to the target rate.
            if (!options.Frames) {
                const int rate =
                    Engine::Application::TargetFrameRate() > 0 ? Engine::Application::TargetFrameRate() : 60;
                // Deadlines advance from the previous deadline, so small oversleeps do not add up:
                // at 60 frames a second each is 16,666 microseconds later. The lower bound limits
                // the debt after a stall. Two seconds behind becomes 100 ms, so about six frames
                // run without sleeping instead of about 120.
                nextFrame = std::max(nextFrame + std::chrono::microseconds(1000000 / rate),
                                     Clock::now() - std::chrono::milliseconds(100));
                std::this_thread::sleep_until(nextFrame);
            }
        }
        // Written before Quit, so the dump shows the world as the last frame left it.
        if (extra.DumpSceneFile && !Engine::SceneDump::WriteFile(world, *extra.DumpSceneFile)) {
            exitCode = 1;
        }
        if (extra.Stats) {
            std::printf("%s\n", stats.Summary().c_str());
            std::printf("%s\n", stats.MedianSummary().c_str());
        }
        // The world quits first, while the overlay, renderer and window still exist for anything
        // its quit sequence touches. The renderer then goes before the window it draws in.
        world.Quit();
        Engine::DebugDraw::SetCurrent(nullptr);
        renderer->Shutdown();
        window->Shutdown();
    }
    Engine::Log::Message("desktop run ended after " + std::to_string(framesRun) + " frames");
    return exitCode;
}
