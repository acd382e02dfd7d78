/*
 * Checks phone vibration by comparing the platform calls kept by a recording bridge with exact
 * expected lines. The fixture puts that bridge in place of the real platform, captures the log,
 * and shuts the vibration service down around each test, because the service is static and its
 * handles outlive a test. Tests first set up the fake device, then initialise, clear the start-up
 * calls and play. Live handle counts show that played effects are released while the vibrator and
 * the effect class are kept. Two parameterised suites run a table of presets over phone levels and
 * a failure at successive start-up steps.
 */
#include "framework/vibration/Vibration.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/platform/RecordingPlatformBridge.h"
#include "framework/vibration/VibrationAndroid.h"

using namespace Engine;
using namespace VxFramework;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

using Calls = std::vector<std::string>;

class VibrationTest : public ::testing::Test {
protected:
    // The service and the enabled switch are static, so both are put into a known state here. This
    // also runs before anything was initialised, so Shutdown has to accept a service that never
    // started.
    VibrationTest() {
        Log::SetEchoToStandardError(false);
        VibrationAndroid::Shutdown();
        Vibration::SetEnabled(true);
    }
    // A destructor body runs before the members are destroyed, so Shutdown can still hand its kept
    // handles back to this test's bridge.
    ~VibrationTest() override {
        VibrationAndroid::Shutdown();
        Vibration::SetEnabled(true);
    }

    // Initialises afresh against a phone of this API level and forgets the start-up calls.
    void InitAt(int apiLevel) {
        // Init does nothing once the service is up, so without this shutdown a new API level would
        // not be read.
        VibrationAndroid::Shutdown();
        _bridge.Device().ApiLevel = apiLevel;
        Vibration::Init();
        ASSERT_TRUE(VibrationAndroid::IsInitialized());
        _bridge.ClearCalls();
    }

    LogCapture _log;
    RecordingPlatformBridge _bridge;
    // Declared after the bridge it refers to: members are built in order and destroyed in reverse,
    // so the scope ends while the bridge still exists.
    ScopedPlatformBridge _scope{_bridge};
};

// Pins the whole start-up sequence. Five handles are taken (version class, player class, activity,
// vibrator, effect class) and three are released, which leaves the two counted below. The version
// class goes back as soon as the level is read, the activity and player class at the end.
TEST_F(VibrationTest, InitReadsTheDeviceOnceAndReleasesWhatItDoesNotKeep) {
    Vibration::Init();
    EXPECT_THAT(
        _bridge.Calls(),
        ElementsAre("FindClass android.os.Build$VERSION", "GetStatic android.os.Build$VERSION.SDK_INT",
                    "Release android.os.Build$VERSION", "FindClass com.classroom.engine.Player",
                    "GetStatic com.classroom.engine.Player.currentActivity",
                    "Call activity.getSystemService(\"vibrator\")", "FindClass android.os.VibrationEffect",
                    "GetStatic android.os.VibrationEffect.DEFAULT_AMPLITUDE", "Release activity",
                    "Release com.classroom.engine.Player"));
    EXPECT_TRUE(VibrationAndroid::IsInitialized());
    EXPECT_EQ(VibrationAndroid::ApiLevel(), 33);
    // The vibrator and the effect class are kept for the run.
    EXPECT_EQ(_bridge.LiveHandleCount(), 2u);

    // With the record emptied first, a second Init that leaves no line shows it returns before
    // asking the platform anything.
    _bridge.ClearCalls();
    Vibration::Init();
    EXPECT_THAT(_bridge.Calls(), IsEmpty());

    VibrationAndroid::Shutdown();
    EXPECT_EQ(_bridge.LiveHandleCount(), 0u);
    EXPECT_EQ(_bridge.InvalidReleaseCount(), 0u);
}

// The effect class exists on Android from level 26 on, so on 25 the lookup has to be skipped
// rather than tried. Only the vibrator handle stays alive.
TEST_F(VibrationTest, InitBelowLevel26LooksUpNoEffectClass) {
    _bridge.Device().ApiLevel = 25;
    Vibration::Init();
    // Matching part of the line covers both the class lookup and the read of its default
    // amplitude.
    for (const std::string& call : _bridge.Calls()) {
        EXPECT_EQ(call.find("VibrationEffect"), std::string::npos) << call;
    }
    EXPECT_EQ(_bridge.LiveHandleCount(), 1u);
}

