#pragma once
// The triangles of a UI image by its draw type, in the image's local rectangle space with texture
// coordinates: simple (the draw rectangle), sliced (nine parts by the sprite's border; the corners
// keep their size), tiled (the sprite repeated at its size, the last row and column cut), filled
// (horizontal, vertical, or a radial sweep of 90, 180 or 360 degrees from the fill origin).
// Texture coordinates are normalized with v = 0 at the texture's bottom row, as sprite rects are.
// Free of GL so the layout is testable without a display.
#include <vector>

#include <glm/vec4.hpp>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"

namespace Engine {

struct UiVertex {
    // Local rectangle space.
    Vector2 Position;
    Vector2 Uv;
};

struct ImageMeshInput {
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Radial360;
    int FillOrigin = 0;
    float FillAmount = 1.0f;
    bool FillClockwise = true;
    bool FillCenter = true;
    // The part of the rectangle drawn (local space).
    Rect DrawRect;
    // The sprite's part of its texture, normalized; the whole texture without a sprite.
    Rect UvRect{0.0f, 0.0f, 1.0f, 1.0f};
    // Slicing insets left, bottom, right, top in local units, and the same in normalized texture units.
    glm::vec4 Border{0.0f};
    glm::vec4 UvBorder{0.0f};
    // One tile's size in local units; zero or less: the draw rectangle's size.
    Vector2 TileSize{0.0f};
};

class ImageGeometry {
public:
    // Tiles per axis at most; smaller tiles are enlarged so a tiny sprite cannot flood the frame.
    static constexpr int MaxTilesPerAxis = 64;

    // The input for an image as it stands: its draw type, fill, draw rectangle and active sprite.
    static ImageMeshInput FromImage(const Image& image);
    // Triangles (three vertices each) covering what the input shows; none when nothing shows.
    static std::vector<UiVertex> Build(const ImageMeshInput& input);
    // The filled share of the unit square as a convex fan (centre first) or quad, in normalized
    // rectangle coordinates; empty at amount 0. Not for Horizontal/Vertical: see Build.
    static std::vector<Vector2> RadialPolygon(FillMethod method, int origin, bool clockwise, float amount);
};

} // namespace Engine
