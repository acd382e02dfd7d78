#pragma once
// Scrolling a scroll area so that one child of its content shows. Main thread only.
namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace VxFramework {

class ExtensionsScrollList {
public:
    // Sets the normalized position from the target's local position in the content: vertical ->
    // (0, 1 - (content height x 0.5 - target y) / content height), horizontal -> (1 - (content width
    // x 0.5 - target x) / content width, 0). Nothing without content or with content of zero size.
    static void ScrollTo(Engine::ScrollRect& scrollView, const Engine::RectTransform& target,
                         bool isVertical);
};

} // namespace VxFramework
