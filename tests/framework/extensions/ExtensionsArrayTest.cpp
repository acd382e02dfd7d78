/*
 * Pins the indexing, random pick, shuffle, clone and resize rules of the array and list helpers.
 * Plain tests compare results with small tables. Fixture tests swap the random sources for
 * scripted ones: ScriptBytes feeds the array shuffle and ScriptWords feeds GetRandom, and both
 * record how they were drawn from, so the number of draws is checked along with the outcome. The
 * seeded tests run the shuffle twice from one seed and compare the two results. A script has to be
 * installed before the call it serves, and the fixture's destructor removes it.
 */
#include "framework/extensions/ExtensionsArray.h"

#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/random/CryptoRandom.h"
#include "engine/random/Random.h"
#include "framework/extensions/ExtensionsList.h"

using namespace VxFramework;

namespace {

// Leaves every random source as it found it.
class ExtensionsRandomSourcesTest : public ::testing::Test {
protected:
    // The installed overrides capture this, so they must be gone before the fixture's members are
    // destroyed. The seed is cleared too, so that a seeded test does not make later ones
    // deterministic.
    ~ExtensionsRandomSourcesTest() override {
        Engine::CryptoRandom::SetOverride({});
        Engine::Random::SetOverride({});
        if (Engine::Random::IsDeterministic()) {
            Engine::Random::ClearDeterministic();
        }
    }

    // Serves the scripted bytes in order (zeros once they run out) and records each request's size.
    void ScriptBytes(std::vector<std::uint8_t> bytes) {
        // Replacing the bytes and the log together lets a test call this once per table row
        // without leftovers from the row before.
        _bytes.assign(bytes.begin(), bytes.end());
        _requests.clear();
        Engine::CryptoRandom::SetOverride([this](std::span<std::uint8_t> buffer) {
            // One entry per request, not per byte: a 4-byte word adds a single 4.
            _requests.push_back(buffer.size());
            for (std::uint8_t& byte : buffer) {
                byte = _bytes.empty() ? 0 : _bytes.front();
                if (!_bytes.empty()) {
                    _bytes.pop_front();
                }
            }
        });
    }

    // Serves the scripted 32-bit words to the engine's random facade and counts the draws.
    void ScriptWords(std::vector<std::uint32_t> words) {
        _words.assign(words.begin(), words.end());
        // Restarts the count, so each script is judged by its own draws.
        _wordDraws = 0;
        Engine::Random::SetOverride([this] {
            ++_wordDraws;
            const std::uint32_t word = _words.empty() ? 0 : _words.front();
            if (!_words.empty()) {
                _words.pop_front();
            }
            return word;
        });
    }

    std::deque<std::uint8_t> _bytes;
    // Sizes in bytes of the requests made since the last ScriptBytes, in order.
    std::vector<std::size_t> _requests;
    std::deque<std::uint32_t> _words;
    int _wordDraws = 0;
};

// Returns 0 to count - 1, so after a shuffle each value tells the index it started from.
std::vector<int> Iota(int count) {
    std::vector<int> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        values[static_cast<std::size_t>(i)] = i;
    }
    return values;
}

// --- Indexing -------------------------------------------------------------------------------------

TEST(ExtensionsArrayIndexing, LoopClampAndSafeIndexOnThreeElements) {
    struct Case {
        int Index;
        int Loop;
        int Clamp;
        int Safe;
    };
    // Loop wraps both ways: -4 leaves remainder -1, which becomes index 2 and reads 30. INT_MIN
    // leaves -2, so index 1 and 20; INT_MAX leaves 1, also 20. Safe gives 0, the default int, for
    // each index outside 0 to 2. The two extremes would expose an overflow in the index
    // arithmetic.
    const Case cases[] = {
        {0, 10, 10, 10}, {1, 20, 20, 20}, {2, 30, 30, 30},      {3, 10, 30, 0},
        {7, 20, 30, 0},  {99, 10, 30, 0}, {-1, 30, 10, 0},      {-3, 10, 10, 0},
        {-4, 30, 10, 0}, {-5, 20, 10, 0}, {INT_MIN, 20, 10, 0}, {INT_MAX, 20, 30, 0},
    };
    std::array<int, 3> array{10, 20, 30};
    std::vector<int> list{10, 20, 30};
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionsArray::GetLoop(array, c.Index), c.Loop) << c.Index;
        EXPECT_EQ(ExtensionsArray::GetClamp(array, c.Index), c.Clamp) << c.Index;
        EXPECT_EQ(ExtensionsArray::GetSafe(array, c.Index), c.Safe) << c.Index;
        EXPECT_EQ(ExtensionsList::GetLoop(list, c.Index), c.Loop) << c.Index;
        EXPECT_EQ(ExtensionsList::GetClamp(list, c.Index), c.Clamp) << c.Index;
    }
    // A built-in array of one element: index 1 clamps back to 0.
    const int single[] = {7};
    EXPECT_EQ(ExtensionsArray::GetClamp(single, 1), 7);
    EXPECT_EQ(ExtensionsArray::First(array), 10);
    EXPECT_EQ(ExtensionsList::Last(list), 30);
}

