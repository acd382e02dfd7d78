#pragma once
// The mobile attribution service of the platform: started once with the app's token. Main thread.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class AttributionEnvironment { Sandbox, Production };

// The service's own logging, from the most talkative to none at all.
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
};

// Text pairs the service hands back to the app's callback address with an attributed record.
using AttributionCallbackParameters = std::vector<std::pair<std::string, std::string>>;

// One event to attribute: the token the attribution dashboard gave it, and optionally a revenue.
struct AttributionEvent {
    std::string Token;
    AttributionCallbackParameters CallbackParameters;
    std::optional<double> Revenue;
    std::string Currency;
};

// Revenue earned from one advertisement, by the source that reported it.
struct AttributionAdRevenue {
    std::string Source;
    double Revenue = 0.0;
    std::string Currency;
    AttributionCallbackParameters CallbackParameters;
    // The network that served the advertisement, its unit id and its placement (each may be empty).
    std::string Network;
    std::string Unit;
    std::string Placement;
};

// "sandbox" or "production".
std::string_view AttributionEnvironmentName(AttributionEnvironment environment);

class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    // Starts attribution with the configuration; a second start is ignored by the service.
    virtual void Start(const AttributionConfig& config) = 0;
    // Tracks an event; a service with no peer to attribute to (a desktop build) ignores it.
    virtual void TrackEvent(const AttributionEvent& event) { (void)event; }
    // Tracks an advertisement's revenue; ignored like TrackEvent by a service with no peer.
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) { (void)revenue; }
};

} // namespace Engine
