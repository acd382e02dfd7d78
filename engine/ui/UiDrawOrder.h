#pragma once
// The order UI graphics are drawn in, which is also the order hits are tested in (last drawn is
// topmost). Canvases seen through a camera come first, by camera depth, then overlays; within each
// by sorting order, then scene order; inside a sorting canvas (a root, or a nested canvas with
// override sorting) graphics follow the hierarchy in pre-order. A world-space canvas without any
// camera (none set, no main camera) is not drawn.
#include <vector>

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class World;

struct UiDrawItem {
    Graphic* Element = nullptr;
    // The sorting canvas the element is drawn with.
    Canvas* SortingCanvas = nullptr;
    // The camera it is seen through; null for an overlay.
    Camera* EventCamera = nullptr;
};

class UiDrawOrder {
public:
    // Every active and enabled graphic under the world's active canvases, first drawn first.
    static std::vector<UiDrawItem> Collect(const World& world);
};

} // namespace Engine
