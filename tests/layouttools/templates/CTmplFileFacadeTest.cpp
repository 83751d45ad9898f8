/*
 * Exercises the template tool and the template facade on a TestHost: the tool places the selected
 * template where the mouse is released, the facade fits or pastes the selection into a frame, and
 * it resolves the template file named by a record. Each fixture builds on TemplateTest, which
 * saves template files into a folder and opens a target document in front. Tests drive the host
 * through tool actions, or call the facade inside mHost.Call. They then check the bounds of page
 * items, the open documents, the alerts and the undo history.
 */
#include "config/TemplateDefGlobals.h"
#include "dataengine/tf/Record.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/UndoHistory.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/ToolActions.h"
#include "host/ui/ModalInteractions.h"
#include "tests/dataengine/tf/TreeBuilder.h"
#include "tests/layouttools/templates/TemplateTestSupport.h"

#include <filesystem>
#include <memory>

namespace SA = host::SelectionActions;
namespace TA = host::ToolActions;
using templatetest::TemplateTest;
using templatetest::TopLevelBounds;

namespace {

// Collects the message of each recorded warning alert in the order the host recorded them,
// skipping every other modal kind, so a test can compare the exact alerts raised.
std::vector<std::string> AlertKeys(host::TestHost& host)
{
    std::vector<std::string> keys;
    for (const host::ModalRecord& record : host.GetModals().GetRecords()) {
        if (record.mKind == host::ModalKind::kWarningAlert) {
            keys.push_back(record.mMessage);
        }
    }
    return keys;
}

}  // namespace

// The template tool over the target document.
class TemplateToolTest : public TemplateTest {
protected:
    // The base setup must run first so the plug-in, the template files and the target exist before
    // the tool is looked up by name and chosen; either assertion failing stops the test before it
    // clicks.
    void SetUp() override
    {
        TemplateTest::SetUp();
        mTool = TA::FindTool(mHost, "Template Tool");
        ASSERT_NE(mTool, kInvalidClass);
        ASSERT_TRUE(TA::ChooseTool(mHost, mTool));
    }

    // A click is a press and a release at the same point in the target; the tool acts on the
    // release, as the drag test shows.
    void Click(const PMPoint& point)
    {
        ASSERT_TRUE(TA::MouseDown(mHost, mTarget, point));
        ASSERT_TRUE(TA::MouseUp(mHost, mTarget, point));
    }

    ClassID mTool;
};

// a.indd holds one 100 x 50 rectangle at its page's top-left, so putting its top-left on (300,
// 400) gives the bounds (300, 400, 400, 450).
TEST_F(TemplateToolTest, AClickPlacesTheSelectedTemplateWithItsTopLeftOnTheClick)
{
    SelectTemplate("a.indd");
    Click(PMPoint(300, 400));
    EXPECT_EQ(TopLevelBounds(mTarget), (std::vector<PMRect>{PMRect(300, 400, 400, 450)}));
    // The template came and went: the same documents, the target in front.
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_EQ(mHost.GetFrontDocument(), mTarget);
    // A successful placement raises no warning.
    EXPECT_TRUE(AlertKeys(mHost).empty());
}

// The press at (20, 20) plays no part: only the release point decides where the template lands,
// giving the same bounds as a click at (300, 400).
TEST_F(TemplateToolTest, ADragPlacesAtTheRelease)
{
    SelectTemplate("a.indd");
    ASSERT_TRUE(TA::Drag(mHost, mTarget, PMPoint(20, 20), PMPoint(300, 400)));
    EXPECT_EQ(TopLevelBounds(mTarget), (std::vector<PMRect>{PMRect(300, 400, 400, 450)}));
}

// This fixture selects no template, so the click must raise exactly this one warning, add no item,
// leave the target's database with no dirty objects and open no document.
TEST_F(TemplateToolTest, WithoutASelectedTemplateAClickOnlyWarns)
{
    Click(PMPoint(300, 400));
    EXPECT_EQ(AlertKeys(mHost),
              (std::vector<std::string>{"0x3b7c00kvlWarnTemplateNotSelectAlertKey"}));
    EXPECT_TRUE(TopLevelBounds(mTarget).empty());
    EXPECT_EQ(host::TestHost::GetDirtyCount(::GetDataBase(mTarget)), 0);
    EXPECT_EQ(DocumentCount(), 1);
}

