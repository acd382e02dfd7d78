// The GL renderer's pictures: tiny scenes made in code, drawn into a window under a virtual display
// and read back. Each check looks at a few pixels that a real fault would change.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/ads/AdsService.h"
#include "engine/ads/LocalAdsService.h"
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/frontend/DebugDrawBuffer.h"
#include "engine/frontend/GlRenderBackend.h"
#include "engine/frontend/PngReader.h"
#include "engine/frontend/PngWriter.h"
#include "engine/frontend/SdlWindowBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/SkinRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui_effects/ScratchSurface.h"
#include "engine/ui_effects/UiEffect.h"
#include "tests/support/WorldFixture.h"
#if CLASSROOM_DEVELOPMENT
#include "engine/debug_menu/DebugMenu.h"
#include "engine/debug_menu/PerformanceOverlay.h"
#endif

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// The size asked of the window; the tests use the drawable size read back in SetUp, which may
// differ.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Rgb {
    int R = 0;
    int G = 0;
    int B = 0;
};

// Lets a failed EXPECT_PRED2 print the colours. It must stay in the namespace of Rgb, where
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.R << ", " << c.G << ", " << c.B << ")";
}

// Compares channel by channel, so a difference of 12 in red, green and blue at once still passes,
// while 13 in a single one fails.
bool Near(const Rgb& a, const Rgb& b, int tolerance = 12) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance;
}

// Equal within rounding and filtering.
bool Same(const Rgb& a, const Rgb& b) {
    // EXPECT_PRED2 calls its predicate with exactly two arguments and cannot use a default one,
    // hence this wrapper with the tolerance of 12. Checks that need another tolerance pass Near to
    // EXPECT_PRED3.
    return Near(a, b);
}

// Gives each test a fresh world and content folder, while the window and renderer are made once
// and shared by the whole suite. State set on the renderer therefore outlives a test and has to be
// undone by it.
class RenderTest : public WorldFixture {
protected:
    static void SetUpTestSuite() {
        s_window = std::make_unique<Engine::SdlWindowBackend>();
        Engine::WindowSettings settings;
        settings.Title = "render test";
        settings.Width = kWidth;
        settings.Height = kHeight;
        // A failed start leaves both pointers null, which SetUp reads as a reason to skip, so a
        // machine without a display does not fail the suite.
        if (!s_window->Init(settings)) {
            s_window.reset();
            return;
        }
        // The renderer is started second because its GL calls need the window's context. If it
        // fails, the window stays and is closed in TearDownTestSuite.
        s_renderer = std::make_unique<Engine::GlRenderBackend>();
        if (!s_renderer->Init()) {
            s_renderer.reset();
        }
    }
    static void TearDownTestSuite() {
        // Reverse order of creation: the renderer must release its GL objects while the window's
        // context still exists. Either pointer may be null after a failed start.
        if (s_renderer) {
            s_renderer->Shutdown();
        }
        s_renderer.reset();
        if (s_window) {
            s_window->Shutdown();
        }
        s_window.reset();
    }

