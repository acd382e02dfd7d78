#pragma once
// The game's loading view: a bar and a label that run from 0 % to 100 % over a set time of game time
// and then raise the completion event. It measures no work; what the completion does (as a rule:
// close the view) is the designer's. Both widgets are optional.
// Content fields: "_fillBar" (image, fill amount = progress), "_percentageText" (text),
// "_duration" (seconds, default 3), "_eventComplete" (designer event). Action: "StartLoading".
#include "engine/content/UiEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Game {

class Loading final : public Engine::Component {
    ENGINE_OBJECT_TYPE(Loading, "Game.Loading", Engine::Component)
public:
    // Registers the designer action "StartLoading" on Loading.
    static void RegisterActions();

    // Restarts the bar from 0 (killing a running one); called at the first frame.
    void StartLoading();
    // Shows the progress on the bar and the label ("Loading... {0}%", rounded half to even).
    void UpdateUI();

    // The shown progress, 0 to 1.
    float CurrentProgress() const { return _currentProgress; }
    // Raised once the bar is full, after the last refresh.
    Engine::UiEvent<>& EventComplete() { return _eventComplete; }
    // Seconds of game time from 0 % to 100 %.
    float Duration() const { return _duration; }
    // For views built in code: the widgets (either may be null) and the time from 0 % to 100 %.
    void SetWidgets(Engine::Image* fillBar, Engine::Text* percentageText);
    void SetDuration(float seconds) { _duration = seconds; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;
    void OnDestroyed() override;

private:
    Engine::Handle<Engine::Image> _fillBar;
    Engine::Handle<Engine::Text> _percentageText;
    float _duration = 3.0f;
    Engine::UiEvent<> _eventComplete;
    Engine::TweenHandle _tween;
    float _currentProgress = 0.0f;
};

} // namespace Game
