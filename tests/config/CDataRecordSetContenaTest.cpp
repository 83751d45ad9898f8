/*
 * Drives the session data object mData through a test host: choosing a data folder and file,
 * listing and loading XML or CSV editions, then reading formats, records, fields and difference
 * flags from the loaded tree. Setters run inside mHost.Call and their broadcasts are read back
 * with takeMessages, so the order of setter calls fixes the expected message list. A failed load
 * must leave the session consistent and the temporary folder empty. Record flags combine the
 * stored check states of a record and its fields with the ignore-field map.
 */
#include "config/CDataRecordSetContena.h"

#include "common/HostStringConversion.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"
#include "host/core/files/IDFile.h"
#include "tests/config/SessionDataTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The header starts with a byte-order mark and lines end in CRLF. Quoted cells hold commas and
// doubled quotes, and the blank line between B2 and C3 must be skipped, so exactly three records
// load.
const char* const kCDataRecordSetContenaItemsCsv = "\xEF\xBB\xBFID,NAME,PRICE,SIZE,PHOTO\r\n"
                                                   "A1,\"Lamp, desk\",30,\"12\"\" LED\",a.jpg\r\n"
                                                   "B2,Chair,120,\"40\"\" seat\",b.jpg\r\n"
                                                   "\r\n"
                                                   "C3,\"Table, oak\",250,,c.jpg\r\n";

// Two record sets, so a load offers the formats "Furniture" and "Lighting" in file order.
const char* const kCatalogueXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<edition>\n"
    "  <sale-items name=\"Furniture\">\n"
    "    <sale-item item-id=\"F-1\" item-name=\"Table\" format-ref=\"furniture\">\n"
    "      <property name=\"colour\" index=\"1\" value=\"oak\"/>\n"
    "    </sale-item>\n"
    "    <sale-item item-id=\"F-2\" item-name=\"Stool\" format-ref=\"furniture\"/>\n"
    "  </sale-items>\n"
    "  <sale-items name=\"Lighting\">\n"
    "    <sale-item item-id=\"L-1\" item-name=\"Lamp\" format-ref=\"lighting\"/>\n"
    "  </sale-items>\n"
    "</edition>\n";

// The data folder of the issue: an edition file and a CSV file with its three settings files.
void putDataFolder(SessionDataTest& test)
{
    // The .conf files stay out of the file listing, and the template field named in one of them is
    // later checked as never differing.
    test.put("catalogue.xml", kCatalogueXml);
    test.put("items.csv", kCDataRecordSetContenaItemsCsv);
    test.put("vlEncodeDef.conf", "# encoding of the CSV files\nUTF-8\n");
    test.put("vlImageDef.conf", "PHOTO\n");
    test.put("vlTemplateDef.conf", "TEMPLATE\n");
}

// Joins with single spaces and no trailing one; an empty list gives "".
std::string names(const std::vector<PMString>& texts)
{
    std::string joined;
    for (const PMString& text : texts) {
        joined += (joined.empty() ? "" : " ") + text.GetUTF8String();
    }
    return joined;
}

std::string formatNames(const std::vector<TF::RecordSet*>& formats)
{
    std::string joined;
    for (const TF::RecordSet* format : formats) {
        joined += (joined.empty() ? "" : " ") + format->getName();
    }
    return joined;
}

std::string recordNames(const std::vector<TF::Record*>& records)
{
    std::string joined;
    for (const TF::Record* record : records) {
        joined += (joined.empty() ? "" : " ") + record->getName();
    }
    return joined;
}

