/*
 * Tests the template format definition data of a frame and of an element inside it, and the
 * command wrappers that set it. ValuesOf reads the six settings as one string, so each expectation
 * compares all of them at once. An element in a frame answers the frame's values except its own
 * line-feed flag, while a loose element keeps its own. Each wrapper is one named undo step,
 * dirties the element and, except for the line feed, the frame, and sends one broadcast. A nil
 * element makes every wrapper fail with no undo step and no broadcast.
 */
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "tests/binding/ElementDataTestSupport.h"

#include <functional>
#include <sstream>

namespace {

// The six values as "blankItem appendLF blankLine placeIndex scaleType resizeOption".
std::string ValuesOf(const IvlTmplFmtDefData& data)
{
    std::ostringstream text;
    // Flags and numbers print as integers; the expectations show kBottomRight reading as 6 and
    // kTopRight as 5.
    text << data.GetDeleteBlankItemFlag() << ' ' << data.GetAutoAppendLF() << ' '
         << data.GetDeleteBlankLineFlag() << ' ' << data.GetImgPlaceIndex() << ' '
         << data.GetImgScaleType() << ' ' << data.GetFrameResizeOption();
    return text.str();
}

using Operation = std::function<ErrorCode(IvlTmplFmtDefCmds&, const XMLReference&)>;

}  // namespace

using VLTmplFmtDefDataTest = ElementDataTest;

TEST_F(VLTmplFmtDefDataTest, AnElementInAFrameAnswersTheFramesDefinitionButItsOwnLineFeedFlag)
{
    // The defaults, as the element answers them before anything is set.
    EXPECT_EQ(ValuesOf(*DataOn<IvlTmplFmtDefData>(mElement)), "1 0 0 4 1 0");
    Change([&] {
        InterfacePtr<IvlTmplFmtDefData> frame = DataOn<IvlTmplFmtDefData>(mFrame);
        frame->SetDeleteBlankItemFlag(kFalse);
        frame->SetAutoAppendLF(kTrue);
        frame->SetDeleteBlankLineFlag(kTrue);
        frame->SetImgPlaceIndex(PMRect::kBottomRight);
        frame->SetImgScaleType(3);
        frame->SetFrameResizeOption(5);
        // Only the loose element's scale type is changed, to 2, so the frame's edits can be told
        // apart from its own.
        DataOn<IvlTmplFmtDefData>(mLoose)->SetImgScaleType(2);
    });
    EXPECT_EQ(ValuesOf(*DataOn<IvlTmplFmtDefData>(mFrame)), "0 1 1 6 3 5");
    // The element matches the frame's "0 1 1 6 3 5" except the second value: its own line-feed
    // flag stays 0.
    EXPECT_EQ(ValuesOf(*DataOn<IvlTmplFmtDefData>(mElement)), "0 0 1 6 3 5");
    // The loose element is untouched by the frame: defaults except its own scale type 2.
    EXPECT_EQ(ValuesOf(*DataOn<IvlTmplFmtDefData>(mLoose)), "1 0 0 4 2 0");
}

