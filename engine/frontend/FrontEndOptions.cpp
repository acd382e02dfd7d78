/*
 * Sorts a program's arguments into front-end options and the rest in one pass. Flags are set at
 * once, options with a file name share the code at the end of the loop, and unknown arguments are
 * passed on in order. A missing file name ends the pass early, so Error must be checked before the
 * other fields are used.
 */
#include "engine/frontend/FrontEndOptions.h"

namespace Engine {

FrontEndOptionsResult FrontEndOptionsParser::Split(const std::vector<std::string>& arguments) {
    FrontEndOptionsResult result;
    FrontEndOptions& options = result.Options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Stays null for flags and unknown arguments, which continue before it is used.
        std::optional<std::string>* target = nullptr;
        if (argument == "--screenshot") {
            target = &options.ScreenshotFile;
        } else if (argument == "--dump-scene") {
            target = &options.DumpSceneFile;
        } else if (argument == "--input") {
            target = &options.InputFile;
        } else if (argument == "--font") {
            target = &options.FontFile;
        } else if (argument == "--stats") {
            options.Stats = true;
            continue;
        } else if (argument == "--no-render") {
            options.NoRender = true;
            continue;
        } else {
            result.Remaining.push_back(argument);
            continue;
        }
        // The next argument is taken as the value whatever it looks like and is skipped by the
        // loop, so it never reaches Remaining. When an option is repeated, the last value wins.
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            result.Error = argument + " needs a file name";
            return result;
        }
        *target = arguments[++i];
    }
    return result;
}

std::string FrontEndOptionsParser::Usage() {
    return "  --screenshot FILE write a PNG of the last frame (with --frames)\n"
           "  --dump-scene FILE write the scene as JSON after the last frame (with --frames)\n"
           "  --input FILE      replay input events keyed by frame number from a JSON file\n"
           "  --font FILE       TrueType font for UI text\n"
           "  --stats           print frames per second, frame times and memory\n"
           "  --no-render       run the game without drawing it (for measuring)\n";
}

} // namespace Engine