// Whether the folder holds no file at any depth; a folder that is not there holds none (a load
// makes no temporary folder), but a file in its place counts as one.
bool holdsNoFile(const std::string& path)
{
    // A path with nothing at it counts as holding no file.
    if (!std::filesystem::exists(path)) {
        return true;
    }
    // A plain file at the path is itself a leftover.
    if (!std::filesystem::is_directory(path)) {
        return false;
    }
    // Only directories may remain, and the first file found at any depth decides.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (!entry.is_directory()) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST_F(SessionDataTest, ListsTheDataFilesOfTheFolder)
{
    // Only "a.xml" and "c.csv" qualify. The dot-file, "format.xml", "d.txt" and the upper-case
    // "E.CSV" are left out.
    for (const char* name : {"a.xml", "format.xml", ".b.xml", "c.csv", "d.txt", "E.CSV"}) {
        put(name, "x");
    }
    // With no folder set yet, the listing is empty.
    EXPECT_TRUE(mData->ListDataFiles().empty());
    mHost.Call([&] { mData->SetDataFolder(PMString(folder())); });
    std::vector<PMString> listed = mData->ListDataFiles();
    // Sorted, because only the set of names is compared, not the listing's own order.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(names(listed), "a.xml c.csv");
}

TEST_F(SessionDataTest, LoadsEitherDataFileOfTheFolderAsTheUserChoosesThem)
{
    putDataFolder(*this);
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/items.csv")); });

    // Choosing a file by path in a new folder broadcasts the folder change before the file change.
    EXPECT_EQ(takeMessages(), "folder, file");
    EXPECT_EQ(IDFile(mData->GetDataFolder()).GetPOSIXPath(), folder());
    EXPECT_EQ(mData->GetDataFileName().GetUTF8String(), "items.csv");
    std::vector<PMString> listed = mData->ListDataFiles();
    std::vector<PMString> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names(sorted), "catalogue.xml items.csv");
    // The index counts in the unsorted listing, so it must match the position in what
    // ListDataFiles returned.
    EXPECT_EQ(mData->GetDataFileIndex(),
              std::find(listed.begin(), listed.end(), PMString("items.csv")) - listed.begin());
    EXPECT_TRUE(mData->IsLoaded());
    EXPECT_FALSE(mData->GetLoadFailure().isFailure()) << mData->GetLoadFailure();
    // All of a CSV file's records go under the single record set SHTINFCATEGORY, which also
    // becomes the chosen format.
    EXPECT_EQ(formatNames(mData->GetFormats()), "SHTINFCATEGORY");
    EXPECT_EQ(mData->GetFormatName().GetUTF8String(), "SHTINFCATEGORY");
    EXPECT_EQ(recordNames(mData->GetRecords()), "A1 B2 C3");
    const TF::Record* lamp = mData->GetRecords().front();
    // The quoted cell keeps its comma and loses its quotes.
    EXPECT_EQ(lamp->getItemName(), "Lamp, desk");
    // A field's step carries its column as index.
    EXPECT_NE(mData->FindFieldByPath(ConvertToPMString(lamp->getPathString() + "/SIZE[3]")),
              nullptr);
    // The CSV conversion must leave no file behind.
    EXPECT_TRUE(holdsNoFile(temporaryFolder()));
    // The template field of "vlTemplateDef.conf" never counts as a difference.
    InterfacePtr<IVLIgnoreFieldMapData> notDiffMap(mWorkspace, UseDefaultIID());
    ASSERT_NE(notDiffMap, nullptr);
    EXPECT_TRUE(notDiffMap->IsNotDiffField("TEMPLATE"));

    // Same folder, other file: only "file" is sent, and the first record set becomes the format.
    mHost.Call([&] { mData->SetDataFileName(PMString("catalogue.xml")); });

    EXPECT_EQ(takeMessages(), "file");
    EXPECT_EQ(formatNames(mData->GetFormats()), "Furniture Lighting");
    EXPECT_EQ(mData->GetFormatName().GetUTF8String(), "Furniture");
    EXPECT_EQ(mData->GetFormatIndex(), 0);
    EXPECT_EQ(recordNames(mData->GetRecords()), "F-1 F-2");
    // Changing the format sends "format" and switches the records listed.
    mHost.Call([&] { mData->SetFormatName(PMString("Lighting")); });
    EXPECT_EQ(takeMessages(), "format");
    EXPECT_EQ(mData->GetFormatIndex(), 1);
    EXPECT_EQ(recordNames(mData->GetRecords()), "L-1");
    // Indexes past the end or below zero give null.
    EXPECT_EQ(mData->GetFormatAt(2), nullptr);
    EXPECT_EQ(mData->GetFormatAt(-1), nullptr);
}

