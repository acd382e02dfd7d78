#pragma once
// The persisted display states of the performance overlay's four modules, each stored as the
// state's name ("FULL", "TEXT", "BASIC", "BACKGROUND" or "OFF"). A new block holds "OFF" four times;
// a file that stores fewer members leaves the missing names absent (none), and nothing repairs them.
#include <optional>
#include <string>
#include <utility>

#include "framework/data/DataBlock.h"

namespace Game {

class DebugDataBlock : public VxFramework::DataBlock<DebugDataBlock> {
public:
    static constexpr const char* FullTypeName = "Game.DebugDataBlock";

    // The frame-rate module's state name; none when the file left it absent.
    const std::optional<std::string>& PerfscopeFpsState() const { return _perfscopeFpsState; }
    void SetPerfscopeFpsState(std::optional<std::string> state) { _perfscopeFpsState = std::move(state); }
    // The memory module's state name; none when the file left it absent.
    const std::optional<std::string>& PerfscopeRamState() const { return _perfscopeRamState; }
    void SetPerfscopeRamState(std::optional<std::string> state) { _perfscopeRamState = std::move(state); }
    // The audio module's state name; none when the file left it absent.
    const std::optional<std::string>& PerfscopeAudioState() const { return _perfscopeAudioState; }
    void SetPerfscopeAudioState(std::optional<std::string> state) { _perfscopeAudioState = std::move(state); }
    // The advanced module's state name; none when the file left it absent.
    const std::optional<std::string>& PerfscopeAdvancedState() const { return _perfscopeAdvancedState; }
    void SetPerfscopeAdvancedState(std::optional<std::string> state) {
        _perfscopeAdvancedState = std::move(state);
    }

    // The saved member list (four members, in this order).
    template <class Archive>
    void Members(Archive& archive) {
        archive(_perfscopeFpsState, _perfscopeRamState, _perfscopeAudioState, _perfscopeAdvancedState);
    }

private:
    std::optional<std::string> _perfscopeFpsState = "OFF";
    std::optional<std::string> _perfscopeRamState = "OFF";
    std::optional<std::string> _perfscopeAudioState = "OFF";
    std::optional<std::string> _perfscopeAdvancedState = "OFF";
};

} // namespace Game
