/*
 * Checks the edge rules of Bounds, a box given by centre and full size, and of Rect, given by
 * corner and size. They differ on purpose-built cases: Bounds counts its faces as inside, whereas
 * Rect leaves out its maximum edges.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "engine/math/Rect.h"

namespace Engine {
namespace {

TEST(BoundsBox, EncapsulateGrowsFromTheEmptyBoxAtTheOrigin) {
    // The default box is a point at the origin, and that point counts: growing to x = 2 spans 0 to
    // 2, with the centre at 1.
    Bounds box;
    box.Encapsulate(Vector3(2, 0, 0));
    EXPECT_EQ(box.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(box.Max(), Vector3(2, 0, 0));
    EXPECT_EQ(box.Center, Vector3(1, 0, 0));

    // Centre y = 5 and size 2 span 4 to 6 in y, and -1 to 1 in x and z.
    Bounds other(Vector3(0, 5, 0), Vector3(2, 2, 2));
    box.Encapsulate(other);
    EXPECT_EQ(box.Min(), Vector3(-1, 0, -1));
    EXPECT_EQ(box.Max(), Vector3(2, 6, 1));

    const Bounds before = box;
    box.Encapsulate(Vector3(1, 1, 0));
    EXPECT_EQ(box, before);
}

TEST(BoundsBox, ContainsAndIntersectsIncludeFaces) {
    const Bounds box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(box.Contains(Vector3(1, 0, 0)));
    EXPECT_TRUE(box.Contains(Vector3(0.5f, -1, 0.5f)));
    EXPECT_FALSE(box.Contains(Vector3(1.01f, 0, 0)));
    // This box spans x from 1 to 3 and only shares the face x = 1; the next one starts at 1.1 and
    // misses.
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(0, 0, 3), Vector3(1, 1, 1))));
}

TEST(BoundsBox, SizeMinMaxAndExpand) {
    Bounds box;
    box.SetMinMax(Vector3(-1, 0, 2), Vector3(3, 2, 2));
    EXPECT_EQ(box.Center, Vector3(1, 1, 2));
    EXPECT_EQ(box.Size(), Vector3(4, 2, 0));
    // The amount is added to the full size, so each face moves out by 1, even on the flat z axis.
    box.Expand(2);
    EXPECT_EQ(box.Size(), Vector3(6, 4, 2));
    EXPECT_EQ(box.Center, Vector3(1, 1, 2));
}

TEST(MathRect, ContainsIsHalfOpenAndOverlapsNeedsArea) {
    // Spans x from 1 to 5 and y from 2 to 5.
    const Rect rect{1, 2, 4, 3};
    EXPECT_EQ(rect.Center(), Vector2(3, 3.5f));
    EXPECT_EQ(rect.Max(), Vector2(5, 5));
    EXPECT_TRUE(rect.Contains(Vector2(1, 2)));
    EXPECT_FALSE(rect.Contains(Vector2(5, 3)));
    EXPECT_FALSE(rect.Contains(Vector2(3, 5)));
    EXPECT_TRUE(rect.Overlaps(Rect{4, 4, 2, 2}));
    // Starts exactly at x = 5, so the two share an edge but no area.
    EXPECT_FALSE(rect.Overlaps(Rect{5, 2, 1, 1}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 5), rect);
    // A negative width does not flip the rectangle; it contains nothing here.
    EXPECT_FALSE((Rect{0, 0, -2, 2}).Contains(Vector2(-1, 1)));
}

} // namespace
} // namespace Engine
