#pragma once
// A process-wide persisted record, one file per block type. T derives from DataBlock<T>, has a public
// parameterless constructor, a member list (see DataFormat.h) and its full type name, which is also
// its file name under the device folder:
//
//     class SettingsDataBlock : public VxFramework::DataBlock<SettingsDataBlock> {
//     public:
//         static constexpr const char* FullTypeName = "Game.SettingsDataBlock";
//         template <class Archive>
//         void Members(Archive& archive) { archive(_soundVolume, _musicVolume); }
//     protected:
//         void Init() override;   // calls DataBlock::Init() first, then repairs absent members
//     ...
//
// The first Instance() loads the file (or makes a new T when it is missing or unreadable), then runs
// Init(). The base Init() subscribes saving to the lifecycle hub: at a pause, at quit and at a focus
// loss every loaded block is written, in the order of first access; a change of a value never writes.
// A block first used while the application quits (the hub is gone) logs a warning and is not saved.
// A new Engine::World forgets every loaded block, as a new process would. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ProcessStatics.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "framework/core/ScriptCallback.h"
#include "framework/data/DataFileHandler.h"

namespace VxFramework {

template <class T>
class DataBlock {
public:
    virtual ~DataBlock() = default;
    DataBlock(const DataBlock&) = delete;
    DataBlock& operator=(const DataBlock&) = delete;

    // The block, loaded or made on first access; Init() has run by then (or is running, so code
    // called from Init may use Instance).
    static T& Instance() {
        Statics& s = GetStatics();
        if (s.Instance) {
            return *s.Instance;
        }
        std::unique_ptr<T> loaded = DataFileHandler::LoadFromDevice<T>(T::FullTypeName);
        s.Instance = loaded ? std::move(loaded) : std::make_unique<T>();
        static_cast<DataBlock&>(*s.Instance).Init();
        return *s.Instance;
    }

    // True once Instance() has loaded or made the block.
    static bool IsLoaded() { return GetStatics().Instance != nullptr; }

    // Writes Instance() to its file (a failure is logged, see DataFileHandler).
    static void Save() { DataFileHandler::SaveToDevice(Instance(), T::FullTypeName); }

    // Forgets the loaded block and deletes its file. Its save handlers stay subscribed, so the next
    // trigger saves a freshly loaded block.
    static void Delete() {
        GetStatics().Instance.reset();
        DataFileHandler::DeleteInDevice(T::FullTypeName);
    }

    // For tests that run without a new Engine::World: forgets the loaded block without saving and
    // silences the save handlers it subscribed, as a new process would start.
    static void ResetForTests() { Reset(); }

protected:
    DataBlock() = default;

    // Subscribes the save triggers; overrides call it first, then repair members the file left absent.
    virtual void Init() {
        ScriptCallback* hub = ScriptCallback::SafeInstance();
        if (hub == nullptr) {
            Engine::Log::Warning(std::string(T::FullTypeName) +
                                 " was first used while the application quits; its changes are not saved");
            return;
        }
        // Handlers of a block forgotten by a reset must not save its successor.
        const std::uint64_t generation = GetStatics().Generation;
        const auto isCurrent = [generation] { return GetStatics().Generation == generation; };
        hub->EventApplicationPause.Add(Engine::Delegate<bool>::From([isCurrent](bool paused) {
            if (paused && isCurrent()) {
                Save();
            }
        }));
        hub->EventApplicationQuit.Add(Engine::Delegate<>::From([isCurrent] {
            if (isCurrent()) {
                Save();
            }
        }));
        hub->EventApplicationFocus.Add(Engine::Delegate<bool>::From([isCurrent](bool focused) {
            if (!focused && isCurrent()) {
                Save();
            }
        }));
    }

private:
    struct Statics {
        std::unique_ptr<T> Instance;
        std::uint64_t Generation = 0;
    };

    static Statics& GetStatics() {
        static Statics s_statics;
        static const bool s_resetRegistered = [] {
            Engine::ProcessStatics::AddReset([] { Reset(); });
            return true;
        }();
        (void)s_resetRegistered;
        return s_statics;
    }

    static void Reset() {
        Statics& s = GetStatics();
        s.Instance.reset();
        ++s.Generation;
    }
};

} // namespace VxFramework
