#pragma once
// An RGBA picture painted with shapes. Coordinates are pixels with the origin at the bottom-left
// corner and y up; pixel (x, row) covers [x, x+1] across and its centre is sampled. Edges are
// anti-aliased over one pixel from the shape's signed distance. Painting is plain arithmetic on the
// inputs, so the same calls always give the same bytes.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/generate_sprites/Rgba.h"
#include "tools/generate_sprites/Shape.h"

namespace Tools {

// A linear blend between two colours along the line From -> To, clamped beyond its ends.
struct Gradient {
    glm::vec2 From{0.0f};
    Rgba FromColour;
    glm::vec2 To{0.0f, 1.0f};
    Rgba ToColour;
};

class Canvas {
public:
    // A transparent canvas; both sizes must be positive.
    Canvas(int width, int height);

    // Width in pixels.
    int Width() const { return _width; }
    // Height in pixels.
    int Height() const { return _height; }
    // The canvas centre, in pixels.
    glm::vec2 Centre() const;
    // The canvas size, in pixels.
    glm::vec2 Size() const;

    // Paints colour over what is there, where the shape covers.
    void Fill(const Shape& shape, Rgba colour);
    // Paints a gradient over what is there, where the shape covers.
    void Fill(const Shape& shape, const Gradient& gradient);
    // Paints colour inside the shape and a glow fading to nothing over radius pixels outside it.
    void FillGlow(const Shape& shape, Rgba colour, float radius);
    // Erases what is under the shape (toward transparent).
    void Cut(const Shape& shape);

    // Straight-alpha RGBA bytes, top row first. Fully transparent pixels take the colour of their
    // painted neighbours (a few pixels deep), so filtering at edges does not pull in black.
    std::vector<std::uint8_t> ToRgba8() const;
    // Straight-alpha colour of one pixel (row 0 is the top row); for checks.
    Rgba PixelAt(int x, int row) const;

private:
    struct Premultiplied {
        float R = 0.0f;
        float G = 0.0f;
        float B = 0.0f;
        float A = 0.0f;
    };

    // Composites colourAt(point, distance) over every pixel within reach pixels outside the shape.
    // Whole blocks of pixels are settled from the distance at their centre (distances are never
    // steeper than 1 per pixel): those too far outside are skipped, those deep inside are given a
    // distance of -1 without evaluating the shape.
    template <typename ColourAt>
    void Paint(const Shape& shape, float reach, ColourAt&& colourAt);
    // Scales every channel by keep(distance) over the pixels the shape touches.
    template <typename KeepAt>
    void Scale(const Shape& shape, KeepAt&& keepAt);
    // Calls visit(x, row, point, distance) for each pixel within reach, with the block shortcut above.
    template <typename Visit>
    void ForEachNear(const Shape& shape, float reach, Visit&& visit) const;

    std::size_t Index(int x, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width;
    int _height;
    std::vector<Premultiplied> _pixels;
};

} // namespace Tools
