#pragma once
// One destination of the SDK's logger fan-out (analytics, attribution, the socket logger, ...).
// Parameter lists are flat key/value lists: key, value, key, value, ...
#include <string_view>

#include "publisher_sdk/eventlog/LogValue.h"

namespace Quorvia {

class ILogger {
public:
    virtual ~ILogger() = default;

    // Reports a named event with its parameters.
    virtual void Log(std::string_view eventName, const LogKeyValues& parameters) = 0;
    // Reports revenue earned from an advertisement, by the source that reported it.
    virtual void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                              const LogKeyValues& otherParameters) = 0;
    // Reports an in-app purchase.
    virtual void LogIAP(std::string_view productId, double revenue, std::string_view currencyCode,
                        std::string_view receipt, const LogKeyValues& otherParameters) = 0;
};

} // namespace Quorvia
