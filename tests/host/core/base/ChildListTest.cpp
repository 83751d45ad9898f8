#include "host/core/base/ChildList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

using host::ChildList;
using host::ChildListEdit;

// Checks every look-up of `list` against `expected`, the same children kept in a vector.
static void ExpectSameAs(const ChildList& list, const std::vector<UID>& expected,
                         const std::string& where)
{
    SCOPED_TRACE(where);
    ASSERT_EQ(list.Count(), static_cast<int32>(expected.size()));
    ASSERT_EQ(list.ToVector(), expected);
    // A child held twice answers its first place.
    std::unordered_map<UID, int32> firstPlaces;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        firstPlaces.emplace(expected[i], static_cast<int32>(i));
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(list.At(static_cast<int32>(i)), expected[i]) << "at " << i;
        ASSERT_EQ(list.IndexOf(expected[i]), firstPlaces[expected[i]]) << expected[i];
    }
    EXPECT_EQ(list.At(-1), kInvalidUID);
    EXPECT_EQ(list.At(list.Count()), kInvalidUID);
    EXPECT_EQ(list.IndexOf(UID(999999)), -1);
}

// Where a run of edits goes: the patterns of pasting (after one original, at the end), of
// sending to the back (the front) and of anything else (spread over the list).
enum class PlaceKind { kEnd, kFront, kAfterFirst, kSpread };

struct EditRun {
    const char* mName;
    int32 mInitial;      // children read in before the run (Assign)
    int32 mEdits;        // edits in the run
    int32 mRemoveEvery;  // every n-th edit removes a child (0: never)
    PlaceKind mPlace;
};

class ChildListRunTest : public ::testing::TestWithParam<EditRun> {};

// Each edit is checked against a vector, with a look-up by child and one by index at random
// after each, every look-up after every 50 edits and at the end, and undone by its inverse edit
// at the end, in reverse order, back to the list read in.
TEST_P(ChildListRunTest, AnswersAsAVectorAndInverseEditsRestoreIt)
{
    const EditRun& run = GetParam();
    std::vector<UID> expected;
    for (int32 i = 0; i < run.mInitial; ++i) {
        expected.emplace_back(static_cast<uint32>(i + 1));
    }
    ChildList list;
    list.Assign(expected);
    const std::vector<UID> initial = expected;
    ExpectSameAs(list, expected, "read in");

    uint32 nextUID = 100000;
    uint32 random = 12345;
    std::vector<ChildListEdit> inverses;
    for (int32 n = 1; n <= run.mEdits; ++n) {
        random = random * 1103515245u + 12345u;
        // A paste looks up its original again each time: the first child read in.
        const UID original = initial.empty() ? kInvalidUID : initial.front();
        const auto at = std::find(expected.begin(), expected.end(), original);
        ASSERT_EQ(list.IndexOf(original),
                  at == expected.end() ? -1 : static_cast<int32>(at - expected.begin()));
        const int32 count = list.Count();
        const int32 spread = count == 0 ? 0 : static_cast<int32>((random >> 8) % count);
        ChildListEdit edit;
        if (run.mRemoveEvery > 0 && n % run.mRemoveEvery == 0 && count > 0) {
            const int32 index = run.mPlace == PlaceKind::kEnd          ? count - 1
                                : run.mPlace == PlaceKind::kFront      ? 0
                                : run.mPlace == PlaceKind::kAfterFirst ? std::min(1, count - 1)
                                                                       : spread;
            edit = {ChildListEdit::Kind::kRemove, index, list.At(index)};
            expected.erase(expected.begin() + index);
        } else {
            const int32 index = run.mPlace == PlaceKind::kEnd          ? -1
                                : run.mPlace == PlaceKind::kFront      ? 0
                                : run.mPlace == PlaceKind::kAfterFirst ? std::min(1, count)
                                                                       : spread;
            edit = {ChildListEdit::Kind::kInsert, index, UID(nextUID++)};
            expected.insert(index < 0 ? expected.end() : expected.begin() + index, edit.mChild);
        }
        inverses.push_back(list.Apply(edit));
        // One look-up by child and one by index anywhere, each between edits, as a paste or a
        // redraw asks while the numbers behind an edit are stale.
        if (!expected.empty()) {
            random = random * 1103515245u + 12345u;
            const auto asked = static_cast<int32>((random >> 8) % expected.size());
            ASSERT_EQ(list.IndexOf(expected[static_cast<std::size_t>(asked)]), asked);
            const auto other = static_cast<int32>((random >> 4) % expected.size());
            ASSERT_EQ(list.At(other), expected[static_cast<std::size_t>(other)]);
        }
        if (n % 50 == 0) {
            ExpectSameAs(list, expected, "after edit " + std::to_string(n));
        }
    }
    ExpectSameAs(list, expected, "after the run");
    for (auto inverse = inverses.rbegin(); inverse != inverses.rend(); ++inverse) {
        list.Apply(*inverse);
    }
    ExpectSameAs(list, initial, "after the inverse edits");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ChildListRunTest,
    ::testing::Values(EditRun{"AppendsIntoAnEmptyList", 0, 1200, 0, PlaceKind::kEnd},
                      EditRun{"PastesAfterTheFirstOfALongList", 700, 900, 0,
                              PlaceKind::kAfterFirst},
                      EditRun{"SendsToTheBack", 300, 800, 0, PlaceKind::kFront},
                      EditRun{"RemovesFromTheFrontEmptyingChunks", 1000, 900, 1, PlaceKind::kFront},
                      EditRun{"InsertsAndRemovesAnywhere", 400, 2000, 3, PlaceKind::kSpread},
                      EditRun{"AppendsAndRemovesTheLast", 10, 1000, 2, PlaceKind::kEnd}),
    [](const ::testing::TestParamInfo<EditRun>& info) { return std::string(info.param.mName); });

