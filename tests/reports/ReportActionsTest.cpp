/*
 * Tests the mark and report menu actions on the shop document by choosing each action through the
 * application's action manager, then reading the marks on the difference layer or the workbook
 * written at the path queued for the save chooser. Each report test registers the dialog answer
 * and queues the chooser answer before choosing the action, because the action shows both modally.
 * The host's modal records then list what was shown, in order. Some tests inject faults into file
 * calls around a single report to check that an earlier file survives and that the warning carries
 * the error text.
 */
#include "reports/IVLMapData.h"

#include "host/core/files/WholeFile.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/FileSystemCallsScope.h"
#include "host/testkit/TableActions.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/actions/IActionManager.h"
#include "resources/VLReportIDs.h"
#include "tests/binding/CheckedShopTestSupport.h"
#include "tests/reports/excel/WorkbookDump.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Name of the layer the mark actions draw on; SortedMarks and the data-only test read marks from
// this layer.
const char* const kReportActionsMarkerLayer = "Difference Marks";

// The report menu on the shop document (one record whose title, price, category and photo are
// bound): the marks of each selection and the Excel report written through the dialog and the
// save chooser.
class ReportActionsTest : public CheckedShopTest {
protected:
    // Runs the action inside mHost.Call in the session's active context, and fails the test,
    // naming the action, unless the manager reports it performed.
    void Choose(ActionID action)
    {
        InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
        InterfacePtr<IActionManager> actions(application, UseDefaultIID());
        EXPECT_EQ(mHost.Call([&] {
            return actions->ChooseAction(mHost.GetSession()->GetActiveContext(), action);
        }),
                  IActionManager::ChooseResult::kPerformed)
            << action;
    }

    // Sorting makes the comparisons independent of the order in which the layer holds its marks.
    std::vector<std::string> SortedMarks()
    {
        std::vector<std::string> marks = MarksOn(kReportActionsMarkerLayer);
        std::sort(marks.begin(), marks.end());
        return marks;
    }

    // The alerts and choosers shown, one "kind: message" each.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        for (const host::ModalRecord& record : mHost.GetModals().GetRecords()) {
            std::ostringstream line;
            line << record.mKind << ": " << record.mMessage;
            shown.push_back(line.str());
        }
        return shown;
    }

    // The next report dialog answered with the record set and option entries, or cancelled.
    void AnswerDialog(int32 recordSet, int32 option)
    {
        // The expectation must be registered before Choose opens the dialog. It fails if the
        // dialog opens with its extra setting, if either entry cannot be chosen, or if Ok returns
        // anything but the empty WidgetID.
        mHost.Expect(kVLOutputDifferReportDialogRsrcID, [=](host::DialogRobot& dialog) {
            EXPECT_FALSE(dialog.GetDialog().GetExtraSetting());
            EXPECT_TRUE(dialog.Choose(kVLReportRecordSetWidgetID, recordSet));
            EXPECT_TRUE(dialog.Choose(kVLReportOptionWidgetID, option));
            EXPECT_EQ(dialog.Ok(), WidgetID());
        });
    }

    // Kept inside "out", which SetUp creates, so the path given to the chooser lies in a folder
    // that exists.
    std::string ReportPath() const { return mHost.PathOf("out/report.xlsx"); }

    void SetUp() override
    {
        CheckedShopTest::SetUp();
        // The report folder is made after the base fixture has started the host, because PathOf is
        // resolved against that host.
        std::filesystem::create_directories(mHost.PathOf("out"));
    }
};

