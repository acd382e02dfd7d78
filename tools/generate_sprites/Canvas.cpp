/*
 * Paints anti-aliased shapes from their signed distances onto a grid of premultiplied pixels and
 * exports the result as bytes. Filling and glowing go through Paint and cutting goes through
 * Scale; both rely on ForEachNear to find the pixels a shape can touch. Shapes use coordinates
 * with y pointing up, while rows are stored from the top down. Later operations work on what
 * earlier ones left, so the order of calls matters. ToRgba8 reads the finished picture and leaves
 * the canvas unchanged.
 */
#include "tools/generate_sprites/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace Tools {

namespace {

// How many pixels deep colour spreads into fully transparent pixels.
constexpr int kBleedPasses = 3;
// Side of the pixel blocks settled at once when a shape is far away or covers them wholly.
constexpr int kBlock = 8;

// Turns distance in pixels into a soft edge one pixel wide: full at -0.5 or deeper, half on the
// outline, none from 0.5 outwards.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Canvas::Canvas(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Canvas sizes must be positive");
    }
    // Widening both factors before multiplying keeps a large canvas from overflowing int.
    _pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

glm::vec2 Canvas::Centre() const {
    return Size() * 0.5f;
}

glm::vec2 Canvas::Size() const {
    return {static_cast<float>(_width), static_cast<float>(_height)};
}

// Visits the pixels within reach of the shape, testing whole blocks first. No pixel centre in a
// block lies further from the block's centre than half its diagonal, about 5.66, so one distance
// can settle all 64 pixels. This holds only if Distance changes by no more than 1 per pixel moved;
// a shape that overstates its distance would lose blocks.
template <typename Visit>
void Canvas::ForEachNear(const Shape& shape, float reach, Visit&& visit) const {
    const float halfDiagonal = static_cast<float>(kBlock) * 0.70711f;
    for (int blockRow = 0; blockRow < _height; blockRow += kBlock) {
        for (int blockX = 0; blockX < _width; blockX += kBlock) {
            const int rowEnd = std::min(blockRow + kBlock, _height);
            const int xEnd = std::min(blockX + kBlock, _width);
            const glm::vec2 centre(static_cast<float>(blockX) + static_cast<float>(kBlock) * 0.5f,
                                   static_cast<float>(_height - blockRow) -
                                       static_cast<float>(kBlock) * 0.5f);
            const float d = shape.Distance(centre);
            // With a reach of 0, a block is skipped once its centre is more than about 6.66 away.
            // The extra 1 leaves room for the soft edge.
            if (d - halfDiagonal > reach + 1.0f) {
                continue;
            }
            // Blocks this deep report -1 instead of the true distance. Callbacks must therefore
            // treat everything from -1 inwards alike, as Coverage does.
            const bool inside = d + halfDiagonal < -1.0f;
            for (int row = blockRow; row < rowEnd; ++row) {
                // Row 0 is the top, so its pixel centres lie at height - 0.5.
                const float y = static_cast<float>(_height - row) - 0.5f;
                for (int x = blockX; x < xEnd; ++x) {
                    const glm::vec2 p(static_cast<float>(x) + 0.5f, y);
                    visit(x, row, p, inside ? -1.0f : shape.Distance(p));
                }
            }
        }
    }
}

// Blends the colour over what is there. colourAt returns straight colour, which is premultiplied
// here: half-opaque red over solid blue gives R 0.5, B 0.5, A 1. The reach must cover every
// distance at which colourAt gives some alpha, or the shape is cut off along block edges.
template <typename ColourAt>
void Canvas::Paint(const Shape& shape, float reach, ColourAt&& colourAt) {
    ForEachNear(shape, reach, [&](int x, int row, glm::vec2 p, float distance) {
        const Rgba c = colourAt(p, distance);
        if (c.A <= 0.0f) {
            return;
        }
        Premultiplied& d = _pixels[Index(x, row)];
        const float keep = 1.0f - c.A;
        d.R = c.R * c.A + d.R * keep;
        d.G = c.G * c.A + d.G * keep;
        d.B = c.B * c.A + d.B * keep;
        d.A = c.A + d.A * keep;
    });
}

// Scales colour and alpha by the same factor, so a pixel gets more transparent without changing
// its hue. A reach of 0 is enough as long as keepAt returns 1 outside the soft edge.
template <typename KeepAt>
void Canvas::Scale(const Shape& shape, KeepAt&& keepAt) {
    ForEachNear(shape, 0.0f, [&](int x, int row, glm::vec2, float distance) {
        const float keep = keepAt(distance);
        Premultiplied& d = _pixels[Index(x, row)];
        d.R *= keep;
        d.G *= keep;
        d.B *= keep;
        d.A *= keep;
    });
}

void Canvas::Fill(const Shape& shape, Rgba colour) {
    Paint(shape, 0.0f, [&](glm::vec2, float d) { return colour.WithAlpha(colour.A * Coverage(d)); });
}

