#pragma once
// The logger fan-out: a persistent component that forwards each event, advertisement revenue and
// purchase to every ILogger it holds, in order. At creation it takes every component of its own
// object that implements ILogger, in component order; AddLogger appends more (a logger outside the
// object, such as the socket logger). A logger component destroyed later is skipped. A logger that
// throws is logged and the others still get the call, so one broken service never silences the rest
// nor reaches the game. Main thread only.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "publisher_sdk/eventlog/LogValue.h"
#include "publisher_sdk/logging/ILogger.h"

namespace Quorvia {

class QuorviaLogger final : public Engine::Component {
    ENGINE_OBJECT_TYPE(QuorviaLogger, "Quorvia.QuorviaLogger", Engine::Component)
public:
    // The last created fan-out; null before one exists and once it is destroyed.
    static QuorviaLogger* Instance();

    // Writes "QuorviaLogger: eventName=<name>, params=<JSON of the list>" to the engine log, then
    // calls Log on every logger in order.
    void Log(std::string_view eventName, const LogKeyValues& parameters);
    // Calls LogAdRevenue on every logger in order.
    void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                      const LogKeyValues& otherParameters);
    // Calls LogIAP on every logger in order.
    void LogIAP(std::string_view productId, double revenue, std::string_view currencyCode,
                std::string_view receipt, const LogKeyValues& otherParameters);
    // Appends a logger; the caller keeps it alive while it is held unless it is a component (then
    // its destruction drops it). Throws std::invalid_argument for null.
    void AddLogger(ILogger* logger);
    // The loggers the calls reach, in order (destroyed components left out).
    std::vector<ILogger*> Loggers() const;

protected:
    void OnCreated() override;

private:
    struct Entry {
        ILogger* Logger = nullptr;
        // Set when the logger is a component, so that its destruction is seen.
        Engine::Handle<Engine::Component> Owner;
        bool IsComponent = false;
    };

    template <class Call>
    void ForEachLogger(std::string_view operation, const Call& call);

    std::vector<Entry> _loggers;
};

} // namespace Quorvia
