/*
 * Gives the shown string and its runs just as Text does, but takes the colour from its own field,
 * because this is a plain component with no Graphic beneath it.
 */
#include "engine/ui/WorldText.h"

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"

namespace Engine {

std::string WorldText::GetParsedText() const {
    return _richText ? RichText::Strip(_text) : _text;
}

std::vector<RichTextRun> WorldText::GetRuns() const {
    if (_richText) {
        return RichText::Parse(_text, _color, _fontSize);
    }
    // An empty string gives no run at all, so a caller that takes the first run must check.
    if (_text.empty()) {
        return {};
    }
    return {RichTextRun{_text, _color, _fontSize, false, false}};
}

void WorldText::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_text", _text);
    VisitField(visitor, "_font", _font);
    VisitField(visitor, "_fontSize", _fontSize);
    VisitField(visitor, "_color", _color);
    VisitField(visitor, "_alignment", _alignment);
    VisitField(visitor, "_richText", _richText);
    VisitField(visitor, "_sortingOrder", _sortingOrder);
}

} // namespace Engine
