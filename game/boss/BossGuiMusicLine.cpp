/*
 * Draws the guide line by sizing, turning and placing a rectangle between the spawn point and the
 * music button, then shrinking its height to zero. The caller must place the object at the spawn
 * point before Construct, which reads the start from there. FadeIn and FadeOut share one tween
 * handle, so the later call replaces the earlier, while the shrink runs on its own handle. FadeOut
 * ends the line's use by returning it to the pool.
 */
#include "game/boss/BossGuiMusicLine.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/pool/PoolTemplateShared.h"

namespace Game {

namespace {

// The screen-plane rotation whose up axis points along direction.
glm::quat UpAlong(const glm::vec2& direction) {
    // For direction (1, 0) this is atan2(-1, 0), or -90 degrees, which turns up (0, 1) to the
    // right.
    return glm::angleAxis(std::atan2(-direction.x, direction.y), glm::vec3(0.0f, 0.0f, 1.0f));
}

} // namespace

void BossGuiMusicLine::OnCreated() {
    _canvasGroup = GetSceneObject().GetComponent<Engine::CanvasGroup>();
    _rect = GetSceneObject().GetComponent<Engine::RectTransform>();
}

void BossGuiMusicLine::OnDestroyed() {
    _tweenFade.Kill();
    _tweenShrink.Kill();
}

void BossGuiMusicLine::Construct(const glm::vec2& end, float duration) {
    Engine::RectTransform* rect = _rect.Get();
    if (rect == nullptr) {
        return;
    }
    rect->ForceUpdate();
    // Measured once and kept, because the shrink takes the height to zero and a reused line could
    // no longer be measured. A height of 200 units spanning 2 world units gives a factor of 100.
    if (_scaleFactor == 0.0f) {
        const auto corners = rect->GetWorldCorners();
        const float worldHeight = glm::distance(corners[0], corners[1]);
        if (worldHeight > 0.0f) {
            _scaleFactor = rect->GetRect().Height / worldHeight;
        }
    }
    // Without a measurable height there is no scale, and the offset below would be divided by
    // zero.
    if (_scaleFactor == 0.0f) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    const glm::vec2 start(transform.GetPosition());
    const float distance = glm::distance(start, end);
    Engine::Vector2 size = rect->GetSizeDelta();
    // At factor 100 and offset 100, a button 5 world units away gives a length of 5 * 100 - 100 =
    // 400 units.
    size.y = distance * _scaleFactor - _offsetLength;
    rect->SetSizeDelta(size);

    // A start exactly on the button has no direction, so straight up stands in for a division by
    // zero.
    const glm::vec2 up = distance > 0.0f ? (end - start) / distance : glm::vec2(0.0f, 1.0f);
    transform.SetRotation(UpAlong(up));
    // The offset is converted to world units: with start (0, 0), end (0, 5) and the numbers above,
    // the foot is at (0, 4), and 400 units reach back to the start.
    const glm::vec2 foot = end - up * (_offsetLength / _scaleFactor);
    transform.SetPosition(glm::vec3(foot, transform.GetPosition().z));
    glm::vec3 local = transform.GetLocalPosition();
    // Done after the world position is set, since that call also writes z; it keeps the line in
    // its parent's plane.
    local.z = 0.0f;
    transform.SetLocalPosition(local);
    // Turned around: the rectangle grows from the button end back towards the spawn point.
    transform.SetRotation(UpAlong(-up));

    _tweenShrink.Kill();
    // Only the height goes to zero; the target keeps the width.
    _tweenShrink = Engine::UiTweens::SizeDelta(*rect, Engine::Vector2(size.x, 0.0f), duration)
                       .SetEase(Engine::Ease::Linear);
}

// Starts from the current opacity. A reused line was left at 0 by its FadeOut, so it appears
// gradually.
void BossGuiMusicLine::FadeIn() {
    _tweenFade.Kill();
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        _tweenFade = Engine::UiTweens::Fade(*group, 1.0f, _fadeInDuration).SetEase(_fadeInEase);
    }
}

Engine::TweenHandle BossGuiMusicLine::FadeOut() {
    _tweenFade.Kill();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        Release();
        return {};
    }
    _tweenFade =
        Engine::UiTweens::Fade(*group, 0.0f, _fadeOutDuration).SetEase(_fadeOutEase).OnComplete([this] {
            Release();
        });
    return _tweenFade;
}

// Leaves the shrink tween alone; the next Construct kills it.
void BossGuiMusicLine::Release() {
    VxFramework::PoolTemplateShared::Release(&GetSceneObject());
}

void BossGuiMusicLine::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_fadeInDuration", _fadeInDuration);
    Engine::VisitField(visitor, "_fadeInEase", _fadeInEase);
    Engine::VisitField(visitor, "_fadeOutDuration", _fadeOutDuration);
    Engine::VisitField(visitor, "_fadeOutEase", _fadeOutEase);
    Engine::VisitField(visitor, "_offsetLength", _offsetLength);
}

} // namespace Game
