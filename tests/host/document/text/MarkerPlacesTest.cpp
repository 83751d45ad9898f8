/*
 * Checks that MarkerPlaces, told of each text change through Replaced and Added and cleared by
 * Reset, gives each owner the same first and second marker index that a full scan of the story
 * text finds. It also checks that MarkerPlaces keeps its index map only once the story holds more
 * elements than kIndexAbove. MarkedStory pairs a StoryContent with a MarkerPlaces and sends every
 * edit through Replace, so the text and the places change in step. Each parameterized run applies
 * its steps in order and compares places with a scan after every step.
 */
#include "host/document/text/MarkerPlaces.h"

#include "host/document/text/ITextModel.h"
#include "host/document/text/StoryContent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using host::MarkerPlaces;
using host::StoryContent;
using host::StoryText;

namespace {

// Both the scan and Replace recognise markers only by this code point.
constexpr char32_t kMarker = ITextModel::kTextMarker;

// A story and its marker places, changed together as the text model changes them.
class MarkedStory {
public:
    // Replaces [start, start + removed) by `text` owned by `owners`, and tells the places.
    void Replace(int32 start, int32 removed, const std::u32string& text,
                 const std::vector<UID>& owners)
    {
        // The text changes first. Replaced then shifts the places already known, and only after
        // that does Added record the new markers at their final indices. Calling Added before
        // Replaced would shift the new markers a second time.
        mContent.mText.Replace(start, removed, text, owners);
        mPlaces.Replaced(start, removed, static_cast<int32>(text.size()));
        // An empty `owners` is allowed when `text` holds no marker, because owners[i] is read only
        // at marker positions.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == kMarker) {
                mPlaces.Added(owners[i], start + static_cast<int32>(i));
            }
        }
    }
    // Inserts "ab<marker>c<marker>" for `owner` at `index`.
    void InsertElement(int32 index, UID owner)
    {
        // Each element is five code points, with its markers at offsets 2 and 4. Inserted at index
        // 0 for owner 1, it puts markers at 2 and 4 and makes the story length 6.
        Replace(index, 0, U"ab\uFEFFc\uFEFF", {UID(), UID(), owner, UID(), owner});
    }

    // Every element's markers as the places answer them must be those a scan finds.
    void ExpectPlacesAsScanned(const std::string& where) const
    {
        SCOPED_TRACE(where);
        // Maps each owner to its first marker index and its second marker index, or -1 until a
        // second marker is seen.
        std::map<uint32, std::pair<int32, int32>> scanned;
        mContent.mText.ForEach([&](int32 index, char32_t code, UID owner) {
            if (code != kMarker || !owner.IsValid()) {
                return;
            }
            // The emplace succeeds only on an owner's first marker. A later marker fills the
            // second slot once, so any third marker is ignored.
            auto [entry, added] = scanned.emplace(owner.Get(), std::make_pair(index, -1));
            if (!added && entry->second.second < 0) {
                entry->second.second = index;
            }
        });
        for (const auto& [owner, markers] : scanned) {
            // Find with false answers the first marker, and with true the second.
            EXPECT_EQ(mPlaces.Find(mContent, UID(owner), false), markers.first) << owner;
            EXPECT_EQ(mPlaces.Find(mContent, UID(owner), true), markers.second) << owner;
        }
        // An owner that owns no marker must read -1.
        EXPECT_EQ(mPlaces.Find(mContent, UID(999999), false), -1);
    }

    int32 Length() const { return mContent.mText.Size(); }
    const MarkerPlaces& Places() const { return mPlaces; }
    void Reset() { mPlaces.Reset(); }

private:
    // The story starts holding only the end-of-story character, so Length() is 1.
    StoryContent mContent{StoryText(1, ITextModel::kEndOfStory, kInvalidUID), {}, AttributeRuns()};
    MarkerPlaces mPlaces;
};

struct StoryStep {
    enum class Op {
        kAppendElementsTo,   // appends elements (one per owner, counting up) until mCount
        kInsertTextAtFront,  // inserts mCount characters of text at the front
        kRemoveFront,        // removes the first mCount characters (taking elements along)
        kReread,             // the text was read anew (Reset)
    };
    Op mOp;
    int32 mCount;
    bool mIndexed;  // whether the places keep their map after the step and its look-ups
};