// Edits with no look-up between them, then every look-up: the numbers an edit made stale must
// stay stale through later appends (which add chunks) until a look-up renumbers them.
TEST(ChildListTest, EditsWithoutLookUpsBetweenThemAnswerAsAVector)
{
    struct Row {
        const char* name;
        int32 initial;
        int32 atFront;  // children inserted at index 0, after reading in
        int32 appended;
    };
    const Row rows[] = {
        {"one at the front, then appends that open new chunks", 100, 1, 100},
        {"several at the front, then appends", 100, 40, 200},
        {"appends alone", 100, 0, 100},
    };
    for (const Row& row : rows) {
        std::vector<UID> expected;
        for (int32 i = 0; i < row.initial; ++i) {
            expected.emplace_back(static_cast<uint32>(i + 1));
        }
        ChildList list;
        list.Assign(expected);
        uint32 nextUID = 100000;
        for (int32 i = 0; i < row.atFront; ++i) {
            list.Insert(0, UID(nextUID));
            expected.insert(expected.begin(), UID(nextUID++));
        }
        for (int32 i = 0; i < row.appended; ++i) {
            list.Insert(-1, UID(nextUID));
            expected.emplace_back(nextUID++);
        }
        ExpectSameAs(list, expected, row.name);
    }
}

TEST(ChildListTest, OutOfRangeInsertsAppendAndMissingChildrenChangeNothing)
{
    ChildList list;
    list.Assign({UID(1), UID(2)});
    EXPECT_EQ(list.Insert(-5, UID(3)), 2);
    EXPECT_EQ(list.Insert(10, UID(4)), 3);
    EXPECT_EQ(list.Remove(UID(77)), -1);
    const ChildListEdit none = list.Apply({ChildListEdit::Kind::kRemove, 0, UID(77)});
    EXPECT_EQ(none.mKind, ChildListEdit::Kind::kNone);
    EXPECT_EQ(list.Apply(none).mKind, ChildListEdit::Kind::kNone);
    EXPECT_EQ(list.ToVector(), (std::vector<UID>{UID(1), UID(2), UID(3), UID(4)}));
}

