/*
 * Checks collect bursts from end to end: VxCollectHelper::Spawn turns a value into a number of
 * items, which fly to the active VxCollectDestination of the same config and report there. The
 * fixture writes its JSON assets to a temporary folder, points the data path at it and builds a
 * canvas with two destinations, of which only CounterA starts active. Destinations register with
 * VxCollectDestinationHelper as they are activated, and the latest one still active receives the
 * burst. Each destination counts expected and returned items over all its bursts, and the progress
 * it raises is the ratio of the two.
 */
#include "framework/collect/VxCollect.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/ContentContext.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/collect/VxCollectConfig.h"
#include "framework/collect/VxCollectDestination.h"
#include "framework/collect/VxCollectDestinationHelper.h"
#include "framework/collect/VxCollectHelper.h"
#include "framework/core/ScriptCallback.h"
#include "tests/support/ContentHierarchy.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

// Frame length of the burst tests; 0.05 s keeps the checkpoints between two landings instead of
// right on one.
constexpr float s_dt = 0.05f;

// Items spring out from the centre in 0.2 s, then fly to the destination in 0.3 s.
constexpr const char* s_coin = R"({"type": "VxFramework.Collect.VxCollectConfig", "fields": {
    "_spawnTemplate": {"asset": "collect/CoinItem"}, "_spawnDuration": 0.5,
    "_spawnSamplePositions": [[0, 10, 0], [10, 0, 0]],
    "_spawnCountInput": [1, 10, 100], "_spawnCountOutput": [1, 5, 10],
    "_steps": [{"_kind": "ActionMove", "_journey": "Spawn", "_startAtCenter": true, "_duration": 0.2},
               {"_kind": "ActionMoveStraight", "_journey": "Return", "_duration": 0.3}]}})";
constexpr const char* s_item = R"({"objects": [{"name": "CoinItem", "components": [
    {"type": "Engine.RectTransform"}, {"type": "VxFramework.Collect.VxCollectItem"}]}]})";
// The two counters sit on opposite sides, at x = 100 and x = -100, so an arrival position tells
// which one an item flew to.
constexpr const char* s_scene = R"({"objects": [{"name": "Canvas", "children": [
    {"name": "CounterA", "transform": {"position": [100, 0, 0]},
     "components": [{"type": "VxFramework.Collect.VxCollectDestination", "fields": {"_config": {"asset": "collect/Coin"}}}]},
    {"name": "CounterB", "active": false, "transform": {"position": [-100, 0, 0]},
     "components": [{"type": "VxFramework.Collect.VxCollectDestination", "fields": {"_config": {"asset": "collect/Coin"}}}]}
]}]})";

