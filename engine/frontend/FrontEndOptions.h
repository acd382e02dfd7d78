#pragma once
// The front-end options both game executables take beside the run options (RunOptions): a
// screenshot and a scene dump after the frame budget, input replayed from a file, frame statistics
// and the UI font. Split takes them out of the argument list and leaves the rest for ParseRunOptions.
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct FrontEndOptions {
    // PNG file written from the last frame (needs --frames).
    std::optional<std::string> ScreenshotFile;
    // JSON file the scene is written to after the last frame (needs --frames).
    std::optional<std::string> DumpSceneFile;
    // JSON file of input events keyed by frame number.
    std::optional<std::string> InputFile;
    // TrueType font for UI text; empty: the system's DejaVu Sans.
    std::optional<std::string> FontFile;
    // Prints frames per second, frame times and memory once a second and at the end.
    bool Stats = false;
    // Steps the game without drawing (the window stays open), to measure what rendering costs.
    bool NoRender = false;
};

struct FrontEndOptionsResult {
    FrontEndOptions Options;
    // The arguments that are not front-end options, in order.
    std::vector<std::string> Remaining;
    // Empty on success; otherwise what was wrong, for the user.
    std::string Error;
};

class FrontEndOptionsParser {
public:
    // Takes the front-end options out of arguments.
    static FrontEndOptionsResult Split(const std::vector<std::string>& arguments);
    // The usage lines of the front-end options.
    static std::string Usage();
};

} // namespace Engine
