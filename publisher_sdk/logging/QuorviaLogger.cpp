/*
 * Passes each analytics call on to a list of loggers gathered from the component's own object and
 * from AddLogger. OnCreated publishes the instance and fills the list. Log, LogAdRevenue and
 * LogIAP then all go through ForEachLogger, which takes a fresh list from Loggers() for each pass
 * and isolates the failure of one logger from the next.
 */
#include "publisher_sdk/logging/QuorviaLogger.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "publisher_sdk/logging/LogValueText.h"

namespace Quorvia {
namespace {

Engine::Handle<QuorviaLogger>& InstanceHandle() {
    static Engine::Handle<QuorviaLogger> s_instance;
    return s_instance;
}

} // namespace

QuorviaLogger* QuorviaLogger::Instance() {
    return InstanceHandle().Get();
}

void QuorviaLogger::OnCreated() {
    // A later fan-out takes over Instance(), while an earlier one keeps its own list of loggers.
    InstanceHandle() = this;
    GetWorld().MarkPersistent(GetSceneObject());
    // QuorviaLogger does not derive from ILogger, so this search cannot pick up the fan-out itself
    // and make it call itself.
    for (ILogger* logger : GetSceneObject().GetComponents<ILogger>()) {
        AddLogger(logger);
    }
}

// Nothing checks for duplicates: a logger added twice is held twice and gets each call twice.
void QuorviaLogger::AddLogger(ILogger* logger) {
    if (logger == nullptr) {
        throw std::invalid_argument("logger");
    }
    Entry entry;
    entry.Logger = logger;
    // The cast finds out at run time whether the logger is also a component, since ILogger alone
    // says nothing about its lifetime.
    if (auto* component = dynamic_cast<Engine::Component*>(logger)) {
        entry.Owner = component;
        entry.IsComponent = true;
    }
    _loggers.push_back(entry);
}

std::vector<ILogger*> QuorviaLogger::Loggers() const {
    std::vector<ILogger*> loggers;
    for (const Entry& entry : _loggers) {
        // Owner is empty both for a destroyed component and for a logger that never was one;
        // IsComponent tells the two apart.
        if (!entry.IsComponent || entry.Owner) {
            loggers.push_back(entry.Logger);
        }
    }
    return loggers;
}

template <class Call>
void QuorviaLogger::ForEachLogger(std::string_view operation, const Call& call) {
    // A logger added by a logger's own call waits for the next pass.
    for (ILogger* logger : Loggers()) {
        // The try block sits inside the loop, so a caught exception ends one logger's call and not
        // the pass.
        try {
            call(*logger);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "QuorviaLogger: a logger failed in " + std::string(operation) +
                                              "; the others still get it");
        }
    }
}

void QuorviaLogger::Log(std::string_view eventName, const LogKeyValues& parameters) {
    Engine::Log::Message("QuorviaLogger: eventName=" + std::string(eventName) +
                         ", params=" + LogKeyValuesJson(parameters).dump());
    ForEachLogger("Log", [&](ILogger& logger) { logger.Log(eventName, parameters); });
}

void QuorviaLogger::LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                                 const LogKeyValues& otherParameters) {
    ForEachLogger("LogAdRevenue", [&](ILogger& logger) {
        logger.LogAdRevenue(source, revenue, currencyCode, otherParameters);
    });
}

void QuorviaLogger::LogIAP(std::string_view productId, double revenue, std::string_view currencyCode,
                           std::string_view receipt, const LogKeyValues& otherParameters) {
    ForEachLogger("LogIAP", [&](ILogger& logger) {
        logger.LogIAP(productId, revenue, currencyCode, receipt, otherParameters);
    });
}

} // namespace Quorvia
