/*
 * Checks that the dictionary enumerates in insertion order while still finding entries by key,
 * through refused duplicates, removals and copying. The Keys helper turns an enumeration into a
 * vector, so the order can be compared in a single expectation.
 */
#include "framework/data/OrderedDictionary.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace VxFramework;

namespace {

template <class K, class V>
std::vector<K> Keys(const OrderedDictionary<K, V>& dictionary) {
    std::vector<K> keys;
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
    }
    return keys;
}

TEST(OrderedDictionaryTest, EnumeratesInInsertionOrderAndRefusesDuplicates) {
    OrderedDictionary<std::string, int> dictionary;
    EXPECT_TRUE(dictionary.TryAdd("zeta", 1));
    EXPECT_TRUE(dictionary.TryAdd("alpha", 2));
    EXPECT_TRUE(dictionary.TryAdd("mid", 3));
    // TryAdd reports a duplicate with false and leaves the stored 2 alone, whereas Add throws.
    EXPECT_FALSE(dictionary.TryAdd("alpha", 99));
    EXPECT_THROW(dictionary.Add("zeta", 5), std::invalid_argument);

    EXPECT_EQ(Keys(dictionary), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(dictionary.At("alpha"), 2);
    EXPECT_EQ(dictionary.Find("missing"), nullptr);
    EXPECT_THROW(dictionary.At("missing"), std::out_of_range);
}

TEST(OrderedDictionaryTest, RemovalKeepsTheOthersInOrderAndFindable) {
    OrderedDictionary<int, std::unique_ptr<int>> dictionary;
    for (int key : {4, 8, 15, 16, 23}) {
        dictionary.Add(key, std::make_unique<int>(key * 2));
    }
    EXPECT_TRUE(dictionary.Remove(8));
    EXPECT_FALSE(dictionary.Remove(8));
    EXPECT_EQ(Keys(dictionary), (std::vector<int>{4, 15, 16, 23}));
    // Entries on both sides of the removed one must still resolve to their own values, here 23 * 2
    // and 4 * 2.
    EXPECT_EQ(*dictionary.At(23), 46);
    EXPECT_EQ(*dictionary.At(4), 8);

    // A key added again goes to the end, not back to its old place between 4 and 15.
    dictionary.Add(8, std::make_unique<int>(1));
    EXPECT_EQ(Keys(dictionary), (std::vector<int>{4, 15, 16, 23, 8}));
    EXPECT_EQ(*dictionary.At(8), 1);
}

TEST(OrderedDictionaryTest, CopiesAreIndependent) {
    OrderedDictionary<int, int> original;
    original.Add(1, 10);
    OrderedDictionary<int, int> copy;
    // The target holds an entry of its own, so the assignment has to replace 7 rather than merge
    // with it.
    copy.Add(7, 70);
    copy = original;
    copy.At(1) = 11;
    copy.Add(2, 20);
    EXPECT_EQ(original.At(1), 10);
    EXPECT_FALSE(original.Contains(2));
    EXPECT_EQ(Keys(copy), (std::vector<int>{1, 2}));
}

} // namespace
