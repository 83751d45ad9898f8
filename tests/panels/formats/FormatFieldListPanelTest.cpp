/*
 * Drives the format field list panel as a user would, through the fixture's menu, row, layout and
 * selection helpers. It covers listing forms and rows, the code flag, folding several changes in
 * one host call into one rebuild, and not-difference boxes. It also covers exporting and importing
 * the not-difference list (including failed writes), a default list that blocks editing, following
 * the selected frame, double-click apply and resize limits. Broadcast recorders on the workspace
 * count the messages each step sends.
 */
#include "binding/interfaces/DataFieldElement.h"
#include "host/core/files/WholeFile.h"
#include "host/core/notification/ISubject.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/FileSystemCallsScope.h"
#include "host/testkit/WidgetState.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "resources/VLDialogIDs.h"
#include "tests/panels/formats/FormatFieldListTestSupport.h"

#include <cerrno>
#include <filesystem>

using namespace formatlisttest;

namespace {

std::string readFileFormatFieldListPanel(const std::string& path)
{
    // Binary mode keeps "\n" unchanged, so the contents can be compared byte for byte. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// How often the message was broadcast on the recorder's protocol.
int countOf(const host::BroadcastRecorder& recorder, ClassID message)
{
    int count = 0;
    for (const host::Broadcast& broadcast : recorder.GetBroadcasts()) {
        // Only the message ID is matched; a broadcast's other fields are ignored.
        count += broadcast.mMessage == message ? 1 : 0;
    }
    return count;
}

}  // namespace

TEST_F(FormatFieldListTest, ListsTheFormsAndShowsTheChosenOnesEntriesInSeqOrder)
{
    const host::WidgetState forms = mFormatPanel->Read(kVLFmtFldFormListWidgetID);
    EXPECT_EQ(forms.mShownEntries, (std::vector<std::string>{"Book", "Shop"}));
    // Book, the first form, is selected when the panel opens, and its two fields are shown.
    EXPECT_EQ(forms.mSelected, 0);
    EXPECT_EQ(FormatRows(), (std::vector<std::string>{" ISBN", " Author"}));

    ASSERT_TRUE(mFormatPanel->Choose(kVLFmtFldFormListWidgetID, std::string("Shop")));
    EXPECT_EQ(FormatRows(), kShopRows) << mFormats->Dump();
    const std::vector<host::TreeRowState> rows = mFormats->Rows();
    ASSERT_EQ(rows.size(), kShopRows.size());
    // In kShopRows, row 3 is the "Size" set, which is expanded, and row 4 ("Width") sits one level
    // deep inside it.
    EXPECT_TRUE(rows[3].mExpanded);
    EXPECT_EQ(rows[4].mDepth, 1);
    InterfacePtr<IFormatDefData> formats(mHost.QueryWorkspace(), UseDefaultIID());
    // The workspace's format data follows the form chosen in the panel.
    EXPECT_EQ(formats->FindFormatByName()->getId(), "shop");
    // Without not-difference editing no row shows a box.
    for (const host::TreeRowState& row : rows) {
        // Every row carries a box widget; it is only hidden.
        const host::WidgetState* box = row.Find(kVLFmtFldRowBoxWidgetID);
        ASSERT_NE(box, nullptr) << row.mName;
        EXPECT_FALSE(box->mVisible) << row.mName;
    }
}

TEST_F(FormatFieldListTest, TheCodeFlagPutsEachCodeBeforeItsNameUntilSwitchedBack)
{
    ASSERT_TRUE(mFormatPanel->Choose(kVLFmtFldFormListWidgetID, std::string("Shop")));
    InterfacePtr<ISubject> workspace(mHost.QueryWorkspace(), UseDefaultIID());
    // The recorder starts after Shop is chosen, so choosing the form does not add to the count.
    host::BroadcastRecorder recorder(workspace, IID_IFORMATDEFDATA);

    ASSERT_EQ(Choose(kVLSwitchFieldCodeActionID), IActionManager::ChooseResult::kPerformed);
    EXPECT_EQ(FormatRows(),
              (std::vector<std::string>{" [PRICE]Price", " [TITLE]Title", " [CATEGORY]Category",
                                        " [SIZE]Size", " [WIDTH]Width", " [DEPTH]Depth"}))
        << mFormats->Dump();
    // The second menu item, the code flag, is now checked.
    EXPECT_EQ(MenuStates().substr(0, 2), "ec");
    EXPECT_EQ(mFormatPanel->Read(kVLFmtFldFormListWidgetID).mSelected, 1) << "the form stays";

    ASSERT_EQ(Choose(kVLSwitchFieldCodeActionID), IActionManager::ChooseResult::kPerformed);
    EXPECT_EQ(FormatRows(), kShopRows);
    EXPECT_EQ(MenuStates().substr(0, 2), "ee");
    // Each switch, on and then off, sends one flag-changed message, which makes two.
    EXPECT_EQ(countOf(recorder, kVLFldCdFlagChangedMessage), 2);
}

// Switching the code flag on and off within one host call rebuilds the rows once, when it ends.
TEST_F(FormatFieldListTest, ChangesWithinOneCallRebuildTheListOnceWhenItEnds)
{
    ASSERT_TRUE(mFormatPanel->Choose(kVLFmtFldFormListWidgetID, std::string("Shop")));
    IControlView* tree = mFormatPanel->Find(kVLFmtFldTreeWidgetID);
    // Runs the given number of switches inside a single host call and checks that the tree is not
    // invalidated while the call lasts. It returns the invalidations counted once the call ends.
    const auto invalidationsOf = [&](int switches) {
        const int32 before = tree->GetInvalidationCount();
        int32 during = -1;
        mHost.Call([&] {
            for (int i = 0; i < switches; ++i) {
                EXPECT_EQ(Choose(kVLSwitchFieldCodeActionID),
                          IActionManager::ChooseResult::kPerformed);
            }
            during = tree->GetInvalidationCount() - before;
        });
        EXPECT_EQ(during, 0);
        return tree->GetInvalidationCount() - before;
    };
    const int32 oneRebuild = invalidationsOf(1);
    EXPECT_GT(oneRebuild, 0);
    EXPECT_EQ(FormatRows().front(), " [PRICE]Price");
    // After the first call the flag is on. Three more switches leave it off, yet they cost the
    // same invalidations as a single rebuild.
    EXPECT_EQ(invalidationsOf(3), oneRebuild);
    EXPECT_EQ(FormatRows(), kShopRows) << mFormats->Dump();
}

TEST_F(FormatFieldListTest, FieldRowsCarryTheirNotDifferenceMarkWhileEditing)
{
    ASSERT_TRUE(mFormatPanel->Choose(kVLFmtFldFormListWidgetID, std::string("Shop")));
    // Choose, code flag, editing, update (never custom-enabled), import, export.
    EXPECT_EQ(MenuStates(), "eeeedd");
    ASSERT_EQ(Choose(kVLSwitchNotDiffEditingActionID), IActionManager::ChooseResult::kPerformed);
    // The third item, editing, is checked, and import and export become enabled.
    EXPECT_EQ(MenuStates(), "eeceee");
    for (const char* field : {" Price", " Category", " Width"}) {
        const host::WidgetState box = Box(field);
        EXPECT_TRUE(box.mVisible) << field;
        EXPECT_EQ(box.mPicture, kVLCheckBoxOffPictureRsrcID) << field;
        EXPECT_EQ(box.mBoolean, std::optional<bool>(false)) << field;
    }
    // Size is a set row, so its box stays hidden; only field rows show one.
    EXPECT_FALSE(Box(" Size").mVisible);

    InterfacePtr<ISubject> workspace(mHost.QueryWorkspace(), UseDefaultIID());
    host::BroadcastRecorder marks(workspace, IID_IVLIGNOREFIELDMAPDATA);
    // The record list's invalidation count is taken before the click, so the check below can show
    // that the mark redraws it.
    const int32 recordListDrawn = host::ReadWidgetState(mTree->GetTree()).mInvalidations;
    ASSERT_TRUE(mFormats->ClickInRow(FormatRow(" Category"), kVLFmtFldRowBoxWidgetID));
    EXPECT_TRUE(IsMarked("CATEGORY"));
    EXPECT_EQ(countOf(marks, kVLNotDiffFieldChangedMessage), 1);
    EXPECT_EQ(Box(" Category").mPicture, kVLCheckBoxOnPictureRsrcID);
    EXPECT_EQ(Box(" Category").mBoolean, std::optional<bool>(true));
    EXPECT_GT(host::ReadWidgetState(mTree->GetTree()).mInvalidations, recordListDrawn)
        << "the record list rebuilds";

    // A second click clears the mark and sends a second changed message.
    ASSERT_TRUE(mFormats->ClickInRow(FormatRow(" Category"), kVLFmtFldRowBoxWidgetID));
    EXPECT_FALSE(IsMarked("CATEGORY"));
    EXPECT_EQ(countOf(marks, kVLNotDiffFieldChangedMessage), 2);
    EXPECT_EQ(Box(" Category").mPicture, kVLCheckBoxOffPictureRsrcID);
}

TEST_F(FormatFieldListTest, TheNotDifferenceListIsExportedAndImportedAgain)
{
    ASSERT_TRUE(mFormatPanel->Choose(kVLFmtFldFormListWidgetID, std::string("Shop")));
    ASSERT_EQ(Choose(kVLSwitchNotDiffEditingActionID), IActionManager::ChooseResult::kPerformed);
    ASSERT_TRUE(mFormats->ClickInRow(FormatRow(" Category"), kVLFmtFldRowBoxWidgetID));

    const std::string path = mHost.PathOf("lists/shop.ndc");
    // The folder is created beforehand. The file then holds a header line followed by one marked
    // code per line; here that is only CATEGORY.
    std::filesystem::create_directories(mHost.PathOf("lists"));
    mHost.QueueChooserAnswer(path);
    ASSERT_EQ(Choose(kVLExportNotDiffListActionID), IActionManager::ChooseResult::kPerformed);
    EXPECT_EQ(readFileFormatFieldListPanel(path), "## not-diff config file 1.0\nCATEGORY\n");

    // The mark is cleared first so that the import has something to restore.
    ASSERT_TRUE(mFormats->ClickInRow(FormatRow(" Category"), kVLFmtFldRowBoxWidgetID));
    ASSERT_FALSE(IsMarked("CATEGORY"));
    InterfacePtr<ISubject> workspace(mHost.QueryWorkspace(), UseDefaultIID());
    host::BroadcastRecorder marks(workspace, IID_IVLIGNOREFIELDMAPDATA);
    mHost.QueueChooserAnswer(path);
    ASSERT_EQ(Choose(kVLImportNotDiffListActionID), IActionManager::ChooseResult::kPerformed);
    EXPECT_TRUE(IsMarked("CATEGORY"));
    // The refilled rows announce their boxes before their observers attach: no mark command.
    EXPECT_EQ(countOf(marks, kVLNotDiffFileImportedMessage), 1);
    EXPECT_EQ(countOf(marks, kVLNotDiffFieldChangedMessage), 0);
    EXPECT_EQ(Box(" Category").mPicture, kVLCheckBoxOnPictureRsrcID) << "the rows refilled";
    EXPECT_EQ(Box(" Category").mBoolean, std::optional<bool>(true));
    // Price stays unmarked because the file lists only CATEGORY.
    EXPECT_EQ(Box(" Price").mPicture, kVLCheckBoxOffPictureRsrcID);

    const std::vector<host::ModalRecord>& modals = mHost.GetModals().GetRecords();
    // modals is a reference, so later reads of it see the records added after this point.
    const std::size_t before = modals.size();
    const std::string unwritable = mHost.PathOf("no such folder/shop.ndc");
    mHost.QueueChooserAnswer(unwritable);
    ASSERT_EQ(Choose(kVLExportNotDiffListActionID), IActionManager::ChooseResult::kPerformed);
    // Export does not create the missing folder. Two more modal records appear, and the last is a
    // warning quoting the path with the system's error text.
    EXPECT_FALSE(std::filesystem::exists(mHost.PathOf("no such folder")));
    ASSERT_EQ(modals.size(), before + 2) << mHost.GetModals().Describe();
    EXPECT_EQ(modals.back().mKind, host::ModalKind::kWarningAlert);
    EXPECT_NE(modals.back().mText.find("\"" + unwritable + "\": No such file or directory"),
              std::string::npos)
        << modals.back().mText;

    // A full disk: the list written before stays as it was, and the warning says why.
    {
        host::FileFaults faults;
        host::FileSystemCallsScope faultsInPlace(mHost, faults);
        // While this scope lasts, writes to "shop.ndc" fail with ENOSPC. Price is marked first, so
        // a write that got through would change the file.
        faults.Fail(host::FileFaults::CallKind::kWrite, "shop.ndc", ENOSPC);
        ASSERT_TRUE(mFormats->ClickInRow(FormatRow(" Price"), kVLFmtFldRowBoxWidgetID));
        mHost.QueueChooserAnswer(path);
        ASSERT_EQ(Choose(kVLExportNotDiffListActionID), IActionManager::ChooseResult::kPerformed);
    }
    EXPECT_EQ(readFileFormatFieldListPanel(path), "## not-diff config file 1.0\nCATEGORY\n");
    // No partly written file is left beside the list once the write fails.
    EXPECT_TRUE(host::ListSavingFilesOf(path).empty());
    EXPECT_EQ(modals.back().mKind, host::ModalKind::kWarningAlert);
    EXPECT_NE(modals.back().mText.find("\"" + path + "\": No space left on device"),
              std::string::npos)
        << modals.back().mText;
}

class FormatFieldListWithDefaultListTest : public FormatFieldListTest {
protected:
    // Set in the constructor so the list is already present when SetUp writes it into the
    // plug-in's resources.
    FormatFieldListWithDefaultListTest() { mDefaultList = "## not-diff config file 1.0\nTITLE\n"; }
};

TEST_F(FormatFieldListWithDefaultListTest, RefusesNotDifferenceEditing)
{
    // Editing, import and export disabled; the default list's field stays marked.
    EXPECT_EQ(MenuStates(), "eededd");
    // TITLE is marked only because the default list names it.
    EXPECT_TRUE(IsMarked("TITLE"));
}

TEST_F(FormatFieldListTest, TheSelectedFramesFieldShowsItsFormAndItsRow)
{
    ASSERT_TRUE(mFormatPanel->Choose(kVLFmtFldFormListWidgetID, std::string("Shop")));
    const UIDRef author = AddGraphicFrame(PMRect(10, 10, 110, 60));
    // The frame is bound to a Book field while Shop is shown, so selecting it must switch the
    // form.
    Attach(author, "//book/AUTHOR");
    const UIDRef plain = AddGraphicFrame(PMRect(10, 70, 110, 120));

    Select(author);
    EXPECT_EQ(mFormatPanel->Read(kVLFmtFldFormListWidgetID).mSelected, 0);
    EXPECT_EQ(FormatRows(), (std::vector<std::string>{" ISBN", " Author"}));
    // Row 1 is " Author" in Book's list; the tree also scrolls to it.
    EXPECT_EQ(mFormats->SelectedRows(), (std::vector<int32>{1})) << mFormats->Dump();
    InterfacePtr<ITreeViewMgr> tree(mFormats->GetTree(), UseDefaultIID());
    EXPECT_EQ(tree->GetScrolledNode().Get()->GetDescription().GetUTF8String(), "Author");
    EXPECT_EQ(mFormatPanel->Read(kVLFmtFldFieldButtonWidgetID).mTriState,
              std::optional<int32>(ITriStateControlData::kSelected));
    EXPECT_TRUE(mFormatPanel->Read(kVLFmtFldUpdateButtonWidgetID).mEnabled);
    // The panel came without a document: the pair stays disabled until it attaches again.
    EXPECT_FALSE(mFormatPanel->Read(kVLFmtFldFieldButtonWidgetID).mEnabled);

    Select(plain);
    // A frame with no bound field selects the no-field button, disables Update and clears the row
    // selection.
    EXPECT_EQ(mFormatPanel->Read(kVLFmtFldNoFieldButtonWidgetID).mTriState,
              std::optional<int32>(ITriStateControlData::kSelected));
    EXPECT_EQ(mFormatPanel->Read(kVLFmtFldFieldButtonWidgetID).mTriState,
              std::optional<int32>(ITriStateControlData::kUnselected));
    EXPECT_FALSE(mFormatPanel->Read(kVLFmtFldUpdateButtonWidgetID).mEnabled);
    EXPECT_TRUE(mFormats->SelectedRows().empty());

    ASSERT_TRUE(mPalettes.HidePanel(kVLFmtFldPanelWidgetID));
    // Building the panel again now that a document exists re-enables the field button.
    ShowFormatPanel();
    EXPECT_TRUE(mFormatPanel->Read(kVLFmtFldFieldButtonWidgetID).mEnabled);
}

TEST_F(FormatFieldListTest, ADoubleClickOnAFieldsRowAppliesItsFormatToTheSelectedFrame)
{
    ASSERT_TRUE(mFormatPanel->Choose(kVLFmtFldFormListWidgetID, std::string("Shop")));
    const UIDRef frame = AddGraphicFrame(PMRect(10, 10, 110, 60));
    Attach(frame, "//shop/TITLE");
    Select(frame);
    // The frame is bound to TITLE, so Shop's row 1 is already selected.
    ASSERT_EQ(mFormats->SelectedRows(), (std::vector<int32>{1}));

    ASSERT_TRUE(mFormats->DoubleClick(FormatRow(" Category")));
    EXPECT_EQ(BoundCode(frame), "CATEGORY");
    // A set's row has no field entry: nothing is applied, and its row's handler closes it.
    ASSERT_TRUE(mFormats->DoubleClick(FormatRow(" Size")));
    EXPECT_EQ(BoundCode(frame), "CATEGORY");
    // Closing Size hides its two children, Width and Depth, which leaves 6 - 2 = 4 rows.
    EXPECT_EQ(FormatRows().size(), kShopRows.size() - 2);
}

TEST_F(FormatFieldListTest, ThePanelsHeightGrowsInRowsFromItsMinimum)
{
    // Each proposed size is paired with the size the panel accepts. A height of 100 rises to 165
    // and a width of 150 rises to 180. Heights of 200 and 205 give 185 and 205, which fits steps
    // of 20 above 165.
    struct Case {
        PMPoint proposed;
        PMPoint given;
    } const cases[] = {
        {PMPoint(220, 200), PMPoint(220, 185)},
        {PMPoint(220, 100), PMPoint(220, 165)},
        {PMPoint(150, 205), PMPoint(180, 205)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mPalettes.ResizePanel(kVLFmtFldPanelWidgetID, c.proposed), c.given)
            << c.proposed.X() << " x " << c.proposed.Y();
    }
}