    RenderTest() {
        Engine::RegisterUiTypes();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        _folder = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder / "sprites");
        // The data path is global to the process, so the old one is kept for the destructor to put
        // back.
        _previousDataPath = Engine::Application::DataPath();
        Engine::Application::SetDataPath(_folder.string());
    }
    ~RenderTest() override {
        Engine::Application::SetDataPath(_previousDataPath);
        // The overload with an error code does not throw on a file system error; an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests can use s_renderer
        // without checking it.
        if (!s_renderer) {
            GTEST_SKIP() << "no GL window (run under xvfb-run)";
        }
        // On a high-density display the drawable can have more pixels than the window was asked
        // for. Screen gets the same numbers, so layout, drawing and read-back agree.
        const Engine::Vector2Int size = s_window->GetDrawableSize();
        _width = size.x;
        _height = size.y;
        Engine::Screen::SetResolution(_width, _height);
    }

    // Draws one frame (after a world step) and reads it back.
    void Draw() {
        // The step comes before the drawing so that components added or changed by the test take
        // part in a world update first.
        Step(1);
        s_renderer->BeginFrame(_width, _height);
        s_renderer->Render(GetWorld(), nullptr);
        // ASSERT_TRUE needs a function returning void, so the picture is left in _pixels for At
        // and Save.
        ASSERT_TRUE(s_renderer->ReadPixels(_pixels, _width, _height));
    }
    // A pixel by its position from the bottom-left corner.
    Rgb At(int x, int y) const {
        // The rows are stored from the top, four bytes a pixel, so y is flipped. At 320 x 240,
        // At(0, 239) starts at byte 0 and At(0, 0) at 239 * 320 * 4 = 305920. Nothing checks the
        // range: x and y must lie inside the picture.
        const std::size_t i = (static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(_width) +
                               static_cast<std::size_t>(x)) *
                              4;
        return Rgb{_pixels[i], _pixels[i + 1], _pixels[i + 2]};
    }
    void Save(const std::string& name) const {
        // Pictures are written only when the variable names a folder. What is saved is the last
        // frame read back, so call this after Draw.
        if (const char* folder = std::getenv("RENDER_TEST_PICTURES")) {
            Engine::PngWriter::WriteFile(std::string(folder) + "/" + name + ".png", _width, _height, _pixels);
        }
    }

    Engine::Canvas& MakeCanvas() { return GetWorld().CreateObject("Canvas").AddComponent<Engine::Canvas>(); }
    // An image covering [x, x + width] x [y, y + height] pixels of its parent on a scale-1 overlay.
    Engine::Image& MakeImage(const std::string& name, Engine::Transform& parent, float x, float y,
                             float width, float height) {
        Engine::RectTransform& rect =
            GetWorld().CreateObject(name, &parent).AddComponent<Engine::RectTransform>();
        // With both anchors and the pivot at the bottom-left corner, the size delta is the size
        // itself and the anchored position is the distance from the parent's corner. A test that
        // changes the pivot afterwards moves the image.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({width, height});
        rect.SetAnchoredPosition({x, y});
        return rect.GetSceneObject().AddComponent<Engine::Image>();
    }
    // A 4 x 4 texture of four colours: bottom-left red, bottom-right green, top-left blue, top-right
    // white, written as a PNG (rows top first) and wrapped in a sprite of the whole texture.
    Engine::Sprite& QuadrantSprite(const std::string& name) {
        std::vector<std::uint8_t> rgba;
        for (int row = 0; row < 4; ++row) {
            for (int x = 0; x < 4; ++x) {
                // Each colour fills a block of 2 x 2 texels. Drawn at 80 x 80 a texel is 20 pixels
                // wide, so a sample 10 pixels from the edge hits a texel's centre and no
                // neighbouring colour is filtered in.
                const bool top = row < 2;
                const bool right = x >= 2;
                const Rgb c = top ? (right ? Rgb{255, 255, 255} : Rgb{0, 0, 255})
                                  : (right ? Rgb{0, 255, 0} : Rgb{255, 0, 0});
                rgba.insert(rgba.end(), {static_cast<std::uint8_t>(c.R), static_cast<std::uint8_t>(c.G),
                                         static_cast<std::uint8_t>(c.B), 255});
            }
        }
        // An EXPECT, since an ASSERT cannot return from a function that has a result.
        EXPECT_TRUE(
            Engine::PngWriter::WriteFile((_folder / "sprites" / (name + ".png")).string(), 4, 4, rgba));
        // Held by pointer so that references handed out earlier stay valid when the vector grows.
        _sprites.push_back(std::make_unique<Engine::Sprite>());
        Engine::Sprite& sprite = *_sprites.back();
        // The path is relative to the data path, which the constructor set to _folder. Calling
        // this twice with one name rewrites the same file and gives two sprites that share a
        // texture path.
        sprite.SetTexture("sprites/" + name + ".png");
        sprite.SetTextureSize({4, 4});
        return sprite;
    }
    Engine::Camera& MakeCamera() {
        Engine::SceneObject& object = GetWorld().CreateObject("Camera");
        // The camera looks along positive z from here, so of two objects the one with the smaller
        // z is nearer.
        object.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -5.0f));
        Engine::Camera& camera = object.AddComponent<Engine::Camera>();
        // Black, so a pixel that nothing covers reads as zero in the checks.
        camera.SetBackgroundColor(Color{0.0f, 0.0f, 0.0f, 1.0f});
        return camera;
    }

    static inline std::unique_ptr<Engine::SdlWindowBackend> s_window;
    static inline std::unique_ptr<Engine::GlRenderBackend> s_renderer;
    std::filesystem::path _folder;
    std::string _previousDataPath;
    std::vector<std::unique_ptr<Engine::Sprite>> _sprites;
    std::vector<std::uint8_t> _pixels;
    int _width = kWidth;
    int _height = kHeight;
};