// Each wrapper processes its command on the element, which sets the element's value and, but
// for the line-feed flag, the frame's (each change counted by PreDirty per UID), as one undo step
// under the command's name, announced on the document with the command's boss ID.
TEST_F(VLTmplFmtDefDataTest, EachWrapperSetsItsValueOnTheElementAndItsFrame)
{
    struct Row {
        const char* name;
        Operation operation;
        ClassID message;
        const char* undoName;
        const char* element;  // the element's values afterwards
        const char* frame;    // the frame's values afterwards
        // Total dirty marks for the call: one on the element plus changes - 1 on the frame, so the
        // line-feed row, with 1, dirties the frame not at all.
        int32 changes;
    };
    const Row rows[] = {
        {"text frame delete blank item",
         [](IvlTmplFmtDefCmds& c, const XMLReference& e) {
             return c.SetTextFrmDeleteBlankItemFlag(e, kFalse);
         },
         kVLTFDSetDeleteBlankItemFlgCmdBoss, "0x3b7c00kvlTFDSetDeleteBlankItemFlgCmdNameKey",
         "0 0 0 4 1 0", "0 0 0 4 1 0", 2},
        {"auto append line feed",
         [](IvlTmplFmtDefCmds& c, const XMLReference& e) { return c.SetAutoAppendLF(e, kTrue); },
         kVLTFDSetAutoAppendLFCmdBoss, "0x3b7c00kvlTFDSetAutoAppendLFCmdNameKey", "0 1 0 4 1 0",
         "0 0 0 4 1 0", 1},
        {"delete blank line",
         [](IvlTmplFmtDefCmds& c, const XMLReference& e) {
             return c.SetDeleteBlankLineFlag(e, kTrue);
         },
         kVLTFDSetDeleteBlankLineFlgCmdBoss, "0x3b7c00kvlTFDSetDeleteBlankLineFlgCmdNameKey",
         "0 1 1 4 1 0", "0 0 1 4 1 0", 2},
        {"image place index",
         [](IvlTmplFmtDefCmds& c, const XMLReference& e) {
             return c.SetImgPlaceIndex(e, PMRect::kTopRight);
         },
         kVLTFDSetImgPlaceIndexCmdBoss, "0x3b7c00kvlTFDSetImgPlaceIndexCmdNameKey", "0 1 1 5 1 0",
         "0 0 1 5 1 0", 2},
        {"image scale type",
         [](IvlTmplFmtDefCmds& c, const XMLReference& e) { return c.SetImgScaleType(e, 2); },
         kVLTFDSetImgScaleTypeCmdBoss, "0x3b7c00kvlTFDSetImgScaleTypeCmdNameKey", "0 1 1 5 2 0",
         "0 0 1 5 2 0", 2},
        {"frame resize option",
         [](IvlTmplFmtDefCmds& c, const XMLReference& e) { return c.SetFrameResizeOption(e, 9); },
         kVLTFDSetFrameResizeOptionCmdBoss, "0x3b7c00kvlTFDSetFrameResizeOptionCmdNameKey",
         "0 1 1 5 2 9", "0 0 1 5 2 9", 2},
    };
    // Records broadcasts on the document subject for IID_IVLTMPLFMTDEFDATA; it is cleared after
    // each check, so every check counts only its own call's broadcasts.
    host::BroadcastRecorder heard(mDocumentSubject, IID_IVLTMPLFMTDEFDATA);
    int32 undoCount = UndoCount();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Dirty counts per UID are read before the call, so the differences below isolate this
        // call's changes.
        const int32 elementDirty = db()->GetDirtyCount(mElement.GetUID());
        const int32 frameDirty = db()->GetDirtyCount(mFrame.GetUID());
        EXPECT_EQ(WithCmds([&](IvlTmplFmtDefCmds& cmds) { return row.operation(cmds, mElement); }),
                  kSuccess);
        EXPECT_EQ(ValuesOf(*DataOn<IvlTmplFmtDefData>(mElement)), row.element);
        EXPECT_EQ(ValuesOf(*DataOn<IvlTmplFmtDefData>(mFrame)), row.frame);
        EXPECT_EQ(db()->GetDirtyCount(mElement.GetUID()) - elementDirty, 1);
        EXPECT_EQ(db()->GetDirtyCount(mFrame.GetUID()) - frameDirty, row.changes - 1);
        EXPECT_EQ(UndoCount(), ++undoCount);
        EXPECT_EQ(db()->GetUndoHistory().GetUndoName(0), row.undoName);
        ASSERT_EQ(heard.GetBroadcasts().size(), 1u);
        EXPECT_EQ(heard.GetBroadcasts()[0].mMessage, row.message);
        // The sender's class equals the message, both being the command's boss ID.
        EXPECT_EQ(heard.GetBroadcasts()[0].mSenderClass, row.message);
        heard.Clear();

        // The same value again changes nothing, but is still announced.
        const int32 settled = DirtyCount();
        EXPECT_EQ(WithCmds([&](IvlTmplFmtDefCmds& cmds) { return row.operation(cmds, mElement); }),
                  kSuccess);
        EXPECT_EQ(DirtyCount(), settled);
        EXPECT_EQ(heard.GetBroadcasts().size(), 1u);
        heard.Clear();
        // Re-read rather than incremented, because the repeat's effect on the undo history is not
        // asserted.
        undoCount = UndoCount();
    }

    // Undo takes the frame and the element back together.
    while (UndoCount() > 0) {
        ASSERT_TRUE(mHost.Undo(db()));
    }
    EXPECT_EQ(ValuesOf(*DataOn<IvlTmplFmtDefData>(mElement)), "1 0 0 4 1 0");
    EXPECT_EQ(ValuesOf(*DataOn<IvlTmplFmtDefData>(mFrame)), "1 0 0 4 1 0");
}

