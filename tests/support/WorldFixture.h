#pragma once
// A fresh world per test, stepped by hand at a fixed delta; the log is captured instead of printed.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"

class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() {
        Engine::Log::SetEchoToStandardError(false);
        _world = std::make_unique<Engine::World>();
    }
    ~WorldFixture() override { _world.reset(); }

    Engine::World& GetWorld() { return *_world; }
    void Step(int frames = 1, float deltaTime = 1.0f / 60.0f) { _world->StepFrames(frames, deltaTime); }

    Engine::LogCapture _log;
    std::unique_ptr<Engine::World> _world;
};
