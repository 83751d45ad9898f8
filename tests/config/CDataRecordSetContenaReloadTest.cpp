#include "config/CDataRecordSetContena.h"

#include "common/HostStringConversion.h"
#include "config/IVLDataDiff.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "host/core/files/FileUtils.h"
#include "host/core/files/IDFile.h"
#include "host/document/IDocument.h"
#include "tests/config/SessionDataTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kSessionXml =
    "<edition>\n"
    "  <sale-items name=\"Furniture\">\n"
    "    <sale-item item-id=\"F-1\" item-name=\"Table\" format-ref=\"furniture\">\n"
    "      <property name=\"colour\" index=\"1\" value=\"oak\"/>\n"
    "    </sale-item>\n"
    "    <sale-item item-id=\"F-2\" item-name=\"Stool\"/>\n"
    "  </sale-items>\n"
    "  <sale-items name=\"Lighting\">\n"
    "    <sale-item item-id=\"L-1\" item-name=\"Lamp\"/>\n"
    "  </sale-items>\n"
    "  <format-def>\n"
    "    <form id=\"furniture\" name=\"Furniture\">\n"
    "      <field id=\"colour\" name=\"Colour\" seq=\"1\"/>\n"
    "      <field id=\"size\" name=\"Size\" seq=\"2\"/>\n"
    "    </form>\n"
    "  </format-def>\n"
    "</edition>\n";

const char* const kSourceXml =
    "<edition>\n"
    "  <sale-items name=\"Furniture\">\n"
    "    <sale-item item-id=\"F-1\" item-name=\"Table\" format-ref=\"furniture\">\n"
    "      <property name=\"size\" index=\"1\" value=\"L\"/>\n"
    "    </sale-item>\n"
    "    <sale-item item-id=\"F-9\" item-name=\"Bench\"/>\n"
    "  </sale-items>\n"
    "  <sale-items name=\"Outdoor\">\n"
    "    <sale-item item-id=\"O-1\" item-name=\"Parasol\"/>\n"
    "  </sale-items>\n"
    "  <format-def>\n"
    "    <form id=\"furniture\" name=\"Furniture\">\n"
    "      <field id=\"colour\" name=\"Colour\" seq=\"1\"/>\n"
    "      <field id=\"size\" name=\"Size\" seq=\"2\"/>\n"
    "    </form>\n"
    "  </format-def>\n"
    "</edition>\n";

const char* const kItemsCsv = "ID,NAME,PRICE\r\nA1,Lamp,30\r\n";

std::string joined(const std::vector<std::string>& texts)
{
    std::string text;
    for (const std::string& piece : texts) {
        text += (text.empty() ? "" : " ") + piece;
    }
    return text;
}

template <class Node>
std::string nodeNames(const std::vector<Node*>& nodes)
{
    std::vector<std::string> names;
    for (const Node* node : nodes) {
        names.push_back(node->getName());
    }
    return joined(names);
}

}  // namespace

