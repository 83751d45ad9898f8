// Every line of the report writes its attributes through one writer: the elements made whole
// (XMLElement), the property line made in place, the boxes and the item references. Awkward
// values go through each and must come out byte for byte alike, and read back by expat from the
// report's file as the text that was set (what XML cannot hold as U+FFFD).

#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/Field.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostSettings.h"
#include "host/testkit/TemporaryFolder.h"
#include "reports/rpt/Exporter.h"
#include "reports/rpt/ItemRef.h"
#include "reports/rpt/NReal.h"
#include "reports/rpt/ReportLines.h"
#include "reports/rpt/XMLElement.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

struct AwkwardValue {
    const char* name;
    std::string value;
    // As written between the quotes.
    std::string written;
    // As an XML reader reads it back from the report's file.
    std::string read;
};

const AwkwardValue kAwkwardValues[] = {
    {"double and single quotes", "say \"hi\" 'x'", "say &quot;hi&quot; &apos;x&apos;",
     "say \"hi\" 'x'"},
    {"ampersand and angle brackets", "A&B <c> &amp;", "A&amp;B &lt;c&gt; &amp;amp;",
     "A&B <c> &amp;"},
    {"tabs", "\ta\tb\t", "&#9;a&#9;b&#9;", "\ta\tb\t"},
    {"line breaks", "l1\r\nl2\nl3\r", "l1&#13;&#10;l2&#10;l3&#13;", "l1\r\nl2\nl3\r"},
    {"controls XML forbids",
     std::string("a\x01"
                 "b\x1f"
                 "c"),
     "abc", "abc"},
    {"U+FFFE and U+FFFF", "x\xEF\xBF\xBEy\xEF\xBF\xBF", "x\xEF\xBF\xBEy\xEF\xBF\xBF",
     "x\xEF\xBF\xBDy\xEF\xBF\xBD"},
    {"multibyte text", "\xE5\x90\x8D\xE7\xA7\xB0 \xC3\xBC", "\xE5\x90\x8D\xE7\xA7\xB0 \xC3\xBC",
     "\xE5\x90\x8D\xE7\xA7\xB0 \xC3\xBC"},
    {"empty", "", "", ""},
};

// The "value" of the first "property" element in the file, as expat reads it; "not XML: ..."
// when expat refuses the file.
std::string ReadPropertyValue(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                        &XML_ParserFree);
    std::string value = "no property";
    XML_SetUserData(parser.get(), &value);
    XML_SetStartElementHandler(parser.get(),
                               [](void* data, const XML_Char* tag, const XML_Char** attributes) {
                                   if (std::string(tag) != "property") {
                                       return;
                                   }
                                   for (int i = 0; attributes[i] != nullptr; i += 2) {
                                       if (std::string(attributes[i]) == "value") {
                                           *static_cast<std::string*>(data) = attributes[i + 1];
                                       }
                                   }
                               });
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) !=
        XML_STATUS_OK) {
        return std::string("not XML: ") + XML_ErrorString(XML_GetErrorCode(parser.get()));
    }
    return value;
}

class AttributeTextTest : public ::testing::Test {
protected:
    AttributeTextTest() : mEnvironment(host::HostSettings()) {}

    host::TemporaryFolder mFolder;
    host::HostEnvironment mEnvironment;
};

TEST_F(AttributeTextTest, EveryLineWritesAnAwkwardValueAlikeAndItReadsBack)
{
    for (const AwkwardValue& row : kAwkwardValues) {
        SCOPED_TRACE(row.name);
        const std::string attribute = "=\"" + row.written + "\" ";

        // An element made whole.
        rpt::XMLElement element("property");
        element.setAttribute("value", row.value);
        EXPECT_EQ(element.attributesText(), "value" + attribute);

        // The property line, made in place, is the element of the same attributes; its value
        // is the document's text, as when the field differs from it.
        TF::Field field;
        field.setValue("the data's value");
        const std::string line =
            rpt::propertyLine(field, row.value, TF::kDiffDifferent, /*withDifferenceStates=*/true);
        rpt::XMLElement same("property");
        same.setAttribute("index", field.getIndexText());
        same.setAttribute("name", field.getName());
        same.setAttribute("value", row.value);
        EXPECT_EQ(line, same.emptyElementText());

        // A box's name and an item reference.
        EXPECT_EQ(rpt::boundingBoxText(NRealRect(), row.value),
                  "<bounding-box name" + attribute +
                      "left=\"0px\" top=\"0px\" width=\"0px\" height=\"0px\" unit=\"pixcel\" />");
        rpt::ItemRef reference(row.value, "price", NRealRect());
        EXPECT_EQ(reference.toXMLText().rfind("<item-ref idref" + attribute + ">", 0), 0u)
            << reference.toXMLText();

        // The property line written into the report's file reads back as the text set.
        const std::string path = mFolder.Path() + "/report.xml";
        rpt::OutputFileProvider file(path);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write([&] {
            EXPECT_TRUE(file.writeLine(rpt::kDeclarationLine));
            EXPECT_TRUE(file.writeLine("<edition>"));
            EXPECT_TRUE(file.writeLine(line));
            EXPECT_TRUE(file.writeLine("</edition>"));
        })) << file.getError();
        EXPECT_EQ(ReadPropertyValue(path), row.read);
    }
}

}  // namespace
