/*
 * Checks that a prop shows itself for a set time after an item of its own kind is used. The
 * constructor writes two item configs and spawns a prop bound to one of them. Use then posts an
 * event on a static bus, Advance steps the world in fixed frames, and Shown reads the result. The
 * prop hears of a use through the bus, so it must be spawned before Use is called.
 */
#include "game/level/MapItemActive.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "game/common/EventItemUse.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"
#include "tests/game/level/LevelFixture.h"

using namespace Game;

namespace {

// Advance rounds to whole steps of this size, so 0.7 s gives 7 steps even if the float division
// lands just under 7.
constexpr float s_delta = 0.1f;

class MapItemActiveTest : public LevelFixture {
protected:
    MapItemActiveTest() {
        // Both configs must be written before the spawn below names one of them and before Use
        // loads them.
        WriteContent("items/Speaker.json", R"({"type": "Game.ItemConfig", "fields": {"_name": "Speaker"}})");
        WriteContent("items/Phone.json", R"({"type": "Game.ItemConfig", "fields": {"_name": "Phone"}})");
        _prop = &Spawn("Stage", "Game.MapItemActive",
                       R"("_config": {"asset": "items/Speaker"}, "_activeDuration": 3)");
        Step(1, s_delta);
    }

    // Posts a use of an item of the config, as a character's slot does.
    void Use(const char* config) {
        // Each use makes a new item, so a match has to rest on the config and not on the item
        // instance.
        Engine::SceneObject& object = GetWorld().CreateObject("Item");
        Item& item = object.AddComponent<Item>();
        item.Construct(Engine::Resources::Load<ItemConfig>(config), nullptr);
        VxFramework::StaticBus<EventItemUse>::Post(EventItemUse(&item));
    }
    // Steps the seconds of game time.
    void Advance(float seconds) { Step(static_cast<int>(seconds / s_delta + 0.5f), s_delta); }
    bool Shown() const { return _prop->IsActiveSelf(); }

    Engine::SceneObject* _prop = nullptr;
};

TEST_F(MapItemActiveTest, HiddenAtRestAndShownUntilTheDurationAfterTheLastMatchingUse) {
    EXPECT_FALSE(Shown()) << "hides itself at its first frame";
    Use("items/Speaker");
    EXPECT_TRUE(Shown());
    Advance(1.0f);
    Use("items/Speaker");
    Advance(2.5f);
    EXPECT_TRUE(Shown()) << "3.5 s after the first use, 2.5 s after the second";
    // The use at 1.0 s moved the end to 1.0 + 3 = 4.0 s, and this step reaches 4.2 s.
    Advance(0.7f);
    EXPECT_FALSE(Shown()) << "about 4 s after the first use";
}

TEST_F(MapItemActiveTest, OtherKindsAreIgnoredEvenWhileShown) {
    Use("items/Phone");
    EXPECT_FALSE(Shown());
    Use("items/Speaker");
    Advance(2.0f);
    Use("items/Phone");
    // 2.0 + 1.2 = 3.2 s is past the 3 s of the Speaker use; a timer restarted by the Phone would
    // run until 5.0 s.
    Advance(1.2f);
    EXPECT_FALSE(Shown()) << "the other kind did not extend the timer";
}

TEST_F(MapItemActiveTest, PausedGameTimeKeepsThePropShown) {
    Use("items/Speaker");
    Engine::Time::SetTimeScale(0.0f);
    // 100 frames pass here at scale zero without using up any of the 3 s.
    Advance(10.0f);
    EXPECT_TRUE(Shown());
    Engine::Time::SetTimeScale(1.0f);
    Advance(3.2f);
    EXPECT_FALSE(Shown());
}

TEST_F(MapItemActiveTest, DestroyedPropNoLongerListens) {
    // Compared as a difference, so other listeners on the same bus do not matter.
    const std::size_t listening = VxFramework::StaticBus<EventItemUse>::ListenerCount();
    GetWorld().Destroy(*_prop);
    Step(1, s_delta);
    _prop = nullptr;
    EXPECT_EQ(VxFramework::StaticBus<EventItemUse>::ListenerCount(), listening - 1);
    Use("items/Speaker");
    Advance(4.0f);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
