/*
 * Loads sale-information editions into the session data and checks the tree the sale information
 * list panel shows, its rebuilds, its sizing and its tree nodes. The fixture starts a host with
 * the plug-in, writes two XML editions and a CSV file into a data folder, shows the panel and
 * wraps its tree in robots. A test loads a file through the session data (or broadcasts a session
 * message) and then reads the rows back as depth, label, value and expanded state. The hierarchy
 * adapter and the node class are also called directly, so parents, child lookups and node
 * comparison can be checked without any loaded rows.
 */
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TreeRobot.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/treeview/ITreeViewHierarchyAdapter.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/saleinfo/SaleInfoNodeIDClass.h"
#include "resources/VLID.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The banner form lists its entries out of sequence order; the sale information record has no
// subline, and nothing for the hours group.
constexpr const char* kSpring = R"(<?xml version="1.0" encoding="UTF-8"?>
<edition version="1.0">
  <sale-items name="Garden">
    <sale-item item-id="S-100" item-name="Table lamp" format-ref="garden">
      <property name="title" value="Table lamp"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="garden" name="Garden">
      <field id="title" seq="1" name="Title"/>
    </form>
    <form id="banner" name="Banner">
      <field id="subline" seq="3" name="Subline"/>
      <field id="headline" seq="1" name="Headline"/>
      <field-set id="period" seq="2" name="Period">
        <field-set id="hours" seq="3" name="Hours">
          <field id="open" seq="1" name="Open"/>
        </field-set>
        <field id="to" seq="2" name="To"/>
        <field id="from" seq="1" name="From"/>
      </field-set>
    </form>
  </format-def>
  <sale-header name="BANNERS" id="SPRING">
    <sale-info pattern-id="P-MAIN" format-ref="banner" id="1" index="1">
      <property name="headline" value="Spring in the garden"/>
      <property-set name="period">
        <property name="from" value="1 March"/>
        <property name="to" value="31 May"/>
      </property-set>
    </sale-info>
    <sale-info pattern-id="P-SIDE" format-ref="banner" id="2" index="2">
      <property name="headline" value="Not the first"/>
    </sale-info>
  </sale-header>
</edition>
)";

// Another form as the sale information's root.
constexpr const char* kAutumn = R"(<?xml version="1.0" encoding="UTF-8"?>
<edition version="1.0">
  <format-def>
    <form id="promo" name="Promotion">
      <field id="motto" seq="1" name="Motto"/>
    </form>
  </format-def>
  <sale-header name="BANNERS" id="AUTUMN">
    <sale-info pattern-id="P-MAIN" format-ref="promo" id="1" index="1">
      <property name="motto" value="Harvest"/>
    </sale-info>
  </sale-header>
</edition>
)";

// Has no sale information at all, so loading it after an edition must leave the list empty.
constexpr const char* kItems = "item-id,item-name,title\nS-1,Lamp,Lamp\n";

struct Row {
    int32 depth;
    std::string name;
    std::string value;
    bool expanded;
};

// Needed so that EXPECT_EQ can compare whole vectors of rows.
bool operator==(const Row& a, const Row& b)
{
    return a.depth == b.depth && a.name == b.name && a.value == b.value && a.expanded == b.expanded;
}

// Lets gtest print the rows of a failing comparison readably.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.depth << " \"" << row.name << "\" \"" << row.value << "\""
               << (row.expanded ? " expanded" : "");
}

// The banner form sorted by seq: headline 1, period 2, subline 3, and inside period from 1, to 2,
// hours 3. Only the first sale-info (P-MAIN) is shown, so "Not the first" never appears; fields
// without data show "" and only the period group comes expanded.
const std::vector<Row> kSpringRows = {
    {0, "Headline : ", "Spring in the garden", false},
    {0, "Period : ", "", true},
    {1, "From : ", "1 March", false},
    {1, "To : ", "31 May", false},
    {1, "Hours : ", "", false},
    {0, "Subline : ", "", false},
};

