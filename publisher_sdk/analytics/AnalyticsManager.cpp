/*
 * Starts analytics as a chain of callbacks and answers typed lookups of remote values. Init fills
 * a Chain with the services, the main-thread queue and the current generation, and the callbacks
 * pass it on by copy: dependency check, settings, defaults, fetch, then LoadRemoteConfig on the
 * main thread. One ManagerState holds the ready flag, the fallback values and the event, and a
 * process reset moves its generation on so that a leftover chain stops touching it. The
 * Get...ValueConfig methods ask the service directly and do not read RemoteConfig::CONFIG().
 */
#include "publisher_sdk/analytics/AnalyticsManager.h"

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/analytics/AnalyticsServices.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/threading/MainThreadQueue.h"
#include "publisher_sdk/analytics/RemoteConfig.h"

namespace Quorvia {
namespace {

// The two atomics are what worker callbacks touch. The map and the event have no lock, so they
// belong to the main thread.
struct ManagerState {
    // Written by the dependency check's worker, read by Log on the main thread.
    std::atomic<bool> AnalyticsInitialized{false};
    // Raised by every new world: a chain of an older world leaves this one's state alone.
    std::atomic<std::uint64_t> Generation{0};
    std::map<std::string, nlohmann::json> DefaultConfig;
    Engine::Event<> EventRemoteConfigLoaded;
};

// The reset is registered once, on the first call, after s_state has been constructed. Later calls
// just return the same object.
ManagerState& State() {
    static ManagerState s_state;
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] {
            // A chain started at generation 0 finds 1 after this reset, so IsCurrent() turns false
            // for it.
            s_state.Generation.fetch_add(1);
            s_state.AnalyticsInitialized.store(false);
            s_state.DefaultConfig.clear();
            s_state.EventRemoteConfigLoaded = Engine::Event<>();
        });
        return true;
    }();
    (void)s_resetRegistered;
    return s_state;
}

// What the worker continuations carry: the services of the start-up and the way back to the main
// thread, which expires with the world that started the chain.
struct Chain {
    // Raw, non-owning pointers: the services have to outlive each callback that holds a copy of
    // this chain.
    Engine::IAnalyticsService* Analytics = nullptr;
    Engine::IRemoteConfigService* RemoteConfig = nullptr;
    // Held weakly, so a pending fetch does not keep the queue of a finished world alive.
    std::weak_ptr<Engine::MainThreadQueue> MainThread;
    std::uint64_t Generation = 0;

    bool IsCurrent() const { return State().Generation.load() == Generation; }
};

// Locking keeps the queue alive for the duration of Post. When it has expired, the work is dropped
// without a log line.
void ReturnToMainThread(const Chain& chain, std::function<void()> work) {
    if (const std::shared_ptr<Engine::MainThreadQueue> queue = chain.MainThread.lock()) {
        queue->Post(std::move(work));
    }
}

// Gathers the texts, converts, decodes, publishes, then notifies. Nothing shared changes before
// SetCONFIG, so an early return leaves the old record whole.
void LoadRemoteConfig(const Engine::IRemoteConfigService& service) {
    Engine::Log::Message("LoadRemoteConfig");
    // No key list ends the load here. An empty list is different: it goes on, makes a default
    // record CONFIG and raises the event.
    const std::optional<std::vector<std::string>> keys = service.Keys();
    if (!keys) {
        return;
    }
    std::map<std::string, std::string> values;
    for (const std::string& key : *keys) {
        values[key] = service.GetValue(key).StringValue();
    }
    RemoteConfig config;
    try {
        config = RemoteConfig::FromValues(values);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("LoadRemoteConfig failed; the configuration stays as it was: ") +
                           error.what());
        return;
    }
    // Decoding comes before publishing, so readers of CONFIG() never get this record with its
    // timing and block set still undecoded.
    config.DecodeData();
    RemoteConfig::SetCONFIG(std::move(config));
    Engine::Log::Message("LoadRemoteConfig Complete: " + RemoteConfig::CONFIG().ToJson().dump());
    // Raised last, so a handler that reads CONFIG() already sees the new record.
    State().EventRemoteConfigLoaded.Raise();
}

// Each step goes on whatever the outcome of the one before; only the load returns to the main thread.
void FetchRemoteConfig(const Chain& chain) {
    Engine::Log::Message("FetchRemoteConfig");
    const Engine::RemoteConfigSettings settings{AnalyticsManager::s_fetchTimeoutMilliseconds,
                                                AnalyticsManager::s_minimumFetchIntervalMilliseconds};
    // The lambdas copy chain because the reference passed in may be gone by the time a callback
    // runs.
    chain.RemoteConfig->SetConfigSettings(settings, [chain](Engine::RemoteConfigOutcome) {
        chain.RemoteConfig->SetDefaults({}, [chain](Engine::RemoteConfigOutcome) {
            chain.RemoteConfig->FetchAndActivate([chain](Engine::RemoteConfigOutcome) {
                ReturnToMainThread(chain, [chain] {
                    // Checked again on the main thread, because a reset can fall between the start
                    // of the fetch and the run of this posted work.
                    if (chain.IsCurrent()) {
                        LoadRemoteConfig(*chain.RemoteConfig);
                    }
                });
            });
        });
    });
}

