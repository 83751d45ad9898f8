/*
 * Drives the data file list panel in a test host the way a user does and checks what reaches the
 * workspace's record set and comparison state. The fixture writes the plug-in's colour
 * configuration into the bundle before starting the host, then fetches the record set and diff
 * interfaces that the tests read back. Tests build folders of fixture copies or inline text, show
 * the panel (and sometimes the record list) through palette actions, and act on them with widget
 * robots, queued chooser answers and menu items. WithPanel reaches the panel's own interface
 * inside a host call, and TearDown drops every robot and interface before the host stops.
 */
#include "bases/vlBaseWidgetObserver.h"
#include "binding/ui/IDataFileListPanel.h"
#include "config/IVLDataDiff.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/testkit/SelectionActions.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "resources/VLActions.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

using recordlisttest::FixturePath;

namespace {

// The record list's background of a record whose values differ from the comparison source.
constexpr const char* kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<plugin-config>
  <color-def>
    <color name="compete" value="#C08040"/>
    <state-color name="DDF_COMPETE" background-color="@compete"/>
  </color-def>
</plugin-config>
)";

// The widgets that the compare check box enables and disables together; the comparison test walks
// all five after each toggle and expects the same enabled state for each.
const WidgetID kComparisonWidgets[] = {
    kVLDtFlLstCompareFileWidgetID,       kVLDtFlLstCompareFolderButtonWidgetID,
    kVLDtFlLstCompareFolderTextWidgetID, kVLDtFlLstDataSideWidgetID,
    kVLDtFlLstStateFilterWidgetID,
};

