#include "reports/XMLReport.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/SaleInfo.h"
#include "reports/package/VLOutputPackageSettings.h"
#include "reports/rpt/ReportLines.h"
#include "reports/rpt/ReportOptions.h"
#include "tests/binding/CheckedShopTestSupport.h"
#include "tests/reports/ReportDocumentTestSupport.h"
#include "tests/reports/StandardReaders.h"

#include <filesystem>

namespace {

class XMLReportTest : public ReportDocumentTest {
protected:
    // Writes the report with the option word; answers its lines, "" when the call failed.
    std::string Report(std::uint64_t options)
    {
        VLOutputPackageSettings settings;
        settings.reportOptions = options;
        const std::string path = mHost.PathOf("report.xml");
        const std::int32_t result = mHost.Call([&] { return WriteXMLReport(settings, path); });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(XMLProblemOf(path), "");
        std::string text;
        for (const std::string& line : ReadLines(path)) {
            text += line + "\n";
        }
        return text;
    }

    // A-1's price in frames on pages 1 and 3, A&B's price in a frame on page 0; A-3 and A-1's
    // colour are in no frame. A frame shows no text, so the prices differ (the document's
    // value is empty).
    void PlaceShop()
    {
        LoadShop();
        Place(1, PMRect(10, 20, 110, 60), "//Shop/A-1/price");
        Place(3, PMRect(30, 40, 80, 90), "//Shop/A-1/price");
        Place(0, PMRect(100, 100, 200, 130), "//Shop/A&B/price");
        Check();
    }

    static std::string Box(const char* name, int left, int top, int width, int height)
    {
        return std::string("<bounding-box name=\"") + name + "\" left=\"" + std::to_string(left) +
               "px\" top=\"" + std::to_string(top) + "px\" width=\"" + std::to_string(width) +
               "px\" height=\"" + std::to_string(height) + "px\" unit=\"pixcel\" />";
    }
    static std::string PageSize(int index)
    {
        return "<page-def index=\"" + std::to_string(index) + "\" >" +
               Box("page-size", 0, 0, 612, 792);
    }
};

TEST_F(XMLReportTest, WithoutDataTheReportIsTheEditionAloneAndThePagesWithThatSwitch)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                             "<edition create-date=\"\" update-date=\"\" version=\"1.1\"  >\n";
    EXPECT_EQ(Report(0), head + "</edition>\n");
    EXPECT_EQ(Report(rpt::kPagesOption), head + "<page-info >" + PageSize(0) + "</page-def>" +
                                             PageSize(1) + "</page-def>" + PageSize(2) +
                                             "</page-def>" + PageSize(3) +
                                             "</page-def></page-info>\n" + "</edition>\n");
}

TEST_F(XMLReportTest, WritesThePlacedRecordsWithTheirStatesAndPlaces)
{
    PlaceShop();
    const std::string pageInfo =
        "<page-info >" + PageSize(0) + "<item-ref idref=\"A&amp;B\" >" +
        Box("item-size", 100, 100, 100, 30) + Box("price[1]", 100, 100, 100, 30) +
        "</item-ref></page-def>" + PageSize(1) + "<item-ref idref=\"A-1\" >" +
        Box("item-size", 10, 20, 100, 40) + Box("price[1]", 10, 20, 100, 40) +
        "</item-ref></page-def>" + PageSize(2) + "</page-def>" + PageSize(3) +
        "<item-ref idref=\"A-1\" >" + Box("item-size", 30, 40, 50, 50) +
        Box("price[1]", 30, 40, 50, 50) + "</item-ref></page-def></page-info>";
    // A-3 and A-1's colour have no counterpart in the document; A-1 takes page 1's box; the
    // sale information's record has no node name.
    EXPECT_EQ(Report(rpt::kDifferenceStatesOption | rpt::kPagesOption),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
              "<edition create-date=\"\" update-date=\"\" version=\"1.1\"  >\n"
              "<format-def>\n"
              "<form id=\"goods\" name=\"Goods\"  >\n"
              "<field id=\"price\" name=\"Price\" seq=\"1\"  />\n"
              "<field id=\"colour\" name=\"Colour\" seq=\"2\"  />\n"
              "</form>\n"
              "</format-def>\n"
              "<sale-header>\n"
              "<sale-item create-date=\"\" format-ref=\"banner\" item-id=\"\" item-name=\"\" "
              "update-date=\"\"  >\n" +
                  Box("item-size", 0, 0, 0, 0) +
                  "\n"
                  "<property index=\"1\" name=\"headline\" value=\"Spring sale\"  />\n"
                  "</sale-item>\n"
                  "</sale-header>\n" +
                  pageInfo +
                  "\n"
                  "<sale-items label=\"Shop list\" name=\"Shop\"  >\n"
                  "<sale-item create-date=\"2025-01-10\" format-ref=\"goods\" item-id=\"A-1\" "
                  "item-name=\"Lamp\" update-date=\"2025-01-10\"  >\n" +
                  Box("item-size", 10, 20, 100, 40) +
                  "\n"
                  "<property diff-status=\"DIFF\" index=\"1\" label=\"\" name=\"price\" "
                  "value=\"\"  />\n"
                  "</sale-item>\n"
                  "<sale-item create-date=\"2025-01-11\" format-ref=\"goods\" "
                  "item-id=\"A&amp;B\" item-name=\"Chair &amp; stool\" sort-index=\"2\" "
                  "update-date=\"2025-02-01\"  >\n" +
                  Box("item-size", 100, 100, 100, 30) +
                  "\n"
                  "<property diff-status=\"DIFF\" index=\"1\" name=\"price\" value=\"\"  />\n"
                  "</sale-item>\n"
                  "</sale-items>\n"
                  "</edition>\n");
}

