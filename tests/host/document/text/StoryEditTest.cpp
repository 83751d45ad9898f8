#include "host/core/ids/CompositionIDs.h"
#include "host/document/text/StoryContent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The edits that undo keeps of a story's content, on the content alone: each, made before a
// change and applied after it, puts back the content exactly (code points, owners, runs and
// thread); the edit it answers redoes the change exactly, and the one that answers undoes it
// again.
namespace {

using host::StoryContent;
using host::StoryEdit;

constexpr char32_t kStoryMarker = 0xFEFF;
const UID kElement(7);

TextAttributes PointSize(PMReal size)
{
    TextAttributes attributes;
    attributes.Set(kTextAttrPointSizeBoss, size);
    return attributes;
}

// "ab<cd>ef" and the end of story, the markers owned by one element: 18 points over "ab", none
// over "<cd", 9 points from the end marker on; shown by frames 3 and 4.
StoryContent Sample()
{
    StoryContent content{
        host::StoryText(1, U'\r', kInvalidUID), {UID(3), UID(4)}, AttributeRuns(1)};
    const std::u32string text = {U'a', U'b', kStoryMarker, U'c', U'd', kStoryMarker, U'e', U'f'};
    std::vector<UID> owners(text.size(), kInvalidUID);
    owners[2] = kElement;
    owners[5] = kElement;
    content.mText.Replace(0, 0, text, owners);
    content.mRuns.Insert(0, static_cast<int32>(text.size()));
    content.mRuns.Replace(0, 2, PointSize(18.0));
    content.mRuns.Replace(5, 4, PointSize(9.0));
    return content;
}

std::string Describe(const StoryContent& content)
{
    std::ostringstream out;
    content.mText.ForEach([&out](int32, char32_t code, UID owner) {
        out << (code == kStoryMarker ? '|' : static_cast<char>(code));
        if (owner.IsValid()) {
            out << owner.Get();
        }
    });
    for (const AttributeRuns::Run& run : content.mRuns.GetRuns()) {
        out << " " << run.mLength << run.mAttributes;
    }
    for (UID frame : content.mFrames) {
        out << " frame " << frame.Get();
    }
    return out.str();
}

// Replaces [start, start + removed) by `text` the way the text model does: the new indices take
// the attributes of the one before them.
void Splice(StoryContent& content, int32 start, int32 removed, const std::u32string& text,
            const std::vector<UID>& owners = {})
{
    content.mText.Replace(start, removed, text, owners);
    content.mRuns.Remove(start, removed);
    content.mRuns.Insert(start, static_cast<int32>(text.size()));
}

std::shared_ptr<const StoryEdit> Apply(const StoryEdit& edit, StoryContent& content)
{
    int32 start = 0;
    int32 removed = 0;
    int32 inserted = 0;
    return edit.Apply(content, start, removed, inserted);
}

TEST(StoryEditTest, AnEditPutsBackWhatItsChangeTouchedAndItsInverseRedoesIt)
{
    struct Row {
        const char* name;
        // Records the edit that reverts the change, then makes the change.
        std::function<std::shared_ptr<const StoryEdit>(StoryContent&)> change;
    };
    const Row rows[] = {
        {"insert into a run without attributes",
         [](StoryContent& content) {
             auto edit = StoryEdit::ToRestoreRange(content, 4, 0, 3);
             Splice(content, 4, 0, U"xyz");
             return edit;
         }},
        {"remove text of one run with attributes",
         [](StoryContent& content) {
             auto edit = StoryEdit::ToRestoreRange(content, 0, 2, 0);
             Splice(content, 0, 2, U"");
             return edit;
         }},
        {"replace text across three runs and both markers",
         [](StoryContent& content) {
             auto edit = StoryEdit::ToRestoreRange(content, 1, 6, 2);
             Splice(content, 1, 6, U"qq");
             content.mRuns.Replace(1, 2, PointSize(18.0));
             return edit;
         }},
        // The text replaced lies in a run without attributes, the marker kept in another; the new
        // text gets attributes of its own.
        {"replace text across two runs, keeping a marker",
         [](StoryContent& content) {
             auto edit = StoryEdit::ToRestoreRange(content, 3, 3, 3);
             Splice(content, 3, 2, U"zz");
             content.mRuns.Replace(3, 2, PointSize(11.0));
             return edit;
         }},
        {"insert a marker",
         [](StoryContent& content) {
             auto edit = StoryEdit::ToRestoreRange(content, 7, 0, 1);
             Splice(content, 7, 0, std::u32string(1, kStoryMarker), {UID(8)});
             return edit;
         }},
        {"set attributes over three runs",
         [](StoryContent& content) {
             auto edit = StoryEdit::ToRestoreAttributes(content, 1, 6);
             content.mRuns.Replace(1, 6, PointSize(10.0));
             return edit;
         }},
        {"set attributes over one run without attributes",
         [](StoryContent& content) {
             auto edit = StoryEdit::ToRestoreAttributes(content, 3, 2);
             content.mRuns.Apply(3, 2, PointSize(10.0));
             return edit;
         }},
        {"rename the owner of a marker",
         [](StoryContent& content) {
             auto edit = StoryEdit::ToRestoreOwner(content, 5);
             content.mText.SetOwner(5, UID(9));
             return edit;
         }},
        {"replace the thread",
         [](StoryContent& content) {
             auto edit = StoryEdit::ToRestoreFrames(content);
             content.mFrames = {UID(5)};
             return edit;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StoryContent content = Sample();
        const std::string before = Describe(content);
        const std::shared_ptr<const StoryEdit> undo = row.change(content);
        const std::string after = Describe(content);
        ASSERT_NE(after, before);

        const std::shared_ptr<const StoryEdit> redo = Apply(*undo, content);
        EXPECT_EQ(Describe(content), before);
        const std::shared_ptr<const StoryEdit> undoAgain = Apply(*redo, content);
        EXPECT_EQ(Describe(content), after);
        Apply(*undoAgain, content);
        EXPECT_EQ(Describe(content), before);
    }
}

}  // namespace