TEST_F(ReportActionsTest, TheDifferenceMarksCoverTheChangedPriceAndTheOthersTheRest)
{
    // Only the price is edited, so after Check it is the single difference; each mark reads as its
    // bounds followed by the looked-up mark text.
    Edit(mPrice, "99.00");
    Check();
    const std::string price = "(466, 114.4, 496, 128.8) ";
    const std::vector<std::string> differences = {price + Look("VERSOLIN_DIFFMARK_DIFF")};
    Choose(kVLMarkDifferencesActionID);
    EXPECT_EQ(SortedMarks(), differences);
    // Again: the layer is made anew, so the same marks and no more.
    Choose(kVLMarkDifferencesActionID);
    EXPECT_EQ(SortedMarks(), differences);

    // The title runs over two lines, so its agreement gives two marks, four in all with the
    // category and the photo.
    Choose(kVLMarkAgreementsActionID);
    const std::string equal = Look("VERSOLIN_DIFFMARK_EQUAL");
    std::vector<std::string> agreements = {
        "(502, 114.4, 520, 128.8) " + equal,  // category
        "(100, 100, 300, 400) " + equal,      // photo
        "(400, 100, 598, 114.4) " + equal,    // title, first line
        "(400, 114.4, 460, 128.8) " + equal,  // title, second line
    };
    // Sorted the same way as SortedMarks, so the order of the literal list above does not matter.
    std::sort(agreements.begin(), agreements.end());
    EXPECT_EQ(SortedMarks(), agreements);
}

// Nothing recorded counts as data only: before the document check every bound field is marked
// as a difference of that kind, whatever it shows.
TEST_F(ReportActionsTest, BeforeTheDocumentCheckEveryBoundFieldIsMarkedDataOnly)
{
    // Check is not called here, so each of the five marks is data only: the four agreement marks
    // of the other test plus the one for the price.
    Edit(mPrice, "99.00");
    Choose(kVLMarkDifferencesActionID);
    const std::vector<std::string> marks = MarksOn(kReportActionsMarkerLayer);
    EXPECT_EQ(marks.size(), 5U);
    for (const std::string& mark : marks) {
        EXPECT_NE(mark.find(Look("VERSOLIN_DIFFMARK_DATAONLY")), std::string::npos) << mark;
    }
    // With no agreement recorded before the check, the agreements action leaves the layer empty.
    Choose(kVLMarkAgreementsActionID);
    EXPECT_TRUE(MarksOn(kReportActionsMarkerLayer).empty());
}

TEST_F(ReportActionsTest, TheReportOfTheChosenRecordSetIsWrittenWhereTheUserSaysAndAnnounced)
{
    Edit(mPrice, "99.00");
    Check();
    // Entries 0 and 0 pick the first record set and the first report option.
    AnswerDialog(0, 0);
    mHost.QueueChooserAnswer(ReportPath());
    Choose(kVLOutputExcelReportActionID);

    // Asserted first, so a missing file stops the test before DumpWorkbook tries to read it.
    ASSERT_TRUE(std::filesystem::exists(ReportPath()));
    const std::string workbook = DumpWorkbook(ReportPath());
    // Columns ID, Name, title, price, ...: the price cells hold the data's value above and the
    // edited text below, both blue.
    EXPECT_NE(workbook.find("E3 \"12.50\" fill=5767FF"), std::string::npos) << workbook;
    EXPECT_NE(workbook.find("E4 \"99.00\" fill=5767FF"), std::string::npos) << workbook;
    // The chooser is recorded before the completion alert, and each message appears as the host
    // records it.
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "file save chooser: 0x3b7c00kVLOutputDifferSetFolderKey",
                           "information alert: 0x3b7c00kVLOutputExcelCompletedStringKey"}));
    // The save chooser is the first record, and the filter and default-name checks read it.
    const host::ModalRecord& chooser = mHost.GetModals().GetRecords().front();
    ASSERT_EQ(chooser.mFilters.size(), 1U);
    EXPECT_EQ(chooser.mFilters[0].mExtension, "xlsx");
    EXPECT_EQ(chooser.mFilters[0].mDescription, "Excel File(*.xlsx)");
    EXPECT_EQ(chooser.mFilters[0].mCreator, 0x3F3F3F3FU);
    EXPECT_EQ(chooser.mDefaultName, "Difference report.xlsx");
}