// A host running the plug-in with a data folder holding the spring and autumn editions and a
// CSV file; only the sale information list is shown.
class SaleInfoListTest : public ::testing::Test {
protected:
    // mHost is declared before mPalettes, so it is built first and the palette actions can take
    // it.
    SaleInfoListTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())), mPalettes(mHost) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mFolder = mHost.PathOf("data");
        std::filesystem::create_directories(mFolder);
        for (const auto& [name, text] :
             {std::pair{"spring.xml", kSpring}, std::pair{"autumn.xml", kAutumn},
              std::pair{"items.csv", kItems}}) {
            // Binary mode writes the text bytes exactly as given.
            std::ofstream(mFolder + "/" + name, std::ios::binary) << text;
        }
        mData = InterfacePtr<IvlDataRecordSetContena>(mHost.QueryWorkspace(), UseDefaultIID());
        ASSERT_NE(mData, nullptr);
        InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kVLSaleInfoListPanelWidgetID);
        ASSERT_NE(panel, nullptr);
        mPanel = std::make_unique<host::WidgetRobot>(mHost, panel.get());
        // The tree robot works on the tree widget found inside the panel, so it must come after
        // the panel robot.
        mTree = std::make_unique<host::TreeRobot>(mHost, mPanel->Find(kVLSaleInfoTreeWidgetID));
    }

    // The robots and the interface pointer are released in this order before the host stops, so
    // none of them is released after Stop.
    void TearDown() override
    {
        mTree.reset();
        mPanel.reset();
        mData.reset();
        mHost.Stop();
    }

    void Load(const std::string& name)
    {
        // The data file is set inside the host call; the assertion then checks that the session
        // data reports the file as loaded.
        mHost.Call([&] { mData->SetDataFile(PMString(mFolder + "/" + name)); });
        ASSERT_TRUE(mData->IsLoaded());
    }

    std::vector<Row> Rows() const
    {
        std::vector<Row> rows;
        for (const host::TreeRowState& row : mTree->Rows()) {
            const host::WidgetState* value = row.Find(kVLSaleInfoRowValueWidgetID);
            rows.push_back(
                {row.mDepth, row.mName, value ? value->mShownText : "<none>", row.mExpanded});
        }
        return rows;
    }

    std::string ShownFileName() const
    {
        return mPanel->Read(kVLSaleInfoDataFileWidgetID).mShownText;
    }

    // Sends `message` to the workspace's observers under the session data protocol without
    // changing the data itself, so only the panel's reaction to the message is tested.
    void Broadcast(ClassID message)
    {
        InterfacePtr<ISubject> workspace(mHost.QueryWorkspace(), UseDefaultIID());
        mHost.Call([&] { workspace->Change(message, IID_IVLDATARECORDSETCONTENA); });
    }

    InterfacePtr<ITreeViewHierarchyAdapter> Adapter() const
    {
        return mPanel->Query<ITreeViewHierarchyAdapter>(kVLSaleInfoTreeWidgetID);
    }

    static NodeID Node(const std::string& path)
    {
        // The label "x : " is only a placeholder: nodes compare by their path text alone, so it
        // never affects which node this is.
        return NodeID(new SaleInfoNodeIDClass(TF::TXPATH(path), PMString("x : "), PMString()));
    }

    static std::string PathOf(const NodeID& node)
    {
        TreeNodePtr<SaleInfoNodeIDClass> saleInfo(node);
        // Gives "<invalid>" for an empty node or one that is no sale-information node.
        return saleInfo ? saleInfo->GetPath().getText() : "<invalid>";
    }

    host::TestHost mHost;
    host::PaletteActions mPalettes;
    std::string mFolder;
    InterfacePtr<IvlDataRecordSetContena> mData;
    std::unique_ptr<host::WidgetRobot> mPanel;
    std::unique_ptr<host::TreeRobot> mTree;
};

}  // namespace

TEST_F(SaleInfoListTest, AnEditionShowsItsFirstSaleInfoRecordByTheFormsSequence)
{
    EXPECT_TRUE(Rows().empty());
    // The file name is shown without its folder.
    EXPECT_EQ(ShownFileName(), "");
    Load("spring.xml");
    EXPECT_EQ(ShownFileName(), "spring.xml");
    EXPECT_EQ(Rows(), kSpringRows);

    Load("autumn.xml");
    EXPECT_EQ(ShownFileName(), "autumn.xml");
    // The autumn edition's root is the promo form, so one row replaces all six banner rows.
    EXPECT_EQ(Rows(), (std::vector<Row>{{0, "Motto : ", "Harvest", false}}));

    Load("items.csv");
    EXPECT_EQ(ShownFileName(), "items.csv");
    EXPECT_TRUE(Rows().empty());
}

