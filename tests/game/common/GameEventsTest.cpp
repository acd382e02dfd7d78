/*
 * Checks the shared game events and enumerations. Events without fields are posted as a null
 * pointer, and both listeners of a type must hear it in the order they subscribed. Enumerations
 * must be registered under their full name with members numbered from zero, since content refers
 * to them by name.
 */
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Enum.h"
#include "framework/core/StaticBus.h"
#include "game/common/BossBasketballResultType.h"
#include "game/common/DamageType.h"
#include "game/common/EventBossBasketballStart.h"
#include "game/common/EventBossCutsceneEnd.h"
#include "game/common/EventBossCutsceneStart.h"
#include "game/common/EventBossRageTransformEnd.h"
#include "game/common/EventBossRageTransformStart.h"
#include "game/common/EventMapConstructed.h"
#include "game/common/EventResultRevive.h"
#include "game/common/ResultType.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace Game;
using VxFramework::StaticBus;

namespace {

// Adds nothing to the base fixture; it gives these tests their own suite name.
class GameEventsTest : public WorldFixture {};

// Subscribes two listeners, posts null, and gives what they saw in delivery order.
template <class T>
std::vector<std::string> PostNull() {
    // Checked at compile time: giving one of these events a public default constructor stops the
    // build here.
    static_assert(!std::is_default_constructible_v<T>, "field-less payloads are never made");
    std::vector<std::string> heard;
    StaticBus<T>::Subscribe(Delegate<const T*>::From([&heard](const T* payload) {
        heard.push_back(payload == nullptr ? "first:null" : "first:payload");
    }));
    // Both listeners write to the same vector, so its order is the order of delivery, and the
    // texts tell null from a real payload.
    StaticBus<T>::Subscribe(Delegate<const T*>::From([&heard](const T* payload) {
        heard.push_back(payload == nullptr ? "second:null" : "second:payload");
    }));
    StaticBus<T>::Post(nullptr);
    return heard;
}

TEST_F(GameEventsTest, FieldLessPayloadsReachTheirListenersAsNullInOrder) {
    // Exactly two entries are expected, so a listener called twice or skipped fails as well as a
    // wrong order.
    const std::vector<std::string> expected{"first:null", "second:null"};
    EXPECT_EQ(PostNull<EventBossBasketballStart>(), expected);
    EXPECT_EQ(PostNull<EventBossCutsceneStart>(), expected);
    EXPECT_EQ(PostNull<EventBossCutsceneEnd>(), expected);
    EXPECT_EQ(PostNull<EventBossRageTransformStart>(), expected);
    EXPECT_EQ(PostNull<EventBossRageTransformEnd>(), expected);
    EXPECT_EQ(PostNull<EventMapConstructed>(), expected);
    EXPECT_EQ(PostNull<EventResultRevive>(), expected);
}

TEST_F(GameEventsTest, EnumerationsAreRegisteredForContentByName) {
    struct Case {
        const EnumInfo& Info;
        const char* FullName;
        std::vector<std::string> Members;
    };
    // Members are listed in the order of their values, because the position in the list is used as
    // the number: Slipping, at index 2 of DamageType, must be the name of value 2.
    const Case cases[] = {
        {EnumInfoOf<ResultType>(),
         "Game.ResultType",
         {"PlayerOutOfHeart", "BossDefeated", "BossRageDefeated"}},
        {EnumInfoOf<BossBasketballResultType>(),
         "Game.BossBasketballResultType",
         {"TimeUp", "BallIn", "BallOut"}},
        {EnumInfoOf<DamageType>(),
         "Game.DamageType",
         {"Normal", "Panic", "Slipping", "Stun", "Startle", "Dance"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Info.GetFullName(), c.FullName);
        for (std::size_t value = 0; value < c.Members.size(); ++value) {
            EXPECT_EQ(c.Info.ToString(static_cast<std::int64_t>(value)), c.Members[value]) << c.FullName;
        }
        // The first value after the list must be undefined, which is 3 for ResultType and 6 for
        // DamageType. An enumerator added at the end therefore fails here until it is listed
        // above.
        EXPECT_FALSE(c.Info.IsDefined(static_cast<std::int64_t>(c.Members.size()))) << c.FullName;
    }
}

} // namespace
