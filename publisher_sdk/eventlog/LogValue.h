#pragma once
// The values an event's key/value list may carry, each sent with its own type tag in the query.
// A list is flat: key, value, key, value, ...; keys are normally texts.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Quorvia {

using LogValue = std::variant<std::int32_t, float, bool, std::int64_t, double, std::vector<std::int32_t>,
                              std::vector<float>, std::vector<bool>, std::vector<std::int64_t>,
                              std::vector<double>, std::vector<std::string>, std::string>;

using LogKeyValues = std::vector<LogValue>;

// A key/value list turned into its parameters: one entry per key, in the order keys first appear.
using LogParameters = std::vector<std::pair<std::string, LogValue>>;

} // namespace Quorvia