TEST_F(RenderTest, SpriteImagesShowTheirTextureTintedAndFaded) {
    Engine::Canvas& canvas = MakeCanvas();
    Engine::Image& image = MakeImage("Picture", canvas.GetTransform(), 20, 20, 80, 80);
    image.SetSprite(&QuadrantSprite("quadrants"));
    Engine::Image& faded = MakeImage("Faded", canvas.GetTransform(), 120, 20, 80, 80);
    // A second sprite object with the same texture path: the count of 1 at the end shows that
    // textures are shared by path, not by sprite.
    faded.SetSprite(&QuadrantSprite("quadrants"));
    faded.SetColor(Color{1.0f, 1.0f, 0.0f, 1.0f});
    faded.GetSceneObject().AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Draw();
    Save("sprite");
    EXPECT_PRED2(Same, At(30, 30), (Rgb{255, 0, 0}));
    EXPECT_PRED2(Same, At(90, 30), (Rgb{0, 255, 0}));
    EXPECT_PRED2(Same, At(30, 90), (Rgb{0, 0, 255}));
    EXPECT_PRED2(Same, At(90, 90), (Rgb{255, 255, 255}));
    // Yellow tint at half the group's alpha over black: white becomes half yellow, blue goes dark.
    EXPECT_PRED2(Same, At(190, 90), (Rgb{128, 128, 0}));
    EXPECT_PRED2(Same, At(130, 90), (Rgb{0, 0, 0}));
    EXPECT_EQ(s_renderer->GetLoadedTextureCount(), 1u);
}

TEST_F(RenderTest, ContentSpritesDrawTheirOwnPixels) {
    // Replaces the temporary folder for this test, as the coin comes from the real content. The
    // destructor restores the path that was set before the fixture.
    Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
    Engine::Sprite* coin = Engine::Resources::Load<Engine::Sprite>("sprites/coin");
    ASSERT_NE(coin, nullptr);
    Engine::PngImage png;
    ASSERT_TRUE(Engine::PngReader::ReadFile(CLASSROOM_CONTENT_DIR "/sprites/coin.png", png));
    Engine::Canvas& canvas = MakeCanvas();
    Engine::Image& image = MakeImage("Coin", canvas.GetTransform(), 20, 20, 10, 10);
    image.SetSprite(coin);
    // One texel per pixel: the sprite's density equals the canvas's.
    image.SetNativeSize();
    // The loop below maps texels straight to pixels, which holds only at the native size. The 10 x
    // 10 given to MakeImage must be gone by now.
    ASSERT_EQ(image.GetRectTransform().GetRect().Width, static_cast<float>(png.Width));
    Draw();
    Save("coin");
    for (const auto& [x, y] : {std::pair{64, 64}, {40, 90}, {100, 30}, {64, 10}, {20, 64}}) {
        // The file's rows run from the top; the picture is drawn over black.
        const std::uint8_t* texel =
            &png.Rgba[(static_cast<std::size_t>(png.Height - 1 - y) * png.Width + x) * 4];
        // Blending over black leaves colour times alpha: a channel of 200 at alpha 128 gives 200 *
        // 128 / 255 = 100.
        const auto over = [&](int channel) { return texel[channel] * texel[3] / 255; };
        EXPECT_PRED2(Same, At(20 + x, 20 + y), (Rgb{over(0), over(1), over(2)}))
            << "texel " << x << ", " << y;
    }
}

