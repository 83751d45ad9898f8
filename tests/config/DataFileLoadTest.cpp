/*
 * Tests LoadDataFileInto, which loads a CSV or XML file from a data folder into a session
 * DataManager under an entry name and returns a DataLoadFailure. Each test gets a fixture with a
 * temporary root holding a data folder and a home folder, a fresh manager, and TemplateDefGlobals
 * reset to marker values. A CSV load reads the settings files beside it (vlEncodeDef.conf,
 * vlImageDef.conf, vlTemplateDef.conf) into TemplateDefGlobals, while an XML load leaves them
 * alone. Further tests check that the loaded tree's file stamp notices changes to those settings
 * files, that a failed load keeps the data already loaded, and that no temporary folder is created
 * under home.
 */
#include "config/DataFileLoad.h"

#include "config/DataLoadPaths.h"
#include "config/TemplateDefGlobals.h"
#include "config/load/SessionLoadChain.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FileStamp.h"
#include "host/testkit/TemporaryFolder.h"
#include "tests/config/DescribeData.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A data folder and a home folder (the temporary conversion folder goes there) for one test.
class DataFileLoadTest : public ::testing::Test {
protected:
    // mRoot is declared before mHome, so it is built first and its Path() can be used here;
    // mManager is declared last, so it is created only after the home is in place.
    DataFileLoadTest() : mHome(mRoot.Path() + "/home")
    {
        std::filesystem::create_directories(mRoot.Path() + "/home");
        std::filesystem::create_directories(folder());
        // TemplateDefGlobals is a single shared instance. Resetting it to "unset" and an empty
        // image set in every fixture keeps earlier tests from leaking into later ones, and lets a
        // test see whether a load overwrote each value.
        TemplateDefGlobals* settings = TemplateDefGlobals::GetInstance();
        settings->SetEncodeDef("unset");
        settings->SetImageDef({});
        settings->SetTemplateDef("unset");
    }

    std::string folder() const { return mRoot.Path() + "/data"; }
    void put(const std::string& name, const std::string& bytes)
    {
        WriteTestFile(folder() + "/" + name, bytes);
    }
    // The conversion folder path that a load at kNow names. Tests check that it is never created,
    // and that a CSV tree's data name points inside it.
    std::string stampFolder() const { return MakeTempFolderPath(true, kNow); }

    // Passed to every load, so stampFolder() gives the same path the loads use.
    static constexpr std::time_t kNow = 1772701624;

    host::TemporaryFolder mRoot;
    ScopedHome mHome;
    std::unique_ptr<TF::DataManager> mManager = CreateSessionDataManager();
};

}  // namespace

// Covers the byte order mark, CRLF ends, a quoted comma, doubled quotes, a blank line and an empty
// SIZE cell (B2), all in one file.
static const char* const kDataFileLoadItemsCsv = "\xEF\xBB\xBFID,NAME,SIZE,PHOTO\r\n"
                                                 "A1,\"Lamp, desk\",\"12\"\" LED\",a.jpg\r\n"
                                                 "\r\n"
                                                 "B2,Chair,,b.jpg\r\n";

// One sale-items group with one item carrying one property.
static const char* const kDataFileLoadCatalogueXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<edition>\n"
    "  <sale-items name=\"Furniture\">\n"
    "    <sale-item item-id=\"F-1\" item-name=\"Table\" format-ref=\"furniture\">\n"
    "      <property name=\"colour\" index=\"1\" value=\"oak\"/>\n"
    "    </sale-item>\n"
    "  </sale-items>\n"
    "</edition>\n";

