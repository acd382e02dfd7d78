// GL-free parts of the renderer: image triangles by draw type, rich-text layout, PNG decoding.
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/frontend/FrameStats.h"
#include "engine/frontend/FrontEndOptions.h"
#include "engine/frontend/ImageGeometry.h"
#include "engine/frontend/PngReader.h"
#include "engine/frontend/PngWriter.h"
#include "engine/frontend/RichTextLayout.h"

namespace {

using Engine::FillMethod;
using Engine::ImageGeometry;
using Engine::ImageMeshInput;
using Engine::ImageType;
using Engine::UiVertex;
using Engine::Vector2;

float Area(const std::vector<UiVertex>& triangles) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = triangles[i].Position;
        const Vector2 b = triangles[i + 1].Position;
        const Vector2 c = triangles[i + 2].Position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Whether a point lies in one of the triangles.
bool Covers(const std::vector<UiVertex>& triangles, const Vector2& p) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = triangles[i].Position;
        const Vector2 b = triangles[i + 1].Position;
        const Vector2 c = triangles[i + 2].Position;
        const float d1 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
        const float d2 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
        const float d3 = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) {
            return true;
        }
    }
    return false;
}

ImageMeshInput Filled(FillMethod method, int origin, bool clockwise, float amount) {
    ImageMeshInput input;
    input.Type = ImageType::Filled;
    input.Method = method;
    input.FillOrigin = origin;
    input.FillClockwise = clockwise;
    input.FillAmount = amount;
    input.DrawRect = Engine::Rect{0.0f, 0.0f, 100.0f, 100.0f};
    return input;
}

TEST(ImageGeometryTest, FillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        FillMethod Method;
        int Origin;
        bool Clockwise;
        float Amount;
        Vector2 Inside;
        Vector2 Outside;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.5f, {25, 50}, {75, 50}},
        {FillMethod::Horizontal, 1, true, 0.5f, {75, 50}, {25, 50}},
        {FillMethod::Vertical, 0, true, 0.5f, {50, 25}, {50, 75}},
        {FillMethod::Vertical, 1, true, 0.5f, {50, 75}, {50, 25}},
        // From the bottom-left corner, clockwise from the left edge: the upper-left triangle first.
        {FillMethod::Radial90, 0, true, 0.5f, {10, 60}, {60, 10}},
        {FillMethod::Radial90, 0, false, 0.5f, {60, 10}, {10, 60}},
        // From the bottom edge's middle, clockwise from the left: the left half.
        {FillMethod::Radial180, 0, true, 0.5f, {25, 50}, {75, 50}},
        // From the bottom, clockwise: the left half, then the right.
        {FillMethod::Radial360, 0, true, 0.5f, {25, 50}, {75, 50}},
        {FillMethod::Radial360, 0, false, 0.5f, {75, 50}, {25, 50}},
        {FillMethod::Radial360, 2, true, 0.25f, {75, 75}, {25, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.Method) << " origin " << c.Origin
                                        << (c.Clockwise ? " cw" : " ccw"));
        const std::vector<UiVertex> triangles =
            ImageGeometry::Build(Filled(c.Method, c.Origin, c.Clockwise, c.Amount));
        EXPECT_NEAR(Area(triangles), 10000.0f * c.Amount, 1.0f);
        EXPECT_TRUE(Covers(triangles, c.Inside));
        EXPECT_FALSE(Covers(triangles, c.Outside));
    }
    EXPECT_TRUE(ImageGeometry::Build(Filled(FillMethod::Radial360, 0, true, 0.0f)).empty());
    EXPECT_NEAR(Area(ImageGeometry::Build(Filled(FillMethod::Radial180, 3, true, 1.0f))), 10000.0f, 1.0f);
}

