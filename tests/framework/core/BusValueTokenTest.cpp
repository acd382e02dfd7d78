/*
 * Checks the small messaging and state types of the framework core: StaticBus and EventBus for
 * events, VxValue for observed values and CancelToken for cancellation. The buses call their
 * listeners directly inside Post, in subscription order, so nested posts and exceptions follow
 * plain call-stack rules. StaticBus is reached through its type alone and its lists belong to the
 * current world, so its tests need the world fixture; the others work on local objects.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/CancelToken.h"
#include "framework/core/EventBus.h"
#include "framework/core/StaticBus.h"
#include "framework/core/VxValue.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

struct Ping : IEvent {
    explicit Ping(int value = 0) : Value(value) {}
    int Value;
};

struct Listener {
    std::vector<std::string>* Calls;
    std::string Name;
    // A null payload is recorded as -1, which sets it apart from the values the tests post.
    void OnPing(const Ping* ping) {
        Calls->push_back(Name + std::to_string(ping != nullptr ? ping->Value : -1));
    }
};

class StaticBusTest : public WorldFixture {};

TEST_F(StaticBusTest, PostDeliversToTheListAsItStoodAndNestedPostsRunInline) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    bool nested = false;
    StaticBus<Ping>::Subscribe(Delegate<const Ping*>::From([&](const Ping* ping) {
        // The outer post walks the list of this lambda and a. Inside it, b is added and Ping(2)
        // runs to its end, giving a2 and b2, before the outer walk goes on with a1.
        if (!nested && ping->Value == 1) {
            nested = true;
            StaticBus<Ping>::Subscribe<&Listener::OnPing>(&b);
            StaticBus<Ping>::Post(Ping(2));
        }
    }));
    StaticBus<Ping>::Subscribe<&Listener::OnPing>(&a);
    StaticBus<Ping>::Post(Ping(1));
    // The inner post already sees b (subscribed before it began); the outer one does not.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "a1"}));
}

TEST_F(StaticBusTest, UnsubscribeRemovesTheLaterDuplicateAndNullPayloadsPassThrough) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    StaticBus<Ping>::Subscribe<&Listener::OnPing>(&a);
    StaticBus<Ping>::Subscribe<&Listener::OnPing>(&b);
    StaticBus<Ping>::Subscribe<&Listener::OnPing>(&a);
    // The list is a, b, a. Taking out the last entry leaves a, b; taking out the first would leave
    // b, a and change the recorded order.
    StaticBus<Ping>::Unsubscribe<&Listener::OnPing>(&a);
    StaticBus<Ping>::Post(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"a-1", "b-1"}));
}

TEST_F(StaticBusTest, FailingListenerReachesThePosterAndSkipsTheRest) {
    int later = 0;
    StaticBus<Ping>::Subscribe(
        Delegate<const Ping*>::From([](const Ping*) { throw std::runtime_error("no"); }));
    StaticBus<Ping>::Subscribe(Delegate<const Ping*>::From([&](const Ping*) { ++later; }));
    EXPECT_THROW(StaticBus<Ping>::Post(Ping{}), std::runtime_error);
    EXPECT_EQ(later, 0);
    // The exception ends this post only; both listeners stay subscribed.
    EXPECT_EQ(StaticBus<Ping>::ListenerCount(), 2u);
}

TEST_F(StaticBusTest, ListsStartEmptyInEveryWorld) {
    // The tests above leave their listeners subscribed, so this finds leftovers if a new world
    // doesn't clear the lists.
    EXPECT_EQ(StaticBus<Ping>::ListenerCount(), 0u);
}

TEST(EventBusTest, EachBusHasItsOwnListeners) {
    EventBus first;
    EventBus second;
    int heard = 0;
    first.Subscribe<Ping>(Delegate<const Ping*>::From([&](const Ping* ping) { heard += ping->Value; }));
    Ping ping;
    ping.Value = 3;
    first.Post(&ping);
    second.Post(&ping);
    EXPECT_EQ(heard, 3);
}

TEST(VxValueTest, EverySetRaisesEvenWhenUnchangedAndTheConstructorRaisesNothing) {
    VxValue<float> volume(0.5f);
    std::vector<float> seen;
    volume.EventValueChanged.Add(Delegate<float>::From([&](float v) { seen.push_back(v); }));
    volume.SetValue(1.0f);
    volume.SetValue(1.0f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 1.0f}));
}

TEST(VxValueTest, FailingHandlerLeavesTheValueStored) {
    VxValue<int> value(1);
    value.EventValueChanged.Add(Delegate<int>::From([](int) { throw std::runtime_error("handler"); }));
    EXPECT_THROW(value.SetValue(7), std::runtime_error);
    // The value is stored before the handlers run, so a throwing handler can't undo it.
    EXPECT_EQ(value.GetValue(), 7);
}

TEST(CancelTokenTest, CancelAffectsOnlyTokensTakenBeforeIt) {
    CancelToken cancel;
    const CancellationToken before = cancel.Token();
    EXPECT_EQ(cancel.Token().stop_requested(), false);
    cancel.Cancel();
    EXPECT_TRUE(before.stop_requested());
    // Cancel leaves the CancelToken usable: tokens taken from now on start uncancelled, while
    // earlier ones stay cancelled.
    const CancellationToken after = cancel.Token();
    EXPECT_FALSE(after.stop_requested());
    cancel.Cancel();
    cancel.Cancel();
    EXPECT_TRUE(after.stop_requested());
}

} // namespace