TEST_F(SessionDataTest, AnswersRecordsFilteredAndSortedByTheSessionSettings)
{
    putDataFolder(*this);
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/items.csv")); });
    const PMString format("SHTINFCATEGORY");

    mHost.Call([&] {
        // The sort set here stays in force for the filter rows below, which is why matches come
        // out in descending byte-wise price order.
        mData->SetSortOrder(format, static_cast<int32>(kSortByFieldValues));
        mData->SetSortKeys(format, "PRICE[DESC]");
    });
    // Values compare byte-wise: "30" > "250" > "120".
    EXPECT_EQ(recordNames(mData->GetRecords()), "A1 C3 B2");
    EXPECT_EQ(mData->GetSortOrder(format), static_cast<int32>(kSortByFieldValues));
    EXPECT_EQ(mData->GetSortKeys(format), "PRICE[DESC]");
    // A format with no settings answers sort order 1 and no keys.
    EXPECT_EQ(mData->GetSortOrder(PMString("Other")), 1);
    EXPECT_EQ(mData->GetSortKeys(PMString("Other")), "");

    struct Row {
        const char* name;
        const char* price;  // condition on PRICE
        const char* size;   // condition on SIZE
        int32 matchMode;
        bool partial;
        const char* expected;
    };
    // Partial "2" matches prices 120 and 250, and the sort puts C3 before B2. Exact "30" or exact
    // "seat" matches only A1, because B2's SIZE is "40\" seat"; partial matching lets B2 in. An
    // empty condition value restricts nothing.
    const Row rows[] = {
        {"one exact condition", "120", "", kMatchAllConditions, false, "B2"},
        {"one partial condition", "2", "", kMatchAllConditions, true, "C3 B2"},
        {"both must match", "2", "seat", kMatchAllConditions, true, "B2"},
        {"either may match", "30", "seat", kMatchAnyCondition, false, "A1"},
        {"either may match, partly", "30", "seat", kMatchAnyCondition, true, "A1 B2"},
        {"the doubled quote is one mark", "", "12\" LED", kMatchAllConditions, false, "A1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts from the current filter so that members the row does not set, such as the state
        // mask, are kept.
        RecordFilter filter = mData->GetFilter();
        filter.conditions[0] = {0, TF::TXPATH("PRICE"), row.price};
        filter.conditions[1] = {1, TF::TXPATH("SIZE"), row.size};
        filter.matchMode = row.matchMode;
        filter.partialMatch = row.partial;
        mHost.Call([&] { mData->SetFilter(filter); });
        EXPECT_EQ(recordNames(mData->GetRecords()), row.expected);
    }
    // Without a difference check every record is "data only": the category mask decides.
    mHost.Call([&] {
        mData->SetFilter(RecordFilter());
        // The mask drops data-only records, which here is every record. It is also copied into the
        // filter's stateMask.
        mData->SetFilterOptions({kStateMaskAll & ~kStateMaskDataOnly, true, true});
    });
    EXPECT_EQ(recordNames(mData->GetRecords()), "");
    EXPECT_EQ(mData->GetFilter().stateMask, kStateMaskAll & ~kStateMaskDataOnly);
}

TEST_F(SessionDataTest, SettingsBroadcastAlwaysAndSelectionOnlyWhenItChanges)
{
    // No file is loaded; these settings are broadcast regardless.
    const PMString format("F");
    const std::vector<PMString> keys = {PMString("A"), PMString("B")};
    // Expected messages, traced: options and filter each send "filter", and both sort setters send
    // "sort". The first selection sends "selection" and the identical repeat sends nothing. The
    // reversed one sends "selection" because order counts, and the second identical format name
    // sends nothing.
    mHost.Call([&] {
        mData->SetFilterOptions(RecordFilterOptions());
        mData->SetFilter(mData->GetFilter());
        mData->SetSortOrder(format, 1);
        mData->SetSortKeys(format, "");
        mData->SetSelectedRecords(keys);
        mData->SetSelectedRecords(keys);
        mData->SetSelectedRecords({keys[1], keys[0]});
        mData->SetFormatName(PMString("F"));
        mData->SetFormatName(PMString("F"));
    });
    EXPECT_EQ(takeMessages(), "filter, filter, sort, sort, selection, selection, format");
    // The selection keeps the order it was last given.
    EXPECT_EQ(names(mData->GetSelectedRecords()), "B A");
}

// The file unchanged on disk: nothing is read again (the same tree stays). A file changed on
// disk is read again (CDataRecordSetContenaReloadTest).
TEST_F(SessionDataTest, SameFolderOrFileSendsNothingAndDoesNotReload)
{
    putDataFolder(*this);
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/catalogue.xml")); });
    takeMessages();
    const TF::DocumentRoot* tree = mData->GetDataManager()->getCurrentData();
    ASSERT_NE(tree, nullptr);

    mHost.Call([&] {
        // The same folder and file set again must send nothing and keep the very same tree object,
        // so nothing was read again.
        mData->SetDataFolder(mData->GetDataFolder());
        mData->SetDataFileName(PMString("catalogue.xml"));
    });

    EXPECT_EQ(takeMessages(), "");
    EXPECT_EQ(mData->GetDataManager()->getCurrentData(), tree);
    EXPECT_EQ(formatNames(mData->GetFormats()), "Furniture Lighting");
}

TEST_F(SessionDataTest, NewFolderEmptiesTheFileNameAndLoadsNothing)
{
    putDataFolder(*this);
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/catalogue.xml")); });
    takeMessages();
    std::filesystem::create_directories(folder() + "/other");

    // A new folder clears the chosen file and loads nothing.
    mHost.Call([&] { mData->SetDataFolder(PMString(folder() + "/other")); });

    EXPECT_EQ(takeMessages(), "folder");
    EXPECT_TRUE(mData->GetDataFileName().IsEmpty());
    // With no file chosen, the index is 0.
    EXPECT_EQ(mData->GetDataFileIndex(), 0);
    // Keep these three checks in this order: asking for the data manager is what turns IsLoaded
    // true, and with no file the manager offers no formats.
    EXPECT_FALSE(mData->IsLoaded());
    EXPECT_NE(mData->GetDataManager(), nullptr);
    EXPECT_TRUE(mData->IsLoaded());
    EXPECT_TRUE(mData->GetFormats().empty());
    EXPECT_TRUE(mData->GetFormatName().IsEmpty());
    EXPECT_FALSE(mData->GetLoadFailure().isFailure());
}

TEST_F(SessionDataTest, FailedLoadTellsWhyAndLeavesTheSessionConsistent)
{
    struct Row {
        const char* name;
        const char* fileName;
        std::string content;  // empty: no such file
        DataLoadFailureKind kind;
        int line;
    };
    using K = DataLoadFailureKind;
    const Row rows[] = {
        {"CSV row with more cells than the header", "long.csv", "ID,NAME\nA,a\nB,b,c\n",
         K::kBadCsvLine, 3},
        {"CSV header shorter than the fixed columns", "short.csv", "ID\nA\n", K::kBadCsvLine, 1},
        {"missing CSV file", "gone.csv", "", K::kFileMissing, 0},
        {"missing XML file", "gone.xml", "", K::kFileMissing, 0},
        {"malformed XML file", "broken.xml", "<edition>\n<sale-items>\n", K::kRejectedXml, 3},
    };
    putDataFolder(*this);
    mHost.Call([&] { mData->SetDataFolder(PMString(folder())); });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the good CSV file, so the failed load must replace data that was
        // really loaded.
        mHost.Call([&] { mData->SetDataFileName(PMString("items.csv")); });
        ASSERT_EQ(recordNames(mData->GetRecords()), "A1 B2 C3");
        // Empty content means the file is never written, which gives the missing-file rows.
        if (!row.content.empty()) {
            put(row.fileName, row.content);
        }
        takeMessages();

        mHost.Call([&] { mData->SetDataFileName(PMString(row.fileName)); });

        // A failed load still sends "file" and still counts as loaded, but the session then offers
        // no formats or records and leaves no temporary file.
        EXPECT_EQ(takeMessages(), "file");
        EXPECT_TRUE(mData->IsLoaded());
        const DataLoadFailure failure = mData->GetLoadFailure();
        EXPECT_EQ(failure.kind, row.kind) << failure;
        EXPECT_EQ(failure.line, row.line) << failure;
        EXPECT_EQ(failure.file, folder() + "/" + row.fileName);
        EXPECT_TRUE(mData->GetFormats().empty());
        EXPECT_TRUE(mData->GetRecords().empty());
        EXPECT_TRUE(holdsNoFile(temporaryFolder()));
        // Not retried until the file changes.
        put(row.fileName, kCDataRecordSetContenaItemsCsv);
        EXPECT_TRUE(mData->GetFormats().empty());
    }
    // A working file chosen afterwards clears the failure.
    mHost.Call([&] { mData->SetDataFileName(PMString("catalogue.xml")); });
    EXPECT_FALSE(mData->GetLoadFailure().isFailure());
    EXPECT_EQ(formatNames(mData->GetFormats()), "Furniture Lighting");
}