TEST(ImageGeometryTest, FilledTextureCoordinatesFollowTheCoveredPart) {
    ImageMeshInput input = Filled(FillMethod::Horizontal, 0, true, 0.5f);
    input.UvRect = Engine::Rect{0.5f, 0.0f, 0.5f, 1.0f};
    for (const UiVertex& v : ImageGeometry::Build(input)) {
        EXPECT_NEAR(v.Uv.x, 0.5f + 0.5f * v.Position.x / 100.0f, 1e-5f);
        EXPECT_LE(v.Uv.x, 0.75f + 1e-5f);
    }
}

TEST(ImageGeometryTest, SlicedCornersKeepTheirSizeAndTexels) {
    ImageMeshInput input;
    input.Type = ImageType::Sliced;
    input.DrawRect = Engine::Rect{0.0f, 0.0f, 200.0f, 100.0f};
    input.Border = glm::vec4(10.0f, 20.0f, 10.0f, 20.0f);
    input.UvBorder = glm::vec4(0.25f, 0.25f, 0.25f, 0.25f);
    std::vector<UiVertex> triangles = ImageGeometry::Build(input);
    EXPECT_EQ(triangles.size(), 9u * 6u);
    EXPECT_NEAR(Area(triangles), 20000.0f, 1e-2f);
    // The bottom-left corner part: 10 x 20 units showing the texture's bottom-left quarter.
    const auto corner = std::find_if(triangles.begin(), triangles.end(), [](const UiVertex& v) {
        return std::abs(v.Position.x - 10.0f) < 1e-4f && std::abs(v.Position.y - 20.0f) < 1e-4f;
    });
    ASSERT_NE(corner, triangles.end());
    EXPECT_NEAR(corner->Uv.x, 0.25f, 1e-5f);
    EXPECT_NEAR(corner->Uv.y, 0.25f, 1e-5f);

    // Without the centre, the middle is left open; borders wider than the rectangle shrink to fit.
    input.FillCenter = false;
    EXPECT_NEAR(Area(ImageGeometry::Build(input)), 20000.0f - 180.0f * 60.0f, 1e-2f);
    input.FillCenter = true;
    input.DrawRect = Engine::Rect{0.0f, 0.0f, 10.0f, 100.0f};
    triangles = ImageGeometry::Build(input);
    for (const UiVertex& v : triangles) {
        EXPECT_GE(v.Position.x, -1e-4f);
        EXPECT_LE(v.Position.x, 10.0f + 1e-4f);
    }
}

TEST(ImageGeometryTest, TilesRepeatAtTheSpriteSizeAndCutTheLastOnes) {
    ImageMeshInput input;
    input.Type = ImageType::Tiled;
    input.DrawRect = Engine::Rect{0.0f, 0.0f, 50.0f, 20.0f};
    input.TileSize = Vector2(20.0f, 20.0f);
    const std::vector<UiVertex> triangles = ImageGeometry::Build(input);
    ASSERT_EQ(triangles.size(), 3u * 6u);
    float maxU = 0.0f;
    for (const UiVertex& v : triangles) {
        if (v.Position.x > 40.0f) {
            maxU = std::max(maxU, v.Uv.x);
        }
    }
    // The last tile is half a tile: half the texture across.
    EXPECT_NEAR(maxU, 0.5f, 1e-5f);
    EXPECT_NEAR(Area(triangles), 1000.0f, 1e-2f);

    // A tiny sprite over a big rectangle is capped per axis.
    input.TileSize = Vector2(0.01f, 0.01f);
    EXPECT_LE(ImageGeometry::Build(input).size(),
              static_cast<std::size_t>(ImageGeometry::MaxTilesPerAxis * ImageGeometry::MaxTilesPerAxis * 6));
}

