/*
 * Checks the sprite and UI rectangle helpers with sizes chosen so that each result can be worked
 * out by hand. Sprites are built in memory from a rectangle, a texture size and a pivot, then
 * passed to functions that measure, scale, map to texture coordinates or shift by the pivot. The
 * UI tests create rectangles inside the fixture's world, after its constructor has registered the
 * UI types, and check sizing, anchored movement, filling a parent and scrolling to an item.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteView.h"
#include "engine/ui/UiTypes.h"
#include "framework/extensions/ExtensionsScrollList.h"
#include "framework/extensions/ExtensionsSprite.h"
#include "framework/extensions/ExtensionsUiRect.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

// A sprite of size pixels / 100 scene units, on a texture of the given size.
std::unique_ptr<Sprite> MakeSprite(Rect rect, Vector2Int textureSize, Vector2 pivot = Vector2(0.5f)) {
    auto sprite = std::make_unique<Sprite>();
    sprite->SetTextureSize(textureSize);
    sprite->SetRect(rect);
    sprite->SetPivot(pivot);
    return sprite;
}

// Takes the expected value first, unlike the helpers of the same name in the scene object and
// transform tests, and allows only 1e-5.
void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
}

class ExtensionsSpriteTest : public WorldFixture {};

TEST_F(ExtensionsSpriteTest, MeasuresAndScalesToADesiredSize) {
    const std::unique_ptr<Sprite> sprite = MakeSprite({0, 0, 200, 100}, {200, 100});
    EXPECT_FLOAT_EQ(2.0f, ExtensionsSprite::GetWidth(*sprite));
    EXPECT_FLOAT_EQ(1.0f, ExtensionsSprite::GetHeight(*sprite));
    // The sprite measures 2 by 1 units, so a free fit to 4 by 4 scales by 4/2 = 2 and 4/1 = 4.
    // Keeping the proportions applies the larger factor to both axes, and the sprite then covers
    // the box at 8 by 4.
    ExpectNear({2, 4, 1}, ExtensionsSprite::GetScale(*sprite, Vector2(4, 4), false));
    ExpectNear({4, 4, 1}, ExtensionsSprite::GetScale(*sprite, 4, 4, true));
    // These give the missing side at the sprite's 2:1 proportions: a width of 4 needs a height of
    // 2, and a height of 3 needs a width of 6.
    EXPECT_FLOAT_EQ(2.0f, ExtensionsSprite::GetFixedHeight(*sprite, 4));
    EXPECT_FLOAT_EQ(6.0f, ExtensionsSprite::GetFixedWidth(*sprite, 3));
    const Vector2 pivot =
        ExtensionsSprite::NormalizedPivot(*MakeSprite({0, 0, 200, 100}, {200, 100}, {0.25f, 0.75f}));
    EXPECT_NEAR(0.25f, pivot.x, 1e-6f);
    EXPECT_NEAR(0.75f, pivot.y, 1e-6f);
}

TEST_F(ExtensionsSpriteTest, TextureCoordinatesOfTheTextureRectangle) {
    // On a texture of 256 by 128 the rectangle spans 64/256 = 0.25 to 128/256 = 0.5 across and
    // 32/128 = 0.25 to 64/128 = 0.5 up.
    const std::unique_ptr<Sprite> sprite = MakeSprite({64, 32, 64, 32}, {256, 128});
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    ExtensionsSprite::GetUVs(*sprite, left, top, right, bottom, false, false);
    EXPECT_FLOAT_EQ(0.25f, left);
    EXPECT_FLOAT_EQ(0.5f, right);
    EXPECT_FLOAT_EQ(0.25f, bottom);
    EXPECT_FLOAT_EQ(0.5f, top);
    // Flipping swaps the two edges of an axis and leaves the covered area the same.
    ExtensionsSprite::GetUVs(*sprite, left, top, right, bottom, true, true);
    EXPECT_FLOAT_EQ(0.5f, left);
    EXPECT_FLOAT_EQ(0.25f, right);
    EXPECT_FLOAT_EQ(0.25f, top);
    EXPECT_FLOAT_EQ(0.5f, bottom);

    Vector2 uv0;
    Vector2 uv1;
    Vector2 uv2;
    Vector2 uv3;
    // The corners come back in the order bottom left, top left, bottom right, top right.
    ExtensionsSprite::GetUVs(*sprite, uv0, uv1, uv2, uv3);
    EXPECT_EQ(Vector2(0.25f, 0.25f), uv0);
    EXPECT_EQ(Vector2(0.25f, 0.5f), uv1);
    EXPECT_EQ(Vector2(0.5f, 0.25f), uv2);
    EXPECT_EQ(Vector2(0.5f, 0.5f), uv3);
    Vector2 size;
    ExtensionsSprite::GetUVs(sprite.get(), uv0, size);
    EXPECT_EQ(Vector2(0.25f, 0.25f), size);

    // A texture size of zero would mean a division by zero. The variables still hold non-zero
    // values from the flipped call, so the check also shows that the outputs are overwritten.
    const std::unique_ptr<Sprite> untextured = MakeSprite({0, 0, 10, 10}, {0, 0});
    ExtensionsSprite::GetUVs(*untextured, left, top, right, bottom, true, false);
    EXPECT_EQ(0.0f, left + top + right + bottom);
    EXPECT_THROW(ExtensionsSprite::GetUVs(nullptr, uv0, size), std::invalid_argument);
}

TEST_F(ExtensionsSpriteTest, FixPosByPivotShiftsByThePivotMirroredWhenFlipped) {
    struct Case {
        Vector2 Pivot;
        bool Flip;
        float Left;
        float Bottom;
    };
    // A quad from (0, 0) to (4, 2).
    const Case cases[] = {{{0.5f, 0.5f}, false, 0.0f, 0.0f},
                          {{0.0f, 0.0f}, false, 2.0f, 1.0f},
                          {{0.0f, 0.0f}, true, -2.0f, -1.0f},
                          {{1.0f, 0.25f}, false, -2.0f, 0.5f}};
    for (const Case& c : cases) {
        const std::unique_ptr<Sprite> sprite = MakeSprite({0, 0, 100, 100}, {100, 100}, c.Pivot);
        float left = 0;
        float top = 2;
        float right = 4;
        float bottom = 0;
        ExtensionsSprite::FixPosByPivot(*sprite, left, top, right, bottom, c.Flip, c.Flip);
        EXPECT_NEAR(c.Left, left, 1e-5f) << c.Pivot.x;
        // The opposite edges must move by the same amount, so the quad keeps its width of 4 and
        // height of 2.
        EXPECT_NEAR(c.Left + 4, right, 1e-5f) << c.Pivot.x;
        EXPECT_NEAR(c.Bottom, bottom, 1e-5f) << c.Pivot.y;
        EXPECT_NEAR(c.Bottom + 2, top, 1e-5f) << c.Pivot.y;
    }
}

class ExtensionsUiRectTest : public WorldFixture {
protected:
    // Runs before each test body, so the UI types are registered by the time a test adds its first
    // UI component.
    ExtensionsUiRectTest() { RegisterUiTypes(); }
    RectTransform& MakeRect(const std::string& name, Transform* parent) {
        return RectTransform::Require(GetWorld().CreateObject(name, parent));
    }
};

TEST_F(ExtensionsUiRectTest, SpriteViewAlphaKeepsTheColour) {
    SpriteView& view = GetWorld().CreateObject("View").AddComponent<SpriteView>();
    view.SetColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
    ExtensionsSpriteView::SetAlpha(view, 0.4f);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 0.4f), view.GetColor());
}

TEST_F(ExtensionsUiRectTest, EditsSizeAndAnchoredPosition) {
    RectTransform& parent = MakeRect("Parent", nullptr);
    parent.SetSizeDelta({400, 300});
    RectTransform& rect = MakeRect("Rect", &parent.GetTransform());
    rect.SetAnchorMin({0, 0});
    // The anchors span 200 by 300 of the parent. The size delta counts relative to that span, so
    // the setters must allow for it to reach a true size of 50 by 20.
    rect.SetAnchorMax({0.5f, 1});
    ExtensionsUiRect::SetWidth(rect, 50);
    ExtensionsUiRect::SetHeight(rect, 20);
    EXPECT_FLOAT_EQ(50, rect.GetRect().Width);
    EXPECT_FLOAT_EQ(20, rect.GetRect().Height);

    ExtensionsUiRect::SetAnchoredPositionX(rect, 7);
    ExtensionsUiRect::SetAnchoredPositionY(rect, -3);
    ExtensionsUiRect::TranslateX(rect, 1);
    ExtensionsUiRect::TranslateY(rect, 1);
    ExtensionsUiRect::TranslateXY(rect, 2, 10);
    // The steps add up per axis: 7 + 1 + 2 = 10 and -3 + 1 + 10 = 8.
    EXPECT_EQ(Vector2(10, 8), rect.GetAnchoredPosition());
}

TEST_F(ExtensionsUiRectTest, FillCoversTheParentAndPixelRatiosFollowTheWorldScale) {
    RectTransform& parent = MakeRect("Parent", nullptr);
    parent.SetSizeDelta({400, 300});
    parent.GetTransform().SetLocalScale(Vector3(0.5f));
    RectTransform& rect = MakeRect("Rect", &parent.GetTransform());
    // Pivot, position, scale and rotation are all disturbed first, so that Fill has something to
    // undo.
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({30, 40});
    rect.GetTransform().SetLocalScale({3, 3, 3});
    rect.GetTransform().SetRotation(glm::angleAxis(0.5f, Vector3(0, 0, 1)));

    ExtensionsUiRect::Fill(rect);
    EXPECT_EQ(Vector2(0, 0), rect.GetAnchorMin());
    EXPECT_EQ(Vector2(1, 1), rect.GetAnchorMax());
    EXPECT_EQ(Vector2(0.5f, 0.5f), rect.GetPivot());
    EXPECT_EQ(Vector2(0, 0), rect.GetOffsetMin());
    EXPECT_EQ(Vector2(0, 0), rect.GetOffsetMax());
    EXPECT_FLOAT_EQ(400, rect.GetRect().Width);
    EXPECT_EQ(Vector3(1, 1, 1), rect.GetTransform().GetLocalScale());
    ExpectNear({0, 0, 0}, rect.GetTransform().GetPosition());

    // The parent's scale of 0.5 is the only one left after Fill, so one unit holds 1 / 0.5 = 2
    // pixels. Without the reset of the local scale, the factor would be 1.5.
    EXPECT_NEAR(2.0f, ExtensionsUiRect::GetPixelPerUnit(rect), 1e-5f);
    EXPECT_NEAR(0.5f, ExtensionsUiRect::GetUnitPerPixel(rect), 1e-5f);
}

TEST_F(ExtensionsUiRectTest, ScrollToShowsTheTargetChild) {
    RectTransform& viewport = MakeRect("View", nullptr);
    viewport.SetSizeDelta({100, 100});
    ScrollRect& scroll = viewport.GetSceneObject().AddComponent<ScrollRect>();
    RectTransform& content = MakeRect("Content", &viewport.GetTransform());
    content.SetSizeDelta({1000, 1000});
    scroll.SetContent(&content);
    RectTransform& target = MakeRect("Item", &content.GetTransform());
    // Measured from the centre of the 1000 by 1000 content, the item sits 200 from the left edge
    // and 750 from the bottom.
    target.GetTransform().SetLocalPosition({-300, 250, 0});

    // The flag selects the vertical axis. The result is the item's place within the full content,
    // 750 / 1000 = 0.75, not within the 900 that can be scrolled.
    ExtensionsScrollList::ScrollTo(scroll, target, true);
    EXPECT_NEAR(0.75f, scroll.GetVerticalNormalizedPosition(), 1e-3f);
    ExtensionsScrollList::ScrollTo(scroll, target, false);
    EXPECT_NEAR(0.2f, scroll.GetHorizontalNormalizedPosition(), 1e-3f);
    // The horizontal call moves the other axis back to 0, so the 0.75 from the earlier call is
    // lost.
    EXPECT_NEAR(0.0f, scroll.GetVerticalNormalizedPosition(), 1e-3f);
}

} // namespace