TEST_F(SessionDataTest, SelectedRecordsAndTheirFields)
{
    putDataFolder(*this);
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/items.csv")); });
    TF::DataManager* manager = mData->GetDataManager();
    ASSERT_NE(manager, nullptr);
    takeMessages();
    // In the form "item", the first format must be the PRICE column.
    TF::FormatInfo* form = manager->getFormatInfo("item");
    ASSERT_NE(form, nullptr);
    TF::FormatBase* price = form->getFormats().front();
    ASSERT_EQ(price->getId(), "PRICE");

    // With no records selected, nothing is found.
    EXPECT_TRUE(mData->FindFieldsByFormat(price).empty());
    mHost.Call([&] { mData->SetSelectedRecords({PMString("C3"), PMString("A1")}); });
    // Selected record objects come back in record order, not in the order they were selected.
    EXPECT_EQ(recordNames(mData->GetSelectedRecordObjects()), "A1 C3");
    // With two records selected, the lookup still finds no field.
    EXPECT_TRUE(mData->FindFieldsByFormat(price).empty());

    mHost.Call([&] { mData->SetSelectedRecords({PMString("B2")}); });
    const std::vector<TF::FieldBase*> fields = mData->FindFieldsByFormat(price);
    ASSERT_EQ(fields.size(), 1U);
    TF::Record* chair = mData->GetSelectedRecordObjects().at(0);
    // The path carries the column index: PRICE is column 2 of ID, NAME, PRICE, SIZE, PHOTO,
    // counting from 0.
    EXPECT_EQ(fields[0]->getPathString(), chair->getPathString() + "/PRICE[2]");
    // Both lookups by path must return the same field object.
    EXPECT_EQ(mData->FindFieldByPath(ConvertToPMString(fields[0]->getPathString())), fields[0]);
    EXPECT_EQ(mData->FindNestFields({ConvertToPMString(fields[0]->getPathString())}), fields);

    std::string children;
    // At depth 0 the record's children are only the columns after ID and NAME.
    for (const TF::FieldBase* child : mData->GetChildFields(chair, 0)) {
        children += child->getName() + " ";
    }
    EXPECT_EQ(children, "PRICE SIZE PHOTO ");
    // Depth 1 and a null record give no fields.
    EXPECT_TRUE(mData->GetChildFields(chair, 1).empty());
    EXPECT_TRUE(mData->GetChildFields(nullptr, 0).empty());

    // A null argument is accepted, and "processed" follows the two selection messages sent above.
    mHost.Call([&] { mData->RunDataProcess(nullptr); });
    EXPECT_EQ(takeMessages(), "selection, selection, processed");
}