TEST_F(RenderTest, FilledAndSlicedImagesCoverTheirShare) {
    Engine::Canvas& canvas = MakeCanvas();
    Engine::Image& bar = MakeImage("Bar", canvas.GetTransform(), 20, 20, 100, 40);
    bar.SetImageType(Engine::ImageType::Filled);
    bar.SetFillMethod(Engine::FillMethod::Horizontal);
    // Half of 100 pixels from x = 20 ends at 70, so x = 45 is lit and x = 95 is not.
    bar.SetFillAmount(0.5f);
    Engine::Image& dial = MakeImage("Dial", canvas.GetTransform(), 140, 20, 80, 80);
    dial.SetImageType(Engine::ImageType::Filled);
    dial.SetFillMethod(Engine::FillMethod::Radial360);
    dial.SetFillAmount(0.25f);
    // Origin 2 is the top. The dial's centre is (180, 60), and a clockwise quarter from there
    // covers x 180 to 220 and y 60 to 100. A wrong direction would light (160, 85) instead, and a
    // start from the bottom would leave (200, 85) dark.
    dial.SetFillOrigin(2);
    // A 4-pixel texture sliced with 2-pixel borders over 100 x 60: each quadrant colour fills its corner.
    Engine::Sprite& sliced = QuadrantSprite("sliced");
    // Two texels from each side use up the whole 4 x 4 texture, so a corner shows one plain
    // colour.
    sliced.SetBorder(glm::vec4(2.0f));
    Engine::Image& panel = MakeImage("Panel", canvas.GetTransform(), 20, 120, 100, 60);
    panel.SetSprite(&sliced);
    panel.SetImageType(Engine::ImageType::Sliced);
    panel.SetFillCenter(false);
    Draw();
    Save("filled");
    EXPECT_PRED2(Same, At(45, 40), (Rgb{255, 255, 255}));
    EXPECT_PRED2(Same, At(95, 40), (Rgb{0, 0, 0}));
    // From the top, clockwise, a quarter: the upper-right quadrant only.
    EXPECT_PRED2(Same, At(200, 85), (Rgb{255, 255, 255}));
    EXPECT_PRED2(Same, At(160, 85), (Rgb{0, 0, 0}));
    EXPECT_PRED2(Same, At(200, 35), (Rgb{0, 0, 0}));
    // Corners are 2 px (density 100 over the canvas's 100), the centre left open.
    EXPECT_PRED2(Same, At(20, 120), (Rgb{255, 0, 0}));
    EXPECT_PRED2(Same, At(119, 179), (Rgb{255, 255, 255}));
    EXPECT_PRED2(Same, At(70, 150), (Rgb{0, 0, 0}));
}

TEST_F(RenderTest, RectMasksClipTheirChildrenUprightOrTurned) {
    Engine::Canvas& canvas = MakeCanvas();
    Engine::Image& frame = MakeImage("Frame", canvas.GetTransform(), 20, 20, 60, 60);
    // The mask's own image is invisible, so white pixels can come only from the child. It also
    // shows that a mask clips by its rectangle, whatever its image's alpha.
    frame.SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    frame.GetSceneObject().AddComponent<Engine::RectMask>();
    // Unclipped, the child would reach (140, 140) and cover the black sample at (100, 100); the
    // mask ends at (80, 80).
    MakeImage("Child", frame.GetTransform(), 0, 0, 120, 120);

    Engine::Image& turned = MakeImage("Turned", canvas.GetTransform(), 200, 80, 80, 80);
    // Moving the pivot to the middle while the anchored position stays puts the square's centre at
    // (200, 80), and the rotation then turns it about that point.
    turned.GetRectTransform().SetPivot({0.5f, 0.5f});
    turned.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), Vector3(0, 0, 1)));
    turned.SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    turned.GetSceneObject().AddComponent<Engine::RectMask>();
    // Starts 40 below and left of the mask's corner and is 160 wide, so it overfills the 80 x 80
    // mask on all four sides and the visible shape is the mask's alone.
    MakeImage("Inside", turned.GetTransform(), -40, -40, 160, 160);
    Draw();
    Save("masks");
    EXPECT_PRED2(Same, At(50, 50), (Rgb{255, 255, 255}));
    EXPECT_PRED2(Same, At(100, 100), (Rgb{0, 0, 0}));
    // The turned mask is a diamond: its centre shows, its bounding box's corner does not.
    EXPECT_PRED2(Same, At(200, 80), (Rgb{255, 255, 255}));
    EXPECT_PRED2(Same, At(200 + 50, 80 + 50), (Rgb{0, 0, 0}));
    // The diamond's tip is 40 * sqrt(2), about 56.6, from the centre, so 50 to the right is
    // inside. An unturned square would end at 40 and leave this pixel black.
    EXPECT_PRED2(Same, At(200 + 50, 80), (Rgb{255, 255, 255}));
}

