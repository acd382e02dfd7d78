#pragma once
// A full-screen tinted background drawn directly below its view, fading in with the view's open and
// out with its close; a click on it may close the view.
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/view/ViewExtra.h"

namespace VxFramework {

class ViewExtraBackground final : public ViewExtra {
    ENGINE_OBJECT_TYPE(ViewExtraBackground, "VxFramework.View.ViewExtraBackground", ViewExtra)
public:
    // Makes the background (once per view) and returns its fade from alpha 0 to the colour's alpha.
    Engine::Tween GetTween(View& view, float duration) override;

    // The background made for the view; null before the view's first open and after its close end.
    Engine::SceneObject* GetBackground() const { return _objBG.Get(); }
    // Whether a click on the background closes the view.
    void SetCloseOnClick(bool closeOnClick) { _closeOnClick = closeOnClick; }
    // The colour; its alpha is the faded-in opacity.
    void SetColor(const Engine::Color& color) { _color = color; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::SceneObject& MakeBackground(View& view);

    bool _closeOnClick = true;
    Engine::Handle<Engine::Sprite> _sprite;
    Engine::ImageType _imageType = Engine::ImageType::Simple;
    float _pixelsPerUnitMultiplier = 1.0f;
    Engine::Color _color{0.0f, 0.0f, 0.0f, 0.8f};
    Engine::Handle<Engine::SceneObject> _objBG;
};

} // namespace VxFramework