TEST_F(SessionDataTest, RecordFlagsCombineTheCheckedStatesOfTheRecordAndItsFields)
{
    putDataFolder(*this);
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/items.csv")); });
    TF::DataManager* manager = mData->GetDataManager();
    ASSERT_NE(manager, nullptr);
    TF::DataEntry* entry = manager->getCurrentData()->getDataEntry();
    ASSERT_NE(entry, nullptr);
    const std::vector<TF::Record*> records = mData->GetRecords();
    ASSERT_EQ(recordNames(records), "A1 B2 C3");
    // A null record gives no flags.
    EXPECT_EQ(mData->GetRecordDiffFlags(nullptr), 0U);
    // Nothing checked: every node reads "data only".
    EXPECT_EQ(mData->GetRecordDiffFlags(records[1]), 2U);

    // The state of a node as the check records it: under the managed set's name.
    const auto setState = [&](const TF::FieldBase* node, std::int32_t state) {
        TF::TXPATH path = node->getPath();
        path.setRoot(std::string(TF::kManagedRecordSetPrefix) + path.getRoot());
        entry->setState(path, state);
    };
    // PHOTO always differs; the map makes it count for nothing.
    constexpr std::int32_t kDifferentPhoto = 8;
    struct Row {
        const char* name;
        std::size_t record;  // 1: B2 (every field filled), 2: C3 (SIZE empty)
        std::int32_t recordState;
        std::int32_t fieldState;  // of every field
        std::int32_t sizeState;   // of SIZE
        uint32 expected;
    };
    // Values as the row names read them: 1 equal, 2 data only, 4 document only, 8 different. A
    // different field turns an equal record into 8, while a different record with equal fields
    // reads 1. An unchecked or filled data-only field below a document-only record gives 8, but
    // C3's empty SIZE counts for nothing. A data-only record reads 2 whatever its fields are.
    const Row rows[] = {
        {"equal record, equal fields", 1, 1, 1, 1, 1},
        {"equal record, a different field", 1, 1, 1, 8, 8},
        {"different record, equal fields", 1, 8, 1, 1, 1},
        {"equal and document-only record, a document-only field", 1, 5, 1, 4, 8},
        {"document-only record, document-only fields", 1, 4, 4, 4, 4},
        {"document-only record, an unchecked field", 1, 4, 4, 0, 8},
        {"document-only record, a filled data-only field", 1, 4, 4, 2, 8},
        {"document-only record, an empty data-only field", 2, 4, 4, 2, 4},
        {"data-only record", 1, 2, 8, 8, 2},
        {"unchecked record, a filled data-only field", 1, 0, 1, 2, 8},
        {"equal record, an empty data-only field", 2, 1, 1, 2, 1},
    };
    InterfacePtr<IVLIgnoreFieldMapData> notDiffMap(mWorkspace, UseDefaultIID());
    ASSERT_NE(notDiffMap, nullptr);
    // With PHOTO in the map, its state 8 never shows in the flags.
    notDiffMap->SetNotDiffFlag("PHOTO", true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TF::Record* record = records[row.record];
        // States are cleared for each row so that the previous row cannot leak into it.
        entry->clearStates();
        setState(record, row.recordState);
        for (const TF::FieldBase* field : record->getDescendants()) {
            const std::string& name = field->getName();
            // SIZE gets the row's own state, PHOTO always the different state, and every other
            // field the common one.
            setState(field, name == "SIZE"    ? row.sizeState
                            : name == "PHOTO" ? kDifferentPhoto
                                              : row.fieldState);
        }
        EXPECT_EQ(mData->GetRecordDiffFlags(record), row.expected);
        // The object state is the record's own stored state, unmixed with its fields'.
        EXPECT_EQ(mData->GetObjectDiffState(record), static_cast<uint32>(row.recordState));
    }
}

