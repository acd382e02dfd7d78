/*
 * Reads a whole file into memory and parses it, turning an unreadable file or a syntax error into
 * an empty result, with the message going to the caller's context.
 */
#include "engine/content/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/content/ContentContext.h"

namespace Engine {

std::optional<nlohmann::json> JsonFile::Read(const std::string& file, ContentContext& context,
                                             bool reportMissing) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        if (reportMissing) {
            context.Error("", "cannot be read");
        }
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        // The third argument makes bad input throw, which the catch below relies on; the fourth
        // skips comments.
        return nlohmann::json::parse(text.str(), nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        context.Error("", std::string("invalid JSON: ") + error.what());
        return std::nullopt;
    }
}

} // namespace Engine
