#include "config/CDataRecordSetContena.h"

#include "common/HostStringConversion.h"
#include "config/IVLDataDiff.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/xf/ObjectArena.h"
#include "host/core/files/FileUtils.h"
#include "host/core/files/IDFile.h"
#include "host/document/IDocument.h"
#include "host/testkit/ReadCost.h"
#include "tests/config/SessionDataTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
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

namespace {

// A record set "Plants" of `count` records "P-1", "P-2", ..., each with a price of `price`
// (written in a fixed width, so that another price keeps the file's size), as XML or CSV.
std::string plantsFile(bool csv, int count, const std::string& price)
{
    std::string text = csv ? "ID,NAME,price\n" : "<edition>\n  <sale-items name=\"Plants\">\n";
    for (int i = 1; i <= count; ++i) {
        const std::string id = "P-" + std::to_string(i);
        text += csv ? id + ",Plant," + price + "\n"
                    : "    <sale-item item-id=\"" + id +
                          "\" item-name=\"Plant\"><property name=\"price\" value=\"" + price +
                          "\"/></sale-item>\n";
    }
    return text + (csv ? "" : "  </sale-items>\n</edition>\n");
}

// The path of record P-2's price: a CSV file's records are in the record set "SHTINFCATEGORY",
// each field with its column's index.
std::string secondPricePath(bool csv)
{
    return csv ? "//SHTINFCATEGORY/P-2/price[2]" : "//Plants/P-2/price";
}

// The value of the session's field at the path, or "none".
std::string valueAt(IvlDataRecordSetContena& data, const std::string& path)
{
    const auto* field = dynamic_cast<const TF::Field*>(data.FindFieldByPath(PMString(path)));
    return field != nullptr ? field->getValue() : "none";
}

// Sets the file's last write an hour back: a stamp then trusts the file's times alone and reads
// none of its bytes.
void writtenAnHourAgo(const std::string& path)
{
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) -
                                               std::chrono::hours(1));
}

}  // namespace