void OnDependencies(const Chain& chain, Engine::AnalyticsDependencyStatus status) {
    const std::string statusName(Engine::AnalyticsDependencyStatusName(status));
    Engine::Log::Message("AnalyticsManager CheckAndFixDependencies: " + statusName);
    // A stale chain may still log its status above, but must stop before it writes the ready flag
    // or sends the login event.
    if (!chain.IsCurrent()) {
        return;
    }
    if (status != Engine::AnalyticsDependencyStatus::Available) {
        State().AnalyticsInitialized.store(false);
        Engine::Log::Error("AnalyticsManager: could not resolve all analytics dependencies: " + statusName);
        return;
    }
    // Set before the fetch starts, so Log works even while the remote values are still on their
    // way or fail to arrive.
    State().AnalyticsInitialized.store(true);
    chain.Analytics->LogLoginEvent();
    Engine::Log::Message("InitRemoteConfig");
    FetchRemoteConfig(chain);
}

} // namespace

void AnalyticsManager::Init() {
    Engine::Log::Message("AnalyticsManager Init");
    // Everything the workers need is looked up here, on the calling thread. The generation is
    // taken before the check starts, so a reset at any later moment is noticed.
    Chain chain;
    chain.Analytics = &Engine::AnalyticsServices::Analytics();
    chain.RemoteConfig = &Engine::AnalyticsServices::RemoteConfig();
    chain.MainThread = Engine::World::Current().GetMainThreadQueueWeak();
    chain.Generation = State().Generation.load();
    // Covers the starting of the check. An exception thrown later by a callback on a worker does
    // not arrive here.
    try {
        chain.Analytics->CheckAndFixDependencies(
            [chain](Engine::AnalyticsDependencyStatus status) { OnDependencies(chain, status); });
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "AnalyticsManager: the dependency check could not be started");
    }
}

bool AnalyticsManager::AnalyticsInitialized() {
    return State().AnalyticsInitialized.load();
}

void AnalyticsManager::Log(std::string_view key) {
    // Events sent before analytics is ready are dropped, not queued for later.
    if (!AnalyticsInitialized()) {
        return;
    }
    Engine::AnalyticsServices::Analytics().LogEvent(key, {{"success", std::int64_t{1}}});
}

std::map<std::string, nlohmann::json>& AnalyticsManager::DefaultConfig() {
    return State().DefaultConfig;
}

Engine::Event<>& AnalyticsManager::EventRemoteConfigLoaded() {
    return State().EventRemoteConfigLoaded;
}

// The two fallbacks differ: an empty text gives def at once, while a failed read looks into
// DefaultConfig first.
std::string AnalyticsManager::GetStringValueConfig(const std::string& key, const std::string& def) {
    try {
        const std::string text = Engine::AnalyticsServices::RemoteConfig().GetValue(key).StringValue();
        return text.empty() ? def : text;
    } catch (const std::exception&) {
        try {
            const auto found = State().DefaultConfig.find(key);
            if (found == State().DefaultConfig.end()) {
                return def;
            }
            // A JSON string is returned without quotes, which dump() would add. Other values are
            // dumped, so the number 5 becomes "5".
            return found->second.is_string() ? found->second.get<std::string>() : found->second.dump();
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
            return def;
        }
    }
}

// def is used just when the read throws; a 0 from the service is returned as 0. Narrowing keeps
// the low 32 bits, so 4294967297 becomes 1.
std::int32_t AnalyticsManager::GetIntValueConfig(const std::string& key, std::int32_t def) {
    try {
        return static_cast<std::int32_t>(Engine::AnalyticsServices::RemoteConfig().GetValue(key).LongValue());
    } catch (const std::exception&) {
        return def;
    }
}

bool AnalyticsManager::GetBoolValueConfig(const std::string& key, bool def) {
    try {
        return Engine::AnalyticsServices::RemoteConfig().GetValue(key).BooleanValue();
    } catch (const std::exception&) {
        return def;
    }
}

float AnalyticsManager::GetFloatValueConfig(const std::string& key, float def) {
    try {
        return static_cast<float>(Engine::AnalyticsServices::RemoteConfig().GetValue(key).DoubleValue());
    } catch (const std::exception&) {
        return def;
    }
}

} // namespace Quorvia
