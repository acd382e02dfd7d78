/*
 * Checks the small value helpers the framework adds to vectors, bounds, colours, strings and
 * orthographic cameras, mostly through tables of inputs and expected results. The random helpers
 * are made repeatable by replacing the engine's source of random words with a scripted queue, so a
 * test decides both what is drawn and in which order. The camera checks need a scene object and a
 * known screen resolution, so they run on a world fixture whose constructor sets both up.
 */
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "framework/extensions/ExtensionsBounds.h"
#include "framework/extensions/ExtensionsCamera.h"
#include "framework/extensions/ExtensionsColor.h"
#include "framework/extensions/ExtensionsString.h"
#include "framework/extensions/ExtensionsVector.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

// Scripts the engine random facade's raw words; the override is cleared afterwards.
class ExtensionsScriptedRandomTest : public ::testing::Test {
protected:
    // The installed lambda captures this, so leaving it in place would let a later draw read the
    // queue of a destroyed fixture.
    ~ExtensionsScriptedRandomTest() override { Random::SetOverride({}); }

    // Drops any words left from an earlier script, so one test can script several groups of draws
    // in turn. Once the queue is empty, further draws yield 0.
    void ScriptWords(std::vector<std::uint32_t> words) {
        _words.assign(words.begin(), words.end());
        Random::SetOverride([this] {
            const std::uint32_t word = _words.empty() ? 0 : _words.front();
            if (!_words.empty()) {
                _words.pop_front();
            }
            return word;
        });
    }

    std::deque<std::uint32_t> _words;
};

// --- Vectors -------------------------------------------------------------------------------------

TEST(ExtensionsVector2, ToAngleIsAClockwiseBearingFromUp) {
    // The bearing runs from +y towards +x and stays in 0 to 360, so (-1, 0) is 270 rather than
    // -90. The zero vector has no direction and is expected to give 0.
    const std::pair<Vector2, float> cases[] = {{{0, 1}, 0},  {{1, 0}, 90},    {{0, -1}, 180}, {{-1, 0}, 270},
                                               {{1, 1}, 45}, {{-1, -1}, 225}, {{-1, 1}, 315}, {{0, 0}, 0}};
    for (auto [vector, expected] : cases) {
        EXPECT_NEAR(ExtensionsVector2::ToAngle(vector), expected, 1e-4f) << vector.x << ", " << vector.y;
    }
}

TEST(ExtensionsVector2, RotateTurnsCounterClockwise) {
    struct Case {
        Vector2 Vector;
        float Degrees;
        Vector2 Expected;
    };
    const Case cases[] = {
        {{1, 0}, 90, {0, 1}}, {{0, 1}, 90, {-1, 0}}, {{2, 0}, -90, {0, -2}}, {{1, 1}, 180, {-1, -1}}};
    for (const Case& c : cases) {
        const Vector2 turned = ExtensionsVector2::Rotate(c.Vector, c.Degrees);
        EXPECT_NEAR(turned.x, c.Expected.x, 1e-5f) << c.Degrees;
        EXPECT_NEAR(turned.y, c.Expected.y, 1e-5f) << c.Degrees;
        // Converts the same angle to radians, so the two entry points must agree with each other
        // and not just with the table.
        const Vector2 byRadians = ExtensionsVector2::RotateRadians(c.Vector, c.Degrees * Mathf::Deg2Rad);
        EXPECT_EQ(byRadians, turned) << "the same turn";
    }
    EXPECT_EQ(ExtensionsVector2::MultipliedBy({2, 3}, {4, -5}), Vector2(8, -15));
}