class VxCollectTest : public WorldFixture {
protected:
    // The process id and the test name make the folder unique, so tests running in parallel
    // processes don't overwrite each other's assets. The old data path is read here, before the
    // body replaces it.
    VxCollectTest()
        : _folder(std::filesystem::temp_directory_path() /
                  ("collect-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          _previousDataPath(Application::DataPath()) {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "collect");
        Application::SetDataPath(_folder.string());
        // Types have to be registered before the first asset is loaded, since the JSON refers to
        // them by name.
        RegisterEngineTypes();
        RegisterFrameworkTypes();
        // The hub has to exist before any script begins; a script that begins without one logs an
        // error and gets no ticks.
        ScriptCallback::SafeInstance();
        // The files have to be on disk before the scene is built, because the destinations in it
        // refer to collect/Coin.
        Write("collect/Coin.json", s_coin);
        Write("collect/CoinItem.json", s_item);
        // A config with no fields stands for empty count tables, and no destination in the scene
        // uses it.
        Write("collect/Gem.json", R"({"type": "VxFramework.Collect.VxCollectConfig", "fields": {}})");

        ContentContext context("scene");
        BuildHierarchy(GetWorld(), s_scene, context);
        EXPECT_EQ(context.ErrorCount(), 0);
        _config = Resources::Load<VxCollectConfig>("collect/Coin");
        _a = Destination("CounterA");
        _b = Destination("CounterB");
    }
    ~VxCollectTest() override {
        Application::SetDataPath(_previousDataPath);
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(_folder, ignored);
    }

    void Write(const std::string& path, const std::string& text) const {
        // The temporary stream is closed at the end of the statement, so the text is complete on
        // disk before the next load.
        std::ofstream(_folder / path, std::ios::trunc) << text;
    }
    // Searches below the canvas, which also reaches CounterB while it is inactive. The result is
    // null if the canvas, the child or the component is missing.
    VxCollectDestination* Destination(const char* name) {
        SceneObject* canvas = GetWorld().FindObjectByName("Canvas");
        Transform* object = canvas != nullptr ? canvas->GetTransform().Find(name) : nullptr;
        return object != nullptr ? object->GetSceneObject().GetComponent<VxCollectDestination>() : nullptr;
    }
    // Begin and end go into one list so that their order can be compared; progress is kept apart
    // as numbers.
    void Listen(VxCollectDestination& destination) {
        destination.EventCollectBegin.Add(Delegate<int, int>::From([this](int value, int count) {
            _events.push_back("begin " + std::to_string(value) + " " + std::to_string(count));
        }));
        destination.EventCollect.Add(
            Delegate<float>::From([this](float progress) { _progress.push_back(progress); }));
        destination.EventCollectEnd.Add(Delegate<>::From([this] { _events.push_back("end"); }));
    }

    std::filesystem::path _folder;
    std::string _previousDataPath;
    VxCollectConfig* _config = nullptr;
    VxCollectDestination* _a = nullptr;
    VxCollectDestination* _b = nullptr;
    std::vector<std::string> _events;
    std::vector<float> _progress;
};

TEST_F(VxCollectTest, SpawnCountInterpolatesTheTablesRoundingHalvesToEven) {
    ASSERT_NE(_config, nullptr);
    struct Case {
        int value;
        int expected;
    };
    // Between two table entries the count is interpolated: 5 lies 4/9 of the way from 1 to 10,
    // giving 1 + 4/9 * 4 = 2.78, rounded to 3. 55 gives 7.5, which goes to the even 8. A value of
    // 0 gives no items, and 1000 stays at the last entry.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{5, 3}, Case{10, 5}, Case{55, 8}, Case{1000, 10}}) {
        EXPECT_EQ(_config->GetSpawnCount(c.value), c.expected) << c.value;
    }
    Write("collect/Half.json", R"({"type": "VxFramework.Collect.VxCollectConfig", "fields": {
        "_spawnCountInput": [1, 3], "_spawnCountOutput": [5, 8]}})");
    EXPECT_EQ(Resources::Load<VxCollectConfig>("collect/Half")->GetSpawnCount(2), 6) << "6.5 goes to 6";
    // 50 falls between the second and third input, but the output table has only one entry, so
    // both output indices end at it and the result is 4.
    Write("collect/Short.json", R"({"type": "VxFramework.Collect.VxCollectConfig", "fields": {
        "_spawnCountInput": [1, 10, 100], "_spawnCountOutput": [4]}})");
    EXPECT_EQ(Resources::Load<VxCollectConfig>("collect/Short")->GetSpawnCount(50), 4)
        << "indices clamp per table";
    EXPECT_EQ(Resources::Load<VxCollectConfig>("collect/Gem")->GetSpawnCount(50), 0) << "empty tables";
}