// A monospaced stand-in font: each character is size/2 wide; ascent 0.8 size, line height 1.2 size.
Engine::TextLayout Lay(const std::vector<Engine::RichTextRun>& runs, float wrap, int column,
                       Vector2 ellipsisBox = Vector2(0.0f)) {
    Engine::TextLayoutOptions options;
    options.WrapWidth = wrap;
    options.Column = column;
    options.EllipsisWidth = ellipsisBox.x;
    options.EllipsisHeight = ellipsisBox.y;
    return Engine::RichTextLayout::Layout(
        runs,
        [](const Engine::RichTextRun& run, std::string_view text) { return run.Size * 0.5f * text.size(); },
        [](const Engine::RichTextRun& run) {
            return Engine::TextMetrics{run.Size * 0.8f, run.Size * 1.2f};
        },
        options);
}

TEST(RichTextLayoutTest, WrapsWordsBreaksLinesAndAligns) {
    const Engine::Color white = Engine::Color::White;
    // Size 10: 5 px a character. "aaaa bbbb" is 45 px; a 30 px width wraps it after the first word.
    Engine::TextLayout layout = Lay({{"aaaa bbbb", white, 10.0f, false, false}}, 30.0f, 0);
    ASSERT_EQ(layout.LineCount, 2);
    ASSERT_EQ(layout.Pieces.size(), 2u);
    EXPECT_EQ(layout.Pieces[1].Text, "bbbb");
    EXPECT_FLOAT_EQ(layout.Pieces[1].X, 0.0f);
    EXPECT_FLOAT_EQ(layout.Pieces[1].Y, 12.0f);
    EXPECT_FLOAT_EQ(layout.Width, 20.0f);

    // Explicit breaks, right-aligned lines inside the widest one.
    layout = Lay({{"ab\nabcd", white, 10.0f, false, false}}, 0.0f, 2);
    ASSERT_EQ(layout.LineCount, 2);
    EXPECT_FLOAT_EQ(layout.Pieces[0].X, 10.0f);
    EXPECT_FLOAT_EQ(layout.Pieces[1].X, 0.0f);

    // Centred, the trailing space does not count.
    layout = Lay({{"ab \nabcd", white, 10.0f, false, false}}, 0.0f, 1);
    EXPECT_FLOAT_EQ(layout.Pieces[0].X, 5.0f);
}

TEST(RichTextLayoutTest, StyledRunsKeepTheirOrderAndShareABaseline) {
    const Engine::Color red{1, 0, 0, 1};
    const Engine::Color white = Engine::Color::White;
    const std::vector<Engine::RichTextRun> runs =
        Engine::RichText::Parse("ab<size=20><color=#f00>CD</color></size>e", white, 10.0f);
    const Engine::TextLayout layout = Lay(runs, 0.0f, 0);
    ASSERT_EQ(layout.Pieces.size(), 3u);
    EXPECT_EQ(layout.Pieces[1].Text, "CD");
    EXPECT_EQ(runs[layout.Pieces[1].Run].Color, red);
    EXPECT_FLOAT_EQ(layout.Pieces[1].X, 10.0f);
    EXPECT_FLOAT_EQ(layout.Pieces[2].X, 30.0f);
    // Baselines line up: the big run's top at 0, the small ones 8 px lower.
    EXPECT_FLOAT_EQ(layout.Pieces[1].Y, 0.0f);
    EXPECT_FLOAT_EQ(layout.Pieces[0].Y, 8.0f);
    EXPECT_FLOAT_EQ(layout.Height, 24.0f);
}