// A list read from a damaged file may hold a child twice: it answers and loses the first place,
// as a vector scanned from the front would, and an inverse edit puts back the same place.
TEST(ChildListTest, AChildHeldTwiceAnswersItsFirstPlace)
{
    ChildList list;
    std::vector<UID> children;
    for (uint32 i = 1; i <= 300; ++i) {
        children.emplace_back(i);
    }
    children.emplace_back(7);
    list.Assign(children);
    EXPECT_EQ(list.IndexOf(UID(7)), 6);
    const ChildListEdit inverse = list.Apply({ChildListEdit::Kind::kRemove, 300, UID(7)});
    EXPECT_EQ(list.IndexOf(UID(7)), 6);
    EXPECT_EQ(list.Count(), 300);
    list.Apply(inverse);
    EXPECT_EQ(list.ToVector(), children);
    EXPECT_EQ(list.Remove(UID(7)), 6);
    EXPECT_EQ(list.IndexOf(UID(7)), 299);
    EXPECT_EQ(list.Remove(UID(7)), 299);
    EXPECT_EQ(list.IndexOf(UID(7)), -1);
    list.Assign({UID(1), UID(2)});
    list.Insert(0, UID(2));
    EXPECT_EQ(list.IndexOf(UID(2)), 0);
    EXPECT_EQ(list.Remove(UID(2)), 0);
    EXPECT_EQ(list.IndexOf(UID(2)), 1);
}

// A short list scans and a long one keeps a map from child to chunk: each step below takes the
// list across or up to the boundary, and after each the list must answer as a vector and keep
// the map exactly when it is long and holds no child twice.
struct BoundaryStep {
    enum class Op {
        kRead,             // reads in children 1 ... mCount
        kAppendTo,         // appends new children until it holds mCount
        kInsertAtFrontTo,  // inserts new children at index 0 until it holds mCount
        kRemoveFrontTo,    // removes the first child until it holds mCount
        kRemoveLastTo,     // removes the last child until it holds mCount
        kCopyToFront,      // inserts at index 0 a second copy of the child at index mCount
        kRemoveFirstOf,    // removes the first place of the child at index mCount
    };
    Op mOp;
    int32 mCount;
    bool mIndexed;  // whether the list keeps its map after the step
};

struct BoundaryRun {
    const char* mName;
    std::vector<BoundaryStep> mSteps;
};

// Applies `op` up to `count` (see BoundaryStep::Op) to `list` and to `expected`, the same
// children kept in a vector; new children take UIDs from `nextUID` on.
static void ApplyStep(BoundaryStep::Op op, int32 count, ChildList& list, std::vector<UID>& expected,
                      uint32& nextUID)
{
    using Op = BoundaryStep::Op;
    switch (op) {
    case Op::kRead:
        expected.clear();
        for (int32 i = 1; i <= count; ++i) {
            expected.emplace_back(static_cast<uint32>(i));
        }
        list.Assign(expected);
        break;
    case Op::kAppendTo:
        while (list.Count() < count) {
            const int32 end = list.Count();
            ASSERT_EQ(list.Insert(-1, UID(nextUID)), end);
            expected.emplace_back(nextUID++);
        }
        break;
    case Op::kInsertAtFrontTo:
        while (list.Count() < count) {
            ASSERT_EQ(list.Insert(0, UID(nextUID)), 0);
            expected.insert(expected.begin(), UID(nextUID++));
        }
        break;
    case Op::kRemoveFrontTo:
        while (list.Count() > count) {
            ASSERT_EQ(list.Remove(expected.front()), 0);
            expected.erase(expected.begin());
        }
        break;
    case Op::kRemoveLastTo:
        while (list.Count() > count) {
            const int32 last = list.Count() - 1;
            ASSERT_EQ(list.Remove(expected.back()), last);
            expected.pop_back();
        }
        break;
    case Op::kCopyToFront: {
        const UID copied = expected[static_cast<std::size_t>(count)];
        ASSERT_EQ(list.Insert(0, copied), 0);
        expected.insert(expected.begin(), copied);
        break;
    }
    case Op::kRemoveFirstOf: {
        const UID removed = expected[static_cast<std::size_t>(count)];
        const auto first = std::find(expected.begin(), expected.end(), removed);
        ASSERT_EQ(list.Remove(removed), static_cast<int32>(first - expected.begin()));
        expected.erase(first);
        break;
    }
    }
}