TEST(ExtensionsArrayIndexing, SafeReadOfReferencesGivesNull) {
    std::vector<std::shared_ptr<int>> items{std::make_shared<int>(1)};
    // The fallback is the element type's default, which for a shared_ptr is null.
    EXPECT_EQ(ExtensionsArray::GetSafe(items, 1), nullptr);
    EXPECT_EQ(*ExtensionsArray::GetSafe(items, 0), 1);
}

TEST(ExtensionsArrayIndexing, SetLoopAndSwapWriteInPlace) {
    std::array<std::string, 3> array{"a", "b", "c"};
    // -1 wraps to index 2, giving a, b, z, and the swap then exchanges the two ends.
    ExtensionsArray::SetLoop(array, -1, "z");
    ExtensionsArray::Swap(array, 0, 2);
    EXPECT_THAT(array, ::testing::ElementsAre("z", "b", "a"));
    std::vector<std::string> list{"a", "b", "c"};
    // 4 wraps to index 1, giving a, y, c before the swap of the last two.
    ExtensionsList::SetLoop(list, 4, "y");
    ExtensionsList::Swap(list, 1, 2);
    EXPECT_THAT(list, ::testing::ElementsAre("a", "c", "y"));
}

TEST(ExtensionsArrayIndexing, SwapOutsideTheArrayThrowsBeforeWriting) {
    std::vector<int> values{1, 2, 3};
    // Each call has one index that is out of range, and the final check on the contents shows that
    // no half of an exchange was written.
    EXPECT_THROW(ExtensionsArray::Swap(values, 0, 3), std::out_of_range);
    EXPECT_THROW(ExtensionsArray::Swap(values, -1, 0), std::out_of_range);
    EXPECT_THROW(ExtensionsList::Swap(values, 2, 5), std::out_of_range);
    EXPECT_THAT(values, ::testing::ElementsAre(1, 2, 3));
}

// An empty collection has no element to read and no length to wrap by: every reading member
// throws out_of_range (never a division by zero).
TEST_F(ExtensionsRandomSourcesTest, EmptyCollectionsThrowOutOfRangeAndDrawNothing) {
    // An empty script would still serve zeros, so the draw count at the end is what proves that no
    // random number was requested before the throw.
    ScriptWords({});
    std::vector<int> empty;
    std::span<int> emptySpan;
    EXPECT_THROW(ExtensionsArray::First(empty), std::out_of_range);
    EXPECT_THROW(ExtensionsArray::Last(emptySpan), std::out_of_range);
    EXPECT_THROW(ExtensionsArray::GetClamp(empty, 0), std::out_of_range);
    EXPECT_THROW(ExtensionsArray::GetRandom(empty), std::out_of_range);
    EXPECT_THROW(ExtensionsArray::GetLoopIndex(empty, 5), std::out_of_range);
    EXPECT_THROW(ExtensionsArray::GetLoop(emptySpan, -1), std::out_of_range);
    EXPECT_THROW(ExtensionsArray::SetLoop(empty, 0, 1), std::out_of_range);
    EXPECT_THROW(ExtensionsList::First(empty), std::out_of_range);
    EXPECT_THROW(ExtensionsList::Last(empty), std::out_of_range);
    EXPECT_THROW(ExtensionsList::GetClamp(empty, -1), std::out_of_range);
    EXPECT_THROW(ExtensionsList::GetRandom(empty), std::out_of_range);
    EXPECT_THROW(ExtensionsList::GetLoopIndex(empty, 0), std::out_of_range);
    EXPECT_THROW(ExtensionsList::SetLoop(empty, 3, 1), std::out_of_range);
    EXPECT_THROW(ExtensionsList::Swap(empty, 0, 0), std::out_of_range);
    EXPECT_EQ(ExtensionsArray::GetSafe(empty, 0), 0) << "the safe read never fails";
    EXPECT_EQ(_wordDraws, 0);
}