// The same file loaded again after it changed on disk (rewritten in place with the same size,
// or replaced by a rename, its times set back as a copy that keeps them would): the session's
// data, and so the check, see the new prices; the file-changed message is sent.
TEST_F(SessionDataTest, TheSameFileLoadedAgainIsReadAgainWhenItChangedOnDisk)
{
    struct Row {
        const char* name;
        bool csv;
        bool byPath;  // SetDataFile (the runner's session-data) or SetDataFileName (a panel)
        bool byRename;
    };
    const Row rows[] = {
        {"XML by path, rewritten", false, true, false},
        {"XML by name, rewritten", false, false, false},
        {"XML by path, replaced by a rename", false, true, true},
        {"CSV by path, rewritten", true, true, false},
        {"CSV by name, replaced by a rename", true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string name = row.csv ? "plants.csv" : "plants.xml";
        const std::string path = folder() + "/" + name;
        put(name, plantsFile(row.csv, 3, "10.00"));
        writtenAnHourAgo(path);
        mHost.Call([&] { mData->SetDataFile(PMString(path)); });
        ASSERT_EQ(valueAt(*mData, secondPricePath(row.csv)), "10.00") << mData->GetLoadFailure();
        const auto written = std::filesystem::last_write_time(path);
        takeMessages();

        if (row.byRename) {
            put("new-version", plantsFile(row.csv, 3, "12.50"));
            std::filesystem::last_write_time(folder() + "/new-version", written);
            std::filesystem::rename(folder() + "/new-version", path);
        } else {
            put(name, plantsFile(row.csv, 3, "12.50"));
            std::filesystem::last_write_time(path, written);
        }
        mHost.Call([&] {
            if (row.byPath) {
                mData->SetDataFile(PMString(path));
            } else {
                mData->SetDataFileName(PMString(name));
            }
        });

        EXPECT_EQ(takeMessages(), "file");
        EXPECT_EQ(valueAt(*mData, secondPricePath(row.csv)), "12.50");
        EXPECT_FALSE(mData->GetLoadFailure().isFailure()) << mData->GetLoadFailure();
        // Another folder, so that the next row's file is a new choice.
        mHost.Call([&] { mData->SetDataFolder(PMString(folder() + "/none")); });
    }
}

// The same file loaded again unchanged is not read again: the same tree stays, no message is
// sent, and what the process read is a small part of the file (the first load read all of it,
// which shows the count works).
TEST_F(SessionDataTest, TheSameFileLoadedAgainUnchangedIsNotReadAgain)
{
    for (const bool csv : {false, true}) {
        SCOPED_TRACE(csv ? "CSV" : "XML");
        const std::string name = csv ? "plants.csv" : "plants.xml";
        const std::string path = folder() + "/" + name;
        put(name, plantsFile(csv, 3000, "10.00"));
        writtenAnHourAgo(path);
        const std::uint64_t size = std::filesystem::file_size(path);
        const host::ReadCost first =
            host::MeasureReadCost([&] { mHost.Call([&] { mData->SetDataFile(PMString(path)); }); });
        ASSERT_GE(first.mBytesRead, size) << "the count of bytes read does not work here";
        const TF::DocumentRoot* tree = mData->GetDataManager()->getCurrentData();
        ASSERT_NE(tree, nullptr) << mData->GetLoadFailure();
        takeMessages();

        const host::ReadCost again = host::MeasureReadCost([&] {
            mHost.Call([&] {
                mData->SetDataFile(PMString(path));
                mData->SetDataFileName(PMString(name));
                mData->ReloadData();
            });
        });

        EXPECT_LT(again.mBytesRead, size / 4);
        EXPECT_EQ(mData->GetDataManager()->getCurrentData(), tree);
        EXPECT_EQ(takeMessages(), "reloaded");
        mHost.Call([&] { mData->SetDataFolder(PMString(folder() + "/none")); });
    }
}

// A file whose load failed is read again once it was mended, and only then: setting it again
// while it is still broken reads nothing and sends nothing (a panel that sets the file when it
// hears of the failure would loop otherwise).
TEST_F(SessionDataTest, AFailedFileIsReadAgainOnceItWasMended)
{
    const std::string path = folder() + "/plants.xml";
    put("plants.xml", "<edition><sale-items name=\"Plants\">");
    mHost.Call([&] { mData->SetDataFile(PMString(path)); });
    ASSERT_TRUE(mData->GetLoadFailure().isFailure());
    takeMessages();

    mHost.Call([&] { mData->SetDataFile(PMString(path)); });
    EXPECT_EQ(takeMessages(), "");
    EXPECT_TRUE(mData->GetLoadFailure().isFailure());

    put("plants.xml", plantsFile(false, 2, "10.00"));
    mHost.Call([&] { mData->SetDataFile(PMString(path)); });
    EXPECT_EQ(takeMessages(), "file");
    EXPECT_FALSE(mData->GetLoadFailure().isFailure()) << mData->GetLoadFailure();
    EXPECT_EQ(valueAt(*mData, "//Plants/P-2/price"), "10.00");
}

// The file loaded, changed on disk into a broken version and set again (by path as the runner's
// session-data does, or by name as the record list's drop-down does): the session keeps the data
// read before, and the failure names the file, the line and the cause, and says the data is
// kept; the mended file is read again.
TEST_F(SessionDataTest, AChangedFileNowBrokenKeepsTheLastGoodDataAndSaysWhy)
{
    struct Row {
        const char* name;
        bool csv;
        bool byPath;
        bool withDocument;
        const char* broken;
        const char* said;  // in the failure's description, after the file's name
    };
    const Row rows[] = {
        {"XML by path", false, true, false, "<edition><sale-items name=\"Plants\">\n", "line "},
        {"XML by name, a document open", false, false, true,
         "<edition><sale-items name=\"Plants\">\n", "line "},
        {"CSV by path, a document open", true, true, true,
         "ID,NAME,price\nP-1,Plant,10.00\nP-2,Plant,12.50,x\n", "line 3: "},
        {"CSV by name", true, false, false, "ID,NAME,price\nP-1,Plant,10.00\nP-2,Plant,12.50,x\n",
         "line 3: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.withDocument) {
            ASSERT_NE(mHost.NewDocument(), nullptr);
        }
        const std::string name = row.csv ? "plants.csv" : "plants.xml";
        const std::string path = folder() + "/" + name;
        const auto setAgain = [&] {
            mHost.Call([&] {
                if (row.byPath) {
                    mData->SetDataFile(PMString(path));
                } else {
                    mData->SetDataFileName(PMString(name));
                }
            });
        };
        put(name, plantsFile(row.csv, 3, "10.00"));
        writtenAnHourAgo(path);
        mHost.Call([&] { mData->SetDataFile(PMString(path)); });
        ASSERT_EQ(valueAt(*mData, secondPricePath(row.csv)), "10.00") << mData->GetLoadFailure();

        put(name, row.broken);
        setAgain();

        EXPECT_EQ(valueAt(*mData, secondPricePath(row.csv)), "10.00") << mData->GetLoadFailure();
        EXPECT_EQ(nodeNames(mData->GetRecords()), "P-1 P-2 P-3");
        const DataLoadFailure failure = mData->GetLoadFailure();
        EXPECT_TRUE(failure.isFailure());
        EXPECT_EQ(failure.describe().rfind("\"" + path + "\": " + row.said, 0), 0u) << failure;
        EXPECT_NE(failure.describe().find("; the data read before is kept"), std::string::npos)
            << failure;

        put(name, plantsFile(row.csv, 3, "12.50"));
        setAgain();
        EXPECT_EQ(valueAt(*mData, secondPricePath(row.csv)), "12.50") << mData->GetLoadFailure();
        EXPECT_FALSE(mData->GetLoadFailure().isFailure()) << mData->GetLoadFailure();
        mHost.Call([&] { mData->SetDataFolder(PMString(folder() + "/none")); });
    }
}

// Each open document's tree: a document that comes to the front again after the file changed
// gets the new data, not the tree kept for it.
TEST_F(SessionDataTest, ADocumentsKeptTreeIsReadAgainWhenTheFileChanged)
{
    const std::string path = folder() + "/plants.xml";
    put("plants.xml", plantsFile(false, 2, "10.00"));
    writtenAnHourAgo(path);
    IDocument* first = mHost.NewDocument();
    mHost.Call([&] { mData->SetDataFile(PMString(path)); });
    IDocument* second = mHost.NewDocument();
    mHost.Call([&] { mData->ReloadData(); });
    ASSERT_EQ(valueAt(*mData, "//Plants/P-1/price"), "10.00");
    ASSERT_EQ(mData->GetDataManager()->getEntryNames().size(), 2u);

    put("plants.xml", plantsFile(false, 2, "12.50"));
    mHost.SetFrontDocument(first);
    takeMessages();
    mHost.Call([&] { mData->ReloadData(); });

    EXPECT_EQ(takeMessages(), "file, reloaded");
    EXPECT_EQ(valueAt(*mData, "//Plants/P-1/price"), "12.50");
    mHost.SetFrontDocument(second);
    mHost.Call([&] { mData->ReloadData(); });
    EXPECT_EQ(valueAt(*mData, "//Plants/P-1/price"), "12.50");
}

// Another data file chosen: the edition it replaces is let go before the new one is read, so the
// two are never held together, and none is left behind however often the file changes.
TEST_F(SessionDataTest, AnotherFileChosenLetsTheEditionItReplacesGoBeforeTheNewIsRead)
{
    put("catalogue.xml", kSessionXml);
    put("source.xml", kSourceXml);
    const struct {
        const char* name;
        bool withDocument;
    } rows[] = {
        {"no document open", false},
        {"a document open, whose edition it is", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.withDocument) {
            ASSERT_NE(mHost.NewDocument(), nullptr);
        }
        mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/catalogue.xml")); });
        ASSERT_NE(mData->GetDataManager()->getCurrentData(), nullptr);
        const std::size_t alive = XF::ObjectArena::countAlive();
        for (const char* name : {"source.xml", "catalogue.xml", "source.xml"}) {
            SCOPED_TRACE(name);
            XF::ObjectArena::resetMostAlive();
            mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/" + name)); });
            ASSERT_NE(mData->GetDataManager()->getCurrentData(), nullptr);
            EXPECT_EQ(XF::ObjectArena::countAlive(), alive);
            EXPECT_EQ(XF::ObjectArena::mostAlive(), alive);
        }
    }
}