TEST_F(XMLReportTest, AllDataAddsFieldsWithoutCounterpartButNoRecords)
{
    PlaceShop();
    const std::string report = Report(rpt::kAllDataOption | rpt::kDifferenceStatesOption);
    EXPECT_NE(report.find("<property diff-status=\"DATA\" index=\"1\" name=\"colour\" "
                          "value=\"brass\"  />"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("A-3"), std::string::npos) << report;
    EXPECT_EQ(report.find("page-info"), std::string::npos) << report;
    EXPECT_EQ(report.find("item-size"), std::string::npos) << report;
    // The sale information never carries a difference state.
    EXPECT_NE(report.find("<property index=\"1\" name=\"headline\" value=\"Spring sale\"  />"),
              std::string::npos)
        << report;
}

TEST_F(XMLReportTest, PropertyValueAndStateFollowTheFlagWord)
{
    LoadShop();
    TF::Field* price = FieldAt("//Shop/A-1/price");
    ASSERT_NE(price, nullptr);
    const struct {
        std::uint32_t flags;
        const char* state;
        const char* value;
    } rows[] = {
        {0, "EQLT", "12.50"}, {1, "EQLT", "12.50"}, {2, "DATA", "12.50"},
        {4, "DCMT", "12.50"}, {5, "DIFF", "13"},    {9, "DIFF", "13"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.flags);
        const std::string value = row.value;
        EXPECT_EQ(rpt::propertyLine(*price, "13", row.flags, /*withDifferenceStates=*/true),
                  std::string("<property diff-status=\"") + row.state + "\" index=\"1\" label=\"" +
                      value + "\" name=\"price\" value=\"" + value + "\"  />");
        EXPECT_EQ(rpt::propertyLine(*price, "13", row.flags, /*withDifferenceStates=*/false),
                  "<property index=\"1\" label=\"" + value + "\" name=\"price\" value=\"" + value +
                      "\"  />");
    }
    TF::SaleInfo* banner = mHost.Call([&] { return mData->GetDataManager()->getSaleInfoAt(0); });
    ASSERT_NE(banner, nullptr);
    auto* headline = dynamic_cast<TF::Field*>(banner->getChildList(true).at(0));
    ASSERT_NE(headline, nullptr);
    for (const std::uint32_t flags : {0u, 5u, 8u}) {
        EXPECT_EQ(rpt::propertyLine(*headline, "x", flags, true).find("diff-status"),
                  std::string::npos);
    }
}

// Read back by Python's XML reader. Each record placed in text stands under the page of the
// frame that shows its text, with that frame's box, relative to the page: R-2's story starts on
// page 1 but its price is shown on page 2; T-1 is on the second spread. A value's tab and line
// breaks come back as they were.
TEST_F(XMLReportTest, TextPlacedRecordsStandUnderTheirPagesWithTheirFramesBoxes)
{
    PlaceGardenCentreInText();
    VLOutputPackageSettings settings;
    settings.reportOptions = rpt::kAllDataOption | rpt::kPagesOption;
    const std::string path = mHost.PathOf("garden-report.xml");
    ASSERT_EQ(mHost.Call([&] { return WriteXMLReport(settings, path); }), 0);
    EXPECT_EQ(ReadReportWithPython(path),
              "page 0: R-1 item-size 50px 60px 200px 100px\n"
              "page 0: R-1 price[1] 50px 60px 200px 100px\n"
              "page 2: R-2 item-size 300px 400px 100px 100px\n"
              "page 2: R-2 price[1] 300px 400px 100px 100px\n"
              "page 3: T-1 item-size 20px 30px 200px 100px\n"
              "page 3: T-1 price[1] 20px 30px 200px 100px\n"
              "record R-1: 50px 60px 200px 100px\n"
              "property R-1 price \"12.50\"\n"
              "property R-1 note \"climbs\\tfast\\nsecond line\\r\\nthird\"\n"
              "record R-2: 300px 400px 100px 100px\n"
              "property R-2 price \"8\"\n"
              "record T-1: 20px 30px 200px 100px\n"
              "property T-1 price \"99\"\n");
    // The text is as it was written, a line to each element.
    for (const std::string& line : ReadLines(path)) {
        EXPECT_EQ(line.find_first_of("\t\r"), std::string::npos) << line;
    }
}

// The shop's record bound in text and in a graphic frame, on a document whose one page lies at
// the pasteboard's origin (where an all-zero box would fit): the fields in text have the text
// frame's box, and the record's box joins its frames' boxes.
using XMLReportOfTextTest = CheckedShopTest;

TEST_F(XMLReportOfTextTest, ARecordInTextHasItsFramesBoxesOnAPageAtTheOrigin)
{
    Check();
    VLOutputPackageSettings settings;
    settings.reportOptions = rpt::kPagesOption;
    const std::string path = mHost.PathOf("report.xml");
    ASSERT_EQ(mHost.Call([&] { return WriteXMLReport(settings, path); }), 0);
    EXPECT_EQ(ReadReportWithPython(path),
              "page 0: P-1 item-size 100px 100px 500px 300px\n"
              "page 0: P-1 category[1] 400px 100px 200px 200px\n"
              "page 0: P-1 photo[1] 100px 100px 200px 300px\n"
              "page 0: P-1 price[1] 400px 100px 200px 200px\n"
              "page 0: P-1 title[1] 400px 100px 200px 200px\n"
              "record P-1: 100px 100px 500px 300px\n"
              "property P-1 title \"Brass desk lamp with linen shade and dimmer\"\n"
              "property P-1 price \"12.50\"\n"
              "property P-1 category \"1/2\"\n"
              "property P-1 photo \"img/a.jpg\"\n");
}

TEST_F(XMLReportTest, AReportThatCannotBeOpenedFailsAndLeavesNothing)
{
    LoadShop();
    const std::string path = mHost.PathOf("missing/report.xml");
    EXPECT_EQ(mHost.Call([&] { return WriteXMLReport(VLOutputPackageSettings(), path); }), 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// What expat reads of a report: each record's item id, and each of its properties (those of a
// property set with the set's name and a slash before their own) with its value and state, in
// the file's order.
struct ReadProperty {
    std::string name;
    std::string value;
    std::string state;
};
struct ReadRecord {
    std::string id;
    std::vector<ReadProperty> properties;
};

class ReportRecordsReader {
public:
    // False, with the parser's error, when the file is no well-formed XML.
    bool Read(const std::string& path, std::string& error)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
            XML_ParserCreate("UTF-8"), &XML_ParserFree);
        XML_SetUserData(parser.get(), this);
        XML_SetElementHandler(parser.get(), &ReportRecordsReader::OnStart,
                              &ReportRecordsReader::OnEnd);
        if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), 1) !=
            XML_STATUS_OK) {
            error = XML_ErrorString(XML_GetErrorCode(parser.get()));
            return false;
        }
        return true;
    }

    std::vector<ReadRecord> records;

