#include "reports/excel/DiffReportRecordSide.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"
#include "reports/excel/DiffReportContentSheet.h"
#include "tests/reports/DocumentCheckSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The records list their fields in different orders; "size" first comes with F-2, whose size of
// the lower index comes second; F-4 agrees with the document.
const char* const kDiffReportRecordSideCatalogue = R"(<edition>
  <sale-items name="Furniture">
    <sale-item item-id="F-1" item-name="Table">
      <property name="colour" value="oak"/>
      <property name="price" value="120"/>
    </sale-item>
    <sale-item item-id="F-2" item-name="Stool">
      <property name="price" value="40"/>
      <property name="colour" value="pine"/>
      <property name="size" index="2" value="L"/>
      <property name="size" index="1" value="S"/>
    </sale-item>
    <sale-item item-id="F-3" item-name="Shelf">
      <property name="size" value="M"/>
      <property name="colour" value="ash"/>
    </sale-item>
    <sale-item item-id="F-4" item-name="Chair">
      <property name="colour" value="red"/>
    </sale-item>
  </sale-items>
</edition>)";

// The document shows two records the data lacks, D-2 before D-1, among the data's records; F-3
// it does not show.
class DiffReportRecordSideTest : public CheckedSessionTest {
protected:
    void SetUp() override
    {
        CheckedSessionTest::SetUp();
        ShownFieldsCheck check;
        check.Show("//Furniture/D-2/colour[1]", "teak", "Bench");
        check.Show("//Furniture/F-2/colour[1]", "pine", "Stool");
        check.Show("//Furniture/F-2/price[1]", "45", "Stool");
        check.Show("//Furniture/F-2/size[1]", "S", "Stool");
        check.Show("//Furniture/D-1/width[1]", "90", "Lamp");
        check.Show("//Furniture/F-1/colour[1]", "oak", "Table");
        check.Show("//Furniture/F-4/colour[1]", "red", "Chair");
        loadAndCheck(kDiffReportRecordSideCatalogue, check);
    }

    std::vector<TF::Record*> records(const std::string& recordSet, bool managed) const
    {
        return mData->GetDataManager()->getRecords(recordSet, managed, kRecordsInDataOrder, "");
    }

    // The content sheet of the two sides, one line per row: "row: text/fill | text/fill ...".
    std::string contentRows(bool allRecords) const
    {
        DiffReportRecordSide data(records("Furniture", false), /*markExcluded=*/true);
        DiffReportRecordSide document(
            records(std::string(TF::kManagedRecordSetPrefix) + "Furniture", true),
            /*markExcluded=*/false);
        DiffReportTexts texts;
        texts.idColumn = "ID";
        texts.nameColumn = "Name";
        texts.contentSheetTitle = "Differences";
        texts.descriptionSheetTitle = "Description";
        DiffReportSheetCollector collector;
        EXPECT_TRUE(WriteDiffReportSheets(data, document, allRecords, texts, "", collector));
        const std::vector<DiffReportSheet> sheets = collector.TakeSheets();
        EXPECT_EQ(sheets.size(), 2U);
        std::map<std::int32_t, std::string> rows;
        for (const DiffReportCell& cell : sheets.back().cells) {
            std::string& line = rows[cell.GetRow()];
            line += (line.empty() ? "" : " | ") + cell.GetText() + "/" + fillName(cell);
        }
        std::string text;
        for (const auto& [row, line] : rows) {
            text += std::to_string(row) + ": " + line + "\n";
        }
        return text;
    }

    // The fill as the workbook spells it ("DE6C6C"), "-" for none.
    static std::string fillName(const DiffReportCell& cell)
    {
        const std::optional<RgbColor>& fill = cell.GetStyle().fill;
        if (!fill) {
            return "-";
        }
        char hex[7];
        std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(fill->ToHex()));
        return hex;
    }
};

}  // namespace