// While the host sets no cursor, the tool shows cursor 10 of this plug-in; once the host supplies
// cursor 3, the next move shows the host's choice instead.
TEST_F(TemplateToolTest, ThePlugInsCursorShowsWhereTheHostGivesNone)
{
    ASSERT_TRUE(TA::MouseMove(mHost, mTarget, PMPoint(100, 100)));
    CursorChoice own;
    own.mCursorID = 10;
    own.mPluginID = kVLPluginID;
    EXPECT_EQ(TA::GetCurrentCursor(mHost), own);

    CursorChoice hosts;
    hosts.mCursorID = 3;
    TA::SetHostCursor(mHost, hosts);
    ASSERT_TRUE(TA::MouseMove(mHost, mTarget, PMPoint(110, 100)));
    EXPECT_EQ(TA::GetCurrentCursor(mHost), hosts);
}

// The facade is called directly so its result can be read: with the next paste set to fail it must
// answer kFailure, close the template it opened and leave the target empty and in front.
TEST_F(TemplateToolTest, AFailedPasteClosesTheTemplateAndAnswersTheError)
{
    SelectTemplate("a.indd");
    SA::FailNextPastes(mHost);
    EXPECT_EQ(mHost.Call([&] {
        return Facade()->PlaceTemplateAtPoint(UIDRef::gNull, PMPoint(300, 400), std::string());
    }),
              kFailure);
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_EQ(mHost.GetFrontDocument(), mTarget);
    EXPECT_TRUE(TopLevelBounds(mTarget).empty());
}

// a.indd is opened and given a second, unsaved rectangle, so two placed items show that the open,
// changed document was used, not the saved file.
TEST_F(TemplateToolTest, ATemplateTheUserHasOpenStaysOpenWithItsChanges)
{
    IDocument* open = mHost.OpenDocument(mFolder + "/a.indd");
    ASSERT_NE(open, nullptr);
    {
        host::LayoutBuilder layout(mHost, open);
        layout.AddRectangle(PMRect(200, 0, 220, 20));
        layout.Finish();
    }
    mHost.SetFrontDocument(mTarget);
    SelectTemplate("a.indd");
    Click(PMPoint(300, 400));
    // Both of its items came over; it is still open, changed, behind the target.
    EXPECT_EQ(TopLevelBounds(mTarget).size(), 2u);
    EXPECT_EQ(DocumentCount(), 2);
    EXPECT_EQ(mHost.GetFrontDocument(), mTarget);
    EXPECT_EQ(TopLevelBounds(open).size(), 2u);
}

// No template is selected here, so the B.INDD placed at (10, 20), giving (10, 20, 110, 70), can
// only come from the path argument.
TEST_F(TemplateToolTest, APathGivenIsPlacedInsteadOfTheSelectedTemplate)
{
    EXPECT_EQ(mHost.Call([&] { return Facade()->HasSelectedTemplate(); }), kFalse);
    const std::string path = mFolder + "/B.INDD";
    EXPECT_EQ(mHost.Call([&] {
        return Facade()->PlaceTemplateAtPoint(UIDRef::gNull, PMPoint(10, 20), path);
    }),
              kSuccess);
    EXPECT_EQ(TopLevelBounds(mTarget), (std::vector<PMRect>{PMRect(10, 20, 110, 70)}));
    // A template that cannot be opened: 1, no alert.
    EXPECT_EQ(mHost.Call([&] {
        return Facade()->PlaceTemplateAtPoint(UIDRef::gNull, PMPoint(10, 20),
                                              mFolder + "/none.indd");
    }),
              kFailure);
    // A missing file fails without a warning and leaves no extra document open.
    EXPECT_TRUE(AlertKeys(mHost).empty());
    EXPECT_EQ(DocumentCount(), 1);
    // Nor can a folder named like a document, which the host's problems name.
    const std::string folder = mFolder + "/folder.indd";
    // The directory exists on disk under a document's name; placing it still fails, and the host's
    // last problem names it as a folder.
    std::filesystem::create_directories(folder);
    EXPECT_EQ(mHost.Call([&] {
        return Facade()->PlaceTemplateAtPoint(UIDRef::gNull, PMPoint(10, 20), folder);
    }),
              kFailure);
    ASSERT_FALSE(mHost.GetHost().GetProblems().empty());
    EXPECT_EQ(mHost.GetHost().GetProblems().back(), "\"" + folder + "\" is a folder, not a file");
    // Neither failed attempt leaves a document open.
    EXPECT_EQ(DocumentCount(), 1);
}