TEST_F(ExtensionsRandomSourcesTest, GetRandomPicksTheEngineIntegerBelowTheLength) {
    const std::array<char, 4> letters{'a', 'b', 'c', 'd'};
    // The words sit at the edges of the quarters of the 32-bit range: the index is word * 4 / 2^32
    // rounded down. 0x3FFFFFFF still gives 0 and 0x40000000 gives 1. Taking the word modulo 4
    // would turn 0x3FFFFFFF into 3 and fail here.
    const std::pair<std::uint32_t, char> cases[] = {
        {0u, 'a'}, {0x3FFFFFFFu, 'a'}, {0x40000000u, 'b'}, {0xBFFFFFFFu, 'c'}, {0xFFFFFFFFu, 'd'}};
    for (auto [word, expected] : cases) {
        ScriptWords({word});
        EXPECT_EQ(ExtensionsArray::GetRandom(letters), expected) << word;
        EXPECT_EQ(_wordDraws, 1);
    }
    std::vector<char> list(letters.begin(), letters.end());
    ScriptWords({0xFFFFFFFFu});
    EXPECT_EQ(ExtensionsList::GetRandom(list), 'd');
}

// --- Array shuffle ----------------------------------------------------------------------------------

TEST_F(ExtensionsRandomSourcesTest, ShuffleOfFewerThanTwoDrawsNothing) {
    // Requests would be answered with zeros, so the empty log shows that none was made.
    ScriptBytes({});
    std::vector<int> empty;
    std::array<int, 1> single{5};
    ExtensionsArray::Shuffle(empty);
    ExtensionsArray::Shuffle(single);
    EXPECT_TRUE(_requests.empty());
    EXPECT_EQ(single[0], 5);
}

// Bytes at or above m x floor(255 / m) are drawn again; the first accepted byte b picks k = b mod m,
// which lands at the last position and stays there.
TEST_F(ExtensionsRandomSourcesTest, ShuffleRejectsBytesFromTheBoundAndMovesThePickLast) {
    struct Case {
        int Length;
        std::vector<std::uint8_t> Rejected;
        std::uint8_t Accepted;
        int Pick;
    };
    // Bounds for these lengths: 254 for 2, 255 for 3, 250 for 10, 128 for 128 and 255 for 255.
    // With length 10, 255 and 250 are drawn again, then 243 mod 10 picks 3. With length 128, only
    // bytes below 128 are accepted.
    const Case cases[] = {
        {2, {255, 254}, 253, 1},  {2, {255}, 0, 0},        {3, {255}, 254, 2},
        {10, {255, 250}, 243, 3}, {128, {128, 200}, 5, 5}, {255, {255}, 254, 254},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = c.Rejected;
        bytes.push_back(c.Accepted);
        ScriptBytes(bytes);
        // Values equal their starting indices, so the last value after the shuffle is the pick
        // itself.
        std::vector<int> values = Iota(c.Length);
        ExtensionsArray::Shuffle(values);
        EXPECT_EQ(values.back(), c.Pick) << "length " << c.Length;
        // One byte per draw: the rejected ones, the accepted one, then one zero (always accepted)
        // for each later m.
        EXPECT_EQ(_requests, std::vector<std::size_t>(c.Rejected.size() + 1 + (c.Length - 2), 1))
            << "length " << c.Length;
    }
}