// No activity means no vibrator object can be fetched, yet start-up still counts as complete,
// which InitAt asserts. Later calls then stop before the platform: not even hasVibrator is asked.
TEST_F(VibrationTest, WithoutAnActivityInitCompletesAndNothingVibrates) {
    _bridge.Device().HasActivity = false;
    InitAt(33);
    VibrationAndroid::Vibrate(20, 40, true);
    Vibration::Vibrate(VibrationType::Success);
    EXPECT_FALSE(Vibration::HasVibrator());
    EXPECT_THAT(_bridge.Calls(), IsEmpty());
}

// Off Android the service stays uninitialised and the six presets, the predefined effect and
// Cancel return without a platform call.
TEST_F(VibrationTest, OffAPhoneOnlyTheDefaultBuzzReachesThePlatform) {
    _bridge.Device().IsAndroid = false;
    Vibration::Init();
    EXPECT_FALSE(VibrationAndroid::IsInitialized());
    for (int type = 1; type <= 6; ++type) {
        Vibration::Vibrate(static_cast<VibrationType>(type));
    }
    VibrationAndroid::VibrateEffectPredefined(0);
    VibrationAndroid::Cancel();
    EXPECT_FALSE(Vibration::HasVibrator());
    EXPECT_THAT(_bridge.Calls(), IsEmpty());

    // The default buzz takes its own route, VibrateHandheld, which needs neither the service nor a
    // vibrator handle.
    Vibration::Vibrate(VibrationType::Default);
    EXPECT_THAT(_bridge.Calls(), ElementsAre("VibrateHandheld"));
}

// Without a bridge of its own the program falls back to the desktop one. Types 0 to 6 include the
// default buzz, and the empty log shows that a missing vibrator is not treated as an error.
TEST_F(VibrationTest, TheDesktopBridgeMakesEveryVibrationAHarmlessNoOp) {
    PlatformBridge::SetCurrent(nullptr);
    Vibration::Init();
    for (int type = 0; type <= 6; ++type) {
        Vibration::Vibrate(static_cast<VibrationType>(type));
    }
    EXPECT_FALSE(VibrationAndroid::IsInitialized());
    EXPECT_FALSE(Vibration::HasVibrator());
    EXPECT_EQ(_log.Entries().size(), 0u);
    // Put back before the fixture's destructor runs its Shutdown.
    PlatformBridge::SetCurrent(&_bridge);
}

// One preset on one kind of phone, with the complete list of calls its first play must make, in
// order.
struct PresetCase {
    VibrationType Type;
    int ApiLevel;
    bool AmplitudeControl;
    Calls Expected;
};

class VibrationPresetTest : public VibrationTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(VibrationPresetTest, PlaysThePresetForTheApiBand) {
    const PresetCase& preset = GetParam();
    _bridge.Device().HasAmplitudeControl = preset.AmplitudeControl;
    InitAt(preset.ApiLevel);

    Vibration::Vibrate(preset.Type);
    EXPECT_THAT(_bridge.Calls(), ElementsAreArray(preset.Expected));
    // A second play is the same: the presets are not changed by playing them.
    _bridge.ClearCalls();
    Vibration::Vibrate(preset.Type);
    // The bridge numbers each effect it creates and ClearCalls does not restart the count, so the
    // second play must show effect2 in its play and release lines. The replaced length 7 is that
    // of "effect1"; levels below 26 create no effect and keep their lines unchanged.
    Calls again = preset.Expected;
    for (std::string& call : again) {
        if (const auto at = call.find("effect1"); at != std::string::npos) {
            call.replace(at, 7, "effect2");
        }
    }
    EXPECT_THAT(_bridge.Calls(), ElementsAreArray(again));
    // Above level 25 the vibrator and the effect class remain, below that just the vibrator. One
    // more would mean an effect was left unreleased by either play.
    EXPECT_EQ(_bridge.LiveHandleCount(), preset.ApiLevel > 25 ? 2u : 1u);
}

const std::string Has = "Call vibrator.hasVibrator()";
const std::string Control = "Call vibrator.hasAmplitudeControl()";
// Names effect1, so this line and the release line fit only the first effect a test creates.
const std::string Play = "Call vibrator.vibrate(effect1)";
const std::string Free = "Release effect1";
const std::string Effects = "CallStatic android.os.VibrationEffect.";

