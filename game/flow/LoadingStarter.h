#pragma once
// Opens the game's loading view once per process: at the first frame of the first scene that holds
// a LoadingStarter; later visits (and later starters) open nothing. A new world starts as a fresh
// process would, with nothing shown yet.
// Content field: "_view" (an inactive scene object holding the loading view, copied by the push).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Game {

class LoadingStarter final : public Engine::Component {
    ENGINE_OBJECT_TYPE(LoadingStarter, "Game.LoadingStarter", Engine::Component)
public:
    // Pushes the loading view unless one was already pushed in this process; called at the first frame.
    void StartLoading();
    // True once a starter has pushed (or tried to push) the loading view in this process.
    static bool IsLoaded() { return s_isLoaded; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;

private:
    Engine::Handle<Engine::SceneObject> _view;

    static bool s_isLoaded;
    static const bool s_resetRegistered;
};

} // namespace Game
