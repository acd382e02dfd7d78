/*
 * Yields the shown string and its styled runs from the same stored markup, with the rich-text
 * switch deciding whether RichText processes it or it passes through untouched.
 */
#include "engine/ui/Text.h"

#include "engine/content/FieldVisitor.h"

namespace Engine {

std::string Text::GetParsedText() const {
    return _richText ? RichText::Strip(_text) : _text;
}

std::vector<RichTextRun> Text::GetRuns() const {
    if (_richText) {
        return RichText::Parse(_text, GetColor(), _fontSize);
    }
    // Plain text makes one run in the graphic's colour and font size, but an empty string makes
    // none.
    if (_text.empty()) {
        return {};
    }
    return {RichTextRun{_text, GetColor(), _fontSize, false, false}};
}

void Text::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    VisitField(visitor, "_text", _text);
    VisitField(visitor, "_font", _font);
    VisitField(visitor, "_fontSize", _fontSize);
    VisitField(visitor, "_alignment", _alignment);
    VisitField(visitor, "_overflow", _overflow);
    VisitField(visitor, "_wordWrap", _wordWrap);
    VisitField(visitor, "_richText", _richText);
}

} // namespace Engine