TEST_F(ExtensionsRandomSourcesTest, ShuffleExchangesThePickWithTheLastUnshuffledElement) {
    struct Case {
        std::vector<std::uint8_t> Bytes;
        std::vector<char> Expected;
    };
    const Case cases[] = {
        // m = 3: k = 4 mod 3 = 1 swaps b and c; m = 2: k = 1 swaps nothing.
        {{4, 1}, {'a', 'c', 'b'}},
        // m = 3: k = 0 swaps a and c; m = 2: k = 0 swaps c and b.
        {{0, 0}, {'b', 'c', 'a'}},
    };
    for (const Case& c : cases) {
        ScriptBytes(c.Bytes);
        std::array<char, 3> letters{'a', 'b', 'c'};
        ExtensionsArray::Shuffle(letters);
        EXPECT_THAT(letters, ::testing::ElementsAreArray(c.Expected));
    }
}

// Above 255 elements no single byte can serve (the bound would be 0 and the draw would never end):
// the shuffle draws 4-byte words instead, with the same rejection rule.
TEST_F(ExtensionsRandomSourcesTest, ShuffleOfMoreThan255ElementsDrawsWordsAndEnds) {
    // The first word is rejected. The second reads as 5 only with its least significant byte
    // first, and 5 mod 300 picks index 5. Zeros follow for the remaining draws.
    ScriptBytes({0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0});
    std::vector<int> values = Iota(300);
    ExtensionsArray::Shuffle(values);
    EXPECT_EQ(values.back(), 5) << "0xFFFFFFFF is at or above the bound for m = 300 and is drawn again";
    EXPECT_THAT(values, ::testing::UnorderedElementsAreArray(Iota(300)));
    // The width is chosen for each m rather than once for the whole array, so requests shrink to
    // one byte as soon as m reaches 255. There are 45 values of m from 300 to 256, plus the one
    // redraw.
    std::vector<std::size_t> expected(1 + 45, 4); // m = 300 twice, then m = 299..256
    expected.insert(expected.end(), 254, 1);      // m = 255..2
    EXPECT_EQ(_requests, expected);
}

TEST_F(ExtensionsRandomSourcesTest, ShuffleWithTheRealSourceIsAPermutationThatReproducesUnderASeed) {
    std::vector<int> first = Iota(40);
    std::vector<int> second = Iota(40);
    Engine::Random::SetDeterministic(1234);
    ExtensionsArray::Shuffle(first);
    // Seeding again restarts the sequence, so the second shuffle sees the same draws as the first.
    Engine::Random::SetDeterministic(1234);
    ExtensionsArray::Shuffle(second);
    EXPECT_EQ(first, second);
    // Without this, a shuffle that moved nothing would pass the other two checks.
    EXPECT_NE(first, Iota(40));
    EXPECT_THAT(first, ::testing::UnorderedElementsAreArray(Iota(40)));
}

// --- List members ------------------------------------------------------------------------------------

TEST_F(ExtensionsRandomSourcesTest, ListShuffleIsAPermutationThatReproducesUnderASeed) {
    std::vector<int> first = Iota(40);
    std::vector<int> second = Iota(40);
    // The list shuffle has its own test because only its results are pinned here, not how many
    // bytes or words it draws.
    Engine::Random::SetDeterministic(99);
    ExtensionsList::Shuffle(first);
    Engine::Random::SetDeterministic(99);
    ExtensionsList::Shuffle(second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, Iota(40));
    EXPECT_THAT(first, ::testing::UnorderedElementsAreArray(Iota(40)));
    std::vector<int> single{3};
    ExtensionsList::Shuffle(single);
    EXPECT_THAT(single, ::testing::ElementsAre(3));
}

TEST(ExtensionsList, PopTakesTheLastOrGivesNull) {
    int a = 1;
    int b = 2;
    std::vector<int*> pointers{&a, &b};
    EXPECT_EQ(ExtensionsList::Pop(pointers), &b);
    EXPECT_THAT(pointers, ::testing::ElementsAre(&a));
    EXPECT_EQ(ExtensionsList::Pop(pointers), &a);
    // An exhausted list gives null instead of throwing, unlike First and Last on an empty one.
    EXPECT_EQ(ExtensionsList::Pop(pointers), nullptr);
    // unique_ptr cannot be copied, so Pop has to move the element out and hand its ownership to
    // the caller.
    std::vector<std::unique_ptr<int>> owned;
    owned.push_back(std::make_unique<int>(7));
    EXPECT_EQ(*ExtensionsList::Pop(owned), 7);
    EXPECT_EQ(ExtensionsList::Pop(owned), nullptr);
}