TEST_F(SessionDataTest, ReloadKeepsOneTreePerFrontDocument)
{
    put("catalogue.xml", kSessionXml);
    mHost.Call([&] { mData->ReloadData(); });
    EXPECT_EQ(takeMessages(), "reloaded");
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/catalogue.xml")); });
    TF::DataManager* manager = mData->GetDataManager();
    EXPECT_EQ(joined(manager->getEntryNames()), "BLANK");
    takeMessages();

    IDocument* first = mHost.NewDocument();
    mHost.Call([&] { mData->ReloadData(); });
    // The same file read for the new document: nothing to load again.
    EXPECT_EQ(takeMessages(), "reloaded");
    const std::string firstName = host::TestHost::GetDocumentName(first);
    EXPECT_EQ(joined(manager->getEntryNames()), "BLANK " + firstName);
    EXPECT_EQ(manager->getCurrentData(), manager->findEntry(firstName));

    IDocument* second = mHost.NewDocument();
    const std::string savedPath = mHost.PathOf("second.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(second, savedPath));
    mHost.Call([&] { mData->ReloadData(); });
    const std::string savedKey =
        FileUtils::SysFileToPMString(IDFile::FromPOSIXPath(savedPath)).GetUTF8String();
    EXPECT_EQ(manager->getCurrentData(), manager->findEntry(savedKey));
    EXPECT_EQ(nodeNames(mData->GetFormats()), "Furniture Lighting");

    mHost.SetFrontDocument(first);
    mHost.Call([&] { mData->ReloadData(); });
    EXPECT_EQ(manager->getCurrentData(), manager->findEntry(firstName));
    EXPECT_EQ(takeMessages(), "reloaded, reloaded");
}

// Reading the data for the front document keeps only the trees of open documents: a closed
// document's tree is released, also when the file is read again for no document.
TEST_F(SessionDataTest, ReloadReleasesTheTreesOfClosedDocuments)
{
    put("catalogue.xml", kSessionXml);
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/catalogue.xml")); });
    TF::DataManager* manager = mData->GetDataManager();
    IDocument* first = mHost.NewDocument();
    mHost.Call([&] { mData->ReloadData(); });
    IDocument* second = mHost.NewDocument();
    mHost.Call([&] { mData->ReloadData(); });
    const std::string firstName = host::TestHost::GetDocumentName(first);
    const std::string secondName = host::TestHost::GetDocumentName(second);
    ASSERT_EQ(joined(manager->getEntryNames()), firstName + " " + secondName);

    ASSERT_TRUE(mHost.CloseDocument(second));
    mHost.Call([&] { mData->ReloadData(); });
    EXPECT_EQ(joined(manager->getEntryNames()), firstName);
    EXPECT_EQ(manager->getCurrentData(), manager->findEntry(firstName));

    ASSERT_TRUE(mHost.CloseDocument(first));
    mHost.Call([&] { mData->ReloadData(); });
    EXPECT_EQ(joined(manager->getEntryNames()), "BLANK");
    EXPECT_EQ(nodeNames(mData->GetFormats()), "Furniture Lighting");
}

TEST_F(SessionDataTest, ReloadConvertsTheCsvFileAgainForAnotherDocument)
{
    put("items.csv", kItemsCsv);
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/items.csv")); });
    ASSERT_EQ(nodeNames(mData->GetRecords()), "A1");
    takeMessages();

    IDocument* document = mHost.NewDocument();
    mHost.Call([&] { mData->ReloadData(); });

    // The converted file is gone, so the file is converted again under the document's key.
    EXPECT_EQ(takeMessages(), "file, reloaded");
    EXPECT_EQ(joined(mData->GetDataManager()->getEntryNames()),
              host::TestHost::GetDocumentName(document));
    EXPECT_EQ(nodeNames(mData->GetRecords()), "A1");
    EXPECT_FALSE(mData->GetLoadFailure().isFailure()) << mData->GetLoadFailure();
}

TEST_F(SessionDataTest, ComparisonDataJoinsTheListsWhileTheSourceModeIsOn)
{
    put("catalogue.xml", kSessionXml);
    put("source.xml", kSourceXml);
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/catalogue.xml")); });
    InterfacePtr<IVLDataDiff> diff(mWorkspace, UseDefaultIID());
    ASSERT_NE(diff, nullptr);
    mHost.Call([&] {
        diff->SetDataFile(IDFile::FromPOSIXPath(folder()));
        diff->SetTargetName(PMString("source.xml"));
    });
    const TF::Record* sessionTable = mData->GetRecords().at(0);
    // States once compared: F-1 0x10006 (its size only in the source), F-2 0x10001 (only in
    // the session), F-9 0x10002 (only in the source).

    struct Row {
        const char* name;
        int16 mode;
        IVLDataDiff::DiffOptions options;
        const char* formats;
        const char* records;   // of "Furniture"
        const char* children;  // of the session's F-1
    };
    const Row rows[] = {
        {"source mode off", 0, {1, 2}, "Furniture Lighting", "F-1 F-2", "colour"},
        {"both sides", 1, {0, 0}, "Furniture Lighting Outdoor", "F-1 F-2 F-9", "colour size"},
        {"the source only", 1, {1, 0}, "Furniture Outdoor", "F-1 F-9", "size"},
        {"the session only", 1, {2, 0}, "Furniture Lighting", "F-1 F-2", "colour"},
        {"other data-side value", 1, {7, 0}, "Furniture Lighting Outdoor", "F-1 F-2 F-9", ""},
        {"drop equal records",
         1,
         {0, 1},
         "Furniture Lighting Outdoor",
         "F-1 F-2 F-9",
         "colour size"},
        {"equal records only", 1, {0, 2}, "Furniture Lighting Outdoor", "", "colour size"},
        {"source-only records only", 1, {0, 3}, "Furniture Lighting Outdoor", "F-9", "colour size"},
        {"session-only records only",
         1,
         {0, 4},
         "Furniture Lighting Outdoor",
         "F-2",
         "colour size"},
        {"combined states only", 1, {0, 5}, "Furniture Lighting Outdoor", "F-1", "colour size"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mHost.Call([&] {
            diff->SetSourceMode(row.mode);
            diff->SetDiffOptions(row.options);
            mData->SetFormatName(PMString("Furniture"));
        });
        EXPECT_EQ(nodeNames(mData->GetFormats()), row.formats);
        EXPECT_EQ(nodeNames(mData->GetRecords()), row.records);
        EXPECT_EQ(nodeNames(mData->GetChildFields(sessionTable, 0)), row.children);
    }
}
