/*
 * Passes events, advertisement revenue and purchases to the current attribution service. Log and
 * LogIAP first look up a token in _eventToTokens and return without calling the service when there
 * is none, while LogAdRevenue needs no token. Each of the three fills a fresh record, appends the
 * caller's pairs through AddCallbackParameters and hands it over. OnCreated stores the component
 * in one shared handle, which Instance reads.
 */
#include "publisher_sdk/logging/AttributionLogger.h"

#include "engine/attribution/AttributionService.h"
#include "engine/core/Handle.h"
#include "publisher_sdk/logging/LogValueText.h"

namespace Quorvia {
namespace {

Engine::Handle<AttributionLogger>& InstanceHandle() {
    // Built on first use, so access does not depend on the initialization order of statics in
    // other source files.
    static Engine::Handle<AttributionLogger> s_instance;
    return s_instance;
}

// An odd or empty list carries no usable pairs, so none are sent.
void AddCallbackParameters(Engine::AttributionCallbackParameters& target, const LogKeyValues& parameters) {
    if (parameters.empty() || parameters.size() % 2 != 0) {
        return;
    }
    for (std::size_t i = 0; i + 1 < parameters.size(); i += 2) {
        target.emplace_back(LogValueText(parameters[i]), LogValueText(parameters[i + 1]));
    }
}

} // namespace

void AttributionEventToken::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "_event", Event);
    Engine::VisitField(visitor, "_token", Token);
}

AttributionLogger* AttributionLogger::Instance() {
    return InstanceHandle().Get();
}

void AttributionLogger::OnCreated() {
    InstanceHandle() = this;
}

void AttributionLogger::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_eventToTokens", _eventToTokens);
}

std::optional<std::string> AttributionLogger::TokenOf(std::string_view eventName) const {
    // Compares names exactly, case included, in map order. An entry with an empty Token still
    // counts as found, which is why callers test the optional and not the text.
    for (const AttributionEventToken& entry : _eventToTokens) {
        if (entry.Event == eventName) {
            return entry.Token;
        }
    }
    return std::nullopt;
}

void AttributionLogger::Log(std::string_view eventName, const LogKeyValues& parameters) {
    const std::optional<std::string> token = TokenOf(eventName);
    if (!token) {
        return;
    }
    Engine::AttributionEvent event;
    event.Token = *token;
    // With an odd or empty list the event is still tracked, just without callback parameters.
    AddCallbackParameters(event.CallbackParameters, parameters);
    Engine::AttributionService::Current().TrackEvent(event);
}

void AttributionLogger::LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                                     const LogKeyValues& otherParameters) {
    Engine::AttributionAdRevenue record;
    record.Source = std::string(source);
    record.Revenue = revenue;
    record.Currency = std::string(currencyCode);
    AddCallbackParameters(record.CallbackParameters, otherParameters);
    Engine::AttributionService::Current().TrackAdRevenue(record);
}

void AttributionLogger::LogIAP(std::string_view productId, double revenue, std::string_view currencyCode,
                               std::string_view /*receipt*/, const LogKeyValues& otherParameters) {
    const std::optional<std::string> token = TokenOf(IN_APP_PURCHASE);
    if (!token) {
        return;
    }
    Engine::AttributionEvent event;
    event.Token = *token;
    // Added before the caller's pairs and outside their even-length check, so the product is sent
    // even when otherParameters is empty or odd. A "product_id" among those pairs is appended as a
    // second entry and does not replace this one.
    event.CallbackParameters.emplace_back("product_id", std::string(productId));
    AddCallbackParameters(event.CallbackParameters, otherParameters);
    // Only purchases set revenue and currency on an event; Log leaves both at their defaults.
    event.Revenue = revenue;
    event.Currency = std::string(currencyCode);
    Engine::AttributionService::Current().TrackEvent(event);
}

} // namespace Quorvia
