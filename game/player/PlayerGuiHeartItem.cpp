/*
 * Shows one heart and plays its loss as a sequence kept in _tween. SetFull and FadeOut both kill
 * that sequence first, so a late step of an old fade cannot overwrite a newer state. A finished
 * fade leaves the image transparent, scaled and inactive, and SetFull(true) undoes all three.
 */
#include "game/player/PlayerGuiHeartItem.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Game {

void PlayerGuiHeartItem::SetFull(bool full) {
    _tween.Kill();
    Engine::Image* image = _imgHeart.Get();
    if (image == nullptr) {
        return;
    }
    image->GetSceneObject().SetActive(full);
    image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    image->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void PlayerGuiHeartItem::FadeOut() {
    _tween.Kill();
    Engine::Image* image = _imgHeart.Get();
    if (image == nullptr) {
        return;
    }
    // The callback holds a handle and not the raw pointer, so an image destroyed before the fade
    // ends reads as null.
    Engine::Handle<Engine::Image> target = image;
    // Join runs the scale alongside the fade: with the default fields both start at 0.5 s and end
    // at 0.8 s, and then the image is hidden.
    _tween =
        Engine::Sequence::Create(*this)
            .AppendInterval(_fadeOutDelay)
            .Append(Engine::UiTweens::Fade(*image, 0.0f, _fadeOutDuration).SetEase(_fadeOutEase))
            .Join(Engine::TransformTweens::Scale(image->GetTransform(), _fadeOutScaleValue, _fadeOutDuration)
                      .SetEase(_fadeOutEase))
            .AppendCallback([target] {
                if (Engine::Image* heart = target.Get()) {
                    heart->GetSceneObject().SetActive(false);
                }
            });
}

// The ease is not a parameter and keeps its field value.
void PlayerGuiHeartItem::Setup(Engine::Image* imgHeart, float fadeOutDelay, float fadeOutDuration,
                               float fadeOutScaleValue) {
    _imgHeart = imgHeart;
    _fadeOutDelay = fadeOutDelay;
    _fadeOutDuration = fadeOutDuration;
    _fadeOutScaleValue = fadeOutScaleValue;
}

void PlayerGuiHeartItem::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_imgHeart", _imgHeart);
    Engine::VisitField(visitor, "_fadeOutDelay", _fadeOutDelay);
    Engine::VisitField(visitor, "_fadeOutDuration", _fadeOutDuration);
    Engine::VisitField(visitor, "_fadeOutEase", _fadeOutEase);
    Engine::VisitField(visitor, "_fadeOutScaleValue", _fadeOutScaleValue);
}

// Ends a running fade with the component, so its steps do not go on without it.
void PlayerGuiHeartItem::OnDestroyed() {
    _tween.Kill();
}

} // namespace Game
