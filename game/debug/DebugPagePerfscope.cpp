/*
 * Keeps the performance overlay and the stored state names in step. Init carries the stored names
 * to the overlay; the page works the other way, a picked value passing from the cell through
 * HandlerOf and a per-module handler to OnStatePicked, which updates the overlay and then the
 * block. OnCreated has to run before Setup, because the pickers start from the overlay it keeps.
 * Setup and Cleanup walk the same module table, and the picker fields record what was subscribed.
 */
#include "game/debug/DebugPagePerfscope.h"

#include <stdexcept>

#include "engine/core/Enum.h"
#include "engine/debug_menu/DebugCells.h"
#include "game/debug/DebugDataBlock.h"

namespace Game {

namespace {

using Engine::PerformanceModule;
using Engine::PerformanceModuleState;

struct ModuleEntry {
    PerformanceModule Module;
    const char* Label;
};

// Set-up and clean-up order.
constexpr ModuleEntry s_modules[] = {{PerformanceModule::Fps, "FPS"},
                                     {PerformanceModule::Ram, "RAM"},
                                     {PerformanceModule::Audio, "Audio"},
                                     {PerformanceModule::Advanced, "Advanced"}};

} // namespace

// Each module is parsed by itself, so one unreadable name turns only that module to Full and
// leaves the others as stored.
void DebugPagePerfscope::Init() {
    Engine::PerformanceOverlay& overlay = Engine::PerformanceOverlay::Current();
    const DebugDataBlock& block = DebugDataBlock::Instance();
    overlay.SetFpsState(ParseState(block.PerfscopeFpsState()));
    overlay.SetRamState(ParseState(block.PerfscopeRamState()));
    overlay.SetAudioState(ParseState(block.PerfscopeAudioState()));
    overlay.SetAdvancedState(ParseState(block.PerfscopeAdvancedState()));
}

PerformanceModuleState DebugPagePerfscope::ParseState(const std::optional<std::string>& name) {
    // A member missing from the file ends here as Full, whereas the "OFF" of a new block goes on
    // to be parsed.
    if (!name) {
        return PerformanceModuleState::Full;
    }
    const Engine::EnumInfo& info = Engine::EnumInfoOf<PerformanceModuleState>();
    // The number form would also take undeclared values, which the overlay rejects: a hand-edited
    // or stale file must not stop the start-up.
    const std::optional<std::int64_t> value = info.Parse(*name);
    // Parsing can succeed without a matching member: "7" parses to 7, is not defined and gives
    // Full, while "2" is a declared value and is kept.
    if (!value || !info.IsDefined(*value)) {
        return PerformanceModuleState::Full;
    }
    return static_cast<PerformanceModuleState>(*value);
}

void DebugPagePerfscope::OnFPSStatePickerValueChanged(PerformanceModuleState value) {
    OnStatePicked(PerformanceModule::Fps, value);
}

void DebugPagePerfscope::OnRAMStatePickerValueChanged(PerformanceModuleState value) {
    OnStatePicked(PerformanceModule::Ram, value);
}

void DebugPagePerfscope::OnAudioStatePickerValueChanged(PerformanceModuleState value) {
    OnStatePicked(PerformanceModule::Audio, value);
}

void DebugPagePerfscope::OnAdvancedStatePickerValueChanged(PerformanceModuleState value) {
    OnStatePicked(PerformanceModule::Advanced, value);
}

void DebugPagePerfscope::OnCreated() {
    DebugPage::OnCreated();
    _perfscopeManager = &Engine::PerformanceOverlay::Current();
}

void DebugPagePerfscope::Setup() {
    for (const ModuleEntry& entry : s_modules) {
        // A reference to the page's own field, so the assignment below fills the member that
        // Cleanup later tests.
        Engine::DebugEnumPickerCell*& picker = PickerOf(entry.Module);
        auto cell = Engine::DebugEnumPickerCell::For(entry.Label, _perfscopeManager->GetState(entry.Module));
        // The page only observes the cell. The pointer is taken now because the cell is moved into
        // AddCell below.
        picker = cell.get();
        picker->EventActiveValueChanged.Add(HandlerOf(entry.Module));
        AddCell(std::move(cell));
    }
    Reload();
}

void DebugPagePerfscope::Cleanup() {
    for (const ModuleEntry& entry : s_modules) {
        // Set-up may have failed part-way; only the pickers it made are subscribed.
        if (Engine::DebugEnumPickerCell* picker = PickerOf(entry.Module)) {
            picker->EventActiveValueChanged.Remove(HandlerOf(entry.Module));
        }
    }
}

void DebugPagePerfscope::OnStatePicked(PerformanceModule module, PerformanceModuleState value) {
    // The overlay pointer is null until OnCreated, so an earlier call throws before the overlay or
    // the block is touched.
    if (_perfscopeManager == nullptr) {
        throw std::logic_error("DebugPagePerfscope: a picker changed before the menu created the page");
    }
    // The overlay goes first: if it throws, the block keeps its former name and the next start
    // does not restore a state that was never set.
    _perfscopeManager->SetState(module, value);
    std::string name = Engine::EnumToString(value);
    DebugDataBlock& block = DebugDataBlock::Instance();
    switch (module) {
    case PerformanceModule::Fps:
        block.SetPerfscopeFpsState(std::move(name));
        break;
    case PerformanceModule::Ram:
        block.SetPerfscopeRamState(std::move(name));
        break;
    case PerformanceModule::Audio:
        block.SetPerfscopeAudioState(std::move(name));
        break;
    case PerformanceModule::Advanced:
        block.SetPerfscopeAdvancedState(std::move(name));
        break;
    }
}

// Returns the field itself, not a copy of the pointer: Setup writes through it, Cleanup reads it
// and HandlerOf takes its address.
Engine::DebugEnumPickerCell*& DebugPagePerfscope::PickerOf(PerformanceModule module) {
    switch (module) {
    case PerformanceModule::Fps:
        return _fpsStatePickerModel;
    case PerformanceModule::Ram:
        return _ramStatePickerModel;
    case PerformanceModule::Audio:
        return _audioStatePickerModel;
    // Leaves the switch for the shared return below, which also gives every path a field to
    // return.
    case PerformanceModule::Advanced:
        break;
    }
    return _advancedStatePickerModel;
}

Engine::Delegate<std::int64_t> DebugPagePerfscope::HandlerOf(PerformanceModule module) {
    // The picker field's address tells this page's modules apart from each other and from any other
    // page's.
    const void* identity = &PickerOf(module);
    // Lambdas cannot be compared, so the identity stands in for them: Cleanup builds a second
    // delegate with the same address, and Remove matches it to the one Setup added. The lambda
    // holds this, so it must be removed before the page goes away.
    return Engine::Delegate<std::int64_t>::From(
        [this, module](std::int64_t value) {
            // The picker reports a plain integer, which is taken as the state's numeric value.
            const auto state = static_cast<PerformanceModuleState>(value);
            switch (module) {
            case PerformanceModule::Fps:
                OnFPSStatePickerValueChanged(state);
                break;
            case PerformanceModule::Ram:
                OnRAMStatePickerValueChanged(state);
                break;
            case PerformanceModule::Audio:
                OnAudioStatePickerValueChanged(state);
                break;
            case PerformanceModule::Advanced:
                OnAdvancedStatePickerValueChanged(state);
                break;
            }
        },
        identity);
}

} // namespace Game