// The record list asks the flags of its shown records again after every edit of the document.
// A record only in the data (nothing checked) answers from its own state, without reading the
// fields below it; a record checked against a source reads them on each ask.
TEST_F(SessionDataTest, AnUncheckedRecordsFlagsReadNoneOfItsFields)
{
    putDataFolder(*this);
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/items.csv")); });
    // The concrete class is needed for its count of walks below records.
    auto* session = dynamic_cast<CDataRecordSetContena*>(mData.get());
    ASSERT_NE(session, nullptr);
    const std::vector<TF::Record*> records = mData->GetRecords();
    ASSERT_EQ(recordNames(records), "A1 B2 C3");
    const uint64 walksBefore = session->GetDescendantWalks();
    // Three refills of three records make nine asks, all answered without a single walk.
    for (int refill = 0; refill < 3; ++refill) {
        for (const TF::Record* record : records) {
            EXPECT_EQ(mData->GetRecordDiffFlags(record), static_cast<uint32>(TF::kDiffDataOnly));
        }
    }
    EXPECT_EQ(session->GetDescendantWalks(), walksBefore);

    TF::DataEntry* entry = mData->GetDataManager()->getCurrentData()->getDataEntry();
    ASSERT_NE(entry, nullptr);
    TF::TXPATH path = records[0]->getPath();
    path.setRoot(std::string(TF::kManagedRecordSetPrefix) + path.getRoot());
    // Only the record gets a state; its fields stay unchecked.
    entry->setState(path, TF::kDiffEqual);
    // Its filled fields, still unchecked, count as differing.
    EXPECT_EQ(mData->GetRecordDiffFlags(records[0]), static_cast<uint32>(TF::kDiffDifferent));
    // At most one walk for that single ask.
    EXPECT_LE(session->GetDescendantWalks(), walksBefore + 1);
}