TEST_F(DataFileLoadTest, ConvertsCsvWithItsSettingsAndLeavesNothingUnderHome)
{
    put("items.csv", kDataFileLoadItemsCsv);
    put("vlEncodeDef.conf", "# the CSV text\nutf-8\n");
    put("vlImageDef.conf", "PHOTO\n");
    put("vlTemplateDef.conf", "TEMPLATE\n");

    // The last argument fixes the load time; the entry name "doc" is what getEntryNames reports
    // below.
    const DataLoadFailure failure = LoadDataFileInto(*mManager, folder(), "items.csv", "doc", kNow);

    EXPECT_FALSE(failure.isFailure()) << failure;
    EXPECT_EQ(DescribeRecords(*mManager, "SHTINFCATEGORY"),
              "A1(Lamp, desk) SIZE=12\" LED PHOTO=a.jpg; B2(Chair) SIZE= PHOTO=b.jpg");
    // Only PHOTO, the field named in vlImageDef.conf, carries the trailing mark.
    EXPECT_EQ(DescribeForm(*mManager, "item"),
              "\xE5\x95\x86\xE5\x93\x81\xE6\x83\x85\xE5\xA0\xB1: SIZE#2 PHOTO#3*");
    EXPECT_EQ(mManager->getEntryNames(), std::vector<std::string>{"doc"});
    TemplateDefGlobals* settings = TemplateDefGlobals::GetInstance();
    // The encoding is stored exactly as the settings file spells it, lower case included; the
    // comment line in that file is not taken as the value.
    EXPECT_EQ(settings->GetEncodeDef(), "utf-8");
    EXPECT_EQ(settings->GetImageDef().count("PHOTO"), 1U);
    EXPECT_EQ(settings->GetTemplateDef(), "TEMPLATE");
    // The rows become the tree without a converted file: no temporary folder is made.
    EXPECT_TRUE(std::filesystem::is_empty(mRoot.Path() + "/home"));
}

// The settings files beside a CSV file change what it loads as: the stamp of the loaded CSV
// tells a change of any of them (made, changed, removed) as a change of the data, so that the
// next load reads it again; an unchanged folder is unchanged.
TEST_F(DataFileLoadTest, AChangedSettingsFileBesideTheCsvChangesItsStamp)
{
    struct Row {
        const char* name;
        const char* file;
        const char* before;  // null: not there when loaded
        const char* after;   // null: removed after; `before` itself: left as it is
    };
    static const char* const kPhoto = "PHOTO\n";
    const Row rows[] = {
        {"nothing changed", "vlImageDef.conf", kPhoto, kPhoto},
        {"the encoding made", "vlEncodeDef.conf", nullptr, "Windows-1252\n"},
        {"the image fields changed", "vlImageDef.conf", "PHOTO\n", "SIZE\n"},
        {"the template field removed", "vlTemplateDef.conf", "TEMPLATE\n", nullptr},
    };
    // All three settings files are removed and the CSV is rewritten on each pass, so only this
    // row's settings file exists when the load runs.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const char* file : {"vlEncodeDef.conf", "vlImageDef.conf", "vlTemplateDef.conf"}) {
            std::filesystem::remove(folder() + "/" + file);
        }
        put("items.csv", kDataFileLoadItemsCsv);
        if (row.before != nullptr) {
            put(row.file, row.before);
        }
        ASSERT_FALSE(LoadDataFileInto(*mManager, folder(), "items.csv", "doc", kNow).isFailure());
        const TF::DocumentRoot* tree = mManager->getCurrentData();
        ASSERT_NE(tree, nullptr);
        const std::string csv = folder() + "/items.csv";
        // Checked right after the load, the stamp must match the folder as it stands.
        EXPECT_TRUE(TF::FileUnchangedSince(tree->readFileStamp(), csv));

        // Nothing is touched when both pointers are the same.
        if (row.after == row.before) {
        } else if (row.after != nullptr) {
            put(row.file, row.after);
        } else {
            std::filesystem::remove(folder() + "/" + row.file);
        }

        // Pointers are compared, not text, so a row counts as unchanged only when it passes one
        // pointer for both, as kPhoto does; a file made, changed or removed must all count as
        // changed.
        const bool changed = row.after != row.before;
        // The same tree is asked again after the folder changed, without reloading.
        EXPECT_EQ(TF::FileUnchangedSince(tree->readFileStamp(), csv), !changed);
    }
}

