/*
 * Tests BuildDiffReportTable, which reads session records into a table with one row per record and
 * one column per field name, and IsDiffReportCellExcluded, which decides whether a field's value
 * is marked excluded. The fixture loads a two-record catalogue and keeps its records in mRecords.
 * A helper prints a table's columns and rows as text, so each test compares a whole table with one
 * string. The second test sets a not-difference flag and an ignore mark, then checks single fields
 * and the table built with markExcluded.
 */
#include "reports/excel/DiffReportTableBuilder.h"

#include "config/IVLIgnoreFieldMapData.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/Record.h"
#include "reports/DiffColorIndex.h"
#include "tests/reports/DocumentCheckSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kDiffReportTableBuilderCatalogue = R"(<edition>
  <sale-items name="Furniture">
    <sale-item item-id="F-1" item-name="Table">
      <property name="ID" value="A-77"/>
      <property name="colour" value="oak"/>
      <property-set name="finish"><property name="shade" value=""/></property-set>
      <property name="size" index="2" value="M"/>
      <property name="size" index="1" value="S"/>
      <property name="note" value=""/>
      <property name="blank" value=""/>
      <property name="code" value="X1"/>
    </sale-item>
    <sale-item item-id="F-2" item-name="Stool">
      <property name="price" value="40"/>
      <property name="colour" value="pine"/>
      <property name="note" value=""/>
    </sale-item>
  </sale-items>
</edition>)";

// The session data loaded from the catalogue; the document shows F-1's colour with another
// value and its blank field as it is.
class DiffReportTableTest : public CheckedSessionTest {
protected:
    void SetUp() override
    {
        CheckedSessionTest::SetUp();
        ShownFieldsCheck check;
        check.Show("//Furniture/F-1/colour[1]", "teak", "Table");
        check.Show("//Furniture/F-1/blank[1]", "", "Table");
        loadAndCheck(kDiffReportTableBuilderCatalogue, check);
        // The expected strings below rely on exactly these two records, F-1 then F-2.
        mRecords = mData->GetDataManager()->getRecords("Furniture", false, 1, "");
        ASSERT_EQ(mRecords.size(), 2U);
    }

    TF::FieldBase* node(const std::string& path)
    {
        // Looks a field up by a path such as "//Furniture/F-1/colour[1]"; callers assert the
        // result is not null before use.
        return mData->GetDataManager()->findField(TF::TXPATH(path));
    }

    std::vector<TF::Record*> mRecords;
};

// Writes the column names on the first line, then one line per row in column order. A column the
// row holds no value for prints as (missing); a held value prints through its own stream operator,
// as quoted text followed by "excluded" when marked.
std::string describeDiffReportTableBuilder(const DiffReportTable& table)
{
    std::ostringstream text;
    for (const DiffReportColumn& column : table.GetColumns()) {
        text << column << " ";
    }
    for (const DiffReportTable::Row& row : table.GetRows()) {
        text << "\n";
        for (const DiffReportColumn& column : table.GetColumns()) {
            const auto value = row.find(column);
            if (value == row.end()) {
                text << "(missing) ";
            } else {
                text << value->second << " ";
            }
        }
    }
    return text.str();
}

}  // namespace

TEST_F(DiffReportTableTest, OneRowPerRecordWithTheFirstValueOfEveryFieldName)
{
    const DiffReportTable table = BuildDiffReportTable(mRecords, /*markExcluded=*/false);
    // Columns follow the order field names are first seen across the records, so "price" comes
    // last because only F-2 holds it.
    EXPECT_EQ(describeDiffReportTableBuilder(table),
              "(ID) (Name) ID colour finish size note blank code price \n"
              // A field set has no value; of two sizes the one of the lowest index; a field the
              // record does not hold is missing, not empty.
              "\"F-1\" \"Table\" \"A-77\" \"oak\" \"\" \"S\" \"\" \"\" \"X1\" (missing) \n"
              "\"F-2\" \"Stool\" (missing) \"pine\" (missing) (missing) \"\" (missing) "
              "(missing) \"40\" ");
    const std::vector<std::string> keys{"F-1", "F-2"};
    // The key column texts are each row's ID, in row order.
    EXPECT_EQ(table.GetKeyColumnTexts(), keys);
    ASSERT_NE(table.FindRowByKey("F-2"), nullptr);
    EXPECT_EQ(table.FindRowByKey("F-2")->at(DiffReportColumn::Field("price")).text, "40");
    EXPECT_EQ(table.FindRowByKey("F-3"), nullptr);
    // With no records the table still has its ID and Name columns.
    EXPECT_EQ(CollectDiffReportColumns({}).size(), 2U);
}

TEST_F(DiffReportTableTest, ExcludedValuesFollowTheMapTheIgnoreMarksAndTheDocumentsFlags)
{
    InterfacePtr<IVLIgnoreFieldMapData> notDiffMap(mWorkspace, UseDefaultIID());
    ASSERT_NE(notDiffMap, nullptr);
    // The map flags "code" by field name, so F-1's code value counts as excluded.
    notDiffMap->SetNotDiffFlag("code", true);
    // Marking the finish set ignored makes the fields under it excluded, while the set itself is
    // not.
    node("//Furniture/F-1/finish[1]")->setIgnoreRecursive(true, TF::kMarkSelf);
    struct Row {
        const char* name;
        const char* path;
        std::int32_t recordColorIndex;
        bool expected;
    };
    // recordColorIndex is the comparison colour of the whole record. An empty field only in the
    // data is excluded within a differing record, but not within a record only in the data. An
    // empty field the document shows as empty is not excluded.
    const Row rows[] = {
        {"filled, shown differently", "//Furniture/F-1/colour[1]", kDiffColorDifferent, false},
        {"flagged by the not-difference map", "//Furniture/F-1/code[1]", kDiffColorDifferent, true},
        {"under an ignored field set", "//Furniture/F-1/finish[1]/shade[1]", kDiffColorDifferent,
         true},
        {"a field set", "//Furniture/F-1/finish[1]", kDiffColorDifferent, false},
        {"empty, only in the data", "//Furniture/F-1/note[1]", kDiffColorDifferent, true},
        {"empty, only in the data, record only in the data", "//Furniture/F-2/note[1]",
         kDiffColorDataOnly, false},
        {"empty, shown as empty", "//Furniture/F-1/blank[1]", kDiffColorDifferent, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TF::FieldBase* object = node(row.path);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(IsDiffReportCellExcluded(object, row.recordColorIndex), row.expected);
    }
    // A null field counts as not excluded.
    EXPECT_FALSE(IsDiffReportCellExcluded(nullptr, kDiffColorDifferent));

    // The table asks with each record's own colour: F-2 is only in the data.
    const DiffReportTable table = BuildDiffReportTable(mRecords, /*markExcluded=*/true);
    // F-1's note and code carry the mark; its colour and blank stay unmarked. F-2's empty note
    // stays unmarked because F-2 is only in the data.
    EXPECT_EQ(describeDiffReportTableBuilder(table),
              "(ID) (Name) ID colour finish size note blank code price \n"
              "\"F-1\" \"Table\" \"A-77\" \"oak\" \"\" \"S\" \"\" excluded \"\" \"X1\" excluded "
              "(missing) \n"
              "\"F-2\" \"Stool\" (missing) \"pine\" (missing) (missing) \"\" (missing) "
              "(missing) \"40\" ");
}