TEST_F(RenderTest, EffectsAndScratchMasksChangeWhatAnImageShows) {
    Engine::Canvas& canvas = MakeCanvas();
    Engine::Image& gray = MakeImage("Gray", canvas.GetTransform(), 20, 20, 60, 60);
    gray.SetColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
    // Full grayscale turns red into its luminance: 0.299 * 255 is about 76, the value checked
    // below.
    gray.GetSceneObject().AddComponent<Engine::UiEffect>().SetGrayscale(1.0f);
    Engine::Image& card = MakeImage("Card", canvas.GetTransform(), 120, 20, 100, 100);
    auto& surface = card.GetSceneObject().AddComponent<Engine::ScratchSurface>();
    surface.SetMaskSize({20, 20});
    surface.SetBrushSize(30.0f);
    // The rectangle's pivot is its bottom-left corner: scratch its lower left.
    surface.EraseLocal(Vector2(0.0f, 0.0f), Vector2(10.0f, 10.0f));
    // Blurred, a quadrant's colour bleeds into its neighbour's texels; sharp, it does not.
    Engine::Image& sharp = MakeImage("Sharp", canvas.GetTransform(), 0, 140, 80, 80);
    sharp.SetSprite(&QuadrantSprite("effect-quadrants"));
    Engine::Image& blurred = MakeImage("Blurred", canvas.GetTransform(), 100, 140, 80, 80);
    blurred.SetSprite(&QuadrantSprite("effect-quadrants"));
    blurred.GetSceneObject().AddComponent<Engine::UiEffect>().SetBlur(20.0f);
    Draw();
    Save("effects");
    // Both samples sit at the same place in their images, 25 across and 20 up. That is in the red
    // quadrant, 15 pixels short of the green one at 40, so green there can only come from the
    // blur.
    EXPECT_LT(At(25, 160).G, 10);
    EXPECT_GT(At(125, 160).G, 30);
    EXPECT_PRED2(Same, At(50, 50), (Rgb{76, 76, 76}));
    // Five pixels in from the card's corner lies under the scratched stroke, while (210, 110) is
    // 90 pixels in and untouched.
    EXPECT_PRED2(Same, At(125, 25), (Rgb{0, 0, 0}));
    EXPECT_PRED2(Same, At(210, 110), (Rgb{255, 255, 255}));
    // Disabling the card hides what scratching had left, so the same pixel turns from white to
    // black.
    surface.SetCardEnabled(false);
    Draw();
    EXPECT_PRED2(Same, At(210, 110), (Rgb{0, 0, 0}));
}

TEST_F(RenderTest, RichTextSpansShowTheirColoursAndTextsAreRasterisedOnce) {
    Engine::Canvas& canvas = MakeCanvas();
    Engine::RectTransform& rect =
        GetWorld().CreateObject("Label", &canvas.GetTransform()).AddComponent<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({300, 80});
    rect.SetAnchoredPosition({10, 80});
    Engine::Text& text = rect.GetSceneObject().AddComponent<Engine::Text>();
    text.SetFontSize(48.0f);
    text.SetText("<color=#ff0000>MMM</color><color=#00ff00>MMM</color>");
    Draw();
    Save("text");
    // Count strongly red and strongly green pixels left and right of the text's middle.
    auto count = [&](int x0, int x1, const Rgb& colour) {
        int hits = 0;
        for (int y = 80; y < 160; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgb p = At(x, y);
                hits += Near(p, colour, 60) ? 1 : 0;
            }
        }
        return hits;
    };
    // The first column with clear green marks where the second span starts, so the check does not
    // depend on glyph widths. Without any green it stays at 10, the red range is empty and the
    // count of more than 200 fails.
    int middle = 10;
    for (int x = 10; x < 310; ++x) {
        for (int y = 80; y < 160; ++y) {
            if (At(x, y).G > 150) {
                middle = x;
                // The break leaves just the inner loop; setting x to the limit ends the outer one.
                x = 310;
                break;
            }
        }
    }
    EXPECT_GT(count(10, middle, Rgb{255, 0, 0}), 200);
    EXPECT_EQ(count(10, middle, Rgb{0, 255, 0}), 0);
    EXPECT_GT(count(middle, 310, Rgb{0, 255, 0}), 200);

    // Cut with an ellipsis: the box's right end holds the low dots, not the top of a cut glyph.
    Engine::RectTransform& cutRect =
        GetWorld().CreateObject("Cut", &canvas.GetTransform()).AddComponent<Engine::RectTransform>();
    cutRect.SetAnchorMin({0, 0});
    cutRect.SetAnchorMax({0, 0});
    cutRect.SetPivot({0, 0});
    cutRect.SetSizeDelta({150, 40});
    // This box takes rows 10 to 50 and the first label rows 80 to 160, so neither text enters the
    // other's counts.
    cutRect.SetAnchoredPosition({10, 10});
    Engine::Text& cut = cutRect.GetSceneObject().AddComponent<Engine::Text>();
    cut.SetFontSize(30.0f);
    cut.SetWordWrap(false);
    cut.SetOverflow(Engine::TextOverflow::Ellipsis);
    cut.SetText("MMMMMMMMMMMM");
    Draw();
    Save("text-ellipsis");
    // Both ranges exclude their end, so a single column is passed as x, x + 1.
    auto bright = [&](int x0, int x1, int y0, int y1) {
        int hits = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                hits += At(x, y).R > 128 ? 1 : 0;
            }
        }
        return hits;
    };
    // Ends as the rightmost lit column of the box, which is where the dots should be.
    int last = 0;
    for (int x = 10; x < 160; ++x) {
        if (bright(x, x + 1, 10, 50) > 0) {
            last = x;
        }
    }
    // Guards the checks below: the text must have filled most of the box, or its last columns
    // would prove nothing about the cut.
    ASSERT_GT(last, 100);
    // The last 12 columns drawn: dots near the bottom of the line only.
    EXPECT_GT(bright(last - 12, last + 1, 10, 35), 0);
    EXPECT_EQ(bright(last - 12, last + 1, 35, 50), 0);

    // Taken after both labels were drawn, so an unchanged frame must add nothing.
    const std::uint64_t rasterised = s_renderer->GetTextRasterizeCount();
    Draw();
    EXPECT_EQ(s_renderer->GetTextRasterizeCount(), rasterised);
    // A new base colour costs one more rasterisation, not two: the second label is untouched and
    // keeps its result.
    text.SetColor(Color{0.5f, 0.5f, 1.0f, 1.0f});
    Draw();
    EXPECT_EQ(s_renderer->GetTextRasterizeCount(), rasterised + 1);
}