// Waveform timings alternate pause and buzz, starting with a pause of 0, and -1 means no repeat.
// Success is a light buzz of 20 ms at 40, a 20 ms gap and a heavy one of 80 ms at 255, giving {0,
// 20, 20, 80} and {0, 40, 0, 255}. Without amplitude control a single buzz plays at 255 and a
// waveform loses its amplitudes. Level 25 gets plain durations and is not asked about amplitude
// control.
INSTANTIATE_TEST_SUITE_P(
    Presets, VibrationPresetTest,
    ::testing::Values(
        PresetCase{VibrationType::Default, 33, true, {"VibrateHandheld"}},
        PresetCase{VibrationType::ImpactLight,
                   26,
                   true,
                   {Has, Control, Effects + "createOneShot(20L, 40)", Play, Free}},
        PresetCase{VibrationType::ImpactMedium,
                   33,
                   true,
                   {Has, Control, Effects + "createOneShot(40L, 120)", Play, Free}},
        PresetCase{VibrationType::ImpactHeavy,
                   33,
                   true,
                   {Has, Control, Effects + "createOneShot(80L, 255)", Play, Free}},
        PresetCase{VibrationType::ImpactLight,
                   33,
                   false,
                   {Has, Control, Effects + "createOneShot(20L, 255)", Play, Free}},
        PresetCase{VibrationType::ImpactMedium, 25, true, {Has, "Call vibrator.vibrate(40L)"}},
        PresetCase{VibrationType::Success,
                   33,
                   true,
                   {Has, Control, Effects + "createWaveform(long[]{0, 20, 20, 80}, int[]{0, 40, 0, 255}, -1)",
                    Play, Free}},
        PresetCase{VibrationType::Warning,
                   26,
                   true,
                   {Has, Control,
                    Effects + "createWaveform(long[]{0, 80, 20, 40}, int[]{0, 255, 0, 120}, -1)", Play,
                    Free}},
        PresetCase{VibrationType::Failure,
                   33,
                   true,
                   {Has, Control,
                    Effects + "createWaveform(long[]{0, 40, 20, 40, 20, 80, 20, 20}, "
                              "int[]{0, 120, 0, 120, 0, 255, 0, 40}, -1)",
                    Play, Free}},
        PresetCase{VibrationType::Success,
                   33,
                   false,
                   {Has, Control, Effects + "createWaveform(long[]{0, 20, 20, 80}, -1)", Play, Free}},
        PresetCase{VibrationType::Failure,
                   25,
                   true,
                   {Has, "Call vibrator.vibrate(long[]{0, 40, 20, 40, 20, 80, 20, 20}, -1)"}}));

TEST_F(VibrationTest, OneShotAmplitudeRules) {
    InitAt(33);
    struct Case {
        int Requested;
        bool AmplitudeControl;
        std::string Played;
    };
    // Too large and negative requests both end at full strength, so -5 becomes 255 and not 1.
    // Without amplitude control 120 becomes 255 as well, while 1 is the lowest value kept as it
    // is.
    const Case cases[] = {
        {300, true, "createOneShot(50L, 255)"},
        {-5, true, "createOneShot(50L, 255)"},
        {120, false, "createOneShot(50L, 255)"},
        {1, true, "createOneShot(50L, 1)"},
        // The platform's own default-strength marker is passed through, not clamped to the weakest.
        {0, true, "createOneShot(50L, -1)"},
    };
    for (const Case& c : cases) {
        // Changed without a new Init, which works because the platform is asked about amplitude
        // control at each play.
        _bridge.Device().HasAmplitudeControl = c.AmplitudeControl;
        _bridge.ClearCalls();
        VibrationAndroid::Vibrate(50, c.Requested, false);
        EXPECT_THAT(_bridge.Calls(), ::testing::Contains(Effects + c.Played)) << c.Requested;
    }
    // Out-of-range strengths are corrected silently, and the five effects created in the loop have
    // all been released.
    EXPECT_EQ(_log.Entries().size(), 0u);
    EXPECT_EQ(_bridge.LiveHandleCount(), 2u);
}

// The last argument asks for a cancel. It must come after the vibrator check and before the new
// play, or it would stop the vibration just started. The order is the same on level 25, where no
// effect object is made.
TEST_F(VibrationTest, CancelStopsTheRunningVibrationFirst) {
    InitAt(33);
    VibrationAndroid::Vibrate(20, 40, true);
    EXPECT_THAT(_bridge.Calls(), ElementsAre(Has, "Call vibrator.cancel()", Control,
                                             Effects + "createOneShot(20L, 40)", Play, Free));

    InitAt(25);
    const std::vector<std::int64_t> pattern{0, 10};
    // The repeat index 0 loops the pattern from its start, and the empty amplitude list leaves the
    // pattern to play alone.
    VibrationAndroid::Vibrate(pattern, {}, 0, true);
    EXPECT_THAT(_bridge.Calls(),
                ElementsAre(Has, "Call vibrator.cancel()", "Call vibrator.vibrate(long[]{0, 10}, 0)"));
}