private:
    static std::string ValueOf(const XML_Char** attributes, const std::string& name)
    {
        for (int i = 0; attributes[i] != nullptr; i += 2) {
            if (name == attributes[i]) {
                return attributes[i + 1];
            }
        }
        return std::string();
    }
    static void XMLCALL OnStart(void* self, const XML_Char* name, const XML_Char** attributes)
    {
        auto& reader = *static_cast<ReportRecordsReader*>(self);
        const std::string tag = name;
        if (tag == "sale-items") {
            reader.mInRecords = true;
        } else if (reader.mInRecords && tag == "sale-item") {
            reader.records.push_back({ValueOf(attributes, "item-id"), {}});
        } else if (reader.mInRecords && tag == "property-set") {
            reader.mSet = ValueOf(attributes, "name") + "/";
        } else if (reader.mInRecords && tag == "property" && !reader.records.empty()) {
            reader.records.back().properties.push_back({reader.mSet + ValueOf(attributes, "name"),
                                                        ValueOf(attributes, "value"),
                                                        ValueOf(attributes, "diff-status")});
        }
    }
    static void XMLCALL OnEnd(void* self, const XML_Char* name)
    {
        auto& reader = *static_cast<ReportRecordsReader*>(self);
        if (std::string(name) == "property-set") {
            reader.mSet.clear();
        } else if (std::string(name) == "sale-items") {
            reader.mInRecords = false;
        }
    }

    bool mInRecords = false;
    std::string mSet;
};

