#pragma once
// A text standing in the 3D world (a label over an object), outside any canvas: it faces along the
// transform's forward axis, its size is in scene units, and it takes no pointer hits. Markup as in
// RichText.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextOptions.h"

namespace Engine {

class WorldText final : public Component {
    ENGINE_OBJECT_TYPE(WorldText, "Engine.WorldText", Component)
public:
    // Height of a line at scale 1, in scene units.
    static constexpr float DefaultFontSize = 1.0f;

    // The string as set, markup included.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The string as shown: markup removed when rich text is on.
    std::string GetParsedText() const;
    // The shown string in runs of one style.
    std::vector<RichTextRun> GetRuns() const;

    // Content path of the font; empty: the front end's default font.
    const std::string& GetFont() const { return _font; }
    void SetFont(std::string font) { _font = std::move(font); }
    // Default 1.
    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    // Default opaque white.
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // Where the transform's origin sits in the text block (default MiddleCenter).
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    // Markup is interpreted (default true).
    bool GetRichText() const { return _richText; }
    void SetRichText(bool richText) { _richText = richText; }
    // Order among world sprites and texts drawn at the same depth: higher on top (default 0).
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::string _text;
    std::string _font;
    float _fontSize = DefaultFontSize;
    Color _color = Color::White;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _richText = true;
    int _sortingOrder = 0;
};

} // namespace Engine
