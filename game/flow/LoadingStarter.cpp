/*
 * Pushes a view once and remembers it in a process-wide flag that every starter checks first.
 * Static initialisation registers the reset that clears the flag.
 */
#include "game/flow/LoadingStarter.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/ProcessStatics.h"
#include "engine/log/Log.h"
#include "framework/view/ViewHelper.h"

namespace Game {

bool LoadingStarter::s_isLoaded = false;

const bool LoadingStarter::s_resetRegistered = [] {
    Engine::ProcessStatics::AddReset([] { s_isLoaded = false; });
    return true;
}();

void LoadingStarter::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_view", _view);
}

void LoadingStarter::OnBegin() {
    StartLoading();
}

void LoadingStarter::StartLoading() {
    if (s_isLoaded) {
        return;
    }
    // Set before the view is checked, so a starter without a view uses up the one attempt and logs
    // its error once.
    s_isLoaded = true;
    Engine::SceneObject* view = _view.Get();
    if (view == nullptr) {
        Engine::Log::Error("LoadingStarter: no loading view is set");
        return;
    }
    VxFramework::ViewHelper::Push(*view);
}

} // namespace Game