// All three wrappers set the same blank-item flag: two dirty marks, the frame at "0 0 0 4 1 0" and
// the delete-blank-item boss as the message. Each is undone before the next, so every one starts
// from the defaults.
TEST_F(VLTmplFmtDefDataTest, TheThreeDeleteBlankItemNamesActTheSame)
{
    const Operation operations[] = {
        [](IvlTmplFmtDefCmds& c, const XMLReference& e) {
            return c.SetTextFieldDeleteBlankItemFlag(e, kFalse);
        },
        [](IvlTmplFmtDefCmds& c, const XMLReference& e) {
            return c.SetTextFrmDeleteBlankItemFlag(e, kFalse);
        },
        [](IvlTmplFmtDefCmds& c, const XMLReference& e) {
            return c.SetImgFrmDeleteBlankItemFlag(e, kFalse);
        },
    };
    host::BroadcastRecorder heard(mDocumentSubject, IID_IVLTMPLFMTDEFDATA);
    for (const Operation& operation : operations) {
        const int32 dirty = DirtyCount();
        EXPECT_EQ(WithCmds([&](IvlTmplFmtDefCmds& cmds) { return operation(cmds, mElement); }),
                  kSuccess);
        EXPECT_EQ(DirtyCount() - dirty, 2);
        EXPECT_EQ(ValuesOf(*DataOn<IvlTmplFmtDefData>(mFrame)), "0 0 0 4 1 0");
        ASSERT_EQ(heard.GetBroadcasts().size(), 1u);
        EXPECT_EQ(heard.GetBroadcasts()[0].mMessage, kVLTFDSetDeleteBlankItemFlgCmdBoss);
        heard.Clear();
        ASSERT_TRUE(mHost.Undo(db()));
        EXPECT_EQ(ValuesOf(*DataOn<IvlTmplFmtDefData>(mFrame)), "1 0 0 4 1 0");
    }
}

// Every one of the eight wrappers, given the nil reference, returns kFailure; afterwards there is
// no undo step, the recorder describes no broadcast and the frame keeps its defaults.
TEST_F(VLTmplFmtDefDataTest, TheNilElementAnswersOneWithNoUndoStepAndNoBroadcast)
{
    const Operation operations[] = {
        [](IvlTmplFmtDefCmds& c, const XMLReference& e) {
            return c.SetTextFieldDeleteBlankItemFlag(e, kFalse);
        },
        [](IvlTmplFmtDefCmds& c, const XMLReference& e) {
            return c.SetTextFrmDeleteBlankItemFlag(e, kFalse);
        },
        [](IvlTmplFmtDefCmds& c, const XMLReference& e) {
            return c.SetImgFrmDeleteBlankItemFlag(e, kFalse);
        },
        [](IvlTmplFmtDefCmds& c, const XMLReference& e) {
            return c.SetDeleteBlankLineFlag(e, kTrue);
        },
        [](IvlTmplFmtDefCmds& c, const XMLReference& e) { return c.SetAutoAppendLF(e, kTrue); },
        [](IvlTmplFmtDefCmds& c, const XMLReference& e) {
            return c.SetImgPlaceIndex(e, PMRect::kCenter);
        },
        [](IvlTmplFmtDefCmds& c, const XMLReference& e) { return c.SetImgScaleType(e, 3); },
        [](IvlTmplFmtDefCmds& c, const XMLReference& e) { return c.SetFrameResizeOption(e, 1); },
    };
    host::BroadcastRecorder heard(mDocumentSubject, IID_IVLTMPLFMTDEFDATA);
    for (const Operation& operation : operations) {
        EXPECT_EQ(
            WithCmds([&](IvlTmplFmtDefCmds& cmds) { return operation(cmds, XMLReference()); }),
            kFailure);
    }
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(heard.Describe(), "");
    EXPECT_EQ(ValuesOf(*DataOn<IvlTmplFmtDefData>(mFrame)), "1 0 0 4 1 0");
}
