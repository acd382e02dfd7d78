/*
 * Builds a stretched image beside the view, not inside it, and returns the tween that fades it in.
 * GetTween subscribes to the view's close end, then MakeBackground creates the object and stores
 * it in _objBG, the handle through which that subscription later destroys it. Colour, sprite and
 * click settings are read while the background is built, so changing them afterwards leaves an
 * existing one as it is.
 */
#include "framework/view/ViewExtraBackground.h"

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenTo.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"

namespace VxFramework {

Engine::Tween ViewExtraBackground::GetTween(View& view, float duration) {
    // The background is a sibling of the view, so destroying the view's object would not take it
    // along; this listener removes it.
    view.OnCloseEnd().AddListener(Engine::Delegate<>::From(
        [this] {
            if (Engine::SceneObject* background = _objBG.Get()) {
                GetWorld().Destroy(*background);
            }
        },
        nullptr, this));
    Engine::SceneObject& background = MakeBackground(view);
    Engine::Image& image = *background.GetComponent<Engine::Image>();
    image.SetColor(_color);
    if (_sprite) {
        image.SetSprite(_sprite.Get());
        image.SetImageType(_imageType);
        image.SetPixelsPerUnitMultiplier(_pixelsPerUnitMultiplier);
    }
    // Only alpha moves, since the start colour shares the target's RGB: with the default 0.8 the
    // linear fade passes 0.4 halfway.
    const Engine::Color transparent(_color.R, _color.G, _color.B, 0.0f);
    return Engine::TweenTo(image, &Engine::Image::GetColor, &Engine::Image::SetColor, _color, duration)
        .SetFrom(transparent)
        .SetEase(Engine::Ease::Linear);
}

Engine::SceneObject& ViewExtraBackground::MakeBackground(View& view) {
    Engine::SceneObject& owner = view.GetSceneObject();
    Engine::Transform& viewTransform = owner.GetTransform();
    Engine::SceneObject& background =
        GetWorld().CreateObject(owner.GetName() + " Background", viewTransform.GetParent());
    _objBG = &background;
    // Taking the view's index draws the background directly below it.
    background.GetTransform().SetSiblingIndex(viewTransform.GetSiblingIndex());
    Engine::RectTransform& rect = Engine::RectTransform::Require(background);
    // Anchors at the parent's corners with zero offsets make the rectangle fill the parent and
    // follow its size.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    background.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    background.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    background.AddComponent<Engine::Image>();
    if (_closeOnClick) {
        Engine::Button& button = background.AddComponent<Engine::Button>();
        button.SetTransition(Engine::SelectableTransition::None);
        // The click can arrive after either object is gone, so the delegate holds handles and
        // resolves them when it runs.
        Engine::Handle<View> target(&view);
        Engine::Handle<Engine::Button> self(&button);
        button.GetOnClick().AddListener(Engine::Delegate<>::From(
            [target, self] {
                View* closing = target.Get();
                // Only the top view closes: a view below it (hidden or blocked) must keep its place.
                if (closing == nullptr || ViewContainer::Instance() == nullptr ||
                    ViewContainer::Instance()->GetTopView() != closing) {
                    return;
                }
                closing->Close();
                // Resolved only after Close, which may lead to the background's destruction;
                // disabling the button keeps a second click from closing the view again.
                if (Engine::Button* clicked = self.Get()) {
                    clicked->SetInteractable(false);
                }
            },
            nullptr, &button));
    }
    return background;
}

void ViewExtraBackground::VisitFields(Engine::FieldVisitor& visitor) {
    ViewExtra::VisitFields(visitor);
    Engine::VisitField(visitor, "_closeOnClick", _closeOnClick);
    Engine::VisitField(visitor, "_sprite", _sprite);
    Engine::VisitField(visitor, "_imageType", _imageType);
    Engine::VisitField(visitor, "_pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
    Engine::VisitField(visitor, "_color", _color);
}

} // namespace VxFramework
