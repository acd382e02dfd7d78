/*
 * Fills two registries: TypeRegistry, by which content can name UI components and assets, and
 * ActionRegistry, by which UI events can call methods on them. RegisterUiTypes is the way in; it
 * registers the types, then the actions. Each action ties a component type and a name to a small
 * lambda that calls the matching public method, unpacking the argument where there is one, so a
 * call from content takes the same path as a call from code.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/ActionRegistry.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"

namespace Engine {
namespace {

// The kind given at registration and the accessor in the lambda belong together:
// VariantKind::Float goes with AsFloat, VariantKind::Object with AsObject. Change one and the
// other must follow. The names are strings that content refers to, so renaming one breaks the
// events that use it, with no error from the compiler.
void RegisterActions() {
    using Argument = const ActionArgument&;
    // Registered on the base class Graphic, which is not itself among the types registered below.
    ActionRegistry::Register<Graphic>(
        "SetRaycastTarget", VariantKind::Bool,
        [](Graphic& graphic, Argument argument) { graphic.SetRaycastTarget(argument.Value().AsBool()); });
    ActionRegistry::Register<Image>("SetSprite", VariantKind::Object, [](Image& image, Argument argument) {
        // The argument is an object reference to a Sprite, not the path of one.
        image.SetSprite(argument.Value().AsObject<Sprite>());
    });
    ActionRegistry::Register<Image>("SetFillAmount", VariantKind::Float, [](Image& image, Argument argument) {
        image.SetFillAmount(argument.Value().AsFloat());
    });
    // No kind is given for an action without an argument; the lambda still has the parameter, left
    // unnamed because it is ignored.
    ActionRegistry::Register<Image>("SetNativeSize", [](Image& image, Argument) { image.SetNativeSize(); });
    ActionRegistry::Register<Text>("SetText", VariantKind::String, [](Text& text, Argument argument) {
        text.SetText(argument.Value().AsString());
    });
    // WorldText is not a Graphic and shares no text base class with Text, so the same action name
    // is registered again for it.
    ActionRegistry::Register<WorldText>(
        "SetText", VariantKind::String,
        [](WorldText& text, Argument argument) { text.SetText(argument.Value().AsString()); });
    ActionRegistry::Register<CanvasGroup>(
        "SetAlpha", VariantKind::Float,
        [](CanvasGroup& group, Argument argument) { group.SetAlpha(argument.Value().AsFloat()); });
    ActionRegistry::Register<CanvasGroup>(
        "SetInteractable", VariantKind::Bool,
        [](CanvasGroup& group, Argument argument) { group.SetInteractable(argument.Value().AsBool()); });
    ActionRegistry::Register<CanvasGroup>(
        "SetBlocksRaycasts", VariantKind::Bool,
        [](CanvasGroup& group, Argument argument) { group.SetBlocksRaycasts(argument.Value().AsBool()); });
    ActionRegistry::Register<Canvas>(
        "SetSortingOrder", VariantKind::Int,
        [](Canvas& canvas, Argument argument) { canvas.SetSortingOrder(argument.Value().AsInt()); });
    // The same name exists for CanvasGroup; the type given to Register tells the two apart.
    ActionRegistry::Register<Selectable>("SetInteractable", VariantKind::Bool,
                                         [](Selectable& selectable, Argument argument) {
                                             selectable.SetInteractable(argument.Value().AsBool());
                                         });
    ActionRegistry::Register<Button>("Press", [](Button& button, Argument) { button.Press(); });
    ActionRegistry::Register<Slider>("SetValue", VariantKind::Float, [](Slider& slider, Argument argument) {
        slider.SetValue(argument.Value().AsFloat());
    });
    // A separate action from "SetValue", as each forwards to a different setter of the slider.
    ActionRegistry::Register<Slider>(
        "SetValueWithoutNotify", VariantKind::Float,
        [](Slider& slider, Argument argument) { slider.SetValueWithoutNotify(argument.Value().AsFloat()); });
    ActionRegistry::Register<Slider>(
        "SetNormalizedValue", VariantKind::Float,
        [](Slider& slider, Argument argument) { slider.SetNormalizedValue(argument.Value().AsFloat()); });
    ActionRegistry::Register<ScrollRect>(
        "SetHorizontalNormalizedPosition", VariantKind::Float, [](ScrollRect& scroll, Argument argument) {
            scroll.SetHorizontalNormalizedPosition(argument.Value().AsFloat());
        });
    ActionRegistry::Register<ScrollRect>("SetVerticalNormalizedPosition", VariantKind::Float,
                                         [](ScrollRect& scroll, Argument argument) {
                                             scroll.SetVerticalNormalizedPosition(argument.Value().AsFloat());
                                         });
    ActionRegistry::Register<ScrollRect>("StopMovement",
                                         [](ScrollRect& scroll, Argument) { scroll.StopMovement(); });
    ActionRegistry::Register<SpriteView>(
        "SetSprite", VariantKind::Object,
        [](SpriteView& view, Argument argument) { view.SetSprite(argument.Value().AsObject<Sprite>()); });
    ActionRegistry::Register<SpriteView>(
        "SetFlipX", VariantKind::Bool,
        [](SpriteView& view, Argument argument) { view.SetFlipX(argument.Value().AsBool()); });
    ActionRegistry::Register<SpriteView>(
        "SetFlipY", VariantKind::Bool,
        [](SpriteView& view, Argument argument) { view.SetFlipY(argument.Value().AsBool()); });
    ActionRegistry::Register<SafeAreaFitter>("Refresh",
                                             [](SafeAreaFitter& fitter, Argument) { fitter.Refresh(); });
}

} // namespace

// A new UI type that content should be able to name needs a line here, and its actions, if it has
// some, go in RegisterActions.
void RegisterUiTypes() {
    TypeRegistry::Register(RectTransform::StaticType());
    TypeRegistry::Register(Canvas::StaticType());
    TypeRegistry::Register(CanvasScaler::StaticType());
    TypeRegistry::Register(CanvasGroup::StaticType());
    TypeRegistry::Register(Image::StaticType());
    TypeRegistry::Register(Text::StaticType());
    TypeRegistry::Register(WorldText::StaticType());
    TypeRegistry::Register(SpriteView::StaticType());
    TypeRegistry::Register(RectMask::StaticType());
    TypeRegistry::Register(SafeAreaFitter::StaticType());
    TypeRegistry::Register(Selectable::StaticType());
    TypeRegistry::Register(Button::StaticType());
    TypeRegistry::Register(Slider::StaticType());
    TypeRegistry::Register(ScrollRect::StaticType());
    TypeRegistry::Register(Sprite::StaticType());
    RegisterActions();
}

} // namespace Engine