TEST_F(DiffReportRecordSideTest, ColumnsInTheOrderFirstSeenAndOneRowPerRecordReadOnDemand)
{
    DiffReportRecordSide side(records("Furniture", false), /*markExcluded=*/false);
    std::vector<std::string> columns;
    for (const DiffReportColumn& column : side.GetColumns()) {
        std::ostringstream name;
        name << column;
        columns.push_back(name.str());
    }
    EXPECT_EQ(columns, (std::vector<std::string>{"(ID)", "(Name)", "colour", "price", "size"}));
    ASSERT_EQ(side.GetRowCount(), 4U);
    // Each row read into one flat row, in any order: a field the record lacks is not held.
    struct Row {
        std::size_t row;
        const char* key;
        std::vector<const char*> texts;  // null: not held
    };
    const Row rows[] = {
        {2, "F-3", {"F-3", "Shelf", "ash", nullptr, "M"}},
        {1, "F-2", {"F-2", "Stool", "pine", "40", "S"}},
        {0, "F-1", {"F-1", "Table", "oak", "120", nullptr}},
        {3, "F-4", {"F-4", "Chair", "red", nullptr, nullptr}},
    };
    DiffReportRow flat;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(side.GetKey(row.row), row.key);
        side.ReadRow(row.row, flat);
        for (std::size_t column = 0; column < row.texts.size(); ++column) {
            const DiffReportSlot* slot = flat.FindSlot(column);
            if (row.texts[column] == nullptr) {
                EXPECT_EQ(slot, nullptr) << column;
            } else {
                ASSERT_NE(slot, nullptr) << column;
                EXPECT_EQ(slot->GetText(), row.texts[column]);
                EXPECT_FALSE(slot->excluded);
            }
        }
        EXPECT_EQ(flat.FindSlot(row.texts.size()), nullptr);
    }
}

TEST_F(DiffReportRecordSideTest, PairsFollowTheDataThenTheDocumentOnlyRecordsInTheDocumentsOrder)
{
    // Fills: D9D9D9 header, 5767FF different, DE6C6C only in the data, 00B050 only in the
    // document.
    const std::string header = "2: ID/D9D9D9 | Name/D9D9D9 | colour/D9D9D9 | price/D9D9D9 | "
                               "size/D9D9D9 | width/D9D9D9\n";
    const std::string pairs =
        // F-1: the document lacks the price; neither has a size.
        "3: F-1/- | Table/- | oak/- | 120/DE6C6C | /- | /00B050\n"
        "4: F-1/- | Table/- | oak/- | /DE6C6C | /- | /00B050\n"
        // F-2: another price; its size of the lowest index.
        "5: F-2/- | Stool/- | pine/- | 40/5767FF | S/- | /00B050\n"
        "6: F-2/- | Stool/- | pine/- | 45/5767FF | S/- | /00B050\n"
        // F-3: not in the document.
        "7: F-3/DE6C6C | Shelf/DE6C6C | ash/DE6C6C | /DE6C6C | M/DE6C6C | /00B050\n"
        "8: /DE6C6C | /DE6C6C | /DE6C6C | /DE6C6C | /DE6C6C | /00B050\n";
    const std::string agreeing = "9: F-4/- | Chair/- | red/- | /- | /- | /00B050\n"
                                 "10: F-4/- | Chair/- | red/- | /- | /- | /00B050\n";
    const auto documentOnly = [](int row) {
        const std::string upper = std::to_string(row);
        const std::string lower = std::to_string(row + 1);
        const std::string blank = " /00B050 | /00B050 | /00B050 | /00B050 | /00B050 | /00B050\n";
        return upper + ":" + blank + lower +
               ": D-2/00B050 | Bench/00B050 | teak/00B050 | /00B050 | /00B050 | /00B050\n" +
               std::to_string(row + 2) + ":" + blank + std::to_string(row + 3) +
               ": D-1/00B050 | Lamp/00B050 | /00B050 | /00B050 | /00B050 | 90/00B050\n";
    };
    EXPECT_EQ(contentRows(/*allRecords=*/true), header + pairs + agreeing + documentOnly(11));
    EXPECT_EQ(contentRows(/*allRecords=*/false), header + pairs + documentOnly(9));
}
