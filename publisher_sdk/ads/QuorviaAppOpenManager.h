#pragma once
// Triggers app-open advertisements: once per process when the first one has loaded early enough,
// and at every return of the application to the foreground. The last one created is INSTANCE, and
// its object survives scene loads. Main thread.
#include "engine/core/Component.h"

namespace Quorvia {

class QuorviaAppOpenManager final : public Engine::Component {
    ENGINE_OBJECT_TYPE(QuorviaAppOpenManager, "Quorvia.QuorviaAppOpenManager", Engine::Component)
public:
    // Game seconds below which the first loaded app-open advertisement may still be shown.
    static constexpr float s_firstShowLatestTime = 8.0f;

    // The last created instance; null once it is destroyed.
    static QuorviaAppOpenManager* INSTANCE();
    // True until the first-load check has run in this process.
    static bool NeedShowAppOpenFirst();

    // The first-load check: the first call in a process shows an app-open advertisement when the
    // remote configuration allows it at the first load and game time is below 8 s; later calls do
    // nothing.
    void CheckShowAppOpenFirst();

protected:
    void OnCreated() override;
    // A return to the foreground (paused false) asks for an app-open advertisement.
    void OnAppPause(bool paused) override;
};

} // namespace Quorvia
