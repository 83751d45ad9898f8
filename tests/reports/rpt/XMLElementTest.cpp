/*
 * Tests the XML writing helpers of the report. XMLElement gathers attributes by name and writes
 * them as a start tag or an empty element. escapeAttributeValue makes text fit for an attribute
 * value, roundReportNumber turns coordinates into integers, and boundingBoxText puts both together
 * into one bounding-box element. ReadBackWithExpat parses the written text with expat, so a real
 * XML reader confirms that values survive the round trip.
 */
#include "reports/rpt/XMLElement.h"

#include "reports/rpt/NReal.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// The value of the attribute "v" of the one element in `text`, as expat reads it; "not XML: ..."
// when expat refuses the text.
std::string ReadBackWithExpat(const std::string& text)
{
    // The deleter frees the parser on both return paths.
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                        &XML_ParserFree);
    // This stays when the element has no attribute "v", so an empty value can be told apart from a
    // missing one.
    std::string value = "no attribute";
    XML_SetUserData(parser.get(), &value);
    // A captureless lambda converts to the plain function pointer expat needs. The attribute array
    // alternates name and value and ends in a null, hence the step of two.
    XML_SetStartElementHandler(parser.get(), [](void* data, const XML_Char*, const XML_Char** at) {
        for (int i = 0; at[i] != nullptr; i += 2) {
            if (std::string(at[i]) == "v") {
                *static_cast<std::string*>(data) = at[i + 1];
            }
        }
    });
    // Passing the whole text with the final flag set makes an unclosed element an error instead of
    // waiting for more input.
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) !=
        XML_STATUS_OK) {
        return std::string("not XML: ") + XML_ErrorString(XML_GetErrorCode(parser.get()));
    }
    return value;
}

// A table row: the attributes go in in their listed order, and the two strings are the text each
// writer is expected to produce.
struct ElementRow {
    const char* name;
    std::vector<std::pair<std::string, std::string>> attributes;  // in the order set
    std::string startTag;
    std::string emptyElement;
};

// With no attributes the name is still followed by two spaces, as the first row shows: a space
// follows the name and each attribute, and one more space comes before the closing bracket.
TEST(XMLElement, WritesAttributesInNameOrderEachFollowedByASpace)
{
    const std::vector<ElementRow> rows = {
        {"no attributes", {}, "<form  >", "<form  />"},
        {"set b then a",
         {{"b", "2"}, {"a", "1"}},
         "<form a=\"1\" b=\"2\"  >",
         "<form a=\"1\" b=\"2\"  />"},
        // Byte-wise: "image-id" before "image-name", upper case before lower case.
        {"byte order",
         {{"image-name", "x"}, {"image-id", "y"}, {"Z", "z"}},
         "<form Z=\"z\" image-id=\"y\" image-name=\"x\"  >",
         "<form Z=\"z\" image-id=\"y\" image-name=\"x\"  />"},
        {"a name set twice keeps the last value",
         {{"id", "1"}, {"id", "2"}},
         "<form id=\"2\"  >",
         "<form id=\"2\"  />"},
        {"values are escaped",
         {{"name", "x<y & \"z\""}},
         "<form name=\"x&lt;y &amp; &quot;z&quot;\"  >",
         "<form name=\"x&lt;y &amp; &quot;z&quot;\"  />"},
    };
    for (const ElementRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new element for each row, so no attribute carries over from an earlier row.
        rpt::XMLElement element("form");
        for (const auto& [name, value] : row.attributes) {
            element.setAttribute(name, value);
        }
        EXPECT_EQ(element.startTagText(), row.startTag);
        EXPECT_EQ(element.emptyElementText(), row.emptyElement);
    }
}

// The control row is built in pieces: "\x01b" in one literal would read the b as a hex digit, and
// a NUL inside a literal would end the string when it becomes a std::string.
TEST(XMLElement, EscapesMarkupAndDropsWhatXMLForbids)
{
    const struct {
        const char* name;
        std::string text;
        std::string escaped;
    } rows[] = {
        {"plain", "Oak table", "Oak table"},
        {"all five", "<a href='x'>&\"</a>", "&lt;a href=&apos;x&apos;&gt;&amp;&quot;&lt;/a&gt;"},
        {"an escaped ampersand is escaped again", "&amp;", "&amp;amp;"},
        {"tab, line feed and carriage return as character references", "a\tb\nc\rd\r\n",
         "a&#9;b&#10;c&#13;d&#13;&#10;"},
        {"other controls are dropped",
         std::string("a\x01"
                     "b\x1f"
                     "c") +
             '\0' + "d",
         "abcd"},
        {"multibyte text stays", "名称 ü", "名称 ü"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(rpt::escapeAttributeValue(row.text), row.escaped);
    }
}

// What an XML reader reads back is what was set: tabs and line breaks included, which a reader
// would turn into spaces had they been written raw.
TEST(XMLElement, AnXMLReaderReadsEveryValueBackAsItWasSet)
{
    // The empty value checks that an attribute written empty reads back empty and not as "no
    // attribute".
    const std::string values[] = {
        "a\tb",
        "first line\nsecond line",
        "windows\r\nline\rold mac",
        "\t leading and trailing \n",
        "  two  spaces  ",
        "<a href='x'>&amp;\"</a>",
        "\xE5\x90\x8D\xE7\xA7\xB0\n\xC3\xBC",
        "",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        rpt::XMLElement element("e");
        element.setAttribute("v", value);
        EXPECT_EQ(ReadBackWithExpat(element.emptyElementText()), value);
        // The start tag alone is not a whole document, so it is wrapped in a root element and
        // closed.
        EXPECT_EQ(ReadBackWithExpat("<r>" + element.startTagText() + "</e></r>"), value);
    }
}

// Values past the int range clamp to 2147483647 and to -2147483647 (not to the lowest int), and
// -0.3 rounds to 0 and not to -1.
TEST(XMLElement, RoundsHalvesAwayFromZero)
{
    const struct {
        double value;
        int rounded;
    } rows[] = {
        {2.5, 3},          {-2.5, -3}, {-2.0, -2},   {-0.3, 0},          {2.4999, 2},
        {0.5, 1},          {-0.5, -1}, {612.0, 612}, {1e12, 2147483647}, {-1e12, -2147483647},
        {std::nan(""), 0},  // not a number: nothing sensible to write, so 0
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(rpt::roundReportNumber(row.value), row.rounded);
    }
}

// Sizes are made positive before rounding: width -3.6 becomes 4, and height -0.4 becomes 0.
TEST(XMLElement, BoundingBoxWritesRoundedNumbersWithPositiveSizes)
{
    const struct {
        const char* name;
        NRealRect rect;
        std::string boxName;
        std::string text;
    } rows[] = {
        {"rounded left and top keep their sign", NRealRect(2.5, -2.5, 10, 20), "page-size",
         "<bounding-box name=\"page-size\" left=\"3px\" top=\"-3px\" width=\"10px\" "
         "height=\"20px\" unit=\"pixcel\" />"},
        {"negative sizes are written positive", NRealRect(-0.3, 2.4999, -3.6, -0.4), "size[2]",
         "<bounding-box name=\"size[2]\" left=\"0px\" top=\"2px\" width=\"4px\" "
         "height=\"0px\" unit=\"pixcel\" />"},
        {"the name is escaped", NRealRect(), "a&\"b",
         "<bounding-box name=\"a&amp;&quot;b\" left=\"0px\" top=\"0px\" width=\"0px\" "
         "height=\"0px\" unit=\"pixcel\" />"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(rpt::boundingBoxText(row.rect, row.boxName), row.text);
    }
}

}  // namespace
