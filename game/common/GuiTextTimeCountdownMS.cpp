/*
 * Splits the remaining time into minutes and seconds for display and leaves the counting to the
 * base class.
 */
#include "game/common/GuiTextTimeCountdownMS.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Game {

void GuiTextTimeCountdownMS::UpdateTimeDisplay(float seconds) {
    Engine::Text* text = Text();
    if (text == nullptr) {
        return;
    }
    // Rounded before the split, so that the carry reaches the minutes: 59.5 becomes 60 and reads
    // "01:00", not "00:60".
    const int whole = static_cast<int>(std::ceil(seconds));
    // The conditional yields a temporary string; binding it to a const reference keeps it alive
    // for the catch block too.
    const std::string& format = _textFormat.empty() ? std::string(DefaultTextFormat) : _textFormat;
    try {
        text->SetText(Engine::Format(format, whole / 60, whole % 60));
    } catch (const Engine::FormatError& error) {
        Engine::Log::Error("GuiTextTimeCountdownMS on '" + GetSceneObject().GetName() +
                           "': bad _textFormat \"" + format + "\": " + error.what());
    }
}

void GuiTextTimeCountdownMS::VisitFields(Engine::FieldVisitor& visitor) {
    GuiTextTimeCountdown::VisitFields(visitor);
    Engine::VisitField(visitor, "_textFormat", _textFormat);
}

} // namespace Game