struct StoryRun {
    const char* mName;
    std::vector<StoryStep> mSteps;
};

class MarkerPlacesTest : public ::testing::TestWithParam<StoryRun> {};

TEST_P(MarkerPlacesTest, FindsTheMarkersAScanFindsAndKeepsAMapOnlyForManyElements)
{
    using Op = StoryStep::Op;
    MarkedStory story;
    // Counts the owners handed out, not the elements still in the story. UIDs therefore start at 1
    // and keep rising after elements are removed.
    int32 elements = 0;
    int32 stepNumber = 0;
    story.ExpectPlacesAsScanned("empty");  // the places learn the story before the steps
    for (const StoryStep& step : GetParam().mSteps) {
        switch (step.mOp) {
        case Op::kAppendElementsTo:
            while (elements < step.mCount) {
                // Inserting at Length() - 1 keeps the end-of-story character last. The first
                // element goes at 0, and the next at 5.
                story.InsertElement(story.Length() - 1, UID(static_cast<uint32>(++elements)));
            }
            break;
        case Op::kInsertTextAtFront:
            // Passes no owners, which is safe because 'x' is never a marker.
            story.Replace(0, 0, std::u32string(static_cast<std::size_t>(step.mCount), U'x'), {});
            break;
        case Op::kRemoveFront:
            story.Replace(0, step.mCount, std::u32string(), {});
            break;
        case Op::kReread:
            story.Reset();
            break;
        }
        const std::string where = "step " + std::to_string(++stepNumber);
        story.ExpectPlacesAsScanned(where);
        // Checked after the look-ups, since mIndexed describes the places after both the step and
        // the look-ups.
        EXPECT_EQ(story.Places().IsIndexed(), step.mIndexed) << where;
    }
}

constexpr int32 kAbove = static_cast<int32>(MarkerPlaces::kIndexAbove);
// Must match the five code points that InsertElement adds per element.
constexpr int32 kElementLength = 5;
using Op = StoryStep::Op;

// In ShiftedAndReplacedWhileFew, removing 7 + 2 * 5 characters drops the seven x's and the first
// two elements, leaving 3; appending to 9 then adds 4 more, for 7. In
// LosingElementsDropsTheMapWhenReadAnew, 3 of 100 elements remain, yet the map stays until the
// Reset. Appending "to 110" then adds ten elements (13 in all), and "to 125" adds fifteen more
// (28).
INSTANTIATE_TEST_SUITE_P(
    Boundary, MarkerPlacesTest,
    ::testing::Values(StoryRun{"OneElement", {{Op::kAppendElementsTo, 1, false}}},
                      StoryRun{"AsManyAsTheLimitScan", {{Op::kAppendElementsTo, kAbove, false}}},
                      StoryRun{"OneMoreIsIndexed",
                               {{Op::kAppendElementsTo, kAbove, false},
                                {Op::kAppendElementsTo, kAbove + 1, true},
                                {Op::kInsertTextAtFront, 3, true},
                                {Op::kAppendElementsTo, 300, true}}},
                      StoryRun{"ReadAnewWithManyIsIndexed",
                               {{Op::kAppendElementsTo, 200, true}, {Op::kReread, 0, true}}},
                      StoryRun{"ShiftedAndReplacedWhileFew",
                               {{Op::kAppendElementsTo, 5, false},
                                {Op::kInsertTextAtFront, 7, false},
                                {Op::kRemoveFront, 7 + 2 * kElementLength, false},
                                {Op::kAppendElementsTo, 9, false}}},
                      StoryRun{"LosingElementsDropsTheMapWhenReadAnew",
                               {{Op::kAppendElementsTo, 100, true},
                                {Op::kRemoveFront, (100 - 3) * kElementLength, true},
                                {Op::kReread, 0, false},
                                {Op::kAppendElementsTo, 110, false},
                                {Op::kAppendElementsTo, 125, true}}}),
    [](const ::testing::TestParamInfo<StoryRun>& info) { return std::string(info.param.mName); });

}  // namespace
