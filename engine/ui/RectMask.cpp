/*
 * Decides whether masks hide a screen point from a UI element. The static test climbs from the
 * element to its root canvas and asks each enabled mask on the way, which converts the point to
 * its own local space and compares it with its padded rectangle. The first mask that leaves the
 * point out settles the answer.
 */
#include "engine/ui/RectMask.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

bool RectMask::ClipsScreenPoint(const Transform& element, const Vector2& screenPoint, const Camera* camera) {
    for (const Transform* t = &element; t != nullptr; t = t->GetParent()) {
        const SceneObject& object = t->GetSceneObject();
        for (const RectMask* mask : object.GetComponents<RectMask>()) {
            if (mask->IsActiveAndEnabled() && !mask->ContainsScreenPoint(screenPoint, camera)) {
                return true;
            }
        }
        // Checked after the masks of the same object, so a mask on the root canvas itself still
        // counts while those above it do not.
        const Canvas* canvas = object.GetComponent<Canvas>();
        if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            break;
        }
    }
    return false;
}

RectTransform& RectMask::GetRectTransform() const {
    return RectTransform::Require(GetSceneObject());
}

bool RectMask::ContainsScreenPoint(const Vector2& screenPoint, const Camera* camera) const {
    const RectTransform& rect = GetRectTransform();
    Vector2 local;
    // A point that cannot be converted counts as outside, so an enabled mask clips it.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) {
        return false;
    }
    const Rect area = rect.GetRect();
    // A rectangle from (0, 0) to (100, 50) with padding (10, 5, 20, 5) accepts x from 10 to 80 and
    // y from 5 to 45.
    const Rect padded = Rect::MinMaxRect(area.X + _padding.x, area.Y + _padding.y,
                                         area.X + area.Width - _padding.z, area.Y + area.Height - _padding.w);
    return padded.Contains(local);
}

void RectMask::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_padding", _padding);
}

void RectMask::OnCreated() {
    RectTransform::Require(GetSceneObject());
}

} // namespace Engine