// The state filter lists a record by its flags; a filter that keeps every state lists every
// record without finding any record's flags.
TEST_F(SessionDataTest, TheStateFilterListsRecordsByTheirCheckedFlags)
{
    putDataFolder(*this);
    mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/items.csv")); });
    TF::DataEntry* entry = mData->GetDataManager()->getCurrentData()->getDataEntry();
    ASSERT_NE(entry, nullptr);
    const std::vector<TF::Record*> records = mData->GetRecords();
    ASSERT_EQ(recordNames(records), "A1 B2 C3");
    // A1 equal, B2 different, C3 unchecked (data only), as the check records them.
    const auto setStates = [&](const TF::Record* record, std::int32_t state) {
        // The record and every field below it get the same state.
        std::vector<const TF::FieldBase*> nodes = {record};
        for (const TF::FieldBase* field : record->getDescendants()) {
            nodes.push_back(field);
        }
        for (const TF::FieldBase* node : nodes) {
            TF::TXPATH path = node->getPath();
            path.setRoot(std::string(TF::kManagedRecordSetPrefix) + path.getRoot());
            entry->setState(path, state);
        }
    };
    setStates(records[0], TF::kDiffEqual);
    setStates(records[1], TF::kDiffDifferent);
    // C3 is left unchecked.
    ASSERT_EQ(mData->GetRecordDiffFlags(records[2]), static_cast<uint32>(TF::kDiffDataOnly));
    struct Row {
        const char* name;
        uint32 mask;
        const char* expected;
    };
    // A1 is equal, B2 different and C3 data only. No record is document-only, so that mask lists
    // nothing.
    const Row rows[] = {
        {"every state", kStateMaskAll, "A1 B2 C3"},
        {"all but the different", kStateMaskAll & ~kStateMaskDifferent, "A1 C3"},
        {"the different only", kStateMaskDifferent, "B2"},
        {"equal and data only", kStateMaskEqual | kStateMaskDataOnly, "A1 C3"},
        {"document only", kStateMaskDocumentOnly, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each options call applies the row's state mask before the records are read.
        mHost.Call([&] { mData->SetFilterOptions({row.mask, true, true}); });
        EXPECT_EQ(recordNames(mData->GetRecords()), row.expected);
    }
}