// Reads the whole file in binary mode, so the fixture's bytes are copied unchanged into the
// folders the tests build.
std::string readFileDataFileListPanel(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the vector by value and returns it sorted, so a check on listed names does not depend on
// the order the panel lists them in.
std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// A host running the plug-in with the configuration above; helpers act on the data file list
// panel (and the record list) as a user does.
class DataFileListTest : public ::testing::Test {
protected:
    // mPalettes is built from mHost, which works only because mHost is declared before it; the
    // host links the plug-in returned by GetPlugIn.
    DataFileListTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())), mPalettes(mHost) {}

    void SetUp() override
    {
        // The configuration goes into the bundle's Resources folder before Start, so it is already
        // in place when the host starts; its colour is what the comparison test looks for on a
        // differing row.
        std::ofstream(mHost.GetSettings().mPluginBundleFolder + "/Resources/VERSOLIN_Config.xml",
                      std::ios::binary)
            << kConfig;
        ASSERT_TRUE(mHost.Start());
        // Both interfaces come from the workspace; if either is missing, the fatal assertions end
        // SetUp and gtest skips the test body.
        mData = InterfacePtr<IvlDataRecordSetContena>(mHost.QueryWorkspace(), UseDefaultIID());
        mDiff = InterfacePtr<IVLDataDiff>(mHost.QueryWorkspace(), UseDefaultIID());
        ASSERT_NE(mData, nullptr);
        ASSERT_NE(mDiff, nullptr);
    }

    void TearDown() override
    {
        // Robots and interfaces are released before Stop, so none of them outlives the host
        // session they point into.
        mRecords.reset();
        mPanel.reset();
        mData.reset();
        mDiff.reset();
        mLayout.reset();
        mHost.Stop();
    }

    // A new folder holding the files, each a copy of the garden fixture of the same extension,
    // or the text given.
    std::string MakeFolder(const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& files)
    {
        // create_directories does not fail when the folder already exists; each file is written in
        // binary, so its text reaches the disk byte for byte.
        const std::string folder = mHost.PathOf(name);
        std::filesystem::create_directories(folder);
        for (const auto& [file, text] : files) {
            std::ofstream(folder + "/" + file, std::ios::binary) << text;
        }
        return folder;
    }

    // Read fresh on each call; the garden fixture loads as three records in the tests below.
    static std::string Garden() { return readFileDataFileListPanel(FixturePath("garden.xml")); }

    void ShowPanel()
    {
        InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kVLDataFileListPanelWidgetID);
        ASSERT_NE(panel, nullptr);
        // The robot is bound to the panel view that the palette showed; the click, choose and read
        // helpers below all go through it.
        mPanel = std::make_unique<host::WidgetRobot>(mHost, panel.get());
    }

    void ShowRecordList()
    {
        InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kVLDataRecordListPanelWidgetID);
        ASSERT_NE(panel, nullptr);
        mRecords = std::make_unique<host::WidgetRobot>(mHost, panel.get());
    }

    // The session folder chosen with the panel's own folder button.
    void ChooseSessionFolder(const std::string& folder)
    {
        // The answer is queued before the click, so the chooser that the folder button opens takes
        // it.
        mHost.QueueChooserAnswer(folder);
        ASSERT_TRUE(mPanel->Click(kVLDtFlLstDataFolderButtonWidgetID));
    }

    // The comparison folder chosen with the panel's button.
    void ChooseComparisonFolder(const std::string& folder)
    {
        mHost.QueueChooserAnswer(folder);
        ASSERT_TRUE(mPanel->Click(kVLDtFlLstCompareFolderButtonWidgetID));
    }

    // Entries come back in the order the list shows them; checks that must not depend on that
    // order wrap this in sorted.
    std::vector<std::string> Entries(WidgetID list) const { return mPanel->Read(list).mEntries; }

    // The shown entry that is selected; empty when none is.
    std::string SelectedEntry(WidgetID list) const
    {
        const host::WidgetState state = mPanel->Read(list);
        // A negative mSelected means no row is selected; otherwise at() reads the shown entry at
        // that index.
        return state.mSelected >= 0 ? state.mEntries.at(state.mSelected) : std::string();
    }

    template <class Operation>
    auto WithPanel(Operation&& operation)
    {
        // The panel's interface is queried from the palette view on each call, not kept in the
        // fixture.
        InterfacePtr<IControlView> root = mPalettes.QueryPanel(kVLDataFileListPanelWidgetID);
        InterfacePtr<IDataFileListPanel> panel(root, UseDefaultIID());
        EXPECT_NE(panel, nullptr);
        // The operation runs inside mHost.Call and its result is handed back, so callers get a
        // value such as an IDFile computed on the host's side.
        return mHost.Call([&] { return operation(*panel); });
    }

    // Declared first because the members after it are built from it or used with it.
    host::TestHost mHost;
    host::PaletteActions mPalettes;
    InterfacePtr<IvlDataRecordSetContena> mData;
    InterfacePtr<IVLDataDiff> mDiff;
    std::unique_ptr<host::WidgetRobot> mPanel;
    std::unique_ptr<host::WidgetRobot> mRecords;
    // Only the test that binds text to a field builds a layout; TearDown resets it with the rest.
    std::unique_ptr<host::LayoutBuilder> mLayout;
};

}  // namespace