// Fitting and pasting into frames in the target document: a text frame over a rectangle, 100 x
// 50 together, centred on (100, 100).
class TemplateFrameTest : public TemplateTest {
protected:
    // The two frames stack into one 100 x 50 box, 50 to 150 across and 75 to 125 down, centred on
    // (100, 100); every fit below scales from that box.
    void SetUp() override
    {
        TemplateTest::SetUp();
        host::LayoutBuilder layout(mHost, mTarget);
        mText = layout.AddTextFrame(PMRect(50, 75, 150, 100));
        mRect = layout.AddRectangle(PMRect(50, 100, 150, 125));
        layout.Finish();
    }

    void SelectBoth()
    {
        UIDList items(mText);
        items.Insert(mRect.GetUID());
        SA::Select(mHost, items);
    }

    UIDRef mText;
    UIDRef mRect;
};

TEST_F(TemplateFrameTest, FitsTheSelectionByTheFlags)
{
    struct Case {
        const char* what;
        int32 flags;
        PMRect text;
        PMRect rect;
    };
    // Into 200 x 200 the box scales by 2 across and 4 down. With one factor the smaller one, 2,
    // gives 200 x 100, centred down the frame from 50 to 150. Each direction its own stretches the
    // box over the whole frame. With 0x1 the text frame keeps 2 both ways while the rectangle
    // still stretches. 0x4 gives the same bounds as 0 here.
    const Case cases[] = {
        {"one factor for all", 0x100, PMRect(0, 50, 200, 100), PMRect(0, 100, 200, 150)},
        {"each direction its own", 0, PMRect(0, 0, 200, 100), PMRect(0, 100, 200, 200)},
        {"text frames keep proportions", 0x1, PMRect(0, 50, 200, 100), PMRect(0, 100, 200, 200)},
        {"groups keep proportions", 0x4, PMRect(0, 0, 200, 100), PMRect(0, 100, 200, 200)},
    };
    IDataBase* db = ::GetDataBase(mTarget);
    // The undo count before any case; every case undoes back to it, so each starts from the
    // original frames and no case affects the next.
    const int32 steps = db->GetUndoHistory().GetUndoCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlaceFlags(c.flags);
        SelectBoth();
        EXPECT_EQ(mHost.Call([&] { return Facade()->FitSelectionToFrame(PMRect(0, 0, 200, 200)); }),
                  kSuccess);
        EXPECT_EQ(GetPasteboardBounds(mText), c.text);
        EXPECT_EQ(GetPasteboardBounds(mRect), c.rect);
        // Undoes however many steps the fit added; a failed undo stops the test, because later
        // cases would start from moved frames.
        while (db->GetUndoHistory().GetUndoCount() > steps) {
            ASSERT_TRUE(mHost.Undo(db));
        }
    }
}

