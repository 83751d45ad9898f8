#include "binding/frames/FrameOverset.h"

#include "tests/binding/frames/FrameTestSupport.h"

#include <vector>

namespace {

using FrameOversetTest = FrameTest;

// The column layout of one frame (or a thread of two) and whether each frame counts as
// overset; 100 x 30 frames show 32 characters per column.
TEST_F(FrameOversetTest, OnlyTheLastColumnOfAThreadCanBeOverset)
{
    struct Row {
        const char* name;
        int32 characters;
        int32 columns;
        bool threaded;
        std::vector<bool16> expected;  // per frame of the thread
    };
    const Row rows[] = {
        {"fits in one column", 20, 1, false, {kFalse}},
        {"overset in one column", 40, 1, false, {kTrue}},
        {"two columns, text ends in the second", 40, 2, false, {kFalse}},
        {"two columns, both full and more", 80, 2, false, {kTrue}},
        {"first of a thread, the next shows the rest", 40, 1, true, {kFalse, kFalse}},
        {"thread whose last frame runs over", 80, 1, true, {kFalse, kTrue}},
        {"an empty story", 0, 1, false, {kFalse}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PMReal width = row.columns == 2 ? 212 : 100;
        const UIDRef first =
            AddTextFrame(PMRect(10, 10, 10 + width, 40), row.characters, row.columns);
        // The thread's frames made first and the list built whole: growing a vector of one
        // element makes gcc's array-bounds check see a copy past its end that never runs.
        const UIDRef next =
            row.threaded ? mLayout->AddTextFrame(PMRect(10, 100, 110, 130)) : UIDRef();
        if (row.threaded) {
            ASSERT_EQ(host::CompositionActions::Link(*mHost, first, next), kSuccess);
        }
        const std::vector<UIDRef> frames =
            row.threaded ? std::vector<UIDRef>{first, next} : std::vector<UIDRef>{first};
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(Run([&] { return VL::IsFrameOverset(frames[i]); }), row.expected[i])
                << "frame " << i << ": " << Columns(frames[i]);
        }
    }
}

TEST_F(FrameOversetTest, AnythingButATextFrameIsNotOverset)
{
    const UIDRef graphic = mLayout->AddGraphicFrame(PMRect(10, 10, 110, 60));
    const UIDRef rectangle = mLayout->AddRectangle(PMRect(10, 70, 110, 90));
    const UIDRef text = AddTextFrame(PMRect(10, 100, 110, 130), 40);
    const UIDRef group = mLayout->Group({text, rectangle});
    for (const UIDRef& item : {graphic, rectangle, group, UIDRef::gNull}) {
        EXPECT_EQ(Run([&] { return VL::IsFrameOverset(item); }), kFalse);
    }
    EXPECT_EQ(Run([&] { return VL::IsFrameOverset(text); }), kTrue);
}

}  // namespace