TEST_F(DataFileLoadTest, ConvertsCsvNamedInCapitals)
{
    put("Items.CSV", kDataFileLoadItemsCsv);
    // The upper-case extension must still be read as CSV; an empty entry name is also accepted.
    const DataLoadFailure failure = LoadDataFileInto(*mManager, folder(), "Items.CSV", "", kNow);
    EXPECT_FALSE(failure.isFailure()) << failure;
    EXPECT_EQ(mManager->getRecordSets(false).size(), 1U);
    // With no vlEncodeDef.conf beside the file, the CSV load records "UTF-8" as the encoding.
    EXPECT_EQ(TemplateDefGlobals::GetInstance()->GetEncodeDef(), "UTF-8");
}

TEST_F(DataFileLoadTest, LoadsXmlFromItsPathWithoutReadingSettings)
{
    put("catalogue.xml", kDataFileLoadCatalogueXml);
    put("vlTemplateDef.conf", "TEMPLATE\n");

    const DataLoadFailure failure =
        LoadDataFileInto(*mManager, folder(), "catalogue.xml", "doc", kNow);

    EXPECT_FALSE(failure.isFailure()) << failure;
    EXPECT_EQ(mManager->getDataName(), folder() + "/catalogue.xml");
    EXPECT_EQ(DescribeRecords(*mManager, "Furniture"), "F-1(Table) colour=oak");
    // The template setting stays at the fixture's marker although vlTemplateDef.conf is present,
    // so the XML load did not read it.
    EXPECT_EQ(TemplateDefGlobals::GetInstance()->GetTemplateDef(), "unset");
    // No temporary folder is made for it, so none is left behind.
    EXPECT_TRUE(std::filesystem::is_empty(mRoot.Path() + "/home"));
}

