/*
 * Tests IvlTmplFmtDefSuite on real selections of bound frames and text. It covers which frame's
 * value a getter reports and that a setter over several frames is one undo step. It also covers
 * the graphic-frame values and a text selection reaching the element around the caret.
 * DeleteBlankFlagOf reads an element's flag straight from its IvlTmplFmtDefData, so setters are
 * checked apart from the suite.
 */
#include "tests/binding/suites/SuiteTestSupport.h"

#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "host/document/xml/IIDXMLElement.h"

class VLTmplFmtDefSuiteTest : public SuiteTest {
protected:
    template <class Operation>
    decltype(auto) WithFmt(Operation&& operation)
    {
        return With<IvlTmplFmtDefSuite>(operation);
    }

    bool16 DeleteBlankFlagOf(const XMLReference& element)
    {
        return mHost.Call([&] {
            InterfacePtr<IIDXMLElement> instance(element.Instantiate());
            InterfacePtr<IvlTmplFmtDefData> data(instance, UseDefaultIID());
            // An element without IvlTmplFmtDefData reads as kFalse.
            return data ? data->GetDeleteBlankItemFlag() : kFalse;
        });
    }
};

// Only first's flag is set to kFalse beforehand, while second's stays kTrue, as the undo below
// confirms. The getter gives kTrue with mNoteFrame selected last and kFalse with mTextFrame last,
// so the later frame in the selection decides.
TEST_F(VLTmplFmtDefSuiteTest, TextFramesAnswerTheLaterFrameAndChangeInOneStep)
{
    const XMLReference first = BindItem(mTextFrame, "//Lamps/L-1/price");
    const XMLReference second = BindItem(mNoteFrame, "//Lamps/L-1/note");
    mHost.Call([&] {
        InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
        EXPECT_EQ(cmds->SetTextFrmDeleteBlankItemFlag(first, kFalse), kSuccess);
    });
    Select({mTextFrame, mNoteFrame});
    EXPECT_EQ(WithFmt([](IvlTmplFmtDefSuite& s) { return s.GetAutoAppendLF(); }), kTrue);
    Select({mNoteFrame, mTextFrame});
    EXPECT_EQ(WithFmt([](IvlTmplFmtDefSuite& s) { return s.GetAutoAppendLF(); }), kFalse);
    // The text-field getters always answer false.
    EXPECT_EQ(WithFmt([](IvlTmplFmtDefSuite& s) { return s.GetTextFieldDeleteBlankItemFlag(); }),
              kFalse);

    // One setter call over both frames adds exactly one undo step. Undoing it returns first to
    // kFalse, while second stays kTrue, as it was before.
    const int32 steps = UndoCount();
    EXPECT_EQ(WithFmt([](IvlTmplFmtDefSuite& s) { return s.SetTextFrmDeleteBlankItemFlag(kTrue); }),
              kSuccess);
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(DeleteBlankFlagOf(first), kTrue);
    EXPECT_EQ(DeleteBlankFlagOf(second), kTrue);
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(DeleteBlankFlagOf(first), kFalse);
    EXPECT_EQ(DeleteBlankFlagOf(second), kTrue);
}

// A fresh binding reads 0, and the full 0x10010000 word reads back unchanged after the set.
TEST_F(VLTmplFmtDefSuiteTest, AGraphicFramesResizeWordCanBeSetAndReadBack)
{
    BindItem(mFrame, "//Lamps/L-1/photo");
    Select({mFrame});
    int32 option = -1;
    WithFmt([&](IvlTmplFmtDefSuite& s) { s.GetFrameResizeOption(option); });
    EXPECT_EQ(option, 0);
    EXPECT_EQ(WithFmt([](IvlTmplFmtDefSuite& s) { return s.SetFrameResizeOption(0x10010000); }),
              kSuccess);
    WithFmt([&](IvlTmplFmtDefSuite& s) { s.GetFrameResizeOption(option); });
    EXPECT_EQ(option, 0x10010000);
    // Graphic-frame values; none for a selection without graphic frames.
    EXPECT_EQ(WithFmt([](IvlTmplFmtDefSuite& s) { return s.SetImgScaleType(2); }), kSuccess);
    int32 type = 0;
    WithFmt([&](IvlTmplFmtDefSuite& s) { s.GetImgScaleType(type); });
    EXPECT_EQ(type, 2);
    // With only the note frame selected, the scale-type getter writes -1 over the caller's 2, and
    // the setter gives kFailure.
    Select({mNoteFrame});
    WithFmt([&](IvlTmplFmtDefSuite& s) { s.GetImgScaleType(type); });
    EXPECT_EQ(type, -1);
    EXPECT_EQ(WithFmt([](IvlTmplFmtDefSuite& s) { return s.SetImgScaleType(2); }), kFailure);
}

// mTextFrame comes first in the selection and has no element, so the getter answers kFalse, the
// setter fails and the flag still reads kFalse afterward.
TEST_F(VLTmplFmtDefSuiteTest, AFrameWithoutAnElementStopsTheWalk)
{
    BindItem(mNoteFrame, "//Lamps/L-1/note");
    Select({mTextFrame, mNoteFrame});  // mTextFrame has no element
    EXPECT_EQ(WithFmt([](IvlTmplFmtDefSuite& s) { return s.GetAutoAppendLF(); }), kFalse);
    EXPECT_NE(WithFmt([](IvlTmplFmtDefSuite& s) { return s.SetDeleteBlankLineFlag(kTrue); }),
              kSuccess);
    EXPECT_EQ(WithFmt([](IvlTmplFmtDefSuite& s) { return s.GetDeleteBlankLineFlag(); }), kFalse);
}

TEST_F(VLTmplFmtDefSuiteTest, ATextSelectionChangesTheElementAtTheRange)
{
    const XMLReference price = BindText(mTextFrame, 7, 11, "//Lamps/L-1/price");
    // The caret at 9 lies inside the bound range [7, 11), so the setter reaches that element.
    ASSERT_TRUE(host::SelectionActions::SelectText(mHost, mStory, 9, 9));
    EXPECT_EQ(WithFmt([](IvlTmplFmtDefSuite& s) { return s.SetTextFieldAutoAppendLF(kTrue); }),
              kSuccess);
    EXPECT_EQ(mHost.Call([&] { return VL::DataFieldElement(price).GetAutoAppendLF(); }), kTrue);
    // A text selection has no frame, and the getter writes 0 over the sentinel -1.
    int32 option = -1;
    WithFmt([&](IvlTmplFmtDefSuite& s) { s.GetFrameResizeOption(option); });
    EXPECT_EQ(option, 0);
}