class ChildListBoundaryTest : public ::testing::TestWithParam<BoundaryRun> {};

TEST_P(ChildListBoundaryTest, KeepsAMapOnlyWhileLongAndAnswersAsAVector)
{
    ChildList list;
    std::vector<UID> expected;
    uint32 nextUID = 100000;
    int32 stepNumber = 0;
    for (const BoundaryStep& step : GetParam().mSteps) {
        ApplyStep(step.mOp, step.mCount, list, expected, nextUID);
        ASSERT_FALSE(HasFatalFailure());
        const std::string where = "step " + std::to_string(++stepNumber);
        ExpectSameAs(list, expected, where);
        EXPECT_EQ(list.IsIndexed(), step.mIndexed) << where;
    }
}

constexpr int32 kAbove = ChildList::kIndexAbove;
constexpr int32 kDropAt = ChildList::kUnindexAtOrBelow;
using Op = BoundaryStep::Op;

INSTANTIATE_TEST_SUITE_P(
    Boundary, ChildListBoundaryTest,
    ::testing::Values(
        BoundaryRun{"AnEmptyListScans", {{Op::kRead, 0, false}, {Op::kAppendTo, 1, false}}},
        BoundaryRun{"ReadInAtTheLimitScans", {{Op::kRead, kAbove, false}}},
        BoundaryRun{"ReadInPastTheLimitIsIndexed", {{Op::kRead, kAbove + 1, true}}},
        BoundaryRun{"ReadingAShortListDropsTheMap",
                    {{Op::kRead, 500, true}, {Op::kRead, 3, false}, {Op::kAppendTo, 40, false}}},
        BoundaryRun{"GrowsPastTheLimitByAppends",
                    {{Op::kRead, 2, false},
                     {Op::kAppendTo, kAbove, false},
                     {Op::kAppendTo, kAbove + 1, true},
                     {Op::kAppendTo, 300, true}}},
        BoundaryRun{"GrowsPastTheLimitByInsertsAtTheFront",
                    {{Op::kRead, 0, false},
                     {Op::kInsertAtFrontTo, kAbove, false},
                     {Op::kInsertAtFrontTo, kAbove + 1, true},
                     {Op::kInsertAtFrontTo, 300, true}}},
        BoundaryRun{"KeepsTheMapUntilItShrinksToTheLowerMark",
                    {{Op::kRead, 200, true},
                     {Op::kRemoveFrontTo, kAbove, true},
                     {Op::kRemoveLastTo, kDropAt + 1, true},
                     {Op::kRemoveLastTo, kDropAt, false},
                     {Op::kRemoveFrontTo, 0, false}}},
        BoundaryRun{"GrowsShrinksAndGrowsAgain",
                    {{Op::kRead, 10, false},
                     {Op::kAppendTo, 150, true},
                     {Op::kRemoveFrontTo, 20, false},
                     {Op::kInsertAtFrontTo, kAbove, false},
                     {Op::kAppendTo, 150, true},
                     {Op::kRemoveLastTo, kDropAt, false},
                     {Op::kAppendTo, kAbove + 1, true}}},
        BoundaryRun{"EditedAtTheLimitKeepsItsMap",
                    {{Op::kRead, kAbove + 1, true},
                     {Op::kRemoveLastTo, kAbove, true},
                     {Op::kAppendTo, kAbove + 1, true},
                     {Op::kRemoveFrontTo, kAbove, true},
                     {Op::kInsertAtFrontTo, kAbove + 1, true}}},
        BoundaryRun{"AShortListWithACopyGrowsPastTheLimitWithoutAMap",
                    {{Op::kRead, 20, false},
                     {Op::kCopyToFront, 10, false},
                     {Op::kAppendTo, 200, false},
                     {Op::kRemoveFirstOf, 0, false},
                     {Op::kAppendTo, 250, false}}},
        BoundaryRun{"ACopyInsertedIntoALongListDropsItsMap",
                    {{Op::kRead, 200, true},
                     {Op::kCopyToFront, 150, false},
                     {Op::kRemoveFirstOf, 0, false},
                     {Op::kAppendTo, 260, false}}},
        BoundaryRun{"ACopyRemovedWhileShortLetsTheListIndexAgain",
                    {{Op::kRead, 200, true},
                     {Op::kCopyToFront, 30, false},
                     {Op::kRemoveLastTo, kDropAt, false},
                     {Op::kRemoveFirstOf, 0, false},
                     {Op::kAppendTo, kAbove + 1, true}}},
        BoundaryRun{"ACopyKeptWhileShortIsFoundAgainWhenLong",
                    {{Op::kRead, 200, true},
                     {Op::kCopyToFront, 10, false},
                     {Op::kRemoveLastTo, kDropAt, false},
                     {Op::kAppendTo, kAbove + 1, false},
                     {Op::kRemoveFirstOf, 0, false},
                     {Op::kAppendTo, 200, false}}}),
    [](const ::testing::TestParamInfo<BoundaryRun>& info) {
        return std::string(info.param.mName);
    });