TEST(RichTextLayoutTest, EllipsisCutsToTheBoxAndEndsInDots) {
    const Engine::Color white = Engine::Color::White;
    // One line too wide for 40 px: 8 characters of 5 px; the dots take 15, leaving 5 characters.
    Engine::TextLayout layout =
        Lay({{"abcdefghij", white, 10.0f, false, false}}, 0.0f, 0, Vector2(40.0f, 100.0f));
    ASSERT_EQ(layout.Pieces.size(), 2u);
    EXPECT_EQ(layout.Pieces[0].Text, "abcde");
    EXPECT_EQ(layout.Pieces[1].Text, "...");
    EXPECT_FLOAT_EQ(layout.Width, 40.0f);

    // Three wrapped lines in a box two lines high: the second line ends in dots, the third is gone.
    layout = Lay({{"aaaa bbbb cccc", white, 10.0f, false, false}}, 30.0f, 0, Vector2(30.0f, 24.0f));
    EXPECT_EQ(layout.LineCount, 2);
    ASSERT_EQ(layout.Pieces.size(), 3u);
    EXPECT_EQ(layout.Pieces[1].Text, "bbb");
    EXPECT_EQ(layout.Pieces[2].Text, "...");

    // Text that fits is left alone.
    layout = Lay({{"ab", white, 10.0f, false, false}}, 0.0f, 0, Vector2(40.0f, 100.0f));
    ASSERT_EQ(layout.Pieces.size(), 1u);
}

TEST(PngReaderTest, ReadsWhatTheWriterWritesAndTheSpriteGeneratorsFiles) {
    std::vector<std::uint8_t> rgba(3 * 2 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        rgba[i] = static_cast<std::uint8_t>(i * 11);
    }
    Engine::PngImage image;
    std::string error;
    ASSERT_TRUE(Engine::PngReader::Decode(Engine::PngWriter::Encode(3, 2, rgba), image, error)) << error;
    EXPECT_EQ(image.Width, 3);
    EXPECT_EQ(image.Height, 2);
    EXPECT_EQ(image.Rgba, rgba);

    // The generator filters its rows adaptively; its coin is opaque in the middle, clear in the corner.
    Engine::PngImage coin;
    ASSERT_TRUE(Engine::PngReader::ReadFile(CLASSROOM_CONTENT_DIR "/sprites/coin.png", coin));
    ASSERT_EQ(coin.Width, 128);
    const auto alphaAt = [&](int x, int y) {
        return coin.Rgba[(static_cast<std::size_t>(y) * 128 + x) * 4 + 3];
    };
    EXPECT_EQ(alphaAt(64, 64), 255);
    EXPECT_EQ(alphaAt(0, 0), 0);
}

TEST(PngReaderTest, RefusesDamagedFiles) {
    std::vector<std::uint8_t> bytes = Engine::PngWriter::Encode(2, 2, std::vector<std::uint8_t>(16, 200));
    Engine::PngImage image;
    std::string error;
    std::vector<std::uint8_t> truncated(bytes.begin(),
                                        bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    EXPECT_FALSE(Engine::PngReader::Decode(truncated, image, error));
    std::vector<std::uint8_t> huge = bytes;
    huge[16] = 0x7F; // width's top byte: far past any sprite
    EXPECT_FALSE(Engine::PngReader::Decode(huge, image, error));
    EXPECT_FALSE(Engine::PngReader::Decode({1, 2, 3}, image, error));
}

TEST(FrameStatsTest, MedianCoversTheWholeRunForTheRenderBenchmark) {
    Engine::FrameStats stats;
    EXPECT_EQ(stats.MedianFrameMilliseconds(), 0.0);
    // Logic plus render per frame: 3, 1, 9, 5 ms; the median of an even count is the middle pair's mean.
    for (const auto& [logic, render] :
         {std::pair{0.002, 0.001}, {0.001, 0.0}, {0.004, 0.005}, {0.0, 0.005}}) {
        stats.AddFrame(logic, render);
    }
    EXPECT_NEAR(stats.MedianFrameMilliseconds(), 4.0, 1e-9);
    stats.AddFrame(0.1, 0.0);
    EXPECT_NEAR(stats.MedianFrameMilliseconds(), 5.0, 1e-9);
    EXPECT_EQ(stats.MedianSummary(), "stats: median frame 5.000 ms over 5 frames");

    const Engine::FrontEndOptionsResult parsed =
        Engine::FrontEndOptionsParser::Split({"--no-render", "--stats"});
    EXPECT_TRUE(parsed.Options.NoRender);
    EXPECT_TRUE(parsed.Remaining.empty());
}

} // namespace
