/*
 * Exercises the calls that lead from engine code to platform classes through the current
 * IPlatformBridge. The desktop bridge answers with empty values, while RecordingPlatformBridge
 * plays the part of a device: it records calls as text, counts live handles and throws
 * PlatformError for requests the device would refuse. Where Handheld has to reach the recorder, a
 * scope makes it current first; other tests call the recorder directly.
 */
#include "engine/platform/PlatformBridge.h"

#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/platform/DesktopPlatformBridge.h"
#include "engine/platform/Handheld.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/RecordingPlatformBridge.h"
#include "engine/platform/ScopedPlatformHandle.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class PlatformBridgeTest : public ::testing::Test {
protected:
    PlatformBridgeTest() { Log::SetEchoToStandardError(false); }

    LogCapture _log;
};

TEST_F(PlatformBridgeTest, DesktopIsCurrentByDefaultAndAnswersEmptyValues) {
    IPlatformBridge& bridge = PlatformBridge::Current();
    // The pointer form of dynamic_cast gives null for another type, so this checks the concrete
    // class without throwing.
    EXPECT_NE(dynamic_cast<DesktopPlatformBridge*>(&bridge), nullptr);
    EXPECT_FALSE(bridge.IsAndroid());

    const PlatformClass version = bridge.FindClass("android.os.Build$VERSION");
    EXPECT_FALSE(version);
    // The empty class from the failed lookup is passed on as it is: on desktop a whole chain of
    // calls runs through without a handle and yields 0, an empty object or false.
    EXPECT_EQ(bridge.GetStaticInt(version, "SDK_INT"), 0);
    EXPECT_FALSE(bridge.GetStaticObject(version, "currentActivity"));
    EXPECT_FALSE(bridge.CallBool(PlatformObject{}, "hasVibrator", {}));
    EXPECT_NO_THROW(bridge.CallVoid(PlatformObject{}, "vibrate", {std::int64_t{20}}));
    EXPECT_NO_THROW(Handheld::Vibrate());
    EXPECT_EQ(_log.Entries().size(), 0u);
}

TEST_F(PlatformBridgeTest, ScopedBridgeIsCurrentForItsLifetimeAndNullRestoresDesktop) {
    IPlatformBridge& before = PlatformBridge::Current();
    {
        RecordingPlatformBridge recording;
        ScopedPlatformBridge scope(recording);
        EXPECT_EQ(&PlatformBridge::Current(), &recording);
        Handheld::Vibrate();
        EXPECT_THAT(recording.Calls(), ElementsAre("VibrateHandheld"));
    }
    // The scope was declared after the recorder, so it ended first and put the earlier bridge back
    // before the recorder was destroyed.
    EXPECT_EQ(&PlatformBridge::Current(), &before);

    RecordingPlatformBridge other;
    PlatformBridge::SetCurrent(&other);
    // A bare SetCurrent has no scope to undo it, so null has to follow while other still exists;
    // otherwise the current bridge would point at a dead object.
    PlatformBridge::SetCurrent(nullptr);
    EXPECT_EQ(&PlatformBridge::Current(), &before);
}

TEST_F(PlatformBridgeTest, HandheldVibrationFailureIsLoggedNotThrown) {
    RecordingPlatformBridge recording;
    ScopedPlatformBridge scope(recording);
    recording.FailOn("VibrateHandheld");

    EXPECT_NO_THROW(Handheld::Vibrate());
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "VibrateHandheld failed"));
}

TEST_F(PlatformBridgeTest, ValuesAreTypedAndReadBackOnlyAsTheirType) {
    const PlatformValue millis = std::int64_t{20};
    const PlatformValue amplitude = 40;
    EXPECT_EQ(millis.Type(), PlatformType::Long);
    EXPECT_EQ(amplitude.Type(), PlatformType::Int);
    // The value 20 would fit an Int, but reading goes by the stored type and does not narrow a
    // Long.
    EXPECT_THROW(static_cast<void>(millis.AsInt()), PlatformError);
    EXPECT_THROW(static_cast<void>(PlatformValue().AsObject()), PlatformError);

    // The L suffix keeps a Long apart from an Int in the text of recorded calls.
    EXPECT_EQ(millis.ToString(), "20L");
    EXPECT_EQ(amplitude.ToString(), "40");
    EXPECT_EQ(PlatformValue("vibrator").ToString(), "\"vibrator\"");
    EXPECT_EQ(PlatformValue(std::vector<std::int64_t>{0, 20}).ToString(), "long[]{0, 20}");
    EXPECT_EQ(PlatformValue(std::vector<std::int32_t>{0, 255}).ToString(), "int[]{0, 255}");
    EXPECT_EQ(PlatformValue(PlatformObject{}).ToString(), "null");
}

TEST_F(PlatformBridgeTest, ScopedHandleReleasesWhenTheCallInBetweenFails) {
    RecordingPlatformBridge recording;
    recording.FailOn("SDK_INT");
    try {
        ScopedPlatformHandle version(recording, recording.FindClass("android.os.Build$VERSION"));
        // This throws, so the destructor of version runs during unwinding, before the catch block
        // is entered.
        recording.GetStaticInt(version.Get(), "SDK_INT");
        FAIL() << "the read should have failed";
    } catch (const PlatformError&) {
    }
    // No live handle shows that it was released, and no invalid release shows that this did not
    // happen twice.
    EXPECT_EQ(recording.LiveHandleCount(), 0u);
    EXPECT_EQ(recording.InvalidReleaseCount(), 0u);
    EXPECT_EQ(recording.Calls().back(), "Release android.os.Build$VERSION");
}

TEST_F(PlatformBridgeTest, RecordingDeviceChecksSignaturesAndTheLifeOfHandles) {
    // At level 30 the VibrationEffect class is found; the end of the test lowers the level to 25,
    // where the same lookup throws.
    RecordingPlatformBridge recording(RecordingDevice{.ApiLevel = 30});
    const PlatformClass effects = recording.FindClass("android.os.VibrationEffect");

    // The platform picks overloads by type: an int duration is not the (long, int) one-shot.
    EXPECT_THROW(recording.CallStaticObject(effects, "createOneShot", {20, 40}), PlatformError);
    // An amplitude outside 1..255 other than the default marker is refused, as the platform does.
    EXPECT_THROW(recording.CallStaticObject(effects, "createOneShot", {std::int64_t{20}, 0}), PlatformError);
    // This -1 is the default marker that createOneShot accepts below although it lies outside
    // 1..255.
    EXPECT_EQ(recording.GetStaticInt(effects, "DEFAULT_AMPLITUDE"), -1);
    EXPECT_THROW(recording.GetStaticObject(effects, "DEFAULT_AMPLITUDE"), PlatformError);

    const PlatformObject effect =
        recording.CallStaticObject(effects, "createOneShot", {std::int64_t{20}, -1});
    EXPECT_THAT(recording.Calls().back(), "CallStatic android.os.VibrationEffect.createOneShot(20L, -1)");
    recording.Release(effect);
    // A second release of the same handle does not throw; it is counted as invalid instead.
    recording.Release(effect);
    EXPECT_EQ(recording.InvalidReleaseCount(), 1u);
    EXPECT_THROW(recording.Call(effect, "hashCode", PlatformType::Int, {}), std::logic_error);

    recording.Release(effects);
    // effect was released above and effects just now, so both handles are accounted for, and the
    // extra release did not upset the count.
    EXPECT_EQ(recording.LiveHandleCount(), 0u);
    recording.Device().ApiLevel = 25;
    EXPECT_THROW(recording.FindClass("android.os.VibrationEffect"), PlatformError);
}

} // namespace