// The panel's own folder button goes through the record list's folder command; with the record
// list not shown, the panel still shows the new folder and its files at once, selects nothing
// while no listed file is loaded, and loads a chosen file from that folder.
TEST_F(DataFileListTest, TheFolderButtonListsTheFolderAtOnceAndAChoiceLoadsFromIt)
{
    // A first folder with its own a.xml, loaded below, so the later folder change starts from a
    // loaded file with the same name.
    const std::string old = MakeFolder("old", {{"a.xml", "<edition/>"}});
    // Only a.xml and b.xml pass the listing rules: format.xml, a hidden name, an upper-case
    // extension, a .bak suffix and a CSV file are all left out.
    const std::string folder =
        MakeFolder("data", {{"b.xml", Garden()},
                            {"format.xml", Garden()},
                            {".hidden.xml", Garden()},
                            {"c.csv", readFileDataFileListPanel(FixturePath("garden.csv"))},
                            {"a.xml", Garden()},
                            {"x.XML", Garden()},
                            {"d.xml.bak", Garden()}});
    ShowPanel();
    ChooseSessionFolder(old);
    ASSERT_TRUE(mPanel->Choose(kVLDtFlLstDataFileWidgetID, std::string("a.xml")));

    // The new folder is listed at once, with the record list not shown.
    ChooseSessionFolder(folder);
    EXPECT_EQ(mPanel->Read(kVLDtFlLstDataFolderTextWidgetID).mShownText, folder);
    EXPECT_EQ(sorted(Entries(kVLDtFlLstDataFileWidgetID)),
              (std::vector<std::string>{"a.xml", "b.xml"}));
    // Nothing is selected although a file named a.xml is loaded, because that file lies in the old
    // folder.
    EXPECT_EQ(SelectedEntry(kVLDtFlLstDataFileWidgetID), "");

    ASSERT_TRUE(mPanel->Choose(kVLDtFlLstDataFileWidgetID, std::string("a.xml")));
    EXPECT_EQ(mData->GetDataFileName().GetUTF8String(), "a.xml");
    EXPECT_EQ(IDFile(mData->GetDataFolder()).GetPOSIXPath(), folder);
    EXPECT_TRUE(mData->IsLoaded());
    EXPECT_FALSE(mData->GetLoadFailure().isFailure());
    // Three is the garden fixture's record count.
    EXPECT_EQ(mData->GetRecords().size(), 3u);
    EXPECT_EQ(SelectedEntry(kVLDtFlLstDataFileWidgetID), "a.xml");
    // GetSelectedDataFile gives the full path of the selection, the folder plus the file name.
    const IDFile selected =
        WithPanel([](IDataFileListPanel& panel) { return panel.GetSelectedDataFile(); });
    EXPECT_EQ(selected.GetPOSIXPath(), folder + "/a.xml");

    // A CSV file loaded through the record list: this list does not show it, so it shows no
    // file as the loaded one.
    ShowRecordList();
    // The record list chooses from the same folder, so it offers c.csv, which the data file list
    // does not.
    ASSERT_TRUE(mRecords->Choose(kVLRcLstDataFileWidgetID, std::string("c.csv")));
    ASSERT_EQ(mData->GetDataFileName().GetUTF8String(), "c.csv");
    EXPECT_EQ(SelectedEntry(kVLDtFlLstDataFileWidgetID), "");
    EXPECT_TRUE(
        WithPanel([](IDataFileListPanel& panel) { return panel.GetSelectedDataFile(); }).IsEmpty());
}

