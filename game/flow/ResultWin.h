#pragma once
// The win view's script: shows the current map's pictures, title and run figures (time, item uses,
// best time) and offers Home or the next map. Next moves the current index on by one without
// bounds (the catalogue wraps it when read), clears that map's run counters as the map list does,
// and loads the first phase.
// Content fields: "_btnHome", "_btnNext" (buttons); "_mapThumbnail", "_mapFrame", "_mapTitle"
// (images); "_mapTitleText", "_statsTime", "_statsAttempts", "_statsTimeBest" (texts). All optional.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Game {

class ResultWin final : public Engine::Component {
    ENGINE_OBJECT_TYPE(ResultWin, "Game.ResultWin", Engine::Component)
public:
    // "mm:ss" below an hour, "h:mm:ss" from an hour on, of the whole seconds (floor). Negative and NaN
    // read as 0; values beyond the int range (+infinity included) as its largest value.
    static std::string ConvertFloatToTime(float seconds);

    // Loads the home scene behind the loading screen.
    void BtnHome_OnClick();
    // Moves to the next map index, clears its run counters and loads the first phase.
    void BtnNext_OnClick();

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Binds the buttons and fills the pictures and texts.
    void OnBegin() override;

private:
    Engine::Handle<Engine::Button> _btnHome;
    Engine::Handle<Engine::Button> _btnNext;
    Engine::Handle<Engine::Image> _mapThumbnail;
    Engine::Handle<Engine::Image> _mapFrame;
    Engine::Handle<Engine::Image> _mapTitle;
    Engine::Handle<Engine::Text> _mapTitleText;
    Engine::Handle<Engine::Text> _statsTime;
    Engine::Handle<Engine::Text> _statsAttempts;
    Engine::Handle<Engine::Text> _statsTimeBest;
};

} // namespace Game