TEST_F(ReportActionsTest, AFieldInATableCellReachesTheReportLikeAnyTextField)
{
    UIDRef table;
    // A table is put into the shop's story and "12.50" is typed into its cell (0, 1), so the
    // cell's text can be bound as a second price field.
    ASSERT_EQ(host::TableActions::Insert(mHost, mStory, -1, 1, 2, &table), kSuccess);
    ASSERT_EQ(host::TableActions::TypeInCell(mHost, table, 0, 1, "12.50"), kSuccess);
    // The cell's range is read inside mHost.Call, and BindText binds exactly that range to
    // "price".
    const RangeData cell = mHost.Call([&] { return host::TableActions::CellText(table, 0, 1); });
    const XMLReference inCell = BindText(cell.Start(), cell.Length(), "price");
    Edit(inCell, "77.00");
    Check();
    AnswerDialog(0, 0);
    mHost.QueueChooserAnswer(ReportPath());
    Choose(kVLOutputExcelReportActionID);
    const std::string workbook = DumpWorkbook(ReportPath());
    // The document's price row: the first price field's text, after one "!" for the field in the
    // cell, whose text differs; so the price differs.
    EXPECT_NE(workbook.find("E4 \"!12.50\" fill=5767FF"), std::string::npos) << workbook;
}

TEST_F(ReportActionsTest, TheSecondReportOptionLeavesOutTheRecordsThatAgree)
{
    // The data names the photo as the document shows it, so the record's two rows agree.
    std::string shop = kShop;
    // "img/a.jpg" is 9 characters long, so the replace swaps exactly that name for "a.jpg", and
    // the photo's data then matches the document.
    shop.replace(shop.find("img/a.jpg"), 9, "a.jpg");
    const std::string path = mHost.PathOf("agreeing-shop.xml");
    WriteTestFile(path, shop);
    // The edited copy replaces the session data before Check, so the check compares against it.
    mHost.Call([&] { mData->SetDataFile(PMString(path)); });
    Check();
    // Option 0 lists the agreeing record and option 1 does not; B3 holds the record's ID "P-1"
    // only when it is listed.
    const struct {
        int32 option;
        bool listed;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        AnswerDialog(0, c.option);
        mHost.QueueChooserAnswer(ReportPath());
        Choose(kVLOutputExcelReportActionID);
        const std::string workbook = DumpWorkbook(ReportPath());
        EXPECT_EQ(workbook.find("B3 \"P-1\"") != std::string::npos, c.listed) << workbook;
        // Removed so that the next case dumps only the workbook it wrote itself.
        std::filesystem::remove(ReportPath());
    }
}

TEST_F(ReportActionsTest, ACancelledDialogOrChooserEndsTheReportSilently)
{
    Check();
    // Cancelling the dialog ends the action before the chooser, so nothing at all is recorded.
    mHost.Expect(kVLOutputDifferReportDialogRsrcID,
                 [](host::DialogRobot& dialog) { dialog.Cancel(); });
    Choose(kVLOutputExcelReportActionID);
    EXPECT_TRUE(Shown().empty());

    AnswerDialog(0, 0);
    // A cancelled chooser is the only record, with no alert afterwards and no file written.
    mHost.QueueChooserCancel();
    Choose(kVLOutputExcelReportActionID);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"file save chooser: 0x3b7c00kVLOutputDifferSetFolderKey"}));
    EXPECT_FALSE(std::filesystem::exists(ReportPath()));
}

TEST_F(ReportActionsTest, ARecordSetWithoutDataRecordsGetsTheWarningAndNoFile)
{
    const std::string path = mHost.PathOf("two-sets.xml");
    // The set "Empty" has no sale-item, so the report finds no record to write for it.
    WriteTestFile(path, R"(<edition>
  <sale-items name="Shop">
    <sale-item item-id="P-1" item-name="Desk lamp"><property name="price" value="1"/></sale-item>
  </sale-items>
  <sale-items name="Empty"/>
</edition>)");
    mHost.Call([&] { mData->SetDataFile(PMString(path)); });
    mHost.Expect(kVLOutputDifferReportDialogRsrcID, [](host::DialogRobot& dialog) {
        // The dialog lists the record sets in the order of the data file, and the set is then
        // chosen by its shown name.
        EXPECT_EQ(dialog.Read(kVLReportRecordSetWidgetID).mShownEntries,
                  (std::vector<std::string>{"Shop", "Empty"}));
        EXPECT_TRUE(dialog.Choose(kVLReportRecordSetWidgetID, std::string("Empty")));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    mHost.QueueChooserAnswer(ReportPath());
    Choose(kVLOutputExcelReportActionID);
    // The chooser still comes first, because the missing records are found only after the path is
    // known; the warning names both the path and the set.
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "file save chooser: 0x3b7c00kVLOutputDifferSetFolderKey",
                           "warning alert: The Excel difference report could not be written. \"" +
                               ReportPath() + "\": no record in the set \"Empty\""}));
    EXPECT_FALSE(std::filesystem::exists(ReportPath()));
}