TEST(ExtensionsVector3, RoundingGoesHalfToEven) {
    struct Case {
        Vector3 Vector;
        Vector3Int Round;
        Vector3Int Floor;
        Vector3Int Ceil;
    };
    // The ties show the rule: 0.5 goes to 0, 1.5 to 2, 2.5 to 2 and -2.5 to -2, where rounding
    // away from zero would give 1, 2, 3 and -3. The last row has no ties, and its 4.0 is left
    // alone by all three functions.
    const Case cases[] = {
        {{0.5f, 1.5f, -0.5f}, {0, 2, 0}, {0, 1, -1}, {1, 2, 0}},
        {{2.5f, 3.5f, -2.5f}, {2, 4, -2}, {2, 3, -3}, {3, 4, -2}},
        {{-1.2f, 1.7f, 4.0f}, {-1, 2, 4}, {-2, 1, 4}, {-1, 2, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionsVector3::RoundToInt(c.Vector), c.Round) << c.Vector.x;
        EXPECT_EQ(ExtensionsVector3::FloorToInt(c.Vector), c.Floor) << c.Vector.x;
        EXPECT_EQ(ExtensionsVector3::CeilToInt(c.Vector), c.Ceil) << c.Vector.x;
    }
    EXPECT_EQ(ExtensionsVector3::MultipliedBy({1, 2, 3}, {4, 5, -6}), Vector3(4, 10, -18));
}

TEST_F(ExtensionsScriptedRandomTest, RandomWithinIncludesTheMaximumOnlyForFloats) {
    // One word is used per draw: 0 maps to the lower end and 0xFFFFFFFF to the upper end. The same
    // pair of words therefore tells the closed float range, which reaches 5, from the half-open
    // integer range, which stops at 4.
    ScriptWords({0, 0xFFFFFFFFu, 0, 0xFFFFFFFFu});
    EXPECT_EQ(ExtensionsVector2::RandomWithin({2.0f, 5.0f}), 2.0f);
    EXPECT_EQ(ExtensionsVector2::RandomWithin({2.0f, 5.0f}), 5.0f);
    EXPECT_EQ(ExtensionsVector2Int::RandomWithin({2, 5}), 2);
    EXPECT_EQ(ExtensionsVector2Int::RandomWithin({2, 5}), 4) << "the maximum is excluded";
}

// --- Bounds and colour -----------------------------------------------------------------------------

TEST_F(ExtensionsScriptedRandomTest, RandomPointInsideDrawsXThenYThenZ) {
    // Centre (1, 2, 3) and size (2, 4, 6) span (0, 0, 0) to (2, 4, 6). With words low, high, low
    // the middle one must land on y, giving (0, 4, 0).
    const Bounds box({1, 2, 3}, {2, 4, 6});
    ScriptWords({0, 0xFFFFFFFFu, 0});
    EXPECT_EQ(ExtensionsBounds::GetRandomPointInside(box), Vector3(0, 4, 0));
    ScriptWords({0xFFFFFFFFu, 0, 0xFFFFFFFFu});
    EXPECT_EQ(ExtensionsBounds::GetRandomPointInside(box), Vector3(2, 0, 6));
}

TEST(ExtensionsColor, MagnitudeIsThePlainChannelSum) {
    // Alpha counts too: 0.5 + 0.25 + 1 + 0.5 = 2.25, where a Euclidean length would be 1.25.
    EXPECT_FLOAT_EQ(ExtensionsColor::Magnitude({0.5f, 0.25f, 1.0f, 0.5f}), 2.25f);
}

// --- Rich text -------------------------------------------------------------------------------------

TEST(ExtensionsString, MarkupUsesTheLiteralTags) {
    // SetColor with a string takes bare hex digits and adds the # itself, while the Color form
    // writes eight digits with alpha. A negative size, braces and empty text pass through
    // unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {ExtensionsString::SetColor("hi", "FF0000"), "<color=#FF0000>hi</color>"},
        {ExtensionsString::SetColor("hi", Color(1, 0.5f, 0, 1)), "<color=#FF8000FF>hi</color>"},
        {ExtensionsString::SetSize("big", 32), "<size=32>big</size>"},
        {ExtensionsString::SetSize("{0}", -1), "<size=-1>{0}</size>"},
        {ExtensionsString::ToBold("b"), "<b>b</b>"},
        {ExtensionsString::ToItalic(""), "<i></i>"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(ExtensionsString, HtmlColourRoundsHalfToEvenAndClamps) {
    const std::pair<Color, std::string> cases[] = {
        {{1, 0.5f, 0, 1}, "#FF8000FF"},                  // 127.5 goes to 128
        {{2, -1, 0, 0.5f}, "#FF000080"},                 // clamped channels
        {{0.25f, 0.75f, 1.0f / 255.0f, 0}, "#40BF0100"}, // 63.75 and 191.25 to the nearest
    };
    for (const auto& [color, expected] : cases) {
        EXPECT_EQ(ExtensionsString::ToHtmlStringRGBA(color), expected);
    }
}

// --- Orthographic camera sizing ----------------------------------------------------------------------

class ExtensionsCameraTest : public WorldFixture {
protected:
    // A position away from the origin and an aspect other than 1 give the four edges different
    // values, so swapped axes or a forgotten offset can't pass by chance.
    ExtensionsCameraTest() {
        SceneObject& object = GetWorld().CreateObject("Camera");
        object.GetTransform().SetPosition({1, 2, -10});
        _camera = &object.AddComponent<Camera>();
        _camera->SetOrthographic(true);
        _camera->SetOrthographicSize(5);
        Screen::SetResolution(1600, 800); // aspect 2
    }

    Camera* _camera = nullptr;
};

TEST_F(ExtensionsCameraTest, EdgesFollowSizeAspectAndPosition) {
    // The orthographic size is half the height: size 5 gives height 10, and aspect 2 gives width
    // 20. Edges lie half of that from the camera, so the top is 2 + 5 = 7 and the left is 1 - 10 =
    // -9.
    EXPECT_FLOAT_EQ(ExtensionsCamera::GetHeight(*_camera), 10);
    EXPECT_FLOAT_EQ(ExtensionsCamera::GetWidth(*_camera), 20);
    EXPECT_FLOAT_EQ(ExtensionsCamera::Top(*_camera), 7);
    EXPECT_FLOAT_EQ(ExtensionsCamera::Bottom(*_camera), -3);
    EXPECT_FLOAT_EQ(ExtensionsCamera::Right(*_camera), 11);
    EXPECT_FLOAT_EQ(ExtensionsCamera::Left(*_camera), -9);
}

TEST_F(ExtensionsCameraTest, SizeFromAHeightOrAWidth) {
    // Height 6 needs size 6 / 2 = 3, and width 6 needs 6 / 2 / 2 = 1.5, since the aspect is
    // divided out first. The setters below store such a size on the camera, so the later SetWidth
    // replaces what SetHeight stored.
    EXPECT_FLOAT_EQ(ExtensionsCamera::GetOrthoSizeFromHeight(*_camera, 6), 3);
    EXPECT_FLOAT_EQ(ExtensionsCamera::GetOrthoSizeFromWidth(*_camera, 6), 1.5f);
    ExtensionsCamera::SetHeight(*_camera, 8);
    EXPECT_FLOAT_EQ(_camera->GetOrthographicSize(), 4);
    ExtensionsCamera::SetWidth(*_camera, 8);
    EXPECT_FLOAT_EQ(_camera->GetOrthographicSize(), 2);
    EXPECT_FLOAT_EQ(ExtensionsCamera::GetWidth(*_camera), 8);
}

} // namespace