TEST_F(DataFileListTest, TheComparisonWidgetsFollowTheCheckBoxAndKeepTheirContent)
{
    const std::string folder = MakeFolder("data", {{"garden.xml", Garden()}});
    std::string changed = Garden();
    // Swapping the quoted Stone, seven characters with its quotes, for the quoted Granite makes
    // the record holding the first "Stone" differ in the comparison copy.
    const std::size_t stone = changed.find("\"Stone\"");
    ASSERT_NE(stone, std::string::npos);
    changed.replace(stone, 7, "\"Granite\"");
    const std::string comparison = MakeFolder("comparison", {{"garden.xml", changed}});
    // A comparison folder with no listed file, for the last step.
    const std::string empty = MakeFolder("empty", {{"notes.txt", "none"}});

    ShowRecordList();
    ShowPanel();
    ChooseSessionFolder(folder);
    ASSERT_TRUE(mPanel->Choose(kVLDtFlLstDataFileWidgetID, std::string("garden.xml")));
    // Before the box is checked every comparison widget is disabled; on failure the hex ID names
    // the widget.
    for (WidgetID widget : kComparisonWidgets) {
        EXPECT_FALSE(mPanel->Read(widget).mEnabled) << std::hex << widget.Get();
    }

    ASSERT_TRUE(mPanel->Click(kVLDtFlLstCompareBoxWidgetID));
    // Checking the box sets the diff's source mode to 1.
    EXPECT_EQ(mDiff->GetSourceMode(), 1);
    for (WidgetID widget : kComparisonWidgets) {
        EXPECT_TRUE(mPanel->Read(widget).mEnabled) << std::hex << widget.Get();
    }
    // The comparison folder's only file becomes both the selected entry and the diff's target,
    // while the diff's data file is the folder itself.
    ChooseComparisonFolder(comparison);
    EXPECT_EQ(Entries(kVLDtFlLstCompareFileWidgetID), std::vector<std::string>{"garden.xml"});
    EXPECT_EQ(SelectedEntry(kVLDtFlLstCompareFileWidgetID), "garden.xml");
    EXPECT_EQ(mDiff->GetTargetName().GetUTF8String(), "garden.xml");
    EXPECT_EQ(mDiff->GetDataFile().GetPOSIXPath(), comparison);
    EXPECT_EQ(mPanel->Read(kVLDtFlLstCompareFolderTextWidgetID).mShownText, comparison);

    // S-100's material differs: its row takes the configured background.
    host::TreeRobot rows(mHost, mRecords->Find(kVLRcLstTreeWidgetID));
    const std::vector<host::TreeRowState> shown = rows.Rows();
    ASSERT_EQ(shown.size(), 3u);
    for (const host::TreeRowState& row : shown) {
        const host::WidgetState* name = row.Find(kTreeNodeNameWidgetID);
        ASSERT_NE(name, nullptr);
        // The background is compared by component against #C08040: 0xC0/255 ≈ 0.753, 0x80/255 ≈
        // 0.502 and 0x40/255 ≈ 0.251, each within 1e-6.
        const RGBColor background = name->mColors[0].mBackground;
        const bool compete = std::fabs(background.mRed - 0xC0 / 255.0) < 1e-6 &&
                             std::fabs(background.mGreen - 0x80 / 255.0) < 1e-6 &&
                             std::fabs(background.mBlue - 0x40 / 255.0) < 1e-6;
        // The row naming S-100 must carry that colour, and no other row may.
        EXPECT_EQ(compete, row.mName.find("S-100") != std::string::npos) << row.mName;
    }

    // DiffOptions hold the data side first and the state filter second; each choice changes only
    // its own part, so 2 and then 5 give {2, 0} and then {2, 5}.
    ASSERT_TRUE(mPanel->Choose(kVLDtFlLstDataSideWidgetID, 2));
    EXPECT_EQ(mDiff->GetDiffOptions(), (IVLDataDiff::DiffOptions{2, 0}));
    ASSERT_TRUE(mPanel->Choose(kVLDtFlLstStateFilterWidgetID, 5));
    EXPECT_EQ(mDiff->GetDiffOptions(), (IVLDataDiff::DiffOptions{2, 5}));

    // Unchecking sets mode 0 and disables the widgets, but they keep their list, folder text and
    // choices.
    ASSERT_TRUE(mPanel->Click(kVLDtFlLstCompareBoxWidgetID));
    EXPECT_EQ(mDiff->GetSourceMode(), 0);
    for (WidgetID widget : kComparisonWidgets) {
        EXPECT_FALSE(mPanel->Read(widget).mEnabled) << std::hex << widget.Get();
    }
    EXPECT_EQ(Entries(kVLDtFlLstCompareFileWidgetID), std::vector<std::string>{"garden.xml"});
    EXPECT_EQ(mPanel->Read(kVLDtFlLstCompareFolderTextWidgetID).mShownText, comparison);
    EXPECT_EQ(mPanel->Read(kVLDtFlLstDataSideWidgetID).mSelected, 2);
    EXPECT_EQ(mPanel->Read(kVLDtFlLstStateFilterWidgetID).mSelected, 5);

    // Re-checked, an empty comparison folder leaves no entry and an empty target name, while the
    // folder itself is still stored.
    ASSERT_TRUE(mPanel->Click(kVLDtFlLstCompareBoxWidgetID));
    ChooseComparisonFolder(empty);
    EXPECT_TRUE(Entries(kVLDtFlLstCompareFileWidgetID).empty());
    EXPECT_EQ(mDiff->GetTargetName().GetUTF8String(), "");
    EXPECT_EQ(mDiff->GetDataFile().GetPOSIXPath(), empty);
}

