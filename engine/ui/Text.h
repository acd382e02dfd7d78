#pragma once
// A UI graphic showing a string in its rectangle. The string keeps its rich-text markup (RichText);
// GetParsedText gives what is shown, for measuring, and GetRuns the styled pieces for drawing.
// The font is a content path the front end resolves; sizes are in canvas units.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextOptions.h"

namespace Engine {

class Text final : public Graphic {
    ENGINE_OBJECT_TYPE(Text, "Engine.Text", Graphic)
public:
    static constexpr float DefaultFontSize = 36.0f;

    // The string as set, markup included.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The string as shown: markup removed when rich text is on, else the string itself.
    std::string GetParsedText() const;
    // The shown string in runs of one style (colour from the text's colour, size from the font size).
    std::vector<RichTextRun> GetRuns() const;

    // Content path of the font; empty: the front end's default font.
    const std::string& GetFont() const { return _font; }
    void SetFont(std::string font) { _font = std::move(font); }
    // Default 36.
    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    // Default UpperLeft.
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    // Default Overflow.
    TextOverflow GetOverflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow) { _overflow = overflow; }
    // Lines break at the rectangle's width (default true).
    bool GetWordWrap() const { return _wordWrap; }
    void SetWordWrap(bool wrap) { _wordWrap = wrap; }
    // Markup is interpreted (default true); off, it shows as typed.
    bool GetRichText() const { return _richText; }
    void SetRichText(bool richText) { _richText = richText; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::string _text;
    std::string _font;
    float _fontSize = DefaultFontSize;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    TextOverflow _overflow = TextOverflow::Overflow;
    bool _wordWrap = true;
    bool _richText = true;
};

} // namespace Engine
