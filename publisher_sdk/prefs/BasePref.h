#pragma once
// A record kept as one encrypted entry of the application's preference store: both the entry's key
// (the record's name) and its value (the record's JSON) are EncryptUtils cipher texts. One shared
// instance per record type, loaded on first use. Main thread only.
//
// A record type T derives from BasePref<T>, names its entry with `static constexpr const char*
// s_prefName`, reads and writes its JSON with `void ReadJson(const nlohmann::json&)` (throwing
// nlohmann::json::exception for a member of the wrong kind) and `nlohmann::ordered_json ToJson()
// const`, and keeps its constructor private (friend BasePref<T>) so that the shared instance is the
// only one.
//
// A missing entry, and one that does not decrypt or does not read as the record, give a record at
// its defaults on which Init() runs (the latter is logged, without its content); the next Save
// overwrites it.
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/ProcessStatics.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "publisher_sdk/prefs/EncryptUtils.h"

namespace Quorvia {

template <class T>
class BasePref {
public:
    virtual ~BasePref() = default;
    BasePref(const BasePref&) = delete;
    BasePref& operator=(const BasePref&) = delete;

    // The shared instance, loaded from the store on first use (see above).
    static T& Instance() {
        std::unique_ptr<T>& instance = Statics().Instance;
        if (!instance) {
            instance = Load();
        }
        return *instance;
    }

    // Writes the shared instance (when loaded) to its entry and the store to disk at once; true when
    // the file holds it. False, logged, when no key is configured or the store cannot be written.
    static bool Save() {
        const std::unique_ptr<T>& instance = Statics().Instance;
        if (!instance) {
            return true;
        }
        const std::optional<std::string> name = PrefName();
        const std::optional<std::string> value = EncryptUtils::Encrypt(instance->ToJson().dump());
        if (!name || !value) {
            Engine::Log::Error(std::string("the preference record \"") + T::s_prefName + "\" was not saved");
            return false;
        }
        Engine::PreferenceStore& store = Engine::Preferences::Store();
        store.SetString(*name, *value);
        return store.Save();
    }

    // The entry's key: the cipher text of the record's name, computed once per process; none while
    // no key is configured.
    static std::optional<std::string> PrefName() {
        std::optional<std::string>& name = Statics().PrefName;
        if (!name) {
            name = EncryptUtils::Encrypt(T::s_prefName);
        }
        return name;
    }

    // Drops the shared instance without saving; the next Instance() reads the store again (a new
    // world does this, as a new process would).
    static void Unload() { Statics().Instance.reset(); }

protected:
    BasePref() = default;
    // Runs once on an instance made fresh because nothing readable was stored.
    virtual void Init() {}

private:
    struct SharedState {
        std::unique_ptr<T> Instance;
        std::optional<std::string> PrefName;
    };

    static SharedState& Statics() {
        static SharedState s_state;
        static const bool s_resetRegistered = [] {
            Engine::ProcessStatics::AddReset([] { s_state = {}; });
            return true;
        }();
        (void)s_resetRegistered;
        return s_state;
    }

    static std::unique_ptr<T> Load() {
        std::unique_ptr<T> record(new T());
        if (ReadStored(*record)) {
            return record;
        }
        record.reset(new T());
        static_cast<BasePref&>(*record).Init();
        return record;
    }

    // True when a stored entry was read into the record.
    static bool ReadStored(T& record) {
        const std::optional<std::string> name = PrefName();
        if (!name) {
            return false;
        }
        const std::optional<std::string> stored = Engine::Preferences::Store().GetString(*name);
        if (EncryptUtils::IsNullOrEmpty(stored)) {
            return false;
        }
        const std::optional<std::string> text = EncryptUtils::Decrypt(*stored);
        if (!text) {
            Engine::Log::Warning(std::string("the preference record \"") + T::s_prefName +
                                 "\" does not decrypt; it starts again from its defaults");
            return false;
        }
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        bool readable = json.is_object();
        if (readable) {
            try {
                record.ReadJson(json);
            } catch (const nlohmann::json::exception&) {
                readable = false;
            }
        }
        if (!readable) {
            Engine::Log::Warning(std::string("the preference record \"") + T::s_prefName +
                                 "\" is not readable; it starts again from its defaults");
        }
        return readable;
    }
};

} // namespace Quorvia
