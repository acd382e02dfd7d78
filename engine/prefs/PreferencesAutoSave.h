#pragma once
// Saves the application's preference store when the application is paused and when it quits
// (Preferences::AttachTo adds it to a persistent object).
#include "engine/core/Component.h"

namespace Engine {

class PreferencesAutoSave final : public Component {
    ENGINE_OBJECT_TYPE(PreferencesAutoSave, "Engine.PreferencesAutoSave", Component)
protected:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
};

} // namespace Engine
