#pragma once
// A countdown shown as minutes and seconds of the remaining time rounded up to whole seconds: 61.2 s
// reads "01:02" with the default format.
// Content field: "_textFormat" (items {0} minutes and {1} seconds; empty: DefaultTextFormat).
#include <string>

#include "game/common/GuiTextTimeCountdown.h"

namespace Game {

class GuiTextTimeCountdownMS final : public GuiTextTimeCountdown {
    ENGINE_OBJECT_TYPE(GuiTextTimeCountdownMS, "Game.GuiTextTimeCountdownMS", GuiTextTimeCountdown)
public:
    // The format used while _textFormat is empty.
    static constexpr const char* DefaultTextFormat = "{0:00}:{1:00}";

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // A bad format is logged and leaves the text as it is.
    void UpdateTimeDisplay(float seconds) override;

private:
    std::string _textFormat;
};

} // namespace Game
