/*
 * Runs the delayed removal of an object in 0.1 s steps and checks when it happens and what is
 * left. The component's second argument chooses the outcome: false destroys the object, true only
 * deactivates it. Deactivated objects can be activated again, which starts a new countdown.
 */
#include "framework/ui/SceneObjectAutoDestruct.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/framework/ui/UiComponentFixture.h"

using namespace Engine;
using namespace VxFramework;
using namespace UiComponentTests;

namespace {

class SceneObjectAutoDestructTest : public UiComponentFixture {
protected:
    // Steps of 0.1 s.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
};

TEST_F(SceneObjectAutoDestructTest, DestroysItsObjectAfterTheDelay) {
    SceneObject& object = GetWorld().CreateObject("Fx");
    object.AddComponent<SceneObjectAutoDestruct>(1.0f, false);
    // The handle turns false once the object is destroyed, so the test can ask without touching a
    // dead reference.
    Handle<SceneObject> handle(object);
    // Eight steps stop short of the 1 s delay and the next four pass it at 1.2 s. Staying two
    // steps from the limit keeps rounding out of the result.
    Seconds(0.8f);
    EXPECT_TRUE(handle);
    Seconds(0.4f);
    EXPECT_FALSE(handle);
}

TEST_F(SceneObjectAutoDestructTest, ReactivationRestartsTheFullDelayAndEachDeactivationIsReported) {
    SceneObject& object = GetWorld().CreateObject("Fx");
    auto& destruct = object.AddComponent<SceneObjectAutoDestruct>(1.0f, true);
    int reports = 0;
    destruct.EventDestruct.Add(Delegate<SceneObject&>::From([&](SceneObject& reported) {
        EXPECT_EQ(&object, &reported);
        ++reports;
    }));
    Seconds(0.6f);
    // Deactivating the object by hand is reported just like a countdown that runs out, so the
    // first report comes before any delay has passed.
    object.SetActive(false);
    EXPECT_EQ(1, reports);
    object.SetActive(true);
    // A countdown that carried on would now stand at 1.2 s and have fired. After a restart it is
    // at 0.6 s and needs the next call to pass 1 s.
    Seconds(0.6f);
    EXPECT_TRUE(object.IsActiveInHierarchy()) << "the countdown started again";
    Seconds(0.6f);
    EXPECT_FALSE(object.IsActiveInHierarchy());
    EXPECT_EQ(2, reports);

    object.SetActive(true);
    Seconds(1.2f);
    EXPECT_FALSE(object.IsActiveInHierarchy()) << "a deactivated object is reusable";
    EXPECT_EQ(3, reports);
}

TEST_F(SceneObjectAutoDestructTest, CountdownHoldsAtTimeScaleZero) {
    SceneObject& object = GetWorld().CreateObject("Fx");
    object.AddComponent<SceneObjectAutoDestruct>(0.5f, true);
    GetWorld().GetTime().TimeScale = 0.0f;
    // Four times the delay passes in unscaled time, yet nothing counts down. Once the scale is 1
    // again, 0.7 s covers the full 0.5 s.
    Seconds(2.0f);
    EXPECT_TRUE(object.IsActiveInHierarchy());
    GetWorld().GetTime().TimeScale = 1.0f;
    Seconds(0.7f);
    EXPECT_FALSE(object.IsActiveInHierarchy());
}

} // namespace
