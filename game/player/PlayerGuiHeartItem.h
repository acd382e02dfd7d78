#pragma once
// One heart of the HUD row: shown full or empty at once, or faded out (after a delay, its alpha to
// 0 while it scales, then hidden) when it is the heart just lost. The fade runs on game time.
// Content fields: "_imgHeart", "_fadeOutDelay" (0.5 s), "_fadeOutDuration" (0.3 s), "_fadeOutEase"
// (OutQuad), "_fadeOutScaleValue" (1.5).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Image;
}

namespace Game {

class PlayerGuiHeartItem final : public Engine::Component {
    ENGINE_OBJECT_TYPE(PlayerGuiHeartItem, "Game.PlayerGuiHeartItem", Engine::Component)
public:
    // Stops a running fade and shows the heart full (image shown) or empty (image hidden), opaque
    // white at scale 1.
    void SetFull(bool full);
    // Replaces any running fade with a new one (delay, then alpha and scale together, then hidden).
    void FadeOut();
    // True while a fade runs.
    bool IsFading() const { return _tween.IsActive(); }
    // The heart image; null when not set.
    Engine::Image* ImgHeart() const { return _imgHeart.Get(); }

    // For hearts assembled in code.
    void Setup(Engine::Image* imgHeart, float fadeOutDelay, float fadeOutDuration, float fadeOutScaleValue);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnDestroyed() override;

private:
    Engine::Handle<Engine::Image> _imgHeart;
    float _fadeOutDelay = 0.5f;
    float _fadeOutDuration = 0.3f;
    Engine::Ease _fadeOutEase = Engine::Ease::OutQuad;
    float _fadeOutScaleValue = 1.5f;
    Engine::Sequence _tween;
};

} // namespace Game