// A new comparison folder keeps the target's name when it has a file of that name, else takes
// its first file; a cancelled chooser changes nothing. The main menu's item reaches the panel.
TEST_F(DataFileListTest, ANewComparisonFolderKeepsTheTargetNameWhenItCan)
{
    // With spring.xml alone in this folder, it becomes the target.
    const std::string first = MakeFolder("first", {{"spring.xml", Garden()}});
    // autumn.xml sorts first here, so keeping spring.xml shows that the target's name wins over
    // the first file.
    const std::string second =
        MakeFolder("second", {{"autumn.xml", Garden()}, {"spring.xml", Garden()}});
    ShowPanel();
    ASSERT_TRUE(mPanel->Click(kVLDtFlLstCompareBoxWidgetID));
    ChooseComparisonFolder(first);
    ASSERT_EQ(mDiff->GetTargetName().GetUTF8String(), "spring.xml");

    // With the compare box checked, the main menu's item opens the comparison chooser, as its
    // prompt below shows; the answer is queued before the item is chosen.
    mHost.QueueChooserAnswer(second);
    ASSERT_EQ(mPalettes.ChooseMenuItem("Main:&Versolin", kvlChooseDataFolderActionID),
              IActionManager::ChooseResult::kPerformed);
    EXPECT_EQ(mDiff->GetDataFile().GetPOSIXPath(), second);
    EXPECT_EQ(mDiff->GetTargetName().GetUTF8String(), "spring.xml");
    EXPECT_EQ(SelectedEntry(kVLDtFlLstCompareFileWidgetID), "spring.xml");
    const IDFile target =
        WithPanel([](IDataFileListPanel& panel) { return panel.GetSelectedDiffFile(); });
    EXPECT_EQ(target.GetPOSIXPath(), second + "/spring.xml");
    // The last modal record is that chooser, identified by its prompt.
    const host::ModalRecord& chooser = mHost.GetModals().GetRecords().back();
    EXPECT_EQ(chooser.mText, "Choose the comparison folder");

    // A cancelled chooser leaves the folder and the target as they were.
    mHost.QueueChooserCancel();
    ASSERT_TRUE(mPanel->Click(kVLDtFlLstCompareFolderButtonWidgetID));
    EXPECT_EQ(mDiff->GetDataFile().GetPOSIXPath(), second);
    EXPECT_EQ(mDiff->GetTargetName().GetUTF8String(), "spring.xml");
}

// Resizing keeps the width at 180 or more and the height at 200: 150 x 320 becomes 180 x 200, and
// 260 x 90 becomes 260 x 200.
TEST_F(DataFileListTest, ThePanelIsAtLeast180WideAndAlways200High)
{
    ShowPanel();
    EXPECT_EQ(mPalettes.ResizePanel(kVLDataFileListPanelWidgetID, PMPoint(150, 320)),
              PMPoint(180, 200));
    EXPECT_EQ(mPalettes.ResizePanel(kVLDataFileListPanelWidgetID, PMPoint(260, 90)),
              PMPoint(260, 200));
}

// The records a hidden record list showed go with the file loaded here; its selecting action
// must not reach them.
TEST_F(DataFileListTest, AFileLoadedHereLeavesAHiddenRecordListNothingToSelect)
{
    const std::string folder = MakeFolder("data", {{"a.xml", Garden()}, {"b.xml", Garden()}});
    ShowRecordList();
    ShowPanel();
    ChooseSessionFolder(folder);
    ASSERT_TRUE(mPanel->Choose(kVLDtFlLstDataFileWidgetID, std::string("a.xml")));
    // A layout with one text frame whose story gets the text "Garden bench", 12 characters long.
    mLayout = std::make_unique<host::LayoutBuilder>(mHost);
    mLayout->Finish();
    const UIDRef frame = mLayout->AddTextFrame(PMRect(10, 10, 200, 60));
    const UIDRef story = host::TextActions::StoryOf(frame);
    ASSERT_EQ(host::TextActions::Type(mHost, story, 0, "Garden bench"), kSuccess);
    // Binds characters 0 to 12 of the story to the title field of S-300, so the frame holds an
    // element of a record of a.xml.
    ASSERT_EQ(mHost.Call([&] {
        TF::Field* field = dynamic_cast<TF::Field*>(
            FindFieldByPathText(WideString(PMString("//Garden/S-300/title"))));
        InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
        return cmds->CreateTextElement(InDesign::TextRange(story, 0, 12), WideString(),
                                       GetFormatOfField(field), field, nullptr);
    }),
              kSuccess);
    // The record list is hidden before the other file loads, so the records it showed stay those
    // of a.xml.
    ASSERT_TRUE(mPalettes.HidePanel(kVLDataRecordListPanelWidgetID));

    ASSERT_TRUE(mPanel->Choose(kVLDtFlLstDataFileWidgetID, std::string("b.xml")));
    ASSERT_EQ(mData->GetDataFileName().GetUTF8String(), "b.xml");
    // Selecting the frame and running the select-records action must find nothing to select in the
    // tree.
    host::SelectionActions::Select(mHost, UIDList(frame));
    mHost.Call([] { CvlBaseWidgetObserver::DoAction(kVLSelectRecordsOfSelectionActionID); });
    InterfacePtr<ITreeViewController> selection =
        mRecords->Query<ITreeViewController>(kVLRcLstTreeWidgetID);
    EXPECT_EQ(selection->CountSelected(), 0);
}

