/*
 * Checks the markup parser directly, then through the components that use it. The first two tests
 * call RichText::Strip and RichText::Parse with plain strings and need no world. The fixture test
 * puts markup on a Text and a WorldText and compares the stored source, the parsed text and, for
 * Text, the styled runs. Together they fix which character sequences count as tags and which stay
 * visible.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

struct StripCase {
    const char* Input;
    const char* Shown;
};

TEST(UiRichTextTest, StripRemovesRecognisedTagsOnly) {
    // Opening and closing tags are judged separately. An opening tag with an unusable value, such
    // as color=red, stays visible, while its closing tag is still removed, as is a closing tag
    // that never had an opener.
    const StripCase cases[] = {
        {"plain", "plain"},
        {"<b>Hi</b>", "Hi"},
        {"<color=#FF0000>red</color> x", "red x"},
        {"<color=#FF000080>half</color>", "half"},
        {"<color=\"#0f0\">short</color>", "short"},
        {"<COLOR=#00ff00>g</COLOR><I>i</I>", "gi"},
        {"<size=40>big</size> <size=12.5>small</size>", "big small"},
        {"<b><i>both</i></b>", "both"},
        {"a < b > c", "a < b > c"},
        {"<unknown>x", "<unknown>x"},
        {"<color=red>x</color>", "<color=red>x"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<size=big>x</size>", "<size=big>x"},
        {"</b>stray", "stray"},
        {"open <b", "open <b"},
        {"", ""},
    };
    for (const StripCase& c : cases) {
        EXPECT_EQ(c.Shown, RichText::Strip(c.Input)) << c.Input;
    }
}

TEST(UiRichTextTest, ParseGivesStyledRuns) {
    const Color base(1, 1, 1, 1);
    // The base colour and size apply wherever no open tag overrides them, so run e, after both
    // tags close, is back to white and size 10.
    const auto runs =
        RichText::Parse("a<b>b<i>c</i></b><color=#FF000080><size=20>d</size></color>e", base, 10);
    ASSERT_EQ(5u, runs.size());
    EXPECT_EQ("a", runs[0].Text);
    EXPECT_FALSE(runs[0].Bold);
    EXPECT_EQ("b", runs[1].Text);
    EXPECT_TRUE(runs[1].Bold);
    EXPECT_FALSE(runs[1].Italic);
    EXPECT_EQ("c", runs[2].Text);
    EXPECT_TRUE(runs[2].Bold && runs[2].Italic);
    EXPECT_EQ("d", runs[3].Text);
    EXPECT_FLOAT_EQ(20, runs[3].Size);
    EXPECT_FLOAT_EQ(1, runs[3].Color.R);
    EXPECT_FLOAT_EQ(0, runs[3].Color.G);
    // The last two hex digits are alpha: 80 hex is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(128.0f / 255, runs[3].Color.A, 1e-6f);
    EXPECT_EQ("e", runs[4].Text);
    EXPECT_EQ(base, runs[4].Color);
    EXPECT_FLOAT_EQ(10, runs[4].Size);

    // Pieces of one style merge: a tag that changes nothing splits nothing.
    EXPECT_EQ(1u, RichText::Parse("x</b>y", base, 10).size());
    EXPECT_TRUE(RichText::Parse("<b></b>", base, 10).empty());
}

class UiTextTest : public UiFixture {};

TEST_F(UiTextTest, TextsKeepTheirMarkup) {
    Text& text = MakeCanvas().GetSceneObject().AddComponent<Text>();
    text.SetText("<b>Score</b> 10");
    text.SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ("<b>Score</b> 10", text.GetText());
    EXPECT_EQ("Score 10", text.GetParsedText());
    ASSERT_EQ(2u, text.GetRuns().size());
    // Run 0 is the bold word; run 1 is the unstyled rest, which takes the component's colour as
    // its base.
    EXPECT_EQ(Color(0, 1, 0, 1), text.GetRuns()[1].Color);
    text.SetRichText(false);
    EXPECT_EQ("<b>Score</b> 10", text.GetParsedText());

    WorldText& label = GetWorld().CreateObject("Label").AddComponent<WorldText>();
    label.SetText("<color=#FFFFFF>3</color>s");
    EXPECT_EQ("3s", label.GetParsedText());
}

} // namespace