TEST_F(DataFileLoadTest, FailedLoadNamesTheReasonAndKeepsTheLoadedData)
{
    struct Row {
        const char* name;
        const char* fileName;
        std::string content;   // empty: no file
        std::string encoding;  // empty: no "vlEncodeDef.conf"
        DataLoadFailureKind kind;
        int line;
        std::string reason;
    };
    using K = DataLoadFailureKind;
    const Row rows[] = {
        {"missing CSV file", "gone.csv", "", "", K::kFileMissing, 0, "does not exist"},
        {"missing XML file", "gone.xml", "", "", K::kFileMissing, 0, "does not exist"},
        {"CSV row longer than the header", "long.csv", "ID,NAME\nA,a\nB,b,c\n", "", K::kBadCsvLine,
         3, "3 cells, but the header names only 2"},
        {"CSV header shorter than the fixed columns", "short.csv", "ID\nA\n", "", K::kBadCsvLine, 1,
         "needs at least two"},
        {"unknown CSV encoding", "items.csv", "ID,NAME\nA,a\n", "Martian", K::kUnknownEncoding, 0,
         "\"Martian\""},
        {"malformed XML", "broken.xml", "<edition>\n  <sale-items name=\"S\">\n</edition>\n", "",
         K::kRejectedXml, 3, "column 3: mismatched tag"},
        {"XML with a refused element", "refused.xml",
         "<edition>\n  <sale-items name=\"S\"/>\n  <sale-item item-id=\"A\"/>\n</edition>", "",
         K::kRejectedXml, 3, "element \"edition\": Invalid child node:sale-item"},
        {"a folder named like a data file", "folder.xml", "", "", K::kFileMissing, 0,
         "it is a folder"},
        {"a fifo given as XML", "fifo.xml", "", "", K::kFileMissing, 0,
         "it is not a regular file (a device, fifo or socket)"},
        {"a fifo given as CSV", "fifo.csv", "", "", K::kFileMissing, 0,
         "it is not a regular file (a device, fifo or socket)"},
        // A file there whose read fails (a link to /proc/self/mem, whose first bytes no process
        // has mapped): the system's reason, not "file missing".
        {"an XML file that cannot be read", "unreadable.xml", "", "", K::kFileUnreadable, 0,
         "read error: Input/output error"},
        {"a CSV file that cannot be read", "unreadable.csv", "", "", K::kFileUnreadable, 0,
         "cannot be read: Input/output error"},
    };
    // Each row first loads good.xml, so the failing load must leave that data current and its name
    // unchanged.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        put("good.xml", kDataFileLoadCatalogueXml);
        ASSERT_FALSE(LoadDataFileInto(*mManager, folder(), "good.xml", "doc", kNow).isFailure());
        // Any file of this name left by an earlier row is removed before the row builds its own.
        std::filesystem::remove(folder() + "/" + row.fileName);
        if (!row.content.empty()) {
            put(row.fileName, row.content);
        } else if (row.reason == "it is a folder") {
            std::filesystem::create_directories(folder() + "/" + row.fileName);
        } else if (row.reason.find("fifo") != std::string::npos) {
            // mkfifo creates only the node; 0600 gives the owner read and write.
            ASSERT_EQ(mkfifo((folder() + "/" + row.fileName).c_str(), 0600), 0);
        } else if (row.kind == K::kFileUnreadable) {
            // A link makes the name exist, so the load fails on reading it rather than reporting a
            // missing file.
            std::filesystem::create_symlink("/proc/self/mem", folder() + "/" + row.fileName);
        }
        // The encoding file is cleared for each row; only the "Martian" row writes one.
        std::filesystem::remove(folder() + "/vlEncodeDef.conf");
        if (!row.encoding.empty()) {
            put("vlEncodeDef.conf", row.encoding);
        }

        const DataLoadFailure failure =
            LoadDataFileInto(*mManager, folder(), row.fileName, "doc", kNow);

        EXPECT_EQ(failure.kind, row.kind) << failure;
        EXPECT_EQ(failure.file, folder() + "/" + row.fileName);
        EXPECT_EQ(failure.line, row.line) << failure;
        EXPECT_NE(failure.reason.find(row.reason), std::string::npos) << failure;
        EXPECT_EQ(mManager->getDataName(), folder() + "/good.xml");
        // Even a failed load must not create the conversion folder.
        EXPECT_FALSE(std::filesystem::exists(stampFolder()));
    }
}

TEST_F(DataFileLoadTest, LoadsNeedNoTemporaryFolder)
{
    // A file where the temporary folder's parent would be: neither load writes anything there.
    WriteTestFile(mRoot.Path() + "/home/Library", "not a folder");
    put("items.csv", kDataFileLoadItemsCsv);
    put("catalogue.xml", kDataFileLoadCatalogueXml);

    // The CSV loads even though home/Library is a file, because no converted file is written.
    const DataLoadFailure csv = LoadDataFileInto(*mManager, folder(), "items.csv", "doc", kNow);
    EXPECT_FALSE(csv.isFailure()) << csv;
    EXPECT_EQ(DescribeRecords(*mManager, "SHTINFCATEGORY"),
              "A1(Lamp, desk) SIZE=12\" LED PHOTO=a.jpg; B2(Chair) SIZE= PHOTO=b.jpg");
    // The tree names the converted file it stands for, as when that file was written.
    EXPECT_EQ(mManager->getDataName(), stampFolder() + "/vlTemp.xml");

    const DataLoadFailure xml = LoadDataFileInto(*mManager, folder(), "catalogue.xml", "doc", kNow);
    EXPECT_FALSE(xml.isFailure()) << xml;
    std::vector<std::string> names;
    // After both loads, home must hold only the file this test put there.
    for (const auto& item : std::filesystem::directory_iterator(mRoot.Path() + "/home")) {
        names.push_back(item.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"Library"});  // only the file put there
}
