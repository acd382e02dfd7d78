/*
 * Keeps one overlay per world, feeds it frame durations and turns its figures into text. Of looks
 * the world up in a shared list through Find and, on a miss, makes an overlay and ties it to a
 * LateAudio hook that calls RecordFrame. The recorded durations form a ring buffer from which the
 * frame-rate getters work out their results on request. GetModuleLines combines those with memory,
 * audio and system facts read at the moment of the call, as far as the module's state allows, and
 * Dump joins the blocks.
 */
#include "engine/debug_menu/PerformanceOverlay.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/debug_menu/DebugText.h"
#include "engine/debug_menu/SystemInfo.h"

namespace Engine {
namespace {

// Holds plain pointers and owns nothing: the constructor adds an entry and the destructor takes it
// out, so Find meets only living overlays.
std::vector<PerformanceOverlay*> s_overlays;

std::size_t IndexOf(PerformanceModule module) {
    const auto index = static_cast<std::size_t>(module);
    // A negative enum value turns into a huge unsigned number, so this one comparison rejects both
    // ends. The limit must match the size of _states.
    if (index >= 4) {
        throw std::invalid_argument("PerformanceOverlay: undefined module");
    }
    return index;
}

constexpr PerformanceModule AllModules[] = {PerformanceModule::Fps, PerformanceModule::Ram,
                                            PerformanceModule::Audio, PerformanceModule::Advanced};

} // namespace

PerformanceOverlay& PerformanceOverlay::Of(World& world) {
    if (PerformanceOverlay* found = Find(world)) {
        return *found;
    }
    // The constructor is private, which rules out std::make_shared. The hook's copy of this
    // pointer keeps the overlay alive after the function returns, so the returned reference is
    // good only as long as the hook exists.
    const std::shared_ptr<PerformanceOverlay> overlay(new PerformanceOverlay(world));
    world.AddPhaseHook(FramePhase::LateAudio,
                       [overlay] { overlay->RecordFrame(overlay->_world.GetTime().UnscaledDeltaTime); });
    return *overlay;
}

PerformanceOverlay* PerformanceOverlay::Find(const World& world) {
    // Worlds are matched by address, not by content.
    const auto found =
        std::find_if(s_overlays.begin(), s_overlays.end(),
                     [&](const PerformanceOverlay* overlay) { return &overlay->_world == &world; });
    return found != s_overlays.end() ? *found : nullptr;
}

PerformanceOverlay& PerformanceOverlay::Current() {
    return Of(World::Current());
}

PerformanceOverlay::PerformanceOverlay(World& world) : _world(world) {
    s_overlays.push_back(this);
}

PerformanceOverlay::~PerformanceOverlay() {
    std::erase(s_overlays, this);
}

PerformanceModuleState PerformanceOverlay::GetState(PerformanceModule module) const {
    return _states[IndexOf(module)];
}

void PerformanceOverlay::SetState(PerformanceModule module, PerformanceModuleState state) {
    // Both checks throw before the assignment, so a bad state or module leaves _states untouched.
    // Switching a module to Off does not clear frames already recorded.
    if (!EnumInfoOf<PerformanceModuleState>().IsDefined(static_cast<std::int64_t>(state))) {
        throw std::invalid_argument("PerformanceOverlay: undefined module state");
    }
    _states[IndexOf(module)] = state;
}

bool PerformanceOverlay::IsShown(PerformanceModule module) const {
    const PerformanceModuleState state = GetState(module);
    // Background and Off look the same here; RecordFrame is where they differ, since it goes on
    // sampling in Background.
    return state != PerformanceModuleState::Background && state != PerformanceModuleState::Off;
}

void PerformanceOverlay::RecordFrame(float unscaledDeltaTime) {
    // Written as a negated comparison so that NaN is rejected too. Keeping zero out of the buffer
    // lets the getters divide by a stored duration without a check.
    if (GetFpsState() == PerformanceModuleState::Off || !(unscaledDeltaTime > 0.0f) ||
        !std::isfinite(unscaledDeltaTime)) {
        return;
    }
    // While the buffer fills, _next equals its size, so appending and writing at _next mean the
    // same slot. Once 120 frames are held, _next points at the oldest one, which is overwritten.
    if (_frames.size() < HistoryLength) {
        _frames.push_back(unscaledDeltaTime);
    } else {
        _frames[_next] = unscaledDeltaTime;
    }
    _next = (_next + 1) % HistoryLength;
}

std::vector<float> PerformanceOverlay::GetFrameTimes() const {
    if (_frames.size() < HistoryLength) {
        return _frames;
    }
    // In a full buffer the oldest frame sits at _next. After 125 frames _next is 5: slots 5 to 119
    // hold frames 6 to 120 and slots 0 to 4 hold frames 121 to 125, so the tail goes first.
    std::vector<float> ordered(_frames.begin() + static_cast<std::ptrdiff_t>(_next), _frames.end());
    ordered.insert(ordered.end(), _frames.begin(), _frames.begin() + static_cast<std::ptrdiff_t>(_next));
    return ordered;
}

float PerformanceOverlay::GetCurrentFps() const {
    if (_frames.empty()) {
        return 0.0f;
    }
    // The newest frame lies one slot before _next. Adding HistoryLength first keeps the unsigned
    // index from dropping below zero: with _next at 0 it gives slot 119.
    return 1.0f / _frames[(_next + HistoryLength - 1) % HistoryLength];
}

float PerformanceOverlay::GetAverageFps() const {
    if (_frames.empty()) {
        return 0.0f;
    }
    // Divides frames by total time instead of averaging the single rates, so long frames weigh by
    // their length. Durations of 0.01 and 0.03 s give 2 / 0.04 = 50, where the mean of the two
    // rates would be about 66.7.
    double total = 0.0;
    for (float frame : _frames) {
        total += frame;
    }
    return static_cast<float>(static_cast<double>(_frames.size()) / total);
}

float PerformanceOverlay::GetMinFps() const {
    // The longest frame gives the lowest rate, hence the maximum here and the minimum in
    // GetMaxFps.
    return _frames.empty() ? 0.0f : 1.0f / *std::max_element(_frames.begin(), _frames.end());
}

float PerformanceOverlay::GetMaxFps() const {
    return _frames.empty() ? 0.0f : 1.0f / *std::min_element(_frames.begin(), _frames.end());
}

void PerformanceOverlay::ClearHistory() {
    // Both must be reset together: RecordFrame appends while the buffer is short, and
    // GetCurrentFps would read the wrong slot if _next did not restart with it.
    _frames.clear();
    _next = 0;
}

std::vector<std::string> PerformanceOverlay::GetModuleLines(PerformanceModule module) const {
    const PerformanceModuleState state = GetState(module);
    if (!IsShown(module)) {
        return {};
    }
    // Past the hidden check only Full, Text and Basic remain, so "not basic" means Full or Text.
    const bool basic = state == PerformanceModuleState::Basic;
    std::vector<std::string> lines;
    switch (module) {
    case PerformanceModule::Fps:
        lines.push_back(DebugText::Fixed(GetCurrentFps(), 0) + " FPS");
        if (!basic) {
            lines.push_back("Average " + DebugText::Fixed(GetAverageFps(), 1) + ", min " +
                            DebugText::Fixed(GetMinFps(), 1) + ", max " + DebugText::Fixed(GetMaxFps(), 1));
            // Takes the world's present delta, not the last recorded one, so it can differ from
            // the headline when RecordFrame ignored that frame. Seconds become milliseconds: 0.02
            // s reads "20.00 ms".
            lines.push_back("Frame " + DebugText::Fixed(_world.GetTime().UnscaledDeltaTime * 1000.0, 2) +
                            " ms");
        }
        if (state == PerformanceModuleState::Full) {
            lines.push_back("Graph: " + std::to_string(_frames.size()) + " frames");
        }
        break;
    case PerformanceModule::Ram:
        lines.push_back("Resident " + DebugText::Megabytes(SystemInfo::ProcessResidentBytes()));
        if (!basic) {
            lines.push_back("Reserved " + DebugText::Megabytes(SystemInfo::ProcessVirtualBytes()));
            lines.push_back("System available " + DebugText::Megabytes(SystemInfo::AvailableMemoryBytes()) +
                            " of " + DebugText::Megabytes(SystemInfo::TotalMemoryBytes()));
        }
        break;
    // The braces give the locals their own scope; without them the jump to the Advanced case would
    // cross their initialisation, which does not compile.
    case PerformanceModule::Audio: {
        // Find may give null, and that case is shown as a line of its own.
        const AudioService* audio = AudioService::Find(_world);
        if (audio == nullptr) {
            lines.push_back("Audio not started");
            break;
        }
        lines.push_back("Voices " + std::to_string(audio->GetVoiceCount()));
        if (!basic) {
            lines.push_back("Output paused " + DebugText::YesNo(audio->IsOutputPaused()));
            const AudioListener* listener = audio->GetActiveListener();
            lines.push_back("Listener " +
                            (listener != nullptr ? listener->GetSceneObject().GetName() : "none"));
        }
        break;
    }
    case PerformanceModule::Advanced:
        lines.push_back(SystemInfo::OperatingSystem() + ", " + std::to_string(SystemInfo::ProcessorCount()) +
                        " CPUs");
        if (!basic) {
            lines.push_back("Screen " + std::to_string(Screen::Width()) + " x " +
                            std::to_string(Screen::Height()) + " at " + DebugText::Fixed(Screen::Dpi(), 0) +
                            " dpi");
            lines.push_back("Memory " + DebugText::Megabytes(SystemInfo::TotalMemoryBytes()));
            lines.push_back(Application::Identifier() + " " + Application::Version() + " on " +
                            Application::PlatformName());
        }
        break;
    }
    return lines;
}

std::string PerformanceOverlay::Dump() const {
    std::string text;
    for (PerformanceModule module : AllModules) {
        // A hidden module still gets its heading, with no lines below it. With a last frame of
        // 0.02 s, a Basic frame-rate module adds an indented "50 FPS".
        text += EnumToString(module) + " [" + EnumToString(GetState(module)) + "]\n";
        for (const std::string& line : GetModuleLines(module)) {
            text += "  " + line + "\n";
        }
    }
    return text;
}

} // namespace Engine
