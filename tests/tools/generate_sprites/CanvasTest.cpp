/*
 * Paints small canvases from distance-based shapes and checks the exported RGBA bytes or the
 * stored pixels against values worked out by hand or by a plain formula. Shapes live in a space
 * where y grows upward and pixel centres sit at half units, while rows in the output count from
 * the top. Most expectations follow from one rule: coverage is 0.5 minus the signed distance at
 * the pixel centre, clamped to 0..1.
 */
#include "tools/generate_sprites/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

using glm::vec2;
using Tools::Canvas;
using Tools::Rgba;
using Tools::Shape;

constexpr Rgba kRed = Rgba::Hex(0xFF0000);

// Four bytes per pixel with alpha last: width 4, x 2, row 0 gives byte (0 * 4 + 2) * 4 + 3 = 11.
std::uint8_t AlphaAt(const std::vector<std::uint8_t>& bytes, int width, int x, int row) {
    return bytes[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)) *
                     4 +
                 3];
}

TEST(CanvasTest, EdgeCoverageFollowsTheDistanceAtPixelCentres) {
    // The box's right edge runs through the centre of pixel 2, so that pixel is half covered.
    Canvas canvas(4, 1);
    // A box is given by centre and half size, so this one spans x from 0 to 2.5. Pixel 2 has
    // distance 0 and alpha 127.5, rounded to 128; pixel 3 is 1 away and stays clear. The half
    // height of 10 keeps the other edges out of the result.
    canvas.Fill(Shape::Box(vec2(1.25f, 0.5f), vec2(1.25f, 10.0f)), Rgba::Hex(0xFFFFFF));
    const std::vector<std::uint8_t> bytes = canvas.ToRgba8();
    EXPECT_EQ(AlphaAt(bytes, 4, 0, 0), 255);
    EXPECT_EQ(AlphaAt(bytes, 4, 1, 0), 255);
    EXPECT_EQ(AlphaAt(bytes, 4, 2, 0), 128);
    EXPECT_EQ(AlphaAt(bytes, 4, 3, 0), 0);
}

TEST(CanvasTest, YRunsUpwardButBytesStartAtTheTopRow) {
    Canvas canvas(2, 2);
    // The box covers y from 0 to 1, the lower half, which is row 1 of the bytes.
    canvas.Fill(Shape::Box(vec2(1.0f, 0.5f), vec2(1.0f, 0.5f)), kRed);
    const std::vector<std::uint8_t> bytes = canvas.ToRgba8();
    EXPECT_EQ(AlphaAt(bytes, 2, 0, 0), 0);
    EXPECT_EQ(AlphaAt(bytes, 2, 1, 0), 0);
    EXPECT_EQ(AlphaAt(bytes, 2, 0, 1), 255);
    EXPECT_EQ(AlphaAt(bytes, 2, 1, 1), 255);
}

TEST(CanvasTest, LayersCompositeInOrderAndCutsClear) {
    Canvas canvas(3, 1);
    const Shape all = Shape::Box(vec2(1.5f, 0.5f), vec2(5.0f));
    canvas.Fill(all, kRed);
    // Half-opaque blue over opaque red leaves half of each, 128, and full alpha. In the opposite
    // order the pixel would end up plain red.
    canvas.Fill(all, Rgba::Hex(0x0000FF, 0.5f));
    canvas.Cut(Shape::Box(vec2(2.5f, 0.5f), vec2(0.5f, 5.0f)));
    const std::vector<std::uint8_t> bytes = canvas.ToRgba8();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4),
              (std::vector<std::uint8_t>{128, 0, 128, 255}));
    EXPECT_EQ(AlphaAt(bytes, 3, 2, 0), 0);
}

TEST(CanvasTest, ClearPixelsTakeTheColourOfPaintedNeighboursAFewPixelsDeep) {
    Canvas canvas(8, 1);
    canvas.Fill(Shape::Box(vec2(0.5f, 0.5f), vec2(0.5f, 5.0f)), kRed);
    const std::vector<std::uint8_t> bytes = canvas.ToRgba8();
    for (int x = 1; x < 8; ++x) {
        const std::size_t at = static_cast<std::size_t>(x) * 4;
        EXPECT_EQ(bytes[at + 3], 0) << "pixel " << x;
        // Only pixel 0 is painted. Its red spreads to pixels 1 to 3 while their alpha stays 0, so
        // filtering across the edge does not mix in black.
        EXPECT_EQ(bytes[at], x <= 3 ? 255 : 0) << "pixel " << x;
    }
}

// Filling settles whole blocks of pixels at once; the result must equal coverage taken pixel by
// pixel, including the partial blocks at the right and top edges.
TEST(CanvasTest, BlockShortcutsGiveTheSamePixelsAsSamplingEachPixel) {
    struct Case {
        const char* Name;
        Shape Area;
        float Glow;
    };
    const Case cases[] = {
        {"disc", Shape::Circle(vec2(20.0f, 13.0f), 9.3f), 0.0f},
        {"thin ring", Shape::Ring(vec2(18.0f, 15.0f), 11.0f, 0.6f), 0.0f},
        {"cut box",
         Shape::Box(vec2(19.0f, 14.0f), vec2(15.0f, 10.0f), 4.0f) - Shape::Circle(vec2(25.0f, 18.0f), 6.0f),
         0.0f},
        {"glow", Shape::Segment(vec2(6.0f, 6.0f), vec2(30.0f, 22.0f), 1.5f), 7.5f},
    };
    for (const Case& c : cases) {
        Canvas canvas(37, 29);
        if (c.Glow > 0.0f) {
            canvas.FillGlow(c.Area, Rgba::Hex(0xFFFFFF), c.Glow);
        } else {
            canvas.Fill(c.Area, Rgba::Hex(0xFFFFFF));
        }
        for (int row = 0; row < 29; ++row) {
            for (int x = 0; x < 37; ++x) {
                // Rows are flipped here: row 0 has its centre at y = 28.5 and row 28 at y = 0.5.
                const float d = c.Area.Distance(
                    vec2(static_cast<float>(x) + 0.5f, 29.0f - static_cast<float>(row) - 0.5f));
                float expected = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (c.Glow > 0.0f) {
                    const float fade = std::clamp(1.0f - d / c.Glow, 0.0f, 1.0f);
                    // The glow falls off with the square: with a reach of 7.5, a pixel 3.75
                    // outside the shape has fade 0.5 and alpha 0.25.
                    expected = std::max(expected, fade * fade);
                }
                ASSERT_FLOAT_EQ(canvas.PixelAt(x, row).A, expected) << c.Name << " at " << x << ", " << row;
            }
        }
    }
}

} // namespace