void Canvas::Fill(const Shape& shape, const Gradient& gradient) {
    const glm::vec2 axis = gradient.To - gradient.From;
    // The floor avoids dividing by zero when both ends coincide; the projection is then 0 and the
    // whole shape takes FromColour.
    const float lengthSquared = std::max(glm::dot(axis, axis), 1e-6f);
    Paint(shape, 0.0f, [&](glm::vec2 p, float d) {
        const float coverage = Coverage(d);
        if (coverage <= 0.0f) {
            return Rgba{0.0f, 0.0f, 0.0f, 0.0f};
        }
        // Position along the axis, ignoring any sideways offset: from (0, 0) to (10, 0), the point
        // (2.5, 7) gives 25 / 100 = 0.25. Points beyond the ends keep the end colours.
        const float t = std::clamp(glm::dot(p - gradient.From, axis) / lengthSquared, 0.0f, 1.0f);
        const Rgba c = gradient.FromColour.Mixed(gradient.ToColour, t);
        return c.WithAlpha(c.A * coverage);
    });
}

void Canvas::FillGlow(const Shape& shape, Rgba colour, float radius) {
    if (radius <= 0.0f) {
        throw std::invalid_argument("Glow radius must be positive");
    }
    Paint(shape, radius, [&](glm::vec2, float d) {
        // Squaring makes the halo fall off quickly near the shape and thin out gently: halfway to
        // the radius it is 0.25. Inside the shape the fade is 1, and Coverage takes over only
        // where a very small radius would leave a harder edge.
        const float fade = std::clamp(1.0f - d / radius, 0.0f, 1.0f);
        return colour.WithAlpha(colour.A * std::max(Coverage(d), fade * fade));
    });
}

void Canvas::Cut(const Shape& shape) {
    Scale(shape, [](float d) { return 1.0f - Coverage(d); });
}

Rgba Canvas::PixelAt(int x, int row) const {
    if (x < 0 || x >= _width || row < 0 || row >= _height) {
        throw std::out_of_range("Canvas pixel outside the canvas");
    }
    const Premultiplied& p = _pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) +
                                     static_cast<std::size_t>(x)];
    // Dividing by the alpha restores the straight colour, so empty pixels have to be answered
    // first.
    if (p.A <= 0.0f) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    return {p.R / p.A, p.G / p.A, p.B / p.A, p.A};
}

// Writes straight RGBA, top row first, then spreads colour into the transparent pixels around
// painted ones. Their alpha stays 0, so nothing new shows, but a renderer that blends neighbouring
// pixels when scaling does not pull black into the edges.
std::vector<std::uint8_t> Canvas::ToRgba8() const {
    const std::size_t count = _pixels.size();
    std::vector<std::uint8_t> bytes(count * 4, 0);
    // Pixels whose colour is known: painted ones first, then those reached by bleeding.
    std::vector<bool> known(count, false);
    for (int row = 0; row < _height; ++row) {
        for (int x = 0; x < _width; ++x) {
            const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) +
                                  static_cast<std::size_t>(x);
            const Rgba c = PixelAt(x, row);
            const std::uint8_t alpha = ToByte(c.A);
            // Alpha below about 0.002 rounds to 0 and counts as unpainted, so such a pixel can
            // take its colour from its neighbours.
            if (alpha == 0) {
                continue;
            }
            bytes[i * 4 + 0] = ToByte(c.R);
            bytes[i * 4 + 1] = ToByte(c.G);
            bytes[i * 4 + 2] = ToByte(c.B);
            bytes[i * 4 + 3] = alpha;
            known[i] = true;
        }
    }
    for (int pass = 0; pass < kBleedPasses; ++pass) {
        // Newly filled pixels are marked in a copy, so they do not feed others until the next
        // pass. Colour then spreads by one pixel per pass in every direction, whatever the scan
        // order.
        std::vector<bool> next = known;
        for (int row = 0; row < _height; ++row) {
            for (int x = 0; x < _width; ++x) {
                const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) +
                                      static_cast<std::size_t>(x);
                if (known[i]) {
                    continue;
                }
                int sum[3] = {0, 0, 0};
                int neighbours = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = row + dy;
                        if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= _width || ny >= _height) {
                            continue;
                        }
                        const std::size_t n =
                            static_cast<std::size_t>(ny) * static_cast<std::size_t>(_width) +
                            static_cast<std::size_t>(nx);
                        if (!known[n]) {
                            continue;
                        }
                        for (int k = 0; k < 3; ++k) {
                            sum[k] += bytes[n * 4 + static_cast<std::size_t>(k)];
                        }
                        ++neighbours;
                    }
                }
                if (neighbours == 0) {
                    continue;
                }
                for (int k = 0; k < 3; ++k) {
                    // Adding half the divisor rounds to the nearest value: a sum of 5 over 2
                    // neighbours gives 3, not 2.
                    bytes[i * 4 + static_cast<std::size_t>(k)] =
                        static_cast<std::uint8_t>((sum[k] + neighbours / 2) / neighbours);
                }
                next[i] = true;
            }
        }
        known = std::move(next);
    }
    return bytes;
}

} // namespace Tools
