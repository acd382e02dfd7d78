/*
 * Checks which handlers a raise of Event reaches and in what order, how Remove picks its match,
 * and what a throwing handler does. Handlers write to locals of the test, so the recorded calls
 * and Count() are the evidence. Listener methods are bound by object address, lambdas through
 * Delegate::From.
 */
#include "engine/events/Event.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Listener {
    std::vector<std::string>* Calls;
    std::string Name;
    void OnEvent(int value) { Calls->push_back(Name + std::to_string(value)); }
};

TEST(EventTest, RaisesOverTheListAsItStoodWhenTheRaiseBegan) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Event<int> event;
    event.Add(Delegate<int>::From([&](int) {
        // Both changes wait for the next raise: raise 1 still calls b and not a, giving "b1", and
        // raise 2 gives "a2".
        event.Add<&Listener::OnEvent>(&a);
        event.Remove<&Listener::OnEvent>(&b);
    }));
    event.Add<&Listener::OnEvent>(&b);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2"}));
}

TEST(EventTest, DuplicatesRunTwiceAndRemoveDropsTheLastEqualHandler) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Event<int> event;
    event.Add<&Listener::OnEvent>(&a);
    event.Add<&Listener::OnEvent>(&b);
    event.Add<&Listener::OnEvent>(&a);
    event.Remove<&Listener::OnEvent>(&a);
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b0"}));
    Listener c{&calls, "c"};
    // The method is the same but the object differs, so nothing matches and both handlers stay.
    event.Remove<&Listener::OnEvent>(&c);
    EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, LambdasNeedAnIdentityToBeRemovable) {
    int calls = 0;
    static const char kIdentity = 0;
    Event<> event;
    event.Add(Delegate<>::From([&] { ++calls; }));
    event.Add(Delegate<>::From([&] { ++calls; }, &kIdentity));
    event.Remove(Delegate<>::From([] {}));
    EXPECT_EQ(event.Count(), 2u);
    // The lambda is a different one; the shared identity address alone makes the two delegates
    // equal.
    event.Remove(Delegate<>::From([] {}, &kIdentity));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, FailingHandlerEndsTheRaiseAndReachesTheRaiser) {
    int after = 0;
    Event<> event;
    event.Add(Delegate<>::From([] { throw std::runtime_error("boom"); }));
    event.Add(Delegate<>::From([&] { ++after; }));
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(event.Count(), 2u) << "the list is unchanged for the next raise";
}

} // namespace
