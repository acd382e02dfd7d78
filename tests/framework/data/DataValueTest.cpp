/*
 * Checks that DataValue stores before it raises, by having the handler read the value back while
 * the event is running. A second case has the handler throw and looks at what is left behind.
 */
#include "framework/data/DataValue.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

using namespace VxFramework;

namespace {

TEST(DataValueTest, EverySetStoresFirstThenRaisesAndTheConstructorRaisesNothing) {
    DataValue<int> value(4);
    std::vector<int> raised;
    std::vector<int> storedWhenRaised;
    value.EventValueChanged.Add(Engine::Delegate<int>::From([&](int newValue) {
        raised.push_back(newValue);
        storedWhenRaised.push_back(value.GetValue());
    }));
    EXPECT_EQ(value.GetValue(), 4);
    EXPECT_TRUE(raised.empty());

    value.SetValue(7);
    // Setting an equal value raises again, which is why 7 appears twice in the expected list.
    value.SetValue(7);
    value.SetValue(4);
    EXPECT_EQ(raised, (std::vector<int>{7, 7, 4}));
    EXPECT_EQ(storedWhenRaised, raised);
}

TEST(DataValueTest, AFailingHandlerLeavesTheValueStoredAndReachesTheCaller) {
    DataValue<float> value(1.0f);
    value.EventValueChanged.Add(
        Engine::Delegate<float>::From([](float) { throw std::runtime_error("handler"); }));
    EXPECT_THROW(value.SetValue(0.25f), std::runtime_error);
    EXPECT_EQ(value.GetValue(), 0.25f);
}

} // namespace