TEST_F(TemplateFrameTest, ANearTieTakesTheVerticalFactor)
{
    SetPlaceFlags(0x100);
    SA::Select(mHost, UIDList(mRect));
    // 100 x 25 into a frame 200 wide: sx = 2, sy = 2 + 5e-9.
    const PMReal sy = 2.0 + 5e-9;
    // The frame is exactly 200 wide and 25 * sy high, centred at y = 100.
    const PMRect frame(0, 100 - 12.5 * sy, 200, 100 + 12.5 * sy);
    ASSERT_EQ(mHost.Call([&] { return Facade()->FitSelectionToFrame(frame); }), kSuccess);
    // The first fit case took the smaller factor, yet here the slightly larger vertical one wins:
    // the width must be 100 * sy, about 200 + 5e-7, not 200, and the 1e-10 tolerance is far below
    // that gap.
    EXPECT_NEAR(GetPasteboardBounds(mRect).Width(), 100 * sy, 1e-10);
}

TEST_F(TemplateFrameTest, ASelectionWithoutHeightCannotBeFitted)
{
    SetPlaceFlags(0x100);
    // With nothing selected there is no height to scale; the fit must fail and leave the undo
    // count unchanged.
    SA::DeselectAll(mHost);
    const int32 steps = ::GetDataBase(mTarget)->GetUndoHistory().GetUndoCount();
    EXPECT_EQ(mHost.Call([&] { return Facade()->FitSelectionToFrame(PMRect(0, 0, 200, 200)); }),
              kFailure);
    EXPECT_EQ(::GetDataBase(mTarget)->GetUndoHistory().GetUndoCount(), steps);
}

TEST_F(TemplateFrameTest, PastesIntoAFrameScaledOnlyWhenAsked)
{
    // The clipboard holds the rectangle (100 x 25).
    SA::Select(mHost, UIDList(mRect));
    ASSERT_EQ(SA::Copy(mHost), kSuccess);
    // Fetched inside mHost.Call, like every facade call here; this view is the one each paste goes
    // into.
    IControlView* view = mHost.Call(
        [] { return GetExecutionContextSession()->GetActiveContext()->GetContextView(); });
    const PMRect frame(200, 300, 400, 500);
    struct Case {
        int32 flags;
        PMRect placed;
    };
    // With flags 0 the paste keeps its 100 x 25 size at the frame's top-left, (200, 300, 300,
    // 325); with 0x10000 it is scaled over the whole 200 x 200 frame.
    for (const Case& c :
         {Case{0, PMRect(200, 300, 300, 325)}, Case{0x10000, PMRect(200, 300, 400, 500)}}) {
        SCOPED_TRACE(c.flags);
        SetPlaceFlags(c.flags);
        const int32 steps = ::GetDataBase(mTarget)->GetUndoHistory().GetUndoCount();
        ASSERT_EQ(mHost.Call([&] { return Facade()->PasteIntoFrame(frame, kTrue, view); }),
                  kSuccess);
        // The pasted copy is left as the only selected item, which is how the test finds it.
        const UIDList pasted = SA::GetSelectedItems();
        ASSERT_EQ(pasted.Length(), 1);
        EXPECT_EQ(GetPasteboardBounds(pasted.GetRef(0)), c.placed);
        // The paste and any scaling make a single undo step.
        EXPECT_EQ(::GetDataBase(mTarget)->GetUndoHistory().GetUndoCount(), steps + 1);
    }
    // No view to paste into.
    EXPECT_EQ(mHost.Call([&] { return Facade()->PasteIntoFrame(frame, kTrue, nullptr); }),
              kFailure);
}

TEST_F(TemplateFrameTest, AFailingStepRollsThePlacementBackAsOneStep)
{
    // The text frame can be scaled, the rectangle on a locked layer cannot.
    UIDRef locked;
    {
        host::LayoutBuilder layout(mHost, mTarget);
        layout.AddLayer("Locked", host::LayerLock::kLocked);
        locked = layout.OnLayer("Locked").AddRectangle(PMRect(50, 100, 150, 125));
        layout.Finish();
    }
    UIDList items(mText);
    items.Insert(locked.GetUID());
    SA::Select(mHost, items);
    // 0x10000 asks for scaling, which the rectangle on the locked layer cannot take, so the
    // placement fails part way.
    SetPlaceFlags(0x10000);
    IDataBase* db = ::GetDataBase(mTarget);
    const int32 steps = db->GetUndoHistory().GetUndoCount();
    EXPECT_EQ(mHost.Call([&] {
        return Facade()->PasteIntoFrame(PMRect(0, 0, 200, 200), kFalse, nullptr);
    }),
              kFailure);
    // The text frame, which could be scaled, is back at its first bounds and no undo step remains:
    // the whole placement was rolled back.
    EXPECT_EQ(GetPasteboardBounds(mText), PMRect(50, 75, 150, 100));
    EXPECT_EQ(db->GetUndoHistory().GetUndoCount(), steps);
}