TEST_F(XMLReportTest, AReportOfManyRecordsReadsBackWholeWithAStandardParser)
{
    // Enough records that the report runs through its write buffer twice and more, each with a
    // field before and after a property set (a field's path is made from its parent's), values
    // that need escaping, and of every third record the price or the title bound in a frame, in
    // turn (a field's state is read at its own path, not at another record's).
    constexpr int kRecords = 900;
    const auto title = [](int i) { return "Lamp <" + std::to_string(i) + "> \"A&B\" 'x'"; };
    std::ostringstream edition;
    edition << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n";
    for (int i = 0; i < kRecords; ++i) {
        std::string escaped;
        for (const char c : title(i)) {
            escaped += c == '<'   ? "&lt;"
                       : c == '>' ? "&gt;"
                       : c == '&' ? "&amp;"
                       : c == '"' ? "&quot;"
                                  : std::string(1, c);
        }
        edition << "    <sale-item item-id=\"R-" << i << "\" format-ref=\"goods\">\n"
                << "      <property name=\"title\" value=\"" << escaped << "\"/>\n"
                << "      <property-set name=\"size\">\n"
                << "        <property name=\"width\" value=\"" << 40 + i << " cm\"/>\n"
                << "        <property name=\"height\" value=\"" << 70 + i << " cm\"/>\n"
                << "      </property-set>\n"
                << "      <property name=\"price\" value=\"" << i << ".50\"/>\n"
                << "    </sale-item>\n";
    }
    edition << "  </sale-items>\n  <format-def>\n    <form id=\"goods\" name=\"Goods\">\n"
               "      <field id=\"title\" seq=\"1\" name=\"Title\"/>\n"
               "      <field-set id=\"size\" seq=\"2\" name=\"Size\">\n"
               "        <field id=\"width\" seq=\"1\" name=\"Width\"/>\n"
               "        <field id=\"height\" seq=\"2\" name=\"Height\"/>\n"
               "      </field-set>\n"
               "      <field id=\"price\" seq=\"3\" name=\"Price\"/>\n"
               "    </form>\n  </format-def>\n</edition>\n";
    const std::string data = mHost.PathOf("many.xml");
    WriteTestFile(data, edition.str());
    mHost.Call([&] { mData->SetDataFile(PMString(data)); });
    std::vector<int> bound;
    for (int i = 0; i < kRecords; i += 3) {
        const char* field = i % 2 == 0 ? "/price" : "/title";
        Place(0, PMRect(10, 10, 20, 20), "//Shop/R-" + std::to_string(i) + field);
        bound.push_back(i);
    }
    Check();

    const std::string report = Report(rpt::kAllDataOption | rpt::kDifferenceStatesOption);
    ASSERT_GT(report.size(), 2u * 65536u);
    ReportRecordsReader read;
    std::string error;
    ASSERT_TRUE(read.Read(mHost.PathOf("report.xml"), error)) << error;
    ASSERT_EQ(read.records.size(), bound.size());
    for (std::size_t r = 0; r < bound.size(); ++r) {
        const int i = bound[r];
        SCOPED_TRACE(i);
        const ReadRecord& record = read.records[r];
        EXPECT_EQ(record.id, "R-" + std::to_string(i));
        // The bound field differs (a frame shows no text); the others are only in the data.
        const bool priceBound = i % 2 == 0;
        const std::vector<std::vector<std::string>> expected = {
            {"title", priceBound ? title(i) : "", priceBound ? "DATA" : "DIFF"},
            {"size/width", std::to_string(40 + i) + " cm", "DATA"},
            {"size/height", std::to_string(70 + i) + " cm", "DATA"},
            {"price", priceBound ? "" : std::to_string(i) + ".50", priceBound ? "DIFF" : "DATA"},
        };
        ASSERT_EQ(record.properties.size(), expected.size());
        for (std::size_t p = 0; p < expected.size(); ++p) {
            EXPECT_EQ(record.properties[p].name, expected[p][0]);
            EXPECT_EQ(record.properties[p].value, expected[p][1]);
            EXPECT_EQ(record.properties[p].state, expected[p][2]);
        }
    }
}

TEST(ReportSwitches, ASwitchNeedsTheCommonBitAndItsOwn)
{
    const struct {
        std::uint64_t options;
        bool allData;
        bool differenceStates;
        bool pages;
    } rows[] = {
        {0x100, false, false, false},  // the all-data bit alone switches nothing
        {0x10000, false, false, false},  {0x10100, true, false, false},
        {0x10400, false, true, false},   {0x10800, false, false, true},
        {0x70900, true, false, true},  // the default of a new output package
        {0xFFFFFFFFu, true, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.options);
        const rpt::ReportSwitches switches = rpt::ReportSwitches::fromOptions(row.options);
        EXPECT_EQ(switches.allData, row.allData);
        EXPECT_EQ(switches.differenceStates, row.differenceStates);
        EXPECT_EQ(switches.pages, row.pages);
    }
}

}  // namespace
