/*
 * Checks that a pooled object gives itself back after a delay measured in game time. The fixture
 * keeps one inactive template carrying the auto-return component; tests take copies with Get, step
 * the world, and watch the active state and the number of parked copies. Deactivation is what
 * returns a copy, whether it comes from the timer, a caller or Release.
 */
#include "game/common/PoolTemplateSharedAutoReturn.h"

#include <gtest/gtest.h>

#include "engine/content/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolTemplateShared.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace Game;
using VxFramework::PoolTemplateShared;

namespace {

class PoolTemplateSharedAutoReturnTest : public WorldFixture {
protected:
    PoolTemplateSharedAutoReturnTest() : _template(GetWorld().CreateObject("Effect")) {
        RegisterEngineTypes();
        TypeRegistry::Register(PoolTemplateSharedAutoReturn::StaticType());
        PoolTemplateShared::Init();
        _template.AddComponent<PoolTemplateSharedAutoReturn>();
        // Keeps the template itself inactive, so its own timer does not run and only the copies
        // taken from it are live.
        _template.SetActive(false);
    }
    ~PoolTemplateSharedAutoReturnTest() override {
        Time::SetTimeScale(1.0f);
        PoolTemplateShared::Init();
    }

    std::size_t Parked() { return PoolTemplateShared::GetPool(_template)->CountInactive(); }

    SceneObject& _template;
};

TEST_F(PoolTemplateSharedAutoReturnTest, ReturnsToItsPoolAfterTheDelayOfGameTime) {
    // The second round takes the copy parked by the first, showing that the delay starts afresh on
    // reuse.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SceneObject& effect = PoolTemplateShared::Get(_template);
        EXPECT_TRUE(effect.IsActiveInHierarchy());
        // 110 frames are about 1.83 s of game time, and the 12 after the pause bring it to about
        // 2.03 s. The delay must end between the two; the 300 paused frames, 5 s of real time,
        // count for nothing.
        Step(110, 1.0f / 60.0f);
        EXPECT_TRUE(effect.IsActiveInHierarchy());
        // Paused game time holds the timer.
        Time::SetTimeScale(0.0f);
        Step(300, 1.0f / 60.0f);
        EXPECT_TRUE(effect.IsActiveInHierarchy());
        Time::SetTimeScale(1.0f);
        Step(12, 1.0f / 60.0f);
        EXPECT_FALSE(effect.IsActiveInHierarchy());
        EXPECT_EQ(1u, Parked());
        EXPECT_EQ(0u, PoolTemplateShared::RecordCount());
    }
}

TEST_F(PoolTemplateSharedAutoReturnTest, AnEarlyDeactivationReturnsItAndStopsTheTimer) {
    SceneObject& effect = PoolTemplateShared::Get(_template);
    Step(30);
    effect.SetActive(false);
    EXPECT_EQ(1u, Parked());
    // Taken again, it gets a full delay: the old timer is gone.
    SceneObject& again = PoolTemplateShared::Get(_template);
    EXPECT_EQ(&effect, &again);
    Step(100);
    EXPECT_TRUE(again.IsActiveInHierarchy());

    // Given back directly, it parks once.
    PoolTemplateShared::Release(&again);
    // Release also deactivates the object, which by itself would return it. A count of 1 here, and
    // of 0 after the next Get, shows the two routes do not park it twice.
    EXPECT_EQ(1u, Parked());
    EXPECT_EQ(&again, &PoolTemplateShared::Get(_template));
    EXPECT_EQ(0u, Parked());
}

TEST_F(PoolTemplateSharedAutoReturnTest, AnObjectNotFromThePoolJustStaysInactive) {
    SceneObject& loose = GetWorld().CreateObject("Loose");
    // Inactive while the component is added, so the 0.5 s delay is in place before activation
    // starts the timer.
    loose.SetActive(false);
    loose.AddComponent<PoolTemplateSharedAutoReturn>().SetDeactiveDelay(0.5f);
    loose.SetActive(true);
    Step(40);
    EXPECT_FALSE(loose.IsActiveInHierarchy());
    EXPECT_FALSE(loose.IsDestroyQueued());
    EXPECT_EQ(nullptr, PoolTemplateShared::GetPool(loose));
}

} // namespace
