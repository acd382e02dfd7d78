/*
 * Turns the command-line arguments into a RunOptions, or into an error text for the user.
 * ParseRunOptions walks the list once from left to right, and options that take a value consume
 * the argument after them. The first mistake ends the walk, and what was parsed before it stays in
 * the result, so callers must check Error before using Options.
 */
#include "engine/app/RunOptions.h"

#include <charconv>
#include <limits>

namespace Engine {
namespace {

// Accepts the text only if the whole of it is one number that fits T. For "12x" from_chars stops
// at the x, so last differs from end; 4294967296 for a 32-bit unsigned T comes back as an
// out-of-range error.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end && !text.empty();
}

} // namespace

RunOptionsResult ParseRunOptions(const std::vector<std::string>& arguments) {
    RunOptionsResult result;
    RunOptions& options = result.Options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument whatever it looks like, and moves i on so that the loop does not
        // read it as an option: "--scene --help" asks for a scene called "--help".
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                result.Error = argument + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            options.ShowHelp = true;
        } else if (argument == "--frames") {
            int frames = 0;
            if (!value(text)) {
                return result;
            }
            // "-5" parses as an int, so the range needs its own check.
            if (!ParseNumber(text, frames) || frames < 0) {
                result.Error = "--frames takes a whole number of frames, 0 or more, not '" + text + "'";
                return result;
            }
            options.Frames = frames;
        } else if (argument == "--data-dir") {
            if (!value(text)) {
                return result;
            }
            options.DataDirectory = text;
        } else if (argument == "--content-dir") {
            if (!value(text)) {
                return result;
            }
            options.ContentDirectory = text;
        } else if (argument == "--scene") {
            if (!value(text)) {
                return result;
            }
            options.Scene = text;
        } else if (argument == "--seed") {
            std::uint32_t seed = 0;
            if (!value(text)) {
                return result;
            }
            // No sign check is needed: from_chars takes no minus sign for an unsigned type, so
            // "-1" fails to parse.
            if (!ParseNumber(text, seed)) {
                result.Error = "--seed takes a whole number from 0 to 4294967295, not '" + text + "'";
                return result;
            }
            options.Seed = seed;
        } else {
            result.Error = "unknown option '" + argument + "'";
            return result;
        }
    }
    return result;
}

std::string RunOptionsUsage(const std::string& program) {
    return "usage: " + program +
           " [--frames N] [--data-dir DIR] [--content-dir DIR] [--scene NAME] [--seed N]\n"
           "  --frames N        run N frames, then quit (saving as on any quit)\n"
           "  --data-dir DIR    folder for saved data\n"
           "  --content-dir DIR folder of the packaged content\n"
           "  --scene NAME      start in this scene of the build list instead of its first\n"
           "  --seed N          deterministic mode: seeded randomness, fixed frame time\n";
}

} // namespace Engine