// A short list keeps its children in itself and a longer one in chunks: each step below takes
// the list across or up to the capacity of a short list or the mark it goes back at, and after
// each the list must answer as a vector and keep its chunks exactly when the step says.
struct ShortStep {
    BoundaryStep::Op mOp;
    int32 mCount;
    bool mChunked;  // whether the list keeps its children in chunks after the step
};

struct ShortRun {
    const char* mName;
    std::vector<ShortStep> mSteps;
};

class ChildListShortTest : public ::testing::TestWithParam<ShortRun> {};

TEST_P(ChildListShortTest, KeepsChunksOnlyOnceGrownPastAShortListAndAnswersAsAVector)
{
    ChildList list;
    std::vector<UID> expected;
    uint32 nextUID = 100000;
    int32 stepNumber = 0;
    for (const ShortStep& step : GetParam().mSteps) {
        ApplyStep(step.mOp, step.mCount, list, expected, nextUID);
        ASSERT_FALSE(HasFatalFailure());
        const std::string where = "step " + std::to_string(++stepNumber);
        ExpectSameAs(list, expected, where);
        EXPECT_EQ(list.IsChunked(), step.mChunked) << where;
    }
}

constexpr int32 kShort = ChildList::kShortCapacity;
constexpr int32 kBackAt = ChildList::kShortAtOrBelow;

INSTANTIATE_TEST_SUITE_P(
    Short, ChildListShortTest,
    ::testing::Values(
        ShortRun{"AppendsUpToTheCapacityAndOneMore",
                 {{Op::kRead, 0, false},
                  {Op::kAppendTo, kShort, false},
                  {Op::kAppendTo, kShort + 1, true}}},
        ShortRun{"ReadInAtAndPastTheCapacity",
                 {{Op::kRead, kShort, false},
                  {Op::kRead, kShort + 1, true},
                  {Op::kRead, kShort, false},
                  {Op::kRead, 300, true},
                  {Op::kRead, 0, false}}},
        ShortRun{"InsertsAtTheFrontIntoChunks",
                 {{Op::kRead, 1, false},
                  {Op::kInsertAtFrontTo, kShort, false},
                  {Op::kInsertAtFrontTo, kShort + 1, true},
                  {Op::kInsertAtFrontTo, 100, true}}},
        ShortRun{"StaysInChunksUntilItShrinksWellBelow",
                 {{Op::kRead, 10, true},
                  {Op::kRemoveFrontTo, kShort, true},
                  {Op::kRemoveLastTo, kBackAt + 1, true},
                  {Op::kRemoveLastTo, kBackAt, false},
                  {Op::kAppendTo, kShort, false},
                  {Op::kAppendTo, kShort + 1, true},
                  {Op::kRemoveFrontTo, 0, false}}},
        ShortRun{"ALongIndexedListShrinksToAShortOne",
                 {{Op::kRead, 300, true},
                  {Op::kRemoveFrontTo, kBackAt, false},
                  {Op::kAppendTo, 200, true}}},
        // [1 2] -> [2 1 2] -> [2 2 1 2]: the copies keep their order across the switch, and
        // the first place is the one removed.
        ShortRun{"ACopyIsKeptAcrossTheSwitchBothWays",
                 {{Op::kRead, 2, false},
                  {Op::kCopyToFront, 1, false},
                  {Op::kCopyToFront, 0, true},
                  {Op::kRemoveFirstOf, 0, true},
                  {Op::kRemoveFrontTo, kBackAt, false},
                  {Op::kCopyToFront, 0, false}}}),
    [](const ::testing::TestParamInfo<ShortRun>& info) { return std::string(info.param.mName); });