TEST_F(RenderTest, SceneShowsTheChosenSkinOutlinesAndSpriteViews) {
    const Engine::Camera& camera = MakeCamera();
    Engine::SceneObject& body = GetWorld().CreateObject("Body");
    body.GetTransform().SetPosition(Vector3(-1.2f, 0.0f, 0.0f));
    auto& skin = body.AddComponent<Engine::SkinRenderer>();
    skin.SetMesh(Engine::PrimitiveMesh::Box);
    skin.SetMaterials(
        {Engine::Material{"Red", Color{1, 0, 0, 1}}, Engine::Material{"Blue", Color{0, 0, 1, 1}}});
    // Index 1 is the blue entry. A renderer that took the first material would show red in the
    // middle of the box.
    skin.SetMaterialIndex(1);
    auto& outline = body.AddComponent<Engine::OutlineHighlight>();
    outline.SetColor(Color{1, 1, 0, 1});
    outline.SetWidth(6.0f);

    Engine::SceneObject& board = GetWorld().CreateObject("Board");
    board.GetTransform().SetPosition(Vector3(1.2f, 0.0f, 0.0f));
    Engine::Sprite& sprite = QuadrantSprite("board");
    // Four texels at four per unit make the sprite one unit wide. Its quadrants are half a unit
    // across, so offsets of 0.25 from the middle hit their centres.
    sprite.SetPixelsPerUnit(4.0f);
    board.AddComponent<Engine::SpriteView>().SetSprite(&sprite);
    Draw();
    Save("scene");
    // The box: blue (lit) in the middle, no red anywhere in it; a yellow rim just outside its edge.
    const Vector3 centre = camera.WorldToScreenPoint(Vector3(-1.2f, 0.0f, 0.0f));
    // The top edge of the front face, at z = -0.5. Being nearer than the back edge, it projects
    // higher on the screen and forms the box's visible outline.
    const Vector3 edge = camera.WorldToScreenPoint(Vector3(-1.2f, 0.0f, -0.5f) + Vector3(0.0f, 0.5f, 0.0f));
    const Rgb middle = At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(middle.B, 100);
    EXPECT_LT(middle.R, 30);
    // Three pixels above the edge falls inside the outline's width of 6.
    const Rgb rim = At(static_cast<int>(centre.x), static_cast<int>(edge.y) + 3);
    EXPECT_PRED2(Same, rim, (Rgb{255, 255, 0}));
    // The sprite view: its texture's quadrants, bottom-left red and top-right white.
    const Vector3 lowLeft = camera.WorldToScreenPoint(Vector3(1.2f - 0.25f, -0.25f, 0.0f));
    const Vector3 highRight = camera.WorldToScreenPoint(Vector3(1.2f + 0.25f, 0.25f, 0.0f));
    EXPECT_PRED2(Same, At(static_cast<int>(lowLeft.x), static_cast<int>(lowLeft.y)), (Rgb{255, 0, 0}));
    EXPECT_PRED2(Same, At(static_cast<int>(highRight.x), static_cast<int>(highRight.y)),
                 (Rgb{255, 255, 255}));
}

