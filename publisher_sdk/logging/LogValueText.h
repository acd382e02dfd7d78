#pragma once
// Plain texts of event values for the services that take text: strings as they stand, numbers in
// their shortest C-locale form, switches as "True"/"False", lists as JSON arrays.
#include <string>

#include <nlohmann/json.hpp>

#include "publisher_sdk/eventlog/LogValue.h"

namespace Quorvia {

// The value's plain text (above).
std::string LogValueText(const LogValue& value);
// The value as JSON (a number, a switch, a text or an array).
nlohmann::json LogValueJson(const LogValue& value);
// The whole flat list as one JSON array, in order.
nlohmann::json LogKeyValuesJson(const LogKeyValues& keyValues);

} // namespace Quorvia