// A data file whose record set holds one key twice refuses to load; each way a user chooses
// the session's data file tells the user so in a warning naming the file, the line and why.
TEST_F(DataFileListTest, EveryWayOfChoosingAFileThatCannotLoadTellsTheUserWhy)
{
    const std::string folder =
        MakeFolder("data", {{"good.xml", Garden()},
                            {"twice.xml", "<edition>\n"
                                          "  <sale-items name=\"Garden\">\n"
                                          "    <sale-item item-id=\"S-1\" item-name=\"Bench\"/>\n"
                                          "    <sale-item item-id=\"S-1\" item-name=\"Chair\"/>\n"
                                          "  </sale-items>\n"
                                          "</edition>\n"}});
    ShowPanel();
    ShowRecordList();
    ChooseSessionFolder(folder);
    // Each row names a way to choose twice.xml; SCOPED_TRACE puts that name on any failure.
    struct Row {
        const char* name;
        std::function<void()> choose;
    };
    const Row rows[] = {
        {"the data file list",
         [&] {
             ASSERT_TRUE(mPanel->Choose(kVLDtFlLstDataFileWidgetID, std::string("twice.xml")));
         }},
        {"the record list's drop-down",
         [&] {
             ASSERT_TRUE(mRecords->Choose(kVLRcLstDataFileWidgetID, std::string("twice.xml")));
         }},
        {"the record list's menu",
         [&] {
             // The menu's chooser is answered with the file's full path, not with a folder.
             mHost.QueueChooserAnswer(folder + "/twice.xml");
             mHost.Call([] { CvlBaseWidgetObserver::DoAction(kVLOpenDataFileActionID); });
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each way starts from good.xml loaded without failure and from cleared modal records, so
        // the last record checked below belongs to this attempt.
        ASSERT_TRUE(mPanel->Choose(kVLDtFlLstDataFileWidgetID, std::string("good.xml")));
        ASSERT_FALSE(mData->GetLoadFailure().isFailure());
        mHost.GetModals().ClearRecords();

        row.choose();

        // The rejected file still becomes the session's data file, with the failure recorded and
        // no records.
        EXPECT_EQ(mData->GetDataFileName().GetUTF8String(), "twice.xml");
        EXPECT_EQ(mData->GetLoadFailure().kind, DataLoadFailureKind::kRejectedXml);
        EXPECT_TRUE(mData->GetRecords().empty());
        const std::vector<host::ModalRecord>& modals = mHost.GetModals().GetRecords();
        ASSERT_FALSE(modals.empty());
        EXPECT_EQ(modals.back().mKind, host::ModalKind::kWarningAlert);
        // The warning gives the path, the line and column of the second S-1, the enclosing element
        // and the reason from the duplicate key.
        EXPECT_EQ(modals.back().mText, "The data file could not be loaded: \"" + folder +
                                           "/twice.xml\": line 4: column 5: element "
                                           "\"sale-items\": Invalid child node:sale-item: "
                                           "the item id \"S-1\" of line 4 is already used on "
                                           "line 3");
    }
}
