/*
 * Checks how ObjectPool creates, parks, reuses and destroys items, with plain ints as the items.
 * Create numbers them 1, 2, 3, so a value tells when its item was made, and the callbacks write
 * into a PoolLog that the tests compare afterwards. The settings vary how many items may be parked
 * and whether a release is checked for repetition.
 */
#include "engine/pool/ObjectPool.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct PoolLog {
    int Created = 0;
    std::vector<int> Got;
    std::vector<int> Released;
    std::vector<int> Destroyed;
};

// The callbacks hold log by reference, so it must outlive the pool; the tests declare it first.
ObjectPool<int>::Settings MakeSettings(PoolLog& log, bool check, std::size_t maximum) {
    ObjectPool<int>::Settings settings;
    settings.Create = [&log] { return ++log.Created; };
    settings.OnGet = [&log](int& item) { log.Got.push_back(item); };
    settings.OnRelease = [&log](int& item) { log.Released.push_back(item); };
    settings.OnDestroy = [&log](int& item) { log.Destroyed.push_back(item); };
    settings.CollectionCheck = check;
    settings.MaximumSize = maximum;
    return settings;
}

TEST(ObjectPoolTest, GetReusesTheMostRecentlyParkedItem) {
    PoolLog log;
    ObjectPool<int> pool(MakeSettings(log, true, 10));
    const int a = pool.Get();
    const int b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    // b was parked last and comes out first. After a follows, nothing is parked, so the third Get
    // creates item 3.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), 3);
    EXPECT_EQ(log.Created, 3);
    EXPECT_EQ(pool.CountActive(), 3u);
}

TEST(ObjectPoolTest, BeyondTheMaximumReleasedItemsAreDestroyedAndClearDestroysParked) {
    PoolLog log;
    ObjectPool<int> pool(MakeSettings(log, false, 1));
    const int a = pool.Get();
    const int b = pool.Get();
    // With a maximum of 1, a takes the only parking place and b is destroyed on release.
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(log.Destroyed, (std::vector<int>{b}));
    pool.Clear();
    EXPECT_EQ(log.Destroyed, (std::vector<int>{b, a}));
    EXPECT_EQ(pool.CountInactive(), 0u);
}

TEST(ObjectPoolTest, CollectionCheckRefusesADoubleRelease) {
    PoolLog log;
    ObjectPool<int> checked(MakeSettings(log, true, 10));
    const int a = checked.Get();
    checked.Release(a);
    EXPECT_THROW(checked.Release(a), std::logic_error);
    // The refused release left the item parked once.
    EXPECT_EQ(checked.CountInactive(), 1u);

    ObjectPool<int> unchecked(MakeSettings(log, false, 10));
    const int b = unchecked.Get();
    unchecked.Release(b);
    unchecked.Release(b);
    EXPECT_EQ(unchecked.CountInactive(), 2u) << "without the check a second release parks it twice";
}

} // namespace
