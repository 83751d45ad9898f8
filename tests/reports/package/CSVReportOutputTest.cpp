#include "reports/package/CSVReportOutput.h"

#include "reports/XMLReport.h"
#include "reports/package/OutputPackage.h"
#include "reports/package/ReportCSV.h"
#include "reports/package/VLOutputPackageSettings.h"
#include "reports/rpt/ReportOptions.h"
#include "tests/reports/ReportDocumentTestSupport.h"
#include "tests/reports/StandardReaders.h"
#include "tests/reports/package/ReportToCSV.h"

#include <filesystem>

namespace {

using Settings = VLOutputPackageSettings;

// Three record sets, the first with nothing placed; the form "item" with a field without id, a
// field set and a name with a tab and quotes; a record without item name, a property without
// value, values with tabs, line breaks, quotes, apostrophes and markup characters, and a field
// set in a record.
constexpr const char* kNursery = R"(<edition version="2.1" update-date="2025-03-01">
  <sale-items name="Bulbs" label="Bulbs">
    <sale-item item-id="B-1" item-name="Tulip" format-ref="item" create-date="2025-01-09">
      <property name="price" value="3"/>
    </sale-item>
  </sale-items>
  <sale-items name="Roses" label="Roses">
    <sale-item item-id="R-1" item-name="Rambler &quot;red&quot;" format-ref="item">
      <property name="price" value="12.50"/>
      <property name="note" value="climbs&#9;fast&#10;second &quot;line&quot;&#13;&#10;it&apos;s &amp; &lt;b&gt;"/>
      <property-set name="size"><property name="width" value="10"/></property-set>
    </sale-item>
    <sale-item item-id="R-2" format-ref="item">
      <property name="price" value="8"/>
      <property name="note"/>
    </sale-item>
  </sale-items>
  <sale-items name="Trees" label="Trees">
    <sale-item item-id="T-1" item-name="Oak" format-ref="item" create-date="2025-01-12">
      <property name="price" value="99"/>
      <property name="note" value="tall&#13;&#10;and old"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="other" name="Other">
      <field id="x" seq="1" name="X"/>
    </form>
    <form id="item" name="Item">
      <field id="price" seq="1" name="Price"/>
      <field id="note" seq="2" name="Note&#9;&quot;long&quot;"/>
      <field seq="3" name="No id"/>
      <field-set id="size" seq="4" name="Size">
        <field id="width" seq="1" name="Width"/>
      </field-set>
    </form>
  </format-def>
</edition>
)";

// The nursery's prices bound in text frames, R-1's showing another price than the data's.
class CSVReportOutputTest : public ReportDocumentTest {
protected:
    void SetUp() override
    {
        ReportDocumentTest::SetUp();
        const std::string path = mHost.PathOf("nursery.xml");
        WriteTestFile(path, kNursery);
        mHost.Call([&] { mData->SetDataFile(PMString(path)); });
        ASSERT_NE(FieldAt("//Trees/T-1/price"), nullptr);
        PlaceTextFrame(0, PMRect(50, 60, 250, 160), "Rambler 13.00", 8, 5, "//Roses/R-1/price");
        PlaceTextFrame(1, PMRect(50, 60, 250, 160), "Shrub 8", 6, 1, "//Roses/R-2/price");
        PlaceTextFrame(2, PMRect(20, 30, 220, 130), "Oak 99", 4, 2, "//Trees/T-1/price");
        Check();
        std::filesystem::create_directories(mHost.PathOf("out"));
    }

    // The package's CSV file with the settings; "no file" when it failed.
    std::string PackageCSV(const Settings& settings)
    {
        const std::string folder = mHost.PathOf("out");
        EXPECT_EQ(mHost.Call([&] { return WriteOutputPackage(settings, folder, "p"); }), 0);
        return ReadTestFile(folder + "/p.csv").value_or("no file");
    }

    // The XML report the package's CSV stands for: the settings' options, all data with that
    // switch, no pages.
    std::string ReportFor(const Settings& settings)
    {
        Settings report = settings;
        if (settings.isOn(Settings::kCSVAllData)) {
            report.reportOptions |= rpt::kAllDataOption;
        }
        report.reportOptions &= ~rpt::kPagesBit;
        const std::string path = mHost.PathOf("report.xml");
        EXPECT_EQ(mHost.Call([&] { return WriteXMLReport(report, path); }), 0);
        EXPECT_EQ(XMLProblemOf(path), "");
        return path;
    }

    // The CSV made from the report by the project's expat reader (the report then goes).
    std::string ConvertedCSV(const std::string& reportPath)
    {
        const std::string csv = mHost.PathOf("converted.csv");
        EXPECT_EQ(mHost.Call([&] { return ConvertReportToCSV(reportPath, csv); }), 0);
        return ReadTestFile(csv).value_or("no file");
    }
};

Settings With(std::initializer_list<Settings::Switch> switches, std::uint64_t options)
{
    Settings settings;
    settings.reportOptions = options;
    for (const Settings::Switch which : switches) {
        settings.set(which, true);
    }
    return settings;
}

// The table made from the walk is, byte for byte, the one Python makes of the XML report
// written with the same options (and the one the project's expat reader makes of it).
TEST_F(CSVReportOutputTest, TheTableFromTheWalkIsTheTableOfTheReport)
{
    const struct {
        const char* name;
        Settings settings;
    } rows[] = {
        {"the package's default options", With({Settings::kWriteCSV}, Settings().reportOptions)},
        {"all data", With({Settings::kWriteCSV, Settings::kCSVAllData}, 0)},
        {"only what the document holds, with difference states",
         With({Settings::kWriteCSV}, rpt::kDifferenceStatesOption | rpt::kPagesOption)},
        {"no switch on", With({Settings::kWriteCSV}, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string csv = PackageCSV(row.settings);
        EXPECT_NE(csv.find("\"R-1\""), std::string::npos) << csv;
        const std::string report = ReportFor(row.settings);
        EXPECT_EQ(csv, ReadOutputWithPython("report-csv", report));
        EXPECT_EQ(csv, ConvertedCSV(report));
    }
}

// What the rules give for the nursery, the walk's part and the CSV rules' part together: the
// header of the form "item" (its field without id heads an empty column, the field set a
// column of its own, the fields inside it none), Bulbs without a placed record, R-1 with the
// document's price and its note's tab kept and line breaks gone, R-2 without item name.
TEST_F(CSVReportOutputTest, AllDataGivesEveryPlacedRecordOfEverySet)
{
    EXPECT_EQ(PackageCSV(With({Settings::kWriteCSV, Settings::kCSVAllData}, 0)),
              "\"ID\",\"\xE5\x90\x8D\xE7\xA7\xB0\",\"Price\",\"Note\t'long'\",\"No id\",\"Size\"\n"
              "\"R-1\",\"Rambler 'red'\",\"13.00\",\"climbs\tfastsecond 'line'it's & <b>\",\"\","
              "\"\"\n"
              "\"R-2\",\"\",\"8\",\"\",\"\",\"\"\n"
              "\"T-1\",\"Oak\",\"99\",\"talland old\",\"\",\"\"\n");
}

}  // namespace
