/*
 * Forwards pause and quit to Preferences::Save; with nothing changed since the pause, the save at
 * quit writes nothing.
 */
#include "engine/prefs/PreferencesAutoSave.h"

#include "engine/prefs/Preferences.h"

namespace Engine {

void PreferencesAutoSave::OnAppPause(bool paused) {
    if (paused) {
        Preferences::Save();
    }
}

void PreferencesAutoSave::OnAppQuit() {
    Preferences::Save();
}

} // namespace Engine
