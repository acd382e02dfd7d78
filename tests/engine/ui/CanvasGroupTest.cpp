/*
 * Checks how nested canvas groups act on an element below them: alphas multiply and one group can
 * block interaction, up to a group that ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

class CanvasGroupTest : public UiFixture {};

TEST_F(CanvasGroupTest, GroupsCombineUpToOneThatIgnoresItsParents) {
    Canvas& canvas = MakeCanvas();
    CanvasGroup& outer = canvas.GetSceneObject().AddComponent<CanvasGroup>();
    RectTransform& panel =
        MakeRect("Panel", canvas.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    CanvasGroup& inner = panel.GetSceneObject().AddComponent<CanvasGroup>();
    Image& image = MakeBox("Image", panel.GetTransform(), 0, 0, 10, 10);
    const Transform& element = image.GetTransform();

    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.4f);
    // 0.5 from the outer group times 0.4 from the inner one.
    EXPECT_FLOAT_EQ(0.2f, CanvasGroup::CombinedAlpha(element));
    EXPECT_FLOAT_EQ(0.2f, image.GetDrawColor().A);
    outer.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(element));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(element));

    inner.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(0.4f, CanvasGroup::CombinedAlpha(element));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(element));

    // A disabled group drops out entirely, its ignore flag included, so the outer group's 0.5 and
    // its block on interaction reach the element again.
    inner.SetEnabled(false);
    EXPECT_FLOAT_EQ(0.5f, CanvasGroup::CombinedAlpha(element));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(element));

    // Alpha above the range is clamped to 1.
    outer.SetAlpha(3);
    EXPECT_FLOAT_EQ(1, outer.GetAlpha());
}

} // namespace
