/*
 * Gives a world its input devices and drives them from two hooks on the world's frame. Path writes
 * are parsed first, then either go straight to a device or wait in a queue until a hook applies
 * them. The InputSample hook empties the queue before it samples, so the order of those two calls
 * decides which frame a write shows in. Lookups by writers make missing devices, while lookups by
 * readers do not.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// Both device lookups use this key, so "Pointer", "pointer" and "Mouse" reach one device.
std::string DeviceKey(std::string_view name) {
    std::string key = InputNameKey(name);
    return key == "pointer" ? "mouse" : key;
}

} // namespace

InputSystem& InputSystem::Of(World& world) {
    return WorldService<InputSystem>::Of(
        world, [](World& owner) { return std::unique_ptr<InputSystem>(new InputSystem(owner)); },
        "input system");
}

InputSystem& InputSystem::Current() {
    return Of(World::Current());
}

InputSystem* InputSystem::Find(const World& world) {
    return WorldService<InputSystem>::Find(world);
}

// GetDevice is called while members are still being initialised, so _devices must stay declared
// before _keyboard and _mouse. The hooks capture this, so the object must still exist whenever the
// world runs them.
InputSystem::InputSystem(World& world)
    : _world(&world), _keyboard(GetDevice("Keyboard")), _mouse(GetDevice("Mouse")) {
    world.AddPhaseHook(FramePhase::FrontEnd, [this] { ApplyQueuedWrites(); });
    world.AddPhaseHook(FramePhase::InputSample, [this] {
        // Writes queued by front-end hooks that ran after ours still belong to this frame.
        ApplyQueuedWrites();
        Sample();
    });
}

InputDevice& InputSystem::GetDevice(std::string_view name) {
    const std::string key = DeviceKey(name);
    for (const auto& device : _devices) {
        if (InputNameKey(device->GetName()) == key) {
            return *device;
        }
    }
    // Devices are held by pointer, so the references kept by the keyboard and mouse states stay
    // valid when the list grows.
    _devices.push_back(
        std::make_unique<InputDevice>(key == "mouse" ? std::string("Mouse") : std::string(name)));
    return *_devices.back();
}

const InputDevice* InputSystem::FindDevice(std::string_view name) const {
    const std::string key = DeviceKey(name);
    for (const auto& device : _devices) {
        if (InputNameKey(device->GetName()) == key) {
            return device.get();
        }
    }
    return nullptr;
}

std::optional<InputControlPath> InputSystem::ParseOrReport(std::string_view path) {
    std::optional<InputControlPath> parsed = InputControlPath::Parse(path);
    // Reported texts are compared exactly, so a bad path sent every frame logs one error, but the
    // same path in other letter case logs again.
    if (!parsed && std::find(_reportedPaths.begin(), _reportedPaths.end(), path) == _reportedPaths.end()) {
        _reportedPaths.emplace_back(path);
        Log::Error("Input: \"" + std::string(path) + "\" is not a control path (\"<Device>/control\")");
    }
    return parsed;
}

bool InputSystem::QueueControlWrite(std::string_view path, const Vector2& value) {
    std::optional<InputControlPath> parsed = ParseOrReport(path);
    if (!parsed) {
        return false;
    }
    _queue.push_back({std::move(*parsed), value});
    return true;
}

bool InputSystem::WriteControl(std::string_view path, const Vector2& value) {
    const std::optional<InputControlPath> parsed = ParseOrReport(path);
    if (!parsed) {
        return false;
    }
    Write(*parsed, value);
    return true;
}

// The stored device name is already lower-case, so a device first made by a path write carries
// that spelling as its name.
void InputSystem::Write(const InputControlPath& path, const Vector2& value) {
    GetDevice(path.Device).WriteValue(path.Control, value);
}

void InputSystem::ApplyQueuedWrites() {
    // Swapped out first: a write never queues another, but the queue must not change under the loop.
    std::vector<QueuedWrite> queue;
    queue.swap(_queue);
    for (const QueuedWrite& write : queue) {
        Write(write.Path, write.Value);
    }
}

void InputSystem::Sample() {
    for (const auto& device : _devices) {
        device->Sample();
    }
    _lastSampleFrame = _world->GetTime().FrameCount;
}

// A control written since the last sample is found, but its sample keeps the earlier values, or
// the zero defaults if it is new.
const InputControlSample* InputSystem::FindSample(const InputControlPath& path) const {
    const InputDevice* device = FindDevice(path.Device);
    return device != nullptr ? device->FindSample(path.Control) : nullptr;
}

} // namespace Engine