// A burst flies to the latest-activated destination, reports each arrival and then its end.
TEST_F(VxCollectTest, BurstFliesToTheLatestDestinationAndReportsArrivalsAndEnd) {
    ASSERT_NE(_a, nullptr);
    ASSERT_NE(_b, nullptr);
    // Activating B after A puts it in front, so A must hear nothing of the burst, which aEvents
    // checks.
    _b->GetSceneObject().SetActive(true);
    ASSERT_EQ(VxCollectDestinationHelper::Get(_config), _b);
    Listen(*_b);
    int aEvents = 0;
    _a->EventCollect.Add(Delegate<float>::From([&aEvents](float) { ++aEvents; }));
    std::vector<glm::vec3> arrivedAt;
    int completed = 0;

    VxCollect* burst =
        VxCollectHelper::Spawn(*_config, 5, glm::vec3(0, 50, 0), [&completed] { ++completed; });
    ASSERT_NE(burst, nullptr);
    // The burst object is destroyed when the burst ends, so its later state is asked through a
    // handle and not through the raw pointer.
    const Handle<SceneObject> burstObject(&burst->GetSceneObject());
    Transform& canvas = _b->GetTransform().GetParent()->GetSceneObject().GetTransform();
    EXPECT_EQ(burst->GetTransform().GetParent(), &canvas);
    EXPECT_EQ(canvas.GetChild(canvas.GetChildCount() - 1), &burst->GetTransform()) << "last sibling";
    EXPECT_EQ(burst->GetSpawnCount(), 3);
    EXPECT_EQ(_events, (std::vector<std::string>{"begin 5 3"}));
    // An item that has landed is set inactive where it stopped, so the inactive children give the
    // landing positions. Items parked earlier are recorded again at later arrivals, which is why
    // the test checks positions and not their number.
    _b->EventCollect.Add(Delegate<float>::From([&](float) {
        Transform& burstTransform = burstObject->GetTransform();
        for (std::size_t i = 0; i < burstTransform.GetChildCount(); ++i) {
            if (burstTransform.GetChild(i)->GetSceneObject().IsActiveSelf() == false) {
                arrivedAt.push_back(burstTransform.GetChild(i)->GetPosition());
            }
        }
    }));

    // Spawns at 0, 0.25 and 0.5 s; each lands 0.5 s later.
    Step(9, s_dt);
    EXPECT_TRUE(_progress.empty());
    // 13 frames make 0.65 s, past the first landing at 0.5 s. The later stops are 0.85 s with two
    // landed, 0.95 s with still two, and 1.15 s with all three and the end.
    Step(4, s_dt);
    ASSERT_EQ(_progress.size(), 1u);
    EXPECT_NEAR(_progress[0], 1.0f / 3.0f, 1e-5f);
    Step(4, s_dt);
    EXPECT_EQ(_progress.size(), 2u);
    Step(2, s_dt);
    EXPECT_EQ(_progress.size(), 2u);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(_events.size(), 1u);
    Step(4, s_dt);
    EXPECT_EQ(_progress, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
    EXPECT_EQ(_events, (std::vector<std::string>{"begin 5 3", "end"}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(burstObject.IsAlive()) << "parked items do not keep the burst open";
    EXPECT_EQ(aEvents, 0);
    ASSERT_FALSE(arrivedAt.empty());
    for (const glm::vec3& position : arrivedAt) {
        EXPECT_NEAR(position.x, -100.0f, 1e-3f);
    }
    // Both counters are back at 0 after the last arrival, so the next burst starts its progress
    // afresh.
    EXPECT_EQ(_b->GetReturnExpect(), 0);
    EXPECT_EQ(_b->GetReturnCount(), 0);
    EXPECT_EQ(_log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0u);
}

// Overlapping bursts share the destination's counters.
TEST_F(VxCollectTest, OverlappingBurstsReportProgressOverAllItemsInFlight) {
    Listen(*_a);
    VxCollectHelper::Spawn(*_config, 5, glm::vec3(0.0f));
    // Started before anything of the first burst has landed, so the destination expects 3 + 3 = 6
    // items and the steps are sixths. Each burst still raises its own end.
    VxCollectHelper::Spawn(*_config, 5, glm::vec3(0.0f));
    Step(40, s_dt);
    ASSERT_EQ(_progress.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(_progress[i], static_cast<float>(i + 1) / 6.0f, 1e-5f);
    }
    EXPECT_FLOAT_EQ(_progress[5], 1.0f);
    EXPECT_EQ(_events, (std::vector<std::string>{"begin 5 3", "begin 5 3", "end", "end"}));
}

// A burst of no items settles listeners at once and still ends; without a destination the callback
// runs at once.
TEST_F(VxCollectTest, EmptyBurstReportsProgressAndEndAndMissingDestinationCompletesAtOnce) {
    Listen(*_a);
    int completed = 0;
    VxCollect* burst = VxCollectHelper::Spawn(*_config, 0, glm::vec3(0.0f), [&completed] { ++completed; });
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(_events, (std::vector<std::string>{"begin 0 0"}));
    // With 0 items expected there is no ratio to form, so 1 is raised straight from Spawn; the end
    // follows only once frames run.
    EXPECT_EQ(_progress, (std::vector<float>{1.0f}));
    Step(2, s_dt);
    EXPECT_EQ(_events, (std::vector<std::string>{"begin 0 0", "end"}));
    EXPECT_EQ(completed, 1);

    VxCollectConfig* gem = Resources::Load<VxCollectConfig>("collect/Gem");
    ASSERT_NE(gem, nullptr);
    // No burst is made here, yet the callback has to run, or a caller waiting for it would hang.
    EXPECT_EQ(VxCollectHelper::Spawn(*gem, 10, glm::vec3(0.0f), [&completed] { ++completed; }), nullptr);
    EXPECT_EQ(completed, 2);
}

// Each destination removes its own entry, in whatever order they leave; destroyed ones never win.
TEST_F(VxCollectTest, DestinationsLeavingOutOfOrderKeepTheActiveOne) {
    SceneObject& a = _a->GetSceneObject();
    SceneObject& b = _b->GetSceneObject();
    b.SetActive(true);
    EXPECT_EQ(VxCollectDestinationHelper::Get(_config), _b);
    // A is the older entry, below B; removing whatever entry is latest would wrongly take B out
    // here.
    a.SetActive(false);
    EXPECT_EQ(VxCollectDestinationHelper::Get(_config), _b) << "the hidden one leaves, the active one stays";
    b.SetActive(false);
    EXPECT_EQ(VxCollectDestinationHelper::Get(_config), nullptr);
    a.SetActive(true);
    b.SetActive(true);
    b.SetActive(false);
    EXPECT_EQ(VxCollectDestinationHelper::Get(_config), _a) << "in-order leaving reverts to the previous one";
    b.SetActive(true);
    // Destroying an active destination has to remove its entry too, or the lookup would return a
    // dead object.
    GetWorld().DestroyImmediate(b);
    EXPECT_EQ(VxCollectDestinationHelper::Get(_config), _a);
}

} // namespace
