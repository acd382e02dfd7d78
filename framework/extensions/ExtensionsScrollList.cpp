/*
 * Turns a child's local position inside the scroll content into the scroll area's normalized
 * position, along one axis per call.
 */
#include "framework/extensions/ExtensionsScrollList.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace VxFramework {

void ExtensionsScrollList::ScrollTo(Engine::ScrollRect& scrollView, const Engine::RectTransform& target,
                                    bool isVertical) {
    const Engine::RectTransform* content = scrollView.GetContent();
    if (content == nullptr) {
        return;
    }
    const Engine::Rect rect = content->GetRect();
    const Engine::Vector3 local = target.GetTransform().GetLocalPosition();
    // A content of zero size has no position to scroll to (and would divide by zero).
    if (isVertical) {
        if (rect.Height == 0.0f) {
            return;
        }
        // Equals 0.5 + y / height, so y counts from the middle of the content: height 400 and y
        // 100 give 1 - (200 - 100) / 400 = 0.75, and y -200 gives 0. The horizontal part is set to
        // 0 as well.
        scrollView.SetNormalizedPosition({0.0f, 1.0f - (rect.Height * 0.5f - local.y) / rect.Height});
    } else {
        if (rect.Width == 0.0f) {
            return;
        }
        // The same formula on x; the vertical part becomes 0.
        scrollView.SetNormalizedPosition({1.0f - (rect.Width * 0.5f - local.x) / rect.Width, 0.0f});
    }
}

} // namespace VxFramework
