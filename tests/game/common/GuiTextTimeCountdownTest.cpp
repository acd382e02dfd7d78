/*
 * Tests the countdown texts that run on real time and show the seconds left, rounded up. Make
 * builds a text with a countdown on it and records its events in the fixture; Construct then sets
 * the time, writes the text at once and enables the countdown if there is time to count. Stepping
 * the world makes it tick until it reaches zero, reports time up once and disables itself.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/ScriptCallback.h"
#include "game/common/GuiTextTimeCountdownMS.h"
#include "game/common/GuiTextTimeCountdownS.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class GuiTextTimeCountdownTest : public WorldFixture {
protected:
    // Creates the lifecycle hub before any countdown exists, ready for the tests that raise pause
    // and focus.
    GuiTextTimeCountdownTest() { VxFramework::ScriptCallback::SafeInstance(); }
    ~GuiTextTimeCountdownTest() override { Time::SetTimeScale(1.0f); }

    // Adds the Text first, as the countdown shows its time through the Text on its object.
    // Countdowns made in one test share _ticks and _timeUps.
    template <class T>
    T& Make() {
        SceneObject& object = GetWorld().CreateObject("Countdown");
        object.AddComponent<Text>();
        T& countdown = object.AddComponent<T>();
        countdown.EventTick().Add(
            Delegate<float>::From([this](float t) { _ticks.push_back(t); }, this, nullptr));
        countdown.EventTimeUp().Add(Delegate<>::From([this] { ++_timeUps; }, this, nullptr));
        return countdown;
    }
    static const std::string& Shown(GuiTextTimeCountdown& countdown) { return countdown.Text()->GetText(); }

    std::vector<float> _ticks;
    int _timeUps = 0;
};

TEST_F(GuiTextTimeCountdownTest, CountsRealTimeDownToZeroOnce) {
    auto& countdown = Make<GuiTextTimeCountdownS>();
    countdown.Construct(1.0f);
    EXPECT_TRUE(countdown.IsEnabled());
    EXPECT_EQ("1", Shown(countdown));

    // Game time stands still; the countdown runs on real time.
    Time::SetTimeScale(0.0f);
    // 1.0 - 2 x 0.3 leaves 0.4, which rounds up to "1"; the next step leaves 0.1 and still shows
    // "1".
    Step(2, 0.3f);
    EXPECT_NEAR(0.4f, countdown.TimeRemain(), 1e-5f);
    EXPECT_EQ("1", Shown(countdown));
    Step(1, 0.3f);
    EXPECT_EQ("1", Shown(countdown));
    // Only the first of these five steps ticks: 0.1 - 0.3 = -0.2. The other four find the
    // countdown disabled, which is why there are four ticks in total and one time-up.
    Step(5, 0.3f);

    // The last tick carries the overshoot; the time then stops at 0 and the countdown disables itself.
    ASSERT_EQ(4u, _ticks.size());
    EXPECT_NEAR(-0.2f, _ticks.back(), 1e-5f);
    EXPECT_EQ(1, _timeUps);
    EXPECT_FLOAT_EQ(0.0f, countdown.TimeRemain());
    EXPECT_FALSE(countdown.IsEnabled());
    EXPECT_EQ("0", Shown(countdown));
}

TEST_F(GuiTextTimeCountdownTest, StartedWithoutTimeStaysDisabledAndSilent) {
    for (const float seconds : {0.0f, -3.0f}) {
        SCOPED_TRACE(seconds);
        auto& countdown = Make<GuiTextTimeCountdownS>();
        countdown.Construct(seconds);
        EXPECT_FALSE(countdown.IsEnabled());
        Step(10);
        EXPECT_TRUE(_ticks.empty());
        EXPECT_EQ(0, _timeUps);
    }
}

TEST_F(GuiTextTimeCountdownTest, SkipsTheFrameAfterTheAppComesBack) {
    auto& countdown = Make<GuiTextTimeCountdownS>();
    countdown.Construct(10.0f);
    Step(1, 0.25f);
    EXPECT_NEAR(9.75f, countdown.TimeRemain(), 1e-5f);

    GetWorld().RaisePause(true);
    // The skipped frame is 0.3 s long and the counted ones 0.25 s, so the time left reveals which
    // frame was taken: 9.75 stays, then drops to 9.5. The same pattern follows the focus event.
    Step(1, 0.3f);
    EXPECT_NEAR(9.75f, countdown.TimeRemain(), 1e-5f);
    Step(1, 0.25f);
    EXPECT_NEAR(9.5f, countdown.TimeRemain(), 1e-5f);

    GetWorld().RaiseFocus(true);
    Step(1, 0.3f);
    EXPECT_NEAR(9.5f, countdown.TimeRemain(), 1e-5f);
    Step(1, 0.25f);
    EXPECT_NEAR(9.25f, countdown.TimeRemain(), 1e-5f);
}

TEST_F(GuiTextTimeCountdownTest, ShowsTheTimeRoundedUp) {
    struct Case {
        float Seconds;
        const char* S;
        const char* MS;
    };
    // Rounding up comes before the split into minutes: 61.2 becomes 62, shown as "01:02". A whole
    // number such as 3.0 is not pushed up to 4.
    const Case cases[] = {{61.2f, "62", "01:02"},
                          {0.4f, "1", "00:01"},
                          {3.0f, "3", "00:03"},
                          {2.1f, "3", "00:03"},
                          {600.0f, "600", "10:00"}};
    auto& s = Make<GuiTextTimeCountdownS>();
    auto& ms = Make<GuiTextTimeCountdownMS>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Seconds);
        // Construct is called again on a running countdown without a step in between, so it must
        // replace both time and text immediately.
        s.Construct(c.Seconds);
        ms.Construct(c.Seconds);
        EXPECT_EQ(c.S, Shown(s));
        EXPECT_EQ(c.MS, Shown(ms));
    }
}

} // namespace
