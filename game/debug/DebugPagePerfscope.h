#pragma once
// The debug page that sets the display state of each of the performance overlay's modules (frame
// rate, memory, audio, advanced) with a picker, and stores each choice by name in DebugDataBlock;
// the block reaches its file at the next pause, focus loss or quit. Development builds only.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/debug_menu/DebugPage.h"
#include "engine/debug_menu/PerformanceOverlay.h"
#include "engine/events/Delegate.h"

namespace Game {

class DebugPagePerfscope : public Engine::DebugPage {
public:
    // Sets every module of the running world's overlay to its stored state; a stored name that is
    // not a state (absent included) gives FULL. Loads the debug block on first use.
    static void Init();
    // The stored name as a module state: the exact, case-sensitive member name or its number 0..4;
    // anything else, absent included, is FULL.
    static Engine::PerformanceModuleState ParseState(const std::optional<std::string>& name);

    // "Perfscope".
    std::string GetTitle() const override { return "Perfscope"; }

    // Handlers of the four pickers: set the module on the overlay, then store the state's name in
    // the matching member of the debug block. Only valid once the menu has created the page.
    void OnFPSStatePickerValueChanged(Engine::PerformanceModuleState value);
    void OnRAMStatePickerValueChanged(Engine::PerformanceModuleState value);
    void OnAudioStatePickerValueChanged(Engine::PerformanceModuleState value);
    void OnAdvancedStatePickerValueChanged(Engine::PerformanceModuleState value);

protected:
    // Keeps the running world's overlay.
    void OnCreated() override;
    // Adds the pickers FPS, RAM, Audio and Advanced at the overlay's current states, then reloads.
    void Setup() override;
    // Unsubscribes the four handlers, so later picker changes touch neither overlay nor block.
    void Cleanup() override;

private:
    void OnStatePicked(Engine::PerformanceModule module, Engine::PerformanceModuleState value);
    Engine::DebugEnumPickerCell*& PickerOf(Engine::PerformanceModule module);
    // The handler of a module's picker; equal for the same page and module, so Cleanup can remove it.
    Engine::Delegate<std::int64_t> HandlerOf(Engine::PerformanceModule module);

    Engine::PerformanceOverlay* _perfscopeManager = nullptr;
    Engine::DebugEnumPickerCell* _fpsStatePickerModel = nullptr;
    Engine::DebugEnumPickerCell* _ramStatePickerModel = nullptr;
    Engine::DebugEnumPickerCell* _audioStatePickerModel = nullptr;
    Engine::DebugEnumPickerCell* _advancedStatePickerModel = nullptr;
};

} // namespace Game