TEST(ExtensionsList, ResizeShrinksGrowsAndRejectsNegativeSizes) {
    std::vector<std::string> list{"a", "b", "c", "d", "e"};
    // Shrinking drops elements from the end and leaves the fill value unused.
    ExtensionsList::Resize(list, 2, "x");
    EXPECT_THAT(list, ::testing::ElementsAre("a", "b"));
    ExtensionsList::Resize(list, 5, "x");
    EXPECT_THAT(list, ::testing::ElementsAre("a", "b", "x", "x", "x"));
    EXPECT_GE(list.capacity(), 5u);
    // The size already matches, so no "y" may appear: the fill value applies to added elements,
    // not existing ones.
    ExtensionsList::Resize(list, 5, "y");
    EXPECT_THAT(list, ::testing::ElementsAre("a", "b", "x", "x", "x"));
    // A negative size is refused before the list is touched, as the unchanged size below confirms.
    EXPECT_THROW(ExtensionsList::Resize(list, -1, "y"), std::out_of_range);
    EXPECT_EQ(list.size(), 5u);
}

// Copies goes up by one with each Clone and stays equal under plain copying, which lets the test
// tell the two apart.
struct Note {
    int Pitch = 0;
    int Copies = 0;
    Note Clone() const { return Note{Pitch, Copies + 1}; }
};

// Clone returns a new owner here, covering lists that hold their elements through unique_ptr.
struct Shape {
    int Sides = 0;
    std::unique_ptr<Shape> Clone() const { return std::make_unique<Shape>(Shape{Sides}); }
};

TEST(ExtensionsList, CloneCopiesEachElementThroughItsOwnClone) {
    // The second note starts at 2 copies, so exactly one Clone must leave it at 3.
    const std::vector<Note> notes{{60, 0}, {64, 2}};
    const std::vector<Note> copies = ExtensionsList::Clone(notes);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].Pitch, 60);
    EXPECT_EQ(copies[1].Copies, 3) << "made by Clone, not by the copy constructor";

    std::vector<std::unique_ptr<Shape>> shapes;
    shapes.push_back(std::make_unique<Shape>(Shape{3}));
    shapes.push_back(nullptr);
    const std::vector<std::unique_ptr<Shape>> clones = ExtensionsList::Clone(shapes);
    ASSERT_EQ(clones.size(), 2u);
    // Different addresses with equal contents show a deep copy rather than a shared object.
    EXPECT_NE(clones[0].get(), shapes[0].get());
    EXPECT_EQ(clones[0]->Sides, 3);
    EXPECT_EQ(clones[1], nullptr) << "a null element stays null";
}

TEST(ExtensionsList, NullAndBoundsTestsNeverFail) {
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty;
    const std::vector<int> three{1, 2, 3};
    EXPECT_TRUE(ExtensionsList::IsNullOrEmpty(none));
    EXPECT_TRUE(ExtensionsList::IsNullOrEmpty(&empty));
    EXPECT_TRUE(ExtensionsList::IsNullOrEmpty(empty));
    EXPECT_FALSE(ExtensionsList::IsNullOrEmpty(three));
    // For three elements, 2 is the last index inside and 3 the first outside; negative indices
    // count as outside.
    const std::pair<int, bool> bounds[] = {{-1, true}, {0, false}, {2, false}, {3, true}, {INT_MIN, true}};
    for (auto [index, outside] : bounds) {
        EXPECT_EQ(ExtensionsList::IsOutOfBounds(three, index), outside) << index;
        // The pointer form must agree with the reference form for each index.
        EXPECT_EQ(ExtensionsList::IsOutOfBounds(&three, index), outside) << index;
    }
    // A null list has no valid index, so even 0 is outside.
    EXPECT_TRUE(ExtensionsList::IsOutOfBounds(none, 0));
    const std::array<int, 0> noElements{};
    EXPECT_TRUE(ExtensionsList::IsOutOfBounds(noElements, 0));
}

} // namespace
