#pragma once
// The kinds of element transition a ViewTransitionEntity plays: each tweens one value of the
// element from a start to an end value. Either value is the element's current one (read when the
// view builds its sequence) when its keep flag is set, else the authored one.
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace VxFramework {

class ViewTransitionEntity;

class ViewTransition {
public:
    virtual ~ViewTransition() = default;
    // The kind's name as the editor lists it.
    virtual std::string_view DisplayName() const = 0;
    // The tween over duration (sequence units); empty when the entity lacks the target.
    virtual Engine::Tween GetTween(ViewTransitionEntity& entity, float duration) = 0;
    // The content key of the kind ("CanvasGroup", "Image", "TransformMove", "TransformRotate",
    // "TransformScale").
    virtual std::string_view Kind() const = 0;
    // The kind's designer fields.
    virtual void VisitFields(Engine::FieldVisitor& visitor) = 0;

    // A kind with its defaults for the content key; null for an unknown key.
    static std::shared_ptr<ViewTransition> Make(std::string_view kind);
};

// One entry of an entity's transition list in content: {"kind": "TransformMove", "_valueStart": [...]}.
struct ViewTransitionSlot {
    std::string Kind;
    std::shared_ptr<ViewTransition> Transition;

    void VisitFields(Engine::FieldVisitor& visitor);
};

// The alpha of the entity's canvas group.
class ViewTransitionCanvasGroup final : public ViewTransition {
public:
    ViewTransitionCanvasGroup() = default;
    ViewTransitionCanvasGroup(float alphaStart, float alphaEnd, bool keepStart = false, bool keepEnd = true,
                              Engine::Ease ease = Engine::Ease::Linear);
    std::string_view DisplayName() const override { return "Canvas Group"; }
    Engine::Tween GetTween(ViewTransitionEntity& entity, float duration) override;
    std::string_view Kind() const override { return "CanvasGroup"; }
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Ease _ease = Engine::Ease::Linear;
    bool _keepEnd = true;
    float _alphaEnd = 0.0f;
    bool _keepStart = false;
    float _alphaStart = 0.0f;
};

// The colour of the entity's UI image.
class ViewTransitionImage final : public ViewTransition {
public:
    ViewTransitionImage() = default;
    ViewTransitionImage(const Engine::Color& colorStart, const Engine::Color& colorEnd,
                        bool keepStart = false, bool keepEnd = true,
                        Engine::Ease ease = Engine::Ease::Linear);
    std::string_view DisplayName() const override { return "Image"; }
    Engine::Tween GetTween(ViewTransitionEntity& entity, float duration) override;
    std::string_view Kind() const override { return "Image"; }
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Ease _ease = Engine::Ease::Linear;
    bool _keepEnd = true;
    Engine::Color _colorEnd{1.0f, 1.0f, 1.0f, 1.0f};
    bool _keepStart = false;
    Engine::Color _colorStart{1.0f, 1.0f, 1.0f, 1.0f};
};

// The shared values of the placement kinds.
class ViewTransitionTransform : public ViewTransition {
public:
    ViewTransitionTransform() = default;
    ViewTransitionTransform(const glm::vec3& valueStart, const glm::vec3& valueEnd, bool keepStart,
                            bool keepEnd, Engine::Ease ease);
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The start and end values given the target's current one.
    glm::vec3 StartValue(const glm::vec3& current) const { return _keepStart ? current : _valueStart; }
    glm::vec3 EndValue(const glm::vec3& current) const { return _keepEnd ? current : _valueEnd; }
    Engine::Ease GetEase() const { return _ease; }

private:
    Engine::Ease _ease = Engine::Ease::Linear;
    bool _keepEnd = true;
    glm::vec3 _valueEnd{0.0f};
    bool _keepStart = false;
    glm::vec3 _valueStart{0.0f};
};

// The anchored 3D position of the entity's UI rectangle.
class ViewTransitionTransformMove final : public ViewTransitionTransform {
public:
    using ViewTransitionTransform::ViewTransitionTransform;
    std::string_view DisplayName() const override { return "Transform Move"; }
    Engine::Tween GetTween(ViewTransitionEntity& entity, float duration) override;
    std::string_view Kind() const override { return "TransformMove"; }
};

// The local Euler angles of the entity's transform, turns beyond 360 degrees allowed.
class ViewTransitionTransformRotate final : public ViewTransitionTransform {
public:
    ViewTransitionTransformRotate() = default;
    ViewTransitionTransformRotate(const glm::vec3& valueStart, const glm::vec3& valueEnd, bool keepStart,
                                  bool keepEnd, Engine::Ease ease,
                                  Engine::RotateMode rotateMode = Engine::RotateMode::FastBeyond360);
    std::string_view DisplayName() const override { return "Transform Rotate"; }
    Engine::Tween GetTween(ViewTransitionEntity& entity, float duration) override;
    std::string_view Kind() const override { return "TransformRotate"; }
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::RotateMode _rotateMode = Engine::RotateMode::FastBeyond360;
};

// The local scale of the entity's transform.
class ViewTransitionTransformScale final : public ViewTransitionTransform {
public:
    using ViewTransitionTransform::ViewTransitionTransform;
    std::string_view DisplayName() const override { return "Transform Scale"; }
    Engine::Tween GetTween(ViewTransitionEntity& entity, float duration) override;
    std::string_view Kind() const override { return "TransformScale"; }
};

} // namespace VxFramework
