#pragma once
// Facts about the running application and its lifecycle requests. Paths are settable from the
// command line and by tests; the defaults follow the desktop's conventions (XDG data home).
#include <string>

namespace Engine {

class Application {
public:
    static const std::string& Version();
    static const std::string& Identifier();
    // "Linux" on a desktop build.
    static const std::string& PlatformName();

    // Folder for the player's saved data; created on demand by whoever writes there.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Folder of the packaged data (the content folder).
    static const std::string& DataPath();
    static void SetDataPath(std::string path);

    // Frames per second the front end paces to; -1 means the platform default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Vertical blanks per frame; 0 turns vertical sync off.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // True from the start of the quit sequence.
    static bool IsQuitting();
    // Asks the main loop to run the quit sequence at the end of the current frame.
    static void RequestQuit();
    static bool IsQuitRequested();

    // The game always runs in play mode; kept for callers that distinguish an editor.
    static bool IsPlaying() { return true; }

    // Used by the world's quit sequence and by tests that boot a fresh world.
    static void SetQuitting(bool quitting);
    static void ResetLifecycle();
};

} // namespace Engine