// Waveform amplitudes follow other rules than a single buzz: -7 becomes 0 instead of 255, and 0
// stays 0 because it marks a pause. 300 becomes 255 and 90 is kept.
TEST_F(VibrationTest, WaveformAmplitudesAreClampedOnACopyAndDroppedWhenTheyDoNotFit) {
    InitAt(33);
    const std::vector<std::int64_t> pattern{0, 30, 10, 30};
    const std::vector<int> amplitudes{-7, 300, 0, 90};
    VibrationAndroid::Vibrate(pattern, amplitudes, -1, false);
    EXPECT_THAT(
        _bridge.Calls(),
        ::testing::Contains(Effects + "createWaveform(long[]{0, 30, 10, 30}, int[]{0, 255, 0, 90}, -1)"));
    // The caller's list must keep its values, since the limits are applied to a copy.
    EXPECT_EQ(amplitudes, (std::vector<int>{-7, 300, 0, 90}));

    _bridge.ClearCalls();
    // Two amplitudes cannot be paired with four timings, so the amplitudes are dropped and the
    // pattern still plays.
    const std::vector<int> shorter{0, 255};
    VibrationAndroid::Vibrate(pattern, shorter, -1, false);
    EXPECT_THAT(_bridge.Calls(), ::testing::Contains(Effects + "createWaveform(long[]{0, 30, 10, 30}, -1)"));
}

TEST_F(VibrationTest, WithoutAVibratorNothingPlays) {
    _bridge.Device().HasVibrator = false;
    InitAt(33);
    VibrationAndroid::Vibrate(20, 40, true);
    Vibration::Vibrate(VibrationType::Warning);
    VibrationAndroid::VibrateEffectPredefined(0);
    // One hasVibrator call for each of the three plays and nothing after it: the answer is asked
    // again each time and stops the play before a cancel or an effect.
    EXPECT_THAT(_bridge.Calls(), ElementsAre(Has, Has, Has));
    EXPECT_FALSE(Vibration::HasVibrator());

    // With no vibrator service there is no object to ask, so the answers are false without a
    // single platform call.
    _bridge.Device().HasVibratorService = false;
    InitAt(33);
    Vibration::Vibrate(VibrationType::ImpactHeavy);
    EXPECT_FALSE(Vibration::HasVibrator());
    EXPECT_FALSE(VibrationAndroid::HasAmplitudeControl());
    EXPECT_THAT(_bridge.Calls(), IsEmpty());
}

// Below level 26 the answer is false without asking. From 26 on the platform is asked each time,
// so the device change further down shows up without a new Init.
TEST_F(VibrationTest, AmplitudeControlNeedsLevel26) {
    InitAt(25);
    EXPECT_FALSE(VibrationAndroid::HasAmplitudeControl());
    EXPECT_THAT(_bridge.Calls(), IsEmpty());
    InitAt(26);
    EXPECT_TRUE(VibrationAndroid::HasAmplitudeControl());
    _bridge.Device().HasAmplitudeControl = false;
    EXPECT_FALSE(VibrationAndroid::HasAmplitudeControl());
}

TEST_F(VibrationTest, PredefinedEffectsNeedLevel26AndInitialiseTheService) {
    // Set directly and not through InitAt, because the point is that the play below starts the
    // service by itself.
    _bridge.Device().ApiLevel = 28;
    VibrationAndroid::VibrateEffectPredefined(2);
    EXPECT_TRUE(VibrationAndroid::IsInitialized());
    // The start-up calls are in the record too, hence a superset and not an exact list.
    EXPECT_THAT(_bridge.Calls(), ::testing::IsSupersetOf({Has, Effects + "createPredefined(2)", Play, Free}));

    InitAt(25);
    VibrationAndroid::VibrateEffectPredefined(2);
    EXPECT_THAT(_bridge.Calls(), IsEmpty());
}