// The template of a record: the data folder's template field names a file of the template
// folder; B.INDD is the selected template.
class TemplateOfRecordTest : public TemplateTest {
protected:
    void SetUp() override
    {
        TemplateTest::SetUp();
        // The folder is set through the facade, and B.INDD is selected as the fallback answer; the
        // definition names the record field to read.
        SetTemplateFolder(mFolder);
        SelectTemplate("B.INDD");
        TemplateDefGlobals::GetInstance()->SetTemplateDef("template");
    }
    void TearDown() override
    {
        // Clears the definition on the shared instance before the host stops, so the setting does
        // not reach later tests.
        TemplateDefGlobals::GetInstance()->SetTemplateDef(std::string());
        TemplateTest::TearDown();
    }

    std::string TemplateOf(const TF::FieldSet* record)
    {
        // Asks the facade for the record's template file and answers its POSIX path; a null record
        // is passed through as given.
        return mHost.Call([&] { return Facade()->GetTemplateFileForRecord(nullptr, record); })
            .GetPOSIXPath();
    }
};

TEST_F(TemplateOfRecordTest, OnlyAPlainNameOfAnExistingTemplateIsTaken)
{
    using namespace treetest;
    struct Case {
        const char* what;
        std::vector<std::string> values;  // one "template" field per value
        bool fieldSet;
        std::string expected;
    };
    const std::string selected = mFolder + "/B.INDD";
    std::filesystem::create_directories(mFolder + "/folder.indd");
    // Only the first case answers the named file. Every other case falls back to the selected
    // B.INDD: no field, two fields, a field set of that name, an empty value, a missing file, any
    // value with a folder part even when it reaches a real template, and a directory named like a
    // document.
    const Case cases[] = {
        {"a template present", {"a.indd"}, false, mFolder + "/a.indd"},
        {"no template field", {}, false, selected},
        {"two template fields", {"a.indd", "a.indd"}, false, selected},
        {"a field set of that name", {}, true, selected},
        {"an empty value", {""}, false, selected},
        {"a missing file", {"none.indd"}, false, selected},
        {"up and back in", {"../templates/a.indd"}, false, selected},
        {"an absolute path", {mFolder + "/a.indd"}, false, selected},
        {"a subfolder's file", {"sub/x.indd"}, false, selected},
        {"a folder named like a document", {"folder.indd"}, false, selected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each case, so no field of one case reaches the next.
        std::unique_ptr<TF::Record> made = record("r1");
        int index = 0;
        for (const std::string& value : c.values) {
            // Each value gets its own "template" field, numbered from 1, so two values make two
            // fields of the same name.
            ASSERT_NE(adopt(*made, field("template", std::to_string(++index), value)), nullptr);
        }
        if (c.fieldSet) {
            ASSERT_NE(adopt(*made, fieldSet("template")), nullptr);
        }
        // Every record also gets a "name" field naming a real template; the "no template field"
        // case shows that this field is never taken.
        ASSERT_NE(adopt(*made, field("name", "", "a.indd")), nullptr);
        EXPECT_EQ(TemplateOf(made.get()), c.expected);
    }
    // A null record also gets the selected template.
    EXPECT_EQ(TemplateOf(nullptr), selected);
    // Without a template definition the record's fields are not looked at.
    TemplateDefGlobals::GetInstance()->SetTemplateDef(std::string());
    std::unique_ptr<TF::Record> named = record("r2");
    ASSERT_NE(adopt(*named, field("template", "", "a.indd")), nullptr);
    EXPECT_EQ(TemplateOf(named.get()), selected);
}
