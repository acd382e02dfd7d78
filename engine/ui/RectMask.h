#pragma once
// Clips the UI elements below it (and on its own object) to its rectangle, shrunk by a padding:
// pointer hits outside it miss them, and a front end clips their drawing the same way. Masks nest
// (an element is clipped by every enabled mask above it within its canvas); a disabled mask clips
// nothing.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class Camera;
class RectTransform;

class RectMask final : public Component {
    ENGINE_OBJECT_TYPE(RectMask, "Engine.RectMask", Component)
public:
    // True when an enabled mask at or above the element, up to its root canvas, leaves the screen
    // point outside (camera: the element's event camera, null for an overlay).
    static bool ClipsScreenPoint(const Transform& element, const Vector2& screenPoint, const Camera* camera);

    // Insets of the clip area from the rectangle: left, bottom, right, top (default none).
    glm::vec4 GetPadding() const { return _padding; }
    void SetPadding(const glm::vec4& padding) { _padding = padding; }
    // The mask's rectangle.
    RectTransform& GetRectTransform() const;
    // True when the screen point falls inside the padded rectangle.
    bool ContainsScreenPoint(const Vector2& screenPoint, const Camera* camera) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    glm::vec4 _padding{0.0f};
};

} // namespace Engine
