#pragma once
// A world per test plus helpers for tweens of plain numbers, stepped at exact binary deltas so that
// times land on boundaries without rounding doubts.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/VirtualTweens.h"
#include "tests/support/WorldFixture.h"

class TweenFixture : public WorldFixture {
protected:
    static constexpr float Quarter = 0.25f;

    Engine::SceneObject& Owner() {
        if (_owner == nullptr) {
            _owner = &GetWorld().CreateObject("Owner");
        }
        return *_owner;
    }
    Engine::Transform& NewTransform(const char* name = "Target") {
        return GetWorld().CreateObject(name).GetTransform();
    }
    // A linear tween of value from -> to; value keeps whatever it held until the first render.
    Engine::Tween LinearFloat(float& value, float from, float to, float duration) {
        return Engine::VirtualTweens::Float(Owner(), from, to, duration, [&value](float v) { value = v; })
            .SetEase(Engine::Ease::Linear);
    }
    void StepQuarters(int count) { Step(count, Quarter); }

private:
    Engine::SceneObject* _owner = nullptr;
};