// Edits applied as undo keeps them, across the switch between a short list and chunks; then the
// edits that revert them applied in reverse order, each of which must give back the children as
// they were before its edit.
struct UndoRun {
    const char* mName;
    std::vector<uint32> mInitial;
    std::vector<ChildListEdit> mEdits;
    std::vector<uint32> mAfter;  // the children after the edits
};

class ChildListUndoTest : public ::testing::TestWithParam<UndoRun> {};

std::vector<UID> UIDs(const std::vector<uint32>& numbers)
{
    return std::vector<UID>(numbers.begin(), numbers.end());
}

TEST_P(ChildListUndoTest, RevertingEditsRestoreEachStateAcrossTheSwitch)
{
    const UndoRun& run = GetParam();
    ChildList list;
    list.Assign(UIDs(run.mInitial));
    std::vector<std::vector<UID>> before;
    std::vector<ChildListEdit> reverting;
    for (const ChildListEdit& edit : run.mEdits) {
        before.push_back(list.ToVector());
        reverting.push_back(list.Apply(edit));
    }
    ExpectSameAs(list, UIDs(run.mAfter), "after the edits");
    for (std::size_t i = reverting.size(); i-- > 0;) {
        list.Apply(reverting[i]);
        ExpectSameAs(list, before[i], "reverted edit " + std::to_string(i + 1));
    }
}

constexpr ChildListEdit::Kind kInsert = ChildListEdit::Kind::kInsert;
constexpr ChildListEdit::Kind kRemove = ChildListEdit::Kind::kRemove;

INSTANTIATE_TEST_SUITE_P(
    AcrossTheSwitch, ChildListUndoTest,
    ::testing::Values(
        UndoRun{"GrowsIntoChunks",
                {1, 2, 3},
                {{kInsert, 1, UID(9)}, {kInsert, 0, UID(8)}},
                {8, 1, 9, 2, 3}},
        UndoRun{"ShrinksOutOfChunks",
                {1, 2, 3, 4, 5},
                {{kRemove, 4, UID(5)},
                 {kRemove, 0, UID(1)},
                 {kRemove, 1, UID(3)},
                 {kRemove, 0, UID(2)},
                 {kRemove, 0, UID(4)}},
                {}},
        // The remove recorded at index 3 takes the second 7 of [7 9 8 7], and its reverting
        // insert puts it back there, in chunks and then in a short list again.
        UndoRun{"ACopyRemovedAtItsRecordedPlace",
                {7, 8, 7},
                {{kInsert, 1, UID(9)},
                 {kRemove, 3, UID(7)},
                 {kRemove, 1, UID(9)},
                 {kRemove, 1, UID(8)},
                 {kInsert, -1, UID(7)}},
                {7, 7}},
        UndoRun{"AppendsOutOfRangeAndRemovesOfMissingChildren",
                {1},
                {{kInsert, 40, UID(2)},
                 {kInsert, -3, UID(3)},
                 {kInsert, 2, UID(4)},
                 {kRemove, 0, UID(77)},
                 {kRemove, 9, UID(2)}},
                {1, 4, 3}}),
    [](const ::testing::TestParamInfo<UndoRun>& info) { return std::string(info.param.mName); });
