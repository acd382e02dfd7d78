#pragma once
// The fan-out's attribution destination: events whose name the scene maps to an attribution token
// are tracked under that token; advertisement revenue is always tracked; a purchase is tracked under
// the token of IN_APP_PURCHASE when the map has one. Parameter pairs become callback parameters
// (texts) only when the list is even and not empty. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/attribution/IAttributionService.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "publisher_sdk/logging/ILogger.h"

namespace Quorvia {

// One entry of the event-name to token map, as the scene sets it.
struct AttributionEventToken {
    // The event name as the game logs it.
    std::string Event;
    // The attribution dashboard's token for it.
    std::string Token;

    // "_event", "_token".
    void VisitFields(Engine::FieldVisitor& visitor);
};

class AttributionLogger final : public Engine::Component, public ILogger {
    ENGINE_OBJECT_TYPE(AttributionLogger, "Quorvia.AttributionLogger", Engine::Component)
public:
    // The map key of the purchase event.
    static constexpr const char* IN_APP_PURCHASE = "in_app_purchase";

    // The last created attribution logger; null before one exists and once it is destroyed.
    static AttributionLogger* Instance();

    // Tracks the event under its token; nothing for a name without one.
    void Log(std::string_view eventName, const LogKeyValues& parameters) override;
    // Tracks the revenue of source in currencyCode.
    void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                      const LogKeyValues& otherParameters) override;
    // Tracks the purchase under the IN_APP_PURCHASE token with "product_id" first and its revenue;
    // nothing without that token. The receipt is not sent.
    void LogIAP(std::string_view productId, double revenue, std::string_view currencyCode,
                std::string_view receipt, const LogKeyValues& otherParameters) override;

    // The token of an event name (the first entry naming it); none when the map has none.
    std::optional<std::string> TokenOf(std::string_view eventName) const;
    // The map as the scene set it ("_eventToTokens").
    std::vector<AttributionEventToken>& EventToTokens() { return _eventToTokens; }
    // Loads and saves "_eventToTokens".
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    std::vector<AttributionEventToken> _eventToTokens;
};

} // namespace Quorvia