// Only a file loaded or reloaded rebuilds the list: with its rows removed behind its back, the
// other messages of the session data leave it empty.
TEST_F(SaleInfoListTest, OnlyTheFileMessagesRebuildTheList)
{
    Load("spring.xml");
    InterfacePtr<ITreeViewMgr> rows = mPanel->Query<ITreeViewMgr>(kVLSaleInfoTreeWidgetID);
    // Clearing the tree directly removes the rows without the panel being told, so any later row
    // comes only from a rebuild.
    const auto clear = [&] { mHost.Call([&] { rows->ClearTree(); }); };
    clear();
    ASSERT_TRUE(Rows().empty());

    // The filter is really changed, so the filter message below carries a real change and still
    // must not rebuild.
    RecordFilter filter = mData->GetFilter();
    filter.partialMatch = !filter.partialMatch;
    mHost.Call([&] { mData->SetFilter(filter); });
    for (ClassID message :
         {kVLDataFolderChangedMessage, kVLFormatSelectedMessage, kVLRecordSelectionChangedMessage,
          kVLRecordFilterChangedMessage, kVLDataProcessedMessage, kVLIgnoreDataChangedMessage,
          kVLSortChangedMessage}) {
        Broadcast(message);
        EXPECT_TRUE(Rows().empty()) << std::hex << message.Get();
    }
    // A reload rebuilds the rows from the file as loaded.
    Broadcast(kVLDataReloadedMessage);
    EXPECT_EQ(Rows(), kSpringRows);
    // Cleared again so that the file-changed message is shown to rebuild by itself.
    clear();
    Broadcast(kVLDataFileChangedMessage);
    EXPECT_EQ(Rows(), kSpringRows);
}

TEST_F(SaleInfoListTest, ThePanelGrowsInWholeRows)
{
    // The height is cut down to a whole row: 150 gives 141 and 161.5 gives 161, while the width is
    // kept.
    EXPECT_EQ(mPalettes.ResizePanel(kVLSaleInfoListPanelWidgetID, PMPoint(200, 150)),
              PMPoint(200, 141));
    // A request smaller than the panel allows is raised to 180 by 101.
    EXPECT_EQ(mPalettes.ResizePanel(kVLSaleInfoListPanelWidgetID, PMPoint(100, 80)),
              PMPoint(180, 101));
    EXPECT_EQ(mPalettes.ResizePanel(kVLSaleInfoListPanelWidgetID, PMPoint(220, 161.5)),
              PMPoint(220, 161));
}

// Every parent chain ends: a node under another root (kept from the previous file) and the
// generic node have none, and a node of the current root climbs to it.
TEST_F(SaleInfoListTest, ParentsEndAtTheRoot)
{
    Load("spring.xml");
    // The adapter answers from the currently loaded root, here the banner form.
    InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
    ASSERT_NE(adapter, nullptr);
    const struct {
        const char* path;
        const char* parent;
    } cases[] = {
        {"//banner/period/from", "//banner/period"},
        {"//banner/period", "//banner"},
        {"//banner", "<invalid>"},
        {"//promo/motto", "<invalid>"},
        {"", "<invalid>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathOf(mHost.Call([&] { return adapter->GetParentNode(Node(c.path)); })),
                  c.parent)
            << c.path;
    }
    EXPECT_EQ(
        PathOf(mHost.Call([&] { return adapter->GetParentNode(adapter->GetGenericNodeID()); })),
        "<invalid>");

    InterfacePtr<ITreeViewMgr> rows = mPanel->Query<ITreeViewMgr>(kVLSaleInfoTreeWidgetID);
    // Row 0's node is kept across the next load to test a node of a root that is gone.
    const NodeID kept = rows->GetRowNode(0);
    ASSERT_EQ(PathOf(kept), "//banner/headline");
    Load("autumn.xml");
    // Under the promo root the kept banner node has no parent, is no child of the root and has no
    // children.
    EXPECT_EQ(PathOf(mHost.Call([&] { return adapter->GetParentNode(kept); })), "<invalid>");
    EXPECT_EQ(mHost.Call([&] { return adapter->GetChildIndex(adapter->GetRootNode(), kept); }), -1);
    EXPECT_EQ(mHost.Call([&] { return adapter->GetNumChildren(kept); }), 0);
}

TEST_F(SaleInfoListTest, NodesAreTheSameNodeByTheirPathText)
{
    const SaleInfoNodeIDClass period(TF::TXPATH("//banner/period"), PMString("Period : "),
                                     PMString());
    const SaleInfoNodeIDClass bare(TF::TXPATH("//banner/period"), PMString(), PMString("x"));
    const SaleInfoNodeIDClass from(TF::TXPATH("//banner/period/from"), PMString(), PMString());
    const SaleInfoNodeIDClass headline(TF::TXPATH("//banner/headline"), PMString(), PMString());
    // Label and value are ignored: same path, same node.
    EXPECT_EQ(period.Compare(&bare), 0);
    // Paths compare as text: "//banner/period" is a prefix of "//banner/period/from" and comes
    // first, and "headline" sorts before "period".
    EXPECT_EQ(period.Compare(&from), -1);
    EXPECT_EQ(from.Compare(&period), 1);
    EXPECT_EQ(headline.Compare(&period), -1);
    EXPECT_EQ(NodeID(period.Clone()), NodeID(bare.Clone()));
}