TEST_F(ReportActionsTest, AReportThatCannotBeSavedLeavesThePreviousFileAndTheWarningSaysWhy)
{
    // This earlier content must still be there after every failed save.
    WriteTestFile(ReportPath(), "the report of last week");
    Check();
    // The report's own file, and the workbook library's temporary files: the rows of the
    // description sheet, those of the difference sheet, a part it builds at close; their
    // closes and unlinks, which the library does not look at.
    const struct {
        const char* name;
        host::FileFaults::CallKind kind;
        const char* file;
        int error;
    } faults[] = {
        {"sync", host::FileFaults::CallKind::kSync, "report.xlsx", ENOSPC},
        {"rename", host::FileFaults::CallKind::kRename, "report.xlsx", ENOSPC},
        {"description rows", host::FileFaults::CallKind::kWrite, "/library-1.tmp", ENOSPC},
        {"difference rows", host::FileFaults::CallKind::kWrite, "/library-2.tmp", ENOSPC},
        {"a part", host::FileFaults::CallKind::kWrite, "/library-4.tmp", ENOSPC},
        {"the close of the difference rows", host::FileFaults::CallKind::kClose, "/library-2.tmp",
         EIO},
        {"the unlink of a part", host::FileFaults::CallKind::kUnlink, "/library-4.tmp", EACCES}};
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        // Cleared on each round, so Shown returns only the modals of this fault.
        mHost.GetModals().ClearRecords();
        host::FileFaults calls;
        {
            // The scope routes file calls through `calls` only while the report runs, so the
            // checks below read the real file system.
            host::FileSystemCallsScope callsInPlace(mHost, calls);
            // Exactly one call, of the given kind on the given file, fails with that error, as
            // GetFailedCount confirms afterwards.
            calls.Fail(fault.kind, fault.file, fault.error);
            AnswerDialog(0, 0);
            mHost.QueueChooserAnswer(ReportPath());
            Choose(kVLOutputExcelReportActionID);
        }
        EXPECT_EQ(calls.GetFailedCount(), 1);
        EXPECT_EQ(ReadTestFile(ReportPath()), "the report of last week");
        // No partly saved file may remain beside the report after the failure.
        EXPECT_TRUE(host::ListSavingFilesOf(ReportPath()).empty());
        // Even for close and unlink faults, the warning ends with strerror of the injected error.
        EXPECT_EQ(Shown(), (std::vector<std::string>{
                               "file save chooser: 0x3b7c00kVLOutputDifferSetFolderKey",
                               "warning alert: The Excel difference report could not be "
                               "written. \"" +
                                   ReportPath() + "\": " + std::strerror(fault.error)}));
    }
}

TEST_F(ReportActionsTest, RecordSetsEmptiedWhileTheDialogIsOpenEndTheReportSilently)
{
    const std::string path = mHost.PathOf("no-sets.xml");
    WriteTestFile(path, "<edition/>");
    mHost.Expect(kVLOutputDifferReportDialogRsrcID, [&](host::DialogRobot& dialog) {
        // The data is swapped for an edition without record sets while the dialog is open, and
        // only then is OK pressed.
        mData->SetDataFile(PMString(path));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    Choose(kVLOutputExcelReportActionID);
    // The action then stops without a chooser, an alert or a file.
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(std::filesystem::exists(ReportPath()));
}

}  // namespace
