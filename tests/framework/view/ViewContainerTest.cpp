/*
 * Takes views through opening, blocking, revealing and closing on the container's stack. Tests
 * push a template, attach a journal, step frames of 1/60 s and compare the journal, the stack and
 * whether each view accepts input. A journal attached after Push misses OpenStart, which is raised
 * inside that call, so expected lists for pushed views begin later.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ObjectRegistry.h"
#include "engine/time/Time.h"
#include "framework/view/ViewHelper.h"
#include "tests/framework/view/ViewFixture.h"

using VxFramework::View;
using VxFramework::ViewHelper;

namespace {

using Events = std::vector<std::string>;

class ViewContainerTest : public ViewFixture {};

TEST_F(ViewContainerTest, OpensAndClosesAfterTheirDurationsInUnscaledTime) {
    // Stops scaled time, so the transitions below can only advance on unscaled time. The scale is
    // global and is put back at the end.
    Engine::Time::SetTimeScale(0.0f);
    Engine::SceneObject& original = MakeTemplate("Settings", 0.3f, 0.2f);
    View* view = ViewHelper::Push(original);
    ASSERT_NE(view, nullptr);
    Journal(*view, "A");
    EXPECT_EQ(view->GetTransform().GetParent(), &_container->TransformCached());
    EXPECT_TRUE(view->GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(view->GetInteractable());
    ASSERT_NE(view->GetSequence(), nullptr);
    // The sequence is measured in shares of the transition, not seconds: 1.0 stands for the whole
    // 0.3 s opening.
    EXPECT_FLOAT_EQ(view->GetSequence()->Duration(), 1.0f);
    EXPECT_EQ(_container->GetTopView(), view);

    // 15 frames, short of the 0.3 s; the next 6 bring it to 0.35 s and past the end.
    StepSeconds(0.25f);
    EXPECT_TRUE(_events.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(_events, (Events{"A:OpenEnd"}));
    EXPECT_TRUE(view->GetInteractable());

    // Taken before closing, because the object is destroyed when the close ends and the view
    // pointer must not be used after that.
    const Engine::ObjectId id = view->GetSceneObject().GetId();
    view->Close();
    // Close takes the view off the stack and blocks its input at once, while the object lives on
    // until its 0.2 s are over.
    EXPECT_EQ(_container->GetTopView(), nullptr);
    EXPECT_FALSE(view->GetInteractable());
    StepSeconds(0.15f);
    EXPECT_EQ(_events.size(), 2u);
    StepSeconds(0.1f);
    EXPECT_EQ(_events, (Events{"A:OpenEnd", "A:CloseStart", "A:CloseEnd"}));
    EXPECT_FALSE(Engine::ObjectRegistry::IsAlive(id));
    Engine::Time::SetTimeScale(1.0f);
}

// No frame is stepped: with nothing to play, both ends are raised before Open and Close return.
// Open is called on the template's own view, so the journal can be attached first and does see
// OpenStart.
TEST_F(ViewContainerTest, ZeroDurationsEndInsideTheCall) {
    Engine::SceneObject& object = MakeTemplate("Instant", 0.0f, 0.0f);
    View& view = *object.GetComponent<View>();
    Journal(view, "A");
    view.Open();
    EXPECT_EQ(_events, (Events{"A:OpenStart", "A:OpenEnd"}));
    EXPECT_TRUE(object.IsActiveInHierarchy());
    EXPECT_TRUE(view.GetInteractable());
    view.Close();
    EXPECT_EQ(_events, (Events{"A:OpenStart", "A:OpenEnd", "A:CloseStart", "A:CloseEnd"}));
}

struct StackCase {
    bool HideOnBlock;
    Events Expected;
};

class ViewStackTest : public ViewContainerTest, public ::testing::WithParamInterface<StackCase> {};

// Only A gets the hide option. With it, A is deactivated under B and comes back through hide and
// reveal events; without it, A stays active and merely loses input until B closes.
TEST_P(ViewStackTest, PushBlocksTheViewBelowAndClosingRevealsIt) {
    const StackCase& c = GetParam();
    View* a = ViewHelper::Push(MakeTemplate("A", 0.1f, 0.1f, c.HideOnBlock));
    Journal(*a, "A");
    StepSeconds(0.2f);
    View* b = ViewHelper::Push(MakeTemplate("B", 0.1f, 0.1f));
    Journal(*b, "B");
    EXPECT_FALSE(a->GetInteractable());
    StepSeconds(0.2f);
    EXPECT_EQ(a->GetSceneObject().IsActiveInHierarchy(), !c.HideOnBlock);
    EXPECT_EQ(_container->GetViews(), (std::vector<View*>{a, b}));
    EXPECT_TRUE(b->GetInteractable());

    b->Close();
    EXPECT_EQ(_container->GetViews(), (std::vector<View*>{a}));
    // Long enough for B's close and A's reveal, which overlap: A's reveal starts before B's close
    // has ended.
    StepSeconds(0.4f);
    EXPECT_TRUE(a->GetSceneObject().IsActiveInHierarchy());
    EXPECT_TRUE(a->GetInteractable());
    EXPECT_EQ(_events, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    HideOnBlock, ViewStackTest,
    ::testing::Values(StackCase{false, {"A:OpenEnd", "B:OpenEnd", "B:CloseStart", "B:CloseEnd"}},
                      StackCase{true,
                                {"A:OpenEnd", "A:HideStart", "A:HideEnd", "B:OpenEnd", "B:CloseStart",
                                 "A:RevealStart", "B:CloseEnd", "A:RevealEnd"}}));

// A is covered 3 frames into its 0.3 s opening, which would normally end by enabling input. That
// end must not re-enable A while B lies on top; input returns when B closes.
TEST_F(ViewContainerTest, ViewBlockedDuringItsOpenStaysBlocked) {
    View* a = ViewHelper::Push(MakeTemplate("A"));
    Step(3, Frame);
    View* b = ViewHelper::Push(MakeTemplate("B"));
    StepSeconds(0.5f);
    EXPECT_FALSE(a->GetInteractable());
    EXPECT_TRUE(b->GetInteractable());
    b->Close();
    StepSeconds(0.5f);
    EXPECT_TRUE(a->GetInteractable());
}

// Close removes the view it is called on and not whatever is on top, so B keeps its place and its
// input.
TEST_F(ViewContainerTest, ClosingAViewBelowTheTopRemovesThatView) {
    View* a = ViewHelper::Push(MakeTemplate("A", 0.1f, 0.1f));
    View* b = ViewHelper::Push(MakeTemplate("B", 0.1f, 0.1f));
    StepSeconds(0.2f);
    const Engine::ObjectId aId = a->GetSceneObject().GetId();
    a->Close();
    EXPECT_EQ(_container->GetViews(), (std::vector<View*>{b}));
    StepSeconds(0.2f);
    EXPECT_FALSE(Engine::ObjectRegistry::IsAlive(aId));
    EXPECT_EQ(_container->GetTopView(), b);
    EXPECT_TRUE(b->GetInteractable());
}

TEST_F(ViewContainerTest, ClosingTwiceLeavesTheViewBelowOnTheStack) {
    View* a = ViewHelper::Push(MakeTemplate("A", 0.1f, 0.1f));
    StepSeconds(0.2f);
    View* b = ViewHelper::Push(MakeTemplate("B", 0.1f, 0.1f));
    StepSeconds(0.2f);
    Journal(*b, "B");
    b->Close();
    // Two frames keep B within its 0.1 s close, so the second Close meets a view that is already
    // off the stack. It raises CloseStart again but must not remove A, and CloseEnd comes once.
    Step(2, Frame);
    b->Close();
    EXPECT_EQ(_container->GetViews(), (std::vector<View*>{a}));
    StepSeconds(0.2f);
    EXPECT_EQ(_events, (Events{"B:CloseStart", "B:CloseStart", "B:CloseEnd"}));
    EXPECT_EQ(_container->GetTopView(), a);
    EXPECT_TRUE(a->GetInteractable());
}

// Closing after 2 frames of a 0.3 s opening drops the rest of it, so a listener cannot count on
// OpenEnd coming before CloseStart.
TEST_F(ViewContainerTest, CloseDuringOpenSkipsTheOpenEnd) {
    View* a = ViewHelper::Push(MakeTemplate("A", 0.3f, 0.1f));
    Journal(*a, "A");
    Step(2, Frame);
    a->Close();
    StepSeconds(0.5f);
    EXPECT_EQ(_events, (Events{"A:CloseStart", "A:CloseEnd"}));
}

// Push answers an object without a View with null and a logged error, and leaves the stack as it
// was.
TEST_F(ViewContainerTest, TemplateWithoutViewIsRefused) {
    Engine::SceneObject& plain = GetWorld().CreateObject("Plain");
    EXPECT_EQ(ViewHelper::Push(plain), nullptr);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "holds no View"));
    EXPECT_EQ(_container->GetTopView(), nullptr);
}

} // namespace
