#pragma once
// The application's preference store: one PreferenceStore in "<persistent data folder>/preferences.json",
// opened on first use. A new world closes it (unsaved changes are lost, as in a killed process), so
// the next use reads the file again. Changes reach the file at Save, and at the application's pause
// and quit once AttachTo has linked the store to the world.
#include <filesystem>

namespace Engine {

class PreferenceStore;
class World;

class Preferences {
public:
    static constexpr const char* s_fileName = "preferences.json";

    // The shared store, opened at DefaultFilePath() on first use.
    static PreferenceStore& Store();
    // Writes pending changes of the shared store, if it is open; true when the file holds them.
    static bool Save();
    // Saves the shared store when the world's application is paused and before its quit sequence.
    static void AttachTo(World& world);
    // "<Application::PersistentDataPath()>/preferences.json".
    static std::filesystem::path DefaultFilePath();
    // Drops the shared store without saving; the next Store() opens the file again.
    static void Close();
};

} // namespace Engine