TEST_F(RenderTest, WorldSpaceCanvasesAreHiddenBehindNearerObjects) {
    Engine::Camera& camera = MakeCamera();
    Engine::SceneObject& wall = GetWorld().CreateObject("Wall");
    // Stands one unit in front of the board at z = 0, so depth has to decide which is seen.
    wall.GetTransform().SetPosition(Vector3(-1.0f, 0.0f, -1.0f));
    wall.AddComponent<Engine::MeshRenderer>().SetMaterial(Engine::Material{"Red", Color{1, 0, 0, 1}});
    // A 2 x 2 unit board at z = 0 (200 canvas units at scale 0.01), half behind the box.
    Engine::SceneObject& board = GetWorld().CreateObject("Board");
    Engine::RectTransform& rect = board.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({200, 200});
    board.GetTransform().SetLocalScale(Vector3(0.01f));
    Engine::Canvas& canvas = board.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    // Fills the board's rectangle with white, which has full green; the red wall has none, so
    // green tells the two apart.
    MakeImage("Face", board.GetTransform(), 0, 0, 200, 200);
    Draw();
    Save("world-canvas");
    // Seen from (0, 0, -5), the line to x = -0.8 on the board passes x = -0.64 at the wall's depth
    // of z = -1, within half a unit of its centre at x = -1. The point at x = 0.8 is on the other
    // side and clear of it.
    const Vector3 covered = camera.WorldToScreenPoint(Vector3(-0.8f, 0.0f, 0.0f));
    const Vector3 open = camera.WorldToScreenPoint(Vector3(0.8f, 0.0f, 0.0f));
    const Rgb front = At(static_cast<int>(covered.x), static_cast<int>(covered.y));
    // The wall is lit, so its exact shade is left open and just the dominance of red is checked.
    EXPECT_GT(front.R, 100);
    EXPECT_LT(front.G, 30);
    EXPECT_PRED2(Same, At(static_cast<int>(open.x), static_cast<int>(open.y)), (Rgb{255, 255, 255}));
}

TEST_F(RenderTest, DeveloperOverlayShowsThePerformancePanelAndTheMenuPage) {
#if CLASSROOM_DEVELOPMENT
    // Draw passes no shape buffer, so this test renders its own frames with one.
    Engine::DebugDrawBuffer shapes;
    // Bright pixels of a frame drawn with the overlay.
    auto brightPixels = [&]() {
        Step(1);
        s_renderer->BeginFrame(_width, _height);
        s_renderer->Render(GetWorld(), &shapes);
        // EXPECT again, because the lambda returns a count.
        EXPECT_TRUE(s_renderer->ReadPixels(_pixels, _width, _height));
        int hits = 0;
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                hits += At(x, y).R > 200 ? 1 : 0;
            }
        }
        return hits;
    };
    // The world is empty here, which makes zero the baseline for the later counts.
    const int empty = brightPixels();
    // The result is not needed: asking for the overlay is what puts the panel into the world.
    Engine::PerformanceOverlay::Of(GetWorld());
    const int performance = brightPixels();
    Engine::DebugMenu menu;
    menu.OpenBuiltinPage(Engine::BuiltinDebugPage::Time);
    s_renderer->SetDebugMenu(&menu);
    const int withMenu = brightPixels();
    // The renderer outlives this test and the menu does not, so the pointer has to be cleared
    // before the menu is destroyed.
    s_renderer->SetDebugMenu(nullptr);
    Save("overlay");
    EXPECT_EQ(empty, 0);
    EXPECT_GT(performance, 100);
    EXPECT_GT(withMenu, performance + 100);
#else
    GTEST_SKIP() << "the debug menu is in development builds only";
#endif
}

