/*
 * Checks the list, array and enum helpers by small worked cases, from rearranging and comparing to
 * random picks and error messages. Random results are tested either where one answer is possible
 * or by their contents regardless of order.
 */
#include "core/util/collections/ArrayExtension.h"
#include "core/util/collections/EnumExtensions.h"
#include "core/util/collections/RandomList.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using List = std::vector<int>;
using CollectionsTest = test::WorldTest;
using testing::UnorderedElementsAre;

TEST_F(CollectionsTest, ListsAreRearranged) {
    // Captureless lambdas convert to plain function pointers, so one table can hold them.
    // MoveToTop takes an index: 2 brings the 3 to the front, while 3 is past the end and leaves
    // the list as it was.
    const std::pair<void (*)(List&), List> cases[]{
        {[](List& list) { ListExtension::AddFront(list, 0); }, {0, 1, 2, 3}},
        {[](List& list) { ListExtension::MoveFirstToLast(list); }, {2, 3, 1}},
        {[](List& list) { ListExtension::MoveToTop(list, 2); }, {3, 1, 2}},
        {[](List& list) { ListExtension::MoveToTop(list, 3); }, {1, 2, 3}},
        {[](List& list) { ListExtension::SwapToTop(list, 2); }, {3, 2, 1}},
        {[](List& list) {
             // Braces evaluate from left to right: 1 leaves the front, 3 leaves the back, and
             // list[0] is then the remaining 2.
             list = {ListExtension::RemoveFront(list), ListExtension::RemoveBack(list), list[0]};
         },
         {1, 3, 2}},
        {[](List& list) { list = ArrayExtension::RemoveBack(ArrayExtension::RemoveFront(list)); }, {2}},
        {[](List& list) { list = ArrayExtension::Remove(ArrayExtension::Remove(list, 7), 2); }, {1, 3}},
        {[](List& list) { list = {ArrayExtension::Find(list, [](int n) { return n > 1; })}; }, {2}},
    };
    for (const auto& [change, expected] : cases) {
        List list{1, 2, 3};
        change(list);
        EXPECT_EQ(list, expected);
    }
}

TEST_F(CollectionsTest, ListsAreComparedJoinedAndCut) {
    // Counts matter as well as values: both lists hold 1 and 2, but with different repeats.
    EXPECT_FALSE(ListExtension::AreListsEqual<int>({1, 1, 2}, {1, 2, 2}));
    EXPECT_TRUE(ListExtension::AreListsEqual<int>({1, 2, 1}, {1, 1, 2}));
    // One shared element, here the 2, is enough for true, and two empty lists share none.
    EXPECT_TRUE(ListExtension::SequenceEqualsIgnoreOrder<int>({1, 2}, {2, 3}));
    EXPECT_FALSE(ListExtension::SequenceEqualsIgnoreOrder<int>({}, {}));
    EXPECT_EQ(ListExtension::ConvertToString(std::vector<std::optional<int>>{1, {}, 3}, ", "), "1, , 3");

    const List five{1, 2, 3, 4, 5};
    // Skipping nothing gives the whole list, while a count beyond the length or below zero gives
    // an empty one.
    for (const auto& [count, expected] : std::map<int, List>{{2, {1, 2, 3}}, {0, five}, {6, {}}, {-1, {}}}) {
        EXPECT_TRUE(std::ranges::equal(ListExtension::SkipLast(five, count), expected)) << count;
    }
    List growing{1, 2};
    const auto view = ListExtension::SkipLast(growing, 1);
    growing.push_back(3);
    EXPECT_TRUE(std::ranges::equal(view, List{1, 2}));  // Read when walked, not when made.
    EXPECT_TRUE(std::ranges::equal(ListExtension::SkipLast(List{1, 2, 3}, 1), List{1, 2}));
}

TEST_F(CollectionsTest, RandomPicksTakeOnlyWhatIsLeft) {
    // With 4 and 6 excluded only the 5 remains, at index 1. When nothing remains, the index is -1
    // and the value is a plain 0.
    EXPECT_EQ(ListExtension::RandomUniqueIndex<int>({4, 5, 6}, {4, 6, 9}), 1);
    EXPECT_EQ(ListExtension::RandomUniqueIndex<int>({4, 4}, {4}), -1);
    EXPECT_EQ(ListExtension::RandomUnique<int>({4, 5}, {5, 4, 4}), 0);

    List pool{1, 2, 2};
    ListExtension::Shuffle(pool);
    const int pick = ListExtension::GetRandomAndRemove(pool);
    // The pick and the two left over must make up the original list, so taking a 2 may not remove
    // both.
    EXPECT_THAT((List{pick, pool.at(0), pool.at(1)}), UnorderedElementsAre(1, 2, 2));
    EXPECT_THAT(RandomList<int>().Range({1, 2, 3}, 3), UnorderedElementsAre(1, 2, 3));
    // Asking for more than the source holds gives an empty list here, whereas RangeList throws.
    EXPECT_EQ(RandomList<int>().Range({1, 2}, 3), List{});

    std::set<Ease> seen;
    // With n equally likely values, one of them is missed with chance (1 - 1/n)^1000, about 2 in a
    // billion for n = 50.
    for (int i = 0; i < 1000; ++i) {
        seen.insert(EnumExtensions::GetRandom<Ease>());
    }
    EXPECT_EQ(seen.size(), EnumNames(Ease{}).size());
}

TEST_F(CollectionsTest, ABrokenPreconditionIsAClearError) {
    const std::pair<void (*)(), const char*> cases[]{
        {[] { ListExtension::Front(List{}); }, "Index is out of range."},
        {[] { ListExtension::Back(List{1}, 2); }, "Index is out of range."},
        {[] { std::ignore = ArrayExtension::RemoveAt(List{1}, 1); }, "Index is out of range."},
        {[] { ListExtension::GetRandom(List{}); }, "The list is empty"},
        {[] { ArrayExtension::Find(List{1}, nullptr); }, "match"},
        {[] {
             std::ignore = RandomList<int>().RangeList({1, 2}, 3);
         },
         "Insufficient elements in the source list"},
        {[] { EnumExtensions::GetRandom<Ease>({}); }, "Allowed values cannot be null or empty"},
    };
    for (const auto& [call, message] : cases) {
        // The matcher also accepts exceptions derived from logic_error, such as out_of_range and
        // invalid_argument.
        EXPECT_THAT(call, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace game
