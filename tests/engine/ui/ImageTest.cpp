/*
 * Checks how an image sizes and draws its sprite, and how sprites load from a content folder. The
 * first tests set up sprites in code and read the image's rectangles. The loading tests write PNG
 * headers and JSON files, load them by path without an extension, and check both the sprite and
 * the errors reported for bad values.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

// The first bytes of a PNG file of the given size: signature and header chunk.
std::string PngHeader(unsigned width, unsigned height) {
    // The length is passed explicitly here and below because a string built from a bare literal
    // ends at the first zero byte, which would cut the later pieces short.
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (unsigned value : {width, height}) {
        // PNG stores sizes with the highest byte first, so 48 is written as 0, 0, 0, 48.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    }
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

class ImageTest : public UiFixture {
protected:
    ImageTest() : _canvas(MakeCanvas()) {}

    Canvas& _canvas;
};

TEST_F(ImageTest, NativeSizeFollowsTheSpriteAndCanvasDensities) {
    Sprite sprite;
    sprite.SetTextureSize({64, 32});
    RectTransform& rect =
        MakeRect("Icon", _canvas.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image& image = rect.GetSceneObject().AddComponent<Image>();
    // Without a sprite there is no native size.
    image.SetNativeSize();
    ExpectNear({1, 1}, rect.GetAnchorMax());
    ExpectNear({800, 600}, rect.GetRect().Size());

    image.SetSprite(&sprite);
    image.SetNativeSize();
    // The anchors are drawn together, since with stretched anchors the rectangle would still
    // follow its parent's size.
    ExpectNear({0, 0}, rect.GetAnchorMax());
    ExpectNear({64, 32}, rect.GetRect().Size());

    // Native size is pixels / sprite density * canvas density: 64 / 200 * 100 = 32.
    sprite.SetPixelsPerUnit(200);
    image.SetNativeSize();
    ExpectNear({32, 16}, rect.GetRect().Size());

    // Halving the canvas density has the same effect as doubling the sprite's: 64 / 100 * 50 = 32.
    _canvas.SetReferencePixelsPerUnit(50);
    sprite.SetPixelsPerUnit(100);
    image.SetNativeSize();
    ExpectNear({32, 16}, rect.GetRect().Size());

    // The override sprite is the one measured.
    Sprite wide;
    wide.SetTextureSize({100, 10});
    image.SetOverrideSprite(&wide);
    image.SetNativeSize();
    ExpectNear({50, 5}, rect.GetRect().Size());
}

TEST_F(ImageTest, PreservedAspectFitsInsideTheRect) {
    Sprite square;
    square.SetTextureSize({50, 50});
    Image& image = MakeBox("Photo", _canvas.GetTransform(), 0, 0, 200, 100);
    image.SetSprite(&square);
    EXPECT_EQ((Rect{0, 0, 200, 100}), image.GetDrawRect());
    // A square in 200 by 100 is limited by the height to 100 by 100, and the spare width is split
    // evenly, 50 on each side.
    image.SetPreserveAspect(true);
    EXPECT_EQ((Rect{50, 0, 100, 100}), image.GetDrawRect());
    // A sliced image fills its rectangle even with the aspect flag still set.
    image.SetImageType(ImageType::Sliced);
    EXPECT_EQ((Rect{0, 0, 200, 100}), image.GetDrawRect());

    // The fill amount is clamped to the range 0 to 1.
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(1, image.GetFillAmount());
    image.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(0, image.GetFillAmount());
}

TEST_F(ImageTest, SpritesLoadFromContent) {
    UseContentFolder();
    // Coin has both files: the texture size comes from the PNG header and the border from the
    // JSON. Tile has only JSON, so it states its own texture size and ends up with no texture
    // path.
    WriteContent("sprites/Coin.png", PngHeader(48, 24));
    WriteContent("sprites/Coin.json", R"({"type": "Engine.Sprite", "fields": {"_border": [4, 4, 4, 4]}})");
    WriteContent("sprites/Tile.json",
                 R"({"fields": {"_textureSize": [64, 64], "_rect": [16, 0, 16, 32], "_pivot": [0.5, 0],
                     "_pixelsPerUnit": 32}})");
    WriteContent("sprites/Broken.png", "not a png");
    WriteContent("sprites/Broken.json", R"({"fields": {"_pixelsPerUnit": -1, "_rect": [0, 0, 10, 10]}})");

    const Sprite* coin = Resources::Load<Sprite>("sprites/Coin");
    ASSERT_NE(nullptr, coin);
    EXPECT_EQ("sprites/Coin.png", coin->GetTexture());
    EXPECT_EQ(Vector2Int(48, 24), coin->GetTextureSize());
    EXPECT_EQ((Rect{0, 0, 48, 24}), coin->GetRect());
    EXPECT_FLOAT_EQ(4, coin->GetBorder().w);

    const Sprite* tile = Resources::Load<Sprite>("sprites/Tile");
    ASSERT_NE(nullptr, tile);
    EXPECT_TRUE(tile->GetTexture().empty());
    EXPECT_EQ((Rect{16, 0, 16, 32}), tile->GetRect());
    // The size is that of the rect and not the texture: 16 / 32 by 32 / 32 units.
    ExpectNear({0.5f, 1}, tile->GetSize());
    // Pivoted at the bottom centre: the box stands on the origin.
    ExpectNear({0, 0.5f, 0}, tile->GetBounds().Center);
    ExpectNear({0.25f, 0.5f, 0}, tile->GetBounds().Extents);

    const Sprite* broken = Resources::Load<Sprite>("sprites/Broken");
    // Bad data is reported but still yields a sprite, with the default density in place of the
    // negative one.
    ASSERT_NE(nullptr, broken);
    EXPECT_TRUE(HasError("cannot read the size of the PNG file 'sprites/Broken.png'"));
    EXPECT_TRUE(HasError("_pixelsPerUnit: must be positive"));
    EXPECT_FLOAT_EQ(Sprite::DefaultPixelsPerUnit, broken->GetPixelsPerUnit());

    // An image refers to a sprite asset by path.
    Image& image = MakeBox("Coin", _canvas.GetTransform(), 0, 0, 10, 10);
    image.SetSprite(Resources::Load<Sprite>("sprites/Coin"));
    image.SetNativeSize();
    ExpectNear({48, 24}, image.GetRectTransform().GetRect().Size());
    EXPECT_TRUE(image.HasBorder());
}

TEST_F(ImageTest, ARectOutsideTheTextureFallsBackToTheWholeTexture) {
    UseContentFolder();
    // The rect would end at 20 + 20 = 40, past the 32 pixel texture. The sprite still loads, with
    // the error reported.
    WriteContent("sprites/Odd.json", R"({"fields": {"_textureSize": [32, 32], "_rect": [20, 20, 20, 20]}})");
    const Sprite* odd = Resources::Load<Sprite>("sprites/Odd");
    ASSERT_NE(nullptr, odd);
    EXPECT_TRUE(HasError("the rect lies outside the texture"));
    EXPECT_EQ((Rect{0, 0, 32, 32}), odd->GetRect());
}

} // namespace
