/*
 * Keeps one PreferenceStore for the process behind static calls. Store opens it on demand, Save
 * and Close work on whatever is open, and AttachTo adds a component that triggers Save.
 */
#include "engine/prefs/Preferences.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PreferencesAutoSave.h"

namespace Engine {
namespace {

std::unique_ptr<PreferenceStore>& SharedStore() {
    static std::unique_ptr<PreferenceStore> s_store;
    // The static initializer registers the reset hook once, on the first call, however often the
    // store is closed and reopened.
    static const bool s_resetRegistered = [] {
        ProcessStatics::AddReset([] { s_store.reset(); });
        return true;
    }();
    (void)s_resetRegistered;
    return s_store;
}

} // namespace

// The reference is valid until Close or the process reset destroys the store, so fetch it anew
// rather than keeping it.
PreferenceStore& Preferences::Store() {
    std::unique_ptr<PreferenceStore>& store = SharedStore();
    if (!store) {
        store = std::make_unique<PreferenceStore>(DefaultFilePath());
    }
    return *store;
}

bool Preferences::Save() {
    std::unique_ptr<PreferenceStore>& store = SharedStore();
    // A store that was never opened has nothing pending; it is not opened just to save.
    return !store || store->Save();
}

void Preferences::AttachTo(World& world) {
    SceneObject& holder = world.CreateObject("[Preferences]");
    holder.AddComponent<PreferencesAutoSave>();
    world.MarkPersistent(holder);
}

std::filesystem::path Preferences::DefaultFilePath() {
    return std::filesystem::path(Application::PersistentDataPath()) / s_fileName;
}

void Preferences::Close() {
    SharedStore().reset();
}

} // namespace Engine
