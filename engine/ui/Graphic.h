#pragma once
// Base of the drawable UI elements (images, texts): a colour, whether the element takes pointer hits
// (raycastTarget), and a cross-fade tint that selectables animate without touching the colour. The
// colour a front end draws is colour x tint, its alpha also multiplied by the canvas groups above.
// A graphic needs a canvas above it to be drawn or hit; its object gets a RectTransform when made.
// Cross-fades are evaluated from the world clock when read, so they need no per-frame work; a new
// fade starts from the tint shown at that moment and replaces a running one.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
    ENGINE_OBJECT_TYPE(Graphic, "Engine.Graphic", Component)
public:
    // Default opaque white.
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // True (default) when pointer hits on the rectangle count.
    bool GetRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }

    // The element's rectangle.
    RectTransform& GetRectTransform() const;
    // The nearest enabled canvas at or above the element, or null.
    Canvas* GetCanvas() const;

    // Fades the tint to target over duration seconds (scaled time unless ignoreTimeScale; 0 or less:
    // at once); without useAlpha the tint's alpha stays.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    // Fades only the tint's alpha.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The tint now (opaque white when none was set).
    Color GetCrossFadeColor() const;
    // What a front end draws: colour x tint, alpha x the canvas groups' combined alpha.
    Color GetDrawColor() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Graphic() = default;
    void OnCreated() override;

private:
    struct Fade {
        Color From = Color::White;
        Color To = Color::White;
        double Start = 0.0;
        float Duration = 0.0f;
        bool Unscaled = false;
    };
    double Now(bool unscaled) const;
    void StartFade(const Color& target, float duration, bool ignoreTimeScale);

    Color _color = Color::White;
    bool _raycastTarget = true;
    Fade _fade;
};

} // namespace Engine
