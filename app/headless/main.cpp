// Headless game: boots the engine without a window, runs frames at a fixed delta and quits through
// the regular quit sequence (data blocks save) after --frames N, or on SIGINT / SIGTERM.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/common/GameSetup.h"
#include "engine/app/Application.h"
#include "engine/app/RunOptions.h"
#include "engine/core/World.h"
#include "engine/frontend/FrontEndOptions.h"
#include "engine/frontend/InputReplay.h"
#include "engine/frontend/SceneDump.h"
#include "engine/log/Log.h"

namespace {

// Written by the signal handler and polled once per frame by the loop in main.
volatile std::sig_atomic_t s_stopSignal = 0;

void OnStopSignal(int) {
    s_stopSignal = 1;
}

} // namespace

// Returns 2 for bad arguments or an unknown scene, 1 when the replay cannot be loaded or the dump
// cannot be written, and 0 otherwise. Argument errors are reported before help is considered and
// before any process setting changes.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Engine::FrontEndOptionsResult frontEnd = Engine::FrontEndOptionsParser::Split(arguments);
    const Engine::RunOptionsResult parsed = Engine::ParseRunOptions(frontEnd.Remaining);
    const std::string usage = Engine::RunOptionsUsage(argv[0]) + Engine::FrontEndOptionsParser::Usage();
    std::string error = !frontEnd.Error.empty() ? frontEnd.Error : parsed.Error;
    const Engine::FrontEndOptions& extra = frontEnd.Options;
    if (error.empty() && extra.ScreenshotFile) {
        error = "--screenshot needs the desktop game: the headless run draws nothing";
    }
    if (error.empty() && extra.DumpSceneFile && !parsed.Options.Frames) {
        error = "--dump-scene needs --frames N";
    }
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", argv[0], error.c_str(), usage.c_str());
        return 2;
    }
    const Engine::RunOptions& options = parsed.Options;
    if (options.ShowHelp) {
        std::printf("%s", usage.c_str());
        return 0;
    }
    App::ApplyRunOptions(options);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    constexpr float kFrameTime = 1.0f / 60.0f;
    int framesRun = 0;
    int exitCode = 0;
    {
        Engine::World world;
        App::PrepareWorld(world);
        Engine::InputReplay replay;
        if (extra.InputFile && !replay.LoadFile(*extra.InputFile)) {
            // Nothing has booted yet, so there is no quit sequence to run; leaving the block
            // destroys the world. The same holds below, as BootWorld fails only before it calls
            // Boot.
            return 1;
        }
        if (!App::BootWorld(world, options)) {
            return 2;
        }
        // With a frame budget the run is as fast as it can go; without one it keeps real time.
        auto nextFrame = std::chrono::steady_clock::now();
        while (!s_stopSignal && !Engine::Application::IsQuitRequested() &&
               (!options.Frames || framesRun < *options.Frames)) {
            // Replay frames count from 1, and input goes in before the step that should react to
            // it.
            replay.Apply(world, framesRun + 1);
            world.Step(kFrameTime);
            ++framesRun;
            if (!options.Frames) {
                // The deadline moves on from the last deadline, not from the present time, so the
                // average rate holds. Lateness is not capped: after a stall of one second about 60
                // frames run back to back until the schedule is met. The game's delta stays the
                // same throughout.
                nextFrame += std::chrono::microseconds(16667);
                std::this_thread::sleep_until(nextFrame);
            }
        }
        // Comes before Quit, so the dump shows the world as the last step left it.
        if (extra.DumpSceneFile && !Engine::SceneDump::WriteFile(world, *extra.DumpSceneFile)) {
            exitCode = 1;
        }
        world.Quit();
    }
    Engine::Log::Message("headless run ended after " + std::to_string(framesRun) + " frames");
    return exitCode;
}
