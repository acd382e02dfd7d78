#pragma once
// Reading content files as JSON. Comments (// and /* */) are allowed, so designers can annotate
// their data.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

class ContentContext;

class JsonFile {
public:
    // The parsed file; none when it is missing (reported only when reportMissing) or is not valid
    // JSON (always reported, with the parser's position).
    static std::optional<nlohmann::json> Read(const std::string& file, ContentContext& context,
                                              bool reportMissing = true);
};

} // namespace Engine
