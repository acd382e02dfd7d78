#pragma once
// The performance overlay of one world: four modules (frame rate, memory, audio, advanced facts),
// each in one display state. The front end draws it; headless, Dump gives the text it shows.
// States:
// - FULL: the module's text and its graph (the frame-time history for the frame-rate module);
// - TEXT: the text only;
// - BASIC: the headline figure only;
// - BACKGROUND: hidden, but still sampling, so figures are current when it is shown again;
// - OFF: hidden and not sampling.
// Made for a world on first use, like the event system; it samples each frame's unscaled time at
// the LateAudio phase. Development builds only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace Engine {

class World;

enum class PerformanceModule { Fps = 0, Ram = 1, Audio = 2, Advanced = 3 };
enum class PerformanceModuleState { Full = 0, Text = 1, Basic = 2, Background = 3, Off = 4 };

class PerformanceOverlay {
public:
    // Frames the frame-rate statistics and graph cover.
    static constexpr std::size_t HistoryLength = 120;

    // The overlay of this world, made on first use.
    static PerformanceOverlay& Of(World& world);
    // The overlay of this world if one was made, else null.
    static PerformanceOverlay* Find(const World& world);
    // Of(World::Current()).
    static PerformanceOverlay& Current();

    ~PerformanceOverlay();
    PerformanceOverlay(const PerformanceOverlay&) = delete;
    PerformanceOverlay& operator=(const PerformanceOverlay&) = delete;

    // Every module starts FULL. An undefined state throws std::invalid_argument.
    PerformanceModuleState GetState(PerformanceModule module) const;
    void SetState(PerformanceModule module, PerformanceModuleState state);
    // Shorthands for the four modules.
    PerformanceModuleState GetFpsState() const { return GetState(PerformanceModule::Fps); }
    void SetFpsState(PerformanceModuleState state) { SetState(PerformanceModule::Fps, state); }
    PerformanceModuleState GetRamState() const { return GetState(PerformanceModule::Ram); }
    void SetRamState(PerformanceModuleState state) { SetState(PerformanceModule::Ram, state); }
    PerformanceModuleState GetAudioState() const { return GetState(PerformanceModule::Audio); }
    void SetAudioState(PerformanceModuleState state) { SetState(PerformanceModule::Audio, state); }
    PerformanceModuleState GetAdvancedState() const { return GetState(PerformanceModule::Advanced); }
    void SetAdvancedState(PerformanceModuleState state) { SetState(PerformanceModule::Advanced, state); }
    // True when the module's state draws something (not BACKGROUND or OFF).
    bool IsShown(PerformanceModule module) const;

    // Adds one frame's unscaled duration (the LateAudio hook calls it); ignored while the frame-rate
    // module is OFF, and for durations that are not positive and finite.
    void RecordFrame(float unscaledDeltaTime);
    // Recorded frame durations, oldest first, at most HistoryLength.
    std::vector<float> GetFrameTimes() const;
    // Frames per second of the last frame, and the average, lowest and highest over the history;
    // 0 without samples.
    float GetCurrentFps() const;
    float GetAverageFps() const;
    float GetMinFps() const;
    float GetMaxFps() const;
    // Forgets the frame history.
    void ClearHistory();

    // The lines a module shows in its state (none when hidden).
    std::vector<std::string> GetModuleLines(PerformanceModule module) const;
    // The overlay as text: one block per module in the order FPS, RAM, Audio, Advanced, each headed
    // "<label> [<STATE>]".
    std::string Dump() const;

private:
    explicit PerformanceOverlay(World& world);

    World& _world;
    PerformanceModuleState _states[4] = {PerformanceModuleState::Full, PerformanceModuleState::Full,
                                         PerformanceModuleState::Full, PerformanceModuleState::Full};
    // Ring buffer of frame durations.
    std::vector<float> _frames;
    std::size_t _next = 0;
};

} // namespace Engine

ENGINE_ENUM(Engine::PerformanceModule, "PerformanceModule", "Engine.PerformanceModule",
            {{"FPS", 0}, {"RAM", 1}, {"Audio", 2}, {"Advanced", 3}})
ENGINE_ENUM(Engine::PerformanceModuleState, "PerformanceModuleState", "Engine.PerformanceModuleState",
            {{"FULL", 0}, {"TEXT", 1}, {"BASIC", 2}, {"BACKGROUND", 3}, {"OFF", 4}})