TEST_F(RenderTest, SimulatedAdsShowABannerStripAndCoverTheGameWhileFullScreen) {
    Engine::Canvas& canvas = MakeCanvas();
    // Red over the whole drawable, so that whatever an advertisement covers or leaves open can be
    // told by colour.
    MakeImage("Game", canvas.GetTransform(), 0, 0, static_cast<float>(_width), static_cast<float>(_height))
        .SetColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
    Engine::IAdsService& ads = Engine::AdsService::Current();
    ads.Initialize();
    ads.LoadAd(Engine::AdsFormat::Rewarded, "reward");
    ads.CreateView(Engine::AdsFormat::Banner, "banner", Engine::AdsViewPosition::TopCenter);
    // Two seconds of world time in quarter steps, for the initialisation and the load to finish.
    Step(8, 0.25f);
    // Dark text pixels across the middle of a band of rows.
    auto darkPixels = [&](int fromY, int toY) {
        int hits = 0;
        for (int y = fromY; y < toY; ++y) {
            for (int x = 0; x < _width; ++x) {
                hits += At(x, y).R < 120 ? 1 : 0;
            }
        }
        return hits;
    };
    Draw();
    Save("ads-banner");
    EXPECT_PRED2(Same, At(2, _height - 2), (Rgb{217, 217, 224}));
    // At scale 1 the banner is 50 high: 48 below the top is still inside it, 53 below is the game
    // again.
    EXPECT_PRED2(Same, At(_width - 2, _height - 48), (Rgb{217, 217, 224}));
    EXPECT_PRED2(Same, At(2, _height - 53), (Rgb{255, 0, 0}));
    EXPECT_GT(darkPixels(_height - 50, _height), 50);

    ads.ShowAd(Engine::AdsFormat::Rewarded, "reward");
    Draw();
    Save("ads-fullscreen");
    // The dark panel covers the game and the banner alike; its light text sits at the centre.
    EXPECT_PRED3(Near, At(2, 2), (Rgb{32, 12, 19}), 16);
    EXPECT_PRED3(Near, At(2, _height - 2), (Rgb{29, 29, 37}), 16);
    int light = 0;
    // The band around the centre lies well below the banner, whose own bright ground would
    // otherwise be counted.
    for (int y = _height / 2 - 40; y < _height / 2 + 40; ++y) {
        for (int x = 0; x < _width; ++x) {
            light += At(x, y).G > 150 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 100);

    // Runs the world for the length of the show, after which the advertisement closes by itself.
    Step(static_cast<int>(Engine::LocalAdsService::ShowSeconds / 0.25), 0.25f);
    // The banner is independent of the full-screen advertisement and would still hold the top
    // strip.
    ads.HideView("banner");
    Draw();
    EXPECT_PRED2(Same, At(2, 2), (Rgb{255, 0, 0}));
    EXPECT_PRED2(Same, At(2, _height - 2), (Rgb{255, 0, 0}));
}

TEST_F(RenderTest, PointerInputWaitsWhileAFullScreenAdShows) {
    Engine::IAdsService& ads = Engine::AdsService::Current();
    ads.Initialize();
    ads.LoadAd(Engine::AdsFormat::Interstitial, "inter");
    Step(8, 0.25f);
    Engine::EventSystem& events = Engine::EventSystem::Of(GetWorld());
    // Events go straight to the window backend instead of through SDL's queue, so the test decides
    // their order exactly.
    auto button = [&](Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = 10;
        event.button.y = 10;
        s_window->ProcessEvent(GetWorld(), event);
    };
    auto finger = [&](Uint32 type, SDL_FingerID id) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, unlike the mouse's pixels, so
        // this is the centre.
        event.tfinger.x = 0.5f;
        event.tfinger.y = 0.5f;
        s_window->ProcessEvent(GetWorld(), event);
    };
    button(SDL_MOUSEBUTTONDOWN);
    ASSERT_EQ(events.GetQueuedCount(), 1u);
    ads.ShowAd(Engine::AdsFormat::Interstitial, "inter");
    // The step empties the queue of the first press. Without it the release would make the count
    // 2.
    Step(1);
    // The press begun before the advertisement is released; nothing new starts under it.
    button(SDL_MOUSEBUTTONUP);
    EXPECT_EQ(events.GetQueuedCount(), 1u);
    Step(1);
    button(SDL_MOUSEBUTTONDOWN);
    finger(SDL_FINGERDOWN, 4);
    // Mouse and touch are both refused while the advertisement is up.
    EXPECT_EQ(events.GetQueuedCount(), 0u);
    Step(static_cast<int>(Engine::LocalAdsService::ShowSeconds / 0.25), 0.25f);
    // The advertisement is gone, yet this release stays out because its press was refused; the
    // game would otherwise get a release without a press. Finger 5 starts afresh and passes.
    finger(SDL_FINGERUP, 4);
    EXPECT_EQ(events.GetQueuedCount(), 0u);
    finger(SDL_FINGERDOWN, 5);
    EXPECT_EQ(events.GetQueuedCount(), 1u);
}

} // namespace
