/*
 * Tests what plays along with a view's opening and closing: a background behind the view that
 * fades and takes clicks, and child entities with their own timed transitions. Templates are
 * fitted with these parts before the push, and the checks read colours, scales and positions after
 * a set number of frames. Times inside a sequence are shares of the view's duration, so 0.5 of a
 * 0.2 s opening is 0.1 s.
 */
#include "framework/view/ViewTransition.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/view/ViewExtraBackground.h"
#include "framework/view/ViewHelper.h"
#include "framework/view/ViewTransitionEntity.h"
#include "tests/framework/view/ViewFixture.h"

using VxFramework::View;
using VxFramework::ViewExtraBackground;
using VxFramework::ViewHelper;
using VxFramework::ViewTransitionEntity;

namespace {

class ViewTransitionTest : public ViewFixture {
protected:
    Engine::SceneObject& MakeBackgroundTemplate(const std::string& name) {
        Engine::SceneObject& original = MakeTemplate(name, 0.2f, 0.2f);
        original.AddComponent<ViewExtraBackground>();
        return original;
    }
    // Works only for a view that carries the background component and has been pushed, since
    // neither step checks for null.
    static Engine::SceneObject& Background(View& view) {
        return *view.GetSceneObject().GetComponent<ViewExtraBackground>()->GetBackground();
    }
    static float Alpha(Engine::SceneObject& background) {
        return background.GetComponent<Engine::Image>()->GetColor().A;
    }
};

TEST_F(ViewTransitionTest, BackgroundFadesWithTheViewAndSitsDirectlyBelowIt) {
    View* view = ViewHelper::Push(MakeBackgroundTemplate("Shop"));
    Engine::SceneObject& background = Background(*view);
    EXPECT_EQ(background.GetName(), "Shop Background");
    EXPECT_EQ(background.GetTransform().GetParent(), view->GetTransform().GetParent());
    // The background is a sibling one place before the view, so it is drawn behind it and in front
    // of earlier siblings.
    EXPECT_EQ(background.GetTransform().GetSiblingIndex() + 1, view->GetTransform().GetSiblingIndex());
    Step(1, Frame);
    // An even fade to 0.8 over 0.2 s would be at about 0.067 after one frame.
    EXPECT_LT(Alpha(background), 0.1f);
    StepSeconds(0.3f);
    EXPECT_NEAR(Alpha(background), 0.8f, 1e-4f);

    view->Close();
    StepSeconds(0.1f);
    // 6 of the 12 closing frames have passed, so about half of 0.8 is left; the tolerance is
    // somewhat more than one frame's change of 0.067.
    EXPECT_NEAR(Alpha(background), 0.4f, 0.1f);
    const Engine::ObjectId id = background.GetId();
    StepSeconds(0.2f);
    EXPECT_FALSE(Engine::ObjectRegistry::IsAlive(id));
}

// A click on a covered view's background is ignored. The second click on the top one arrives
// during its 0.2 s close and must not start another, although calling Close on a view twice does
// raise CloseStart twice.
TEST_F(ViewTransitionTest, BackgroundClickClosesOnlyTheTopViewAndOnlyOnce) {
    View* below = ViewHelper::Push(MakeBackgroundTemplate("Below"));
    StepSeconds(0.3f);
    View* top = ViewHelper::Push(MakeBackgroundTemplate("Top"));
    StepSeconds(0.3f);
    int belowCloses = 0;
    int topCloses = 0;
    below->OnCloseStart().AddListener(Engine::Delegate<>::From([&belowCloses] { ++belowCloses; }));
    top->OnCloseStart().AddListener(Engine::Delegate<>::From([&topCloses] { ++topCloses; }));

    Background(*below).GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(belowCloses, 0);
    Engine::Button& topButton = *Background(*top).GetComponent<Engine::Button>();
    topButton.Press();
    topButton.Press();
    EXPECT_EQ(topCloses, 1);
    StepSeconds(0.3f);
    EXPECT_EQ(_container->GetTopView(), below);
    EXPECT_TRUE(below->GetInteractable());
}

// Both transitions are given zero as their end, yet the checks at the bottom expect a height of 50
// and a scale of 1: the objects' own resting values are where they finish.
TEST_F(ViewTransitionTest, EntitiesInsertJoinAndSkipMissingTargets) {
    Engine::SceneObject& original = MakeTemplate("Panel", 0.2f, 0.2f);
    Engine::SceneObject& late = GetWorld().CreateObject("Late", &original.GetTransform());
    Engine::RectTransform::Require(late).SetAnchoredPosition3D({0.0f, 50.0f, 0.0f});
    ViewTransitionEntity& lateEntity = late.AddComponent<ViewTransitionEntity>();
    // Lasts 1.0 and is inserted at 0.5, so it runs past the view's own transition and ends at 1.5.
    lateEntity.SetTiming(1.0f, 0.5f);
    // No canvas group here: that transition adds nothing, the move still plays.
    lateEntity.AddTransition(std::make_shared<VxFramework::ViewTransitionCanvasGroup>(0.0f, 1.0f));
    lateEntity.AddTransition(std::make_shared<VxFramework::ViewTransitionTransformMove>(
        glm::vec3(0.0f, -100.0f, 0.0f), glm::vec3(0.0f), false, true, Engine::Ease::Linear));
    Engine::SceneObject& joined = GetWorld().CreateObject("Joined", &original.GetTransform());
    Engine::RectTransform::Require(joined);
    ViewTransitionEntity& joinedEntity = joined.AddComponent<ViewTransitionEntity>();
    // Lasts 0.5 with a position of 0, which makes it start together with the entity listed before
    // it.
    joinedEntity.SetTiming(0.5f, 0.0f);
    joinedEntity.AddTransition(std::make_shared<VxFramework::ViewTransitionTransformScale>(
        glm::vec3(0.0f), glm::vec3(0.0f), false, true, Engine::Ease::Linear));
    original.GetComponent<View>()->SetTransitionEntities({&lateEntity, &joinedEntity});

    View* view = ViewHelper::Push(original);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetSequence(), nullptr);
    // The longest part decides: 0.5 + 1.0 for the inserted entity, against 0.5 + 0.5 for the
    // joined one.
    EXPECT_FLOAT_EQ(view->GetSequence()->Duration(), 1.5f);

    // Looked up by name in the pushed view, because the references above belong to the template's
    // children.
    Engine::Transform* lateCopy = view->GetTransform().Find("Late");
    Engine::Transform* joinedCopy = view->GetTransform().Find("Joined");
    ASSERT_NE(lateCopy, nullptr);
    ASSERT_NE(joinedCopy, nullptr);
    // The joined entity starts with the inserted one at 0.5 of the transition (0.1 s of 0.2 s).
    Step(7, Frame);
    // 7 frames are about 0.117 s, or 0.583 of the 0.2 s. The joined entity began at 0.5 and lasts
    // 0.5, so it is at 0.083 / 0.5, about 0.17.
    EXPECT_NEAR(joinedCopy->GetLocalScale().x, 0.17f, 0.08f);
    // Brings the total to 25 frames, about 0.42 s, past the 0.3 s at which the sequence of 1.5
    // ends.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(joinedCopy->GetLocalScale().x, 1.0f);
    EXPECT_NEAR(Engine::RectTransform::Of(*lateCopy)->GetAnchoredPosition3D().y, 50.0f, 1e-3f);
}

} // namespace