// The switch is checked ahead of the default buzz too, which otherwise needs no initialised
// service. Plays while switched off create no effect, so the first one after switching on is still
// effect1.
TEST_F(VibrationTest, SwitchedOffNothingVibratesNotEvenTheDefault) {
    InitAt(33);
    Vibration::SetEnabled(false);
    for (int type = 0; type <= 6; ++type) {
        Vibration::Vibrate(static_cast<VibrationType>(type));
    }
    EXPECT_THAT(_bridge.Calls(), IsEmpty());

    Vibration::SetEnabled(true);
    Vibration::Vibrate(VibrationType::ImpactLight);
    EXPECT_THAT(_bridge.Calls(), ::testing::Contains(Play));
}

TEST_F(VibrationTest, EnabledIsOnFromTheStart) {
    EXPECT_TRUE(Vibration::Enabled());
}

// A value outside the declared types is reported with its number and ends there, without a
// platform call or an exception.
TEST_F(VibrationTest, AnUndeclaredTypeIsLoggedAndPlaysNothing) {
    InitAt(33);
    Vibration::Vibrate(static_cast<VibrationType>(9));
    EXPECT_THAT(_bridge.Calls(), IsEmpty());
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "unknown vibration type 9"));
}

class VibrationInitFailureTest : public VibrationTest, public ::testing::WithParamInterface<const char*> {};

// Init catches the failure and logs it instead of throwing, gives back the handles taken so far
// and stays uninitialised, which lets a later play try again.
TEST_P(VibrationInitFailureTest, IsLoggedReleasesEverythingAndIsRetriedLater) {
    _bridge.FailOn(GetParam());
    EXPECT_NO_THROW(Vibration::Init());
    EXPECT_FALSE(VibrationAndroid::IsInitialized());
    // The level falls back to 1 even when the failure came after the real level had been read, as
    // it does for the later names in the list.
    EXPECT_EQ(VibrationAndroid::ApiLevel(), 1);
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "Vibration.Init"));
    EXPECT_EQ(_bridge.LiveHandleCount(), 0u);
    EXPECT_EQ(_bridge.InvalidReleaseCount(), 0u);

    // The settings go on wiring the switch after a failed start-up.
    Vibration::SetEnabled(false);
    EXPECT_FALSE(Vibration::Enabled());
    Vibration::SetEnabled(true);

    // The preset needs the vibrator and the effect class, so seeing it play proves that the retry
    // went through the whole start-up.
    _bridge.ClearFailures();
    Vibration::Vibrate(VibrationType::ImpactLight);
    EXPECT_TRUE(VibrationAndroid::IsInitialized());
    EXPECT_THAT(_bridge.Calls(), ::testing::Contains(Play));
}

// Listed in the order Init makes the calls, so later entries fail with more handles held: none at
// the first, four at the last (player class, activity, vibrator, effect class).
INSTANTIATE_TEST_SUITE_P(FailingCalls, VibrationInitFailureTest,
                         ::testing::Values("android.os.Build$VERSION", "SDK_INT",
                                           "com.classroom.engine.Player", "currentActivity",
                                           "getSystemService", "android.os.VibrationEffect",
                                           "DEFAULT_AMPLITUDE"));

TEST_F(VibrationTest, APlayThatFailsIsLoggedAndReleasesItsEffect) {
    InitAt(33);
    // The waveform has amplitudes and asks for a cancel, so a single play passes through all four
    // of these calls. When "vibrate" fails the effect already exists and must still be released,
    // which the count of 2 checks.
    for (const char* failing : {"vibrate", "createWaveform", "hasAmplitudeControl", "cancel"}) {
        _log.Clear();
        _bridge.FailOn(failing);
        EXPECT_NO_THROW(
            VibrationAndroid::Vibrate(std::vector<std::int64_t>{0, 20}, std::vector<int>{0, 40}, -1, true))
            << failing;
        EXPECT_TRUE(_log.Contains(LogLevel::Exception, "Vibration.")) << failing;
        EXPECT_EQ(_bridge.LiveHandleCount(), 2u) << failing;
        _bridge.ClearFailures();
    }
    _log.Clear();
    // A failing hasVibrator counts as having no vibrator. The preset and the direct question ask
    // once each, which makes the two recorded lines, and the play goes no further.
    _bridge.FailOn("hasVibrator");
    _bridge.ClearCalls();
    EXPECT_NO_THROW(Vibration::Vibrate(VibrationType::ImpactHeavy));
    EXPECT_FALSE(Vibration::HasVibrator());
    EXPECT_THAT(_bridge.Calls(), ElementsAre(Has, Has));
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "Vibration.HasVibrator"));
    EXPECT_EQ(_bridge.InvalidReleaseCount(), 0u);
}

} // namespace
