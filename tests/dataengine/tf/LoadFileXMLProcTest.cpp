/*
 * Tests LoadFileXMLProc, which reads an edition XML file into a DocumentRoot, either through
 * parseFile or through load into a caller's slot with a process status. The cases cover a full
 * fixture catalogue, and the ERROR and WARN lines written for refused children and unknown
 * attributes. They also cover missing, malformed, line-broken, oversized and very long input, the
 * first problem kept by getProblem with its line and column, and the cutting of huge names and
 * values in messages. TraceCapture gathers each case's log lines and TempFolder holds the files it
 * writes, so each row starts with a fresh capture.
 */
#include "dataengine/tf/LoadFileXMLProc.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/SaleHeader.h"
#include "dataengine/tf/SaleInfo.h"

#include "host/testkit/BytesReadByProcess.h"
#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using editiontest::TempFolder;
using editiontest::TraceCapture;

static std::string fixturePath(const std::string& name)
{
    // VL_SOURCE_DIR takes precedence. Otherwise the source root is taken three folders above this
    // file's folder, which needs __FILE__ to hold a usable path.
    const char* sourceDir = std::getenv("VL_SOURCE_DIR");
    const std::filesystem::path root =
        sourceDir != nullptr ? std::filesystem::path(sourceDir)
                             : std::filesystem::path(__FILE__).parent_path() / "../../..";
    return (root / "tests/fixtures/dataengine" / name).string();
}

// Keeps the nodes' order, so a descendant list can be compared as a whole.
static std::vector<std::string> pathsOf(const std::vector<TF::FieldBase*>& nodes)
{
    std::vector<std::string> paths;
    for (const TF::FieldBase* node : nodes) {
        paths.push_back(node->getPathString());
    }
    return paths;
}

TEST(LoadFileXMLProc, LoadsTheSpringCatalogueWithOneWarningPerUnknownAttribute)
{
    TraceCapture trace;
    TF::LoadFileXMLProc loader;
    const std::string path = fixturePath("spring-catalogue.xml");
    const std::unique_ptr<TF::DocumentRoot> root = loader.parseFile(path);
    ASSERT_NE(root, nullptr) << trace.text();
    // One WARN line per unknown attribute, yet the attribute is still kept, as the getAttribute
    // checks below show.
    EXPECT_EQ(trace.text(), "[WARN] XMLParser:Element edition / Invalid attribute:season=spring\n"
                            "[WARN] XMLParser:Element sale-item / Invalid attribute:stock=12\n");
    EXPECT_EQ(root->getDataFilePath(), path);
    EXPECT_FALSE(root->statusFileRead());

    const TF::DataEntry* entry = root->getDataEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getEditionId(), "SPRING-2025");
    EXPECT_EQ(entry->getUpdateDate(), "2025-02-03");
    EXPECT_EQ(entry->getAttribute("season"), "spring");
    const std::vector<TF::RecordSet*> sets = entry->getRecordSets(false);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0]->getName(), "Lamps");
    EXPECT_EQ(sets[0]->getLabel(), "Lamps and lights");
    EXPECT_EQ(sets[0]->getRecordCount(), 2u);
    EXPECT_EQ(sets[1]->getName(), "Tables");

    const TF::Record* lamp = root->findRecord("Lamps", "L-100", false);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->getRecordNumber(), 2u);
    EXPECT_EQ(lamp->getDescription(), "Brass desk lamp.\nLinen shade & dimmer.");
    EXPECT_EQ(lamp->getAttribute("stock"), "12");
    // The expected list is in alphabetical path order with every step indexed from 1; colour's two
    // name fields appear as name[1] and name[2].
    EXPECT_EQ(pathsOf(lamp->getDescendants()),
              (std::vector<std::string>{
                  "//Lamps/L-100/photo[1]", "//Lamps/L-100/price[1]", "//Lamps/L-100/specs[1]",
                  "//Lamps/L-100/specs[1]/colour[1]", "//Lamps/L-100/specs[1]/colour[1]/name[1]",
                  "//Lamps/L-100/specs[1]/colour[1]/name[2]", "//Lamps/L-100/specs[1]/height[1]",
                  "//Lamps/L-100/title[1]"}));
    // Steps without an index are accepted in the query, while name[2] picks the second field of
    // that name.
    const auto* black = dynamic_cast<const TF::Field*>(
        root->findNode(TF::TXPATH("//Lamps/L-100/specs/colour/name[2]")));
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getValue(), "black");
    const auto* price =
        dynamic_cast<const TF::Field*>(root->findNode(TF::TXPATH("//Lamps/L-100/price")));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getLabel(), "EUR 89");
    const auto* vega =
        dynamic_cast<const TF::Field*>(root->findNode(TF::TXPATH("//Lamps/L-200/title")));
    ASSERT_NE(vega, nullptr);
    EXPECT_EQ(vega->getValue(), "Floor lamp \"Vega\"");
    EXPECT_EQ(root->findRecord("Lamps", "L-200", false)->getLayoutIndex(), "7");
    // A later repeat of a field set is reachable by its index, here the second top.
    EXPECT_NE(root->findNode(TF::TXPATH("//Tables/T-1/top[2]/wood")), nullptr);

    const TF::FormatDef* formatDef = entry->getFormatDef();
    ASSERT_NE(formatDef, nullptr);
    ASSERT_EQ(formatDef->getFormatInfos().size(), 2u);
    const TF::FormatInfo* lampForm = formatDef->getFormatInfo("lamp");
    ASSERT_NE(lampForm, nullptr);
    std::vector<std::string> ids;
    for (const TF::Format* format : lampForm->getAllFormats()) {
        ids.push_back(format->getId() + (format->isImage() ? "(image)" : ""));
    }
    // The lamp form's formats in the expected order, with the image one flagged by isImage.
    EXPECT_EQ(ids, (std::vector<std::string>{"title", "height", "name", "price", "photo(image)"}));

    const TF::SaleHeader* header = entry->getSaleHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getId(), "H-1");
    const std::vector<TF::SaleInfo*> infos = header->getSaleInfos();
    ASSERT_EQ(infos.size(), 2u);
    // Sale-info paths start at the header step rather than at // as record paths do.
    EXPECT_EQ(infos[0]->getPathString(), "__SALEHEADER[1]/P01");
    EXPECT_EQ(infos[0]->getFormatRef(), "banner");
    EXPECT_EQ(infos[1]->getId(), "b2");
}

// Each refusal of the edition format rejects the whole file, with one ERROR line naming the
// element that refused and the element (or text) it refused.
TEST(LoadFileXMLProc, RejectsAFileWithAnyRefusedChild)
{
    struct Row {
        const char* name;
        std::string body;  // inside <edition>
        const char* error;
    };
    // A valid one-set body, reused where a case needs a good set before or beside the refused
    // part.
    const std::string set = "<sale-items name=\"S\"><sale-item item-id=\"A\"/></sale-items>";
    const Row rows[] = {
        {"misplaced element", "<sale-item item-id=\"A\"/>",
         "edition / Invalid child node:sale-item"},
        {"unknown element",
         "<sale-items name=\"S\"><sale-item item-id=\"A\"><Property name=\"p\"/></sale-item>"
         "</sale-items>",
         "sale-item / Invalid child node:Property"},
        {"text in property",
         "<sale-items name=\"S\"><sale-item item-id=\"A\"><property name=\"p\">12</property>"
         "</sale-item></sale-items>",
         "property / Invalid child node:[NodeTypeText]"},
        {"text in edition", set + "loose words", "edition / Invalid child node:[NodeTypeText]"},
        {"description outside a record",
         "<sale-items name=\"S\"><sale-item item-id=\"A\"><property-set name=\"g\">"
         "<description>d</description></property-set></sale-item></sale-items>",
         "property-set / Invalid child node:description"},
        {"second format-def", "<format-def/><format-def/>",
         "edition / Invalid child node:format-def"},
        {"second sale-header", "<sale-header/><sale-header/>",
         "edition / Invalid child node:sale-header"},
        {"duplicate set name", set + set, "edition / Invalid child node:sale-items"},
        // The record set says why before it refuses: the id, with the lines of both records.
        {"duplicate item id",
         "<sale-items name=\"S\"><sale-item item-id=\"A\"/><sale-item item-id=\"A\"/>"
         "</sale-items>",
         "sale-items / the item id \"A\" of line 1 is already used on line 1\n"
         "[ERROR] XMLParser:Element sale-items / Invalid child node:sale-item"},
        {"duplicate item id on lines of their own",
         "\n<sale-items name=\"S\">\n  <sale-item item-id=\"A\"/>\n  <sale-item item-id=\"B\"/>\n"
         "  <sale-item item-id=\"A\"/>\n</sale-items>\n",
         "sale-items / the item id \"A\" of line 5 is already used on line 3\n"
         "[ERROR] XMLParser:Element sale-items / Invalid child node:sale-item"},
        {"duplicate form id", "<format-def><form id=\"f\"/><form id=\"f\"/></format-def>",
         "format-def / Invalid child node:form"},
        {"duplicate pattern id",
         "<sale-header><sale-info pattern-id=\"P\"/><sale-info pattern-id=\"P\"/></sale-header>",
         "sale-header / Invalid child node:sale-info"},
    };
    TempFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TraceCapture trace;
        const std::string path = folder.write("refused.xml", "<edition>" + row.body + "</edition>");
        TF::LoadFileXMLProc loader;
        std::unique_ptr<TF::DocumentRoot> slot;
        // A refused file fails the load and leaves the empty slot empty.
        EXPECT_EQ(loader.load(&slot, "0", path.c_str()), TF::kProcessFailed);
        EXPECT_EQ(slot, nullptr);
        // The whole trace must match, so nothing else may be logged. Each case writes one ERROR
        // line, except the duplicate item ids, where the set's reason line comes first.
        EXPECT_EQ(trace.text(), std::string("[ERROR] XMLParser:Element ") + row.error + "\n");
    }
}

TEST(LoadFileXMLProc, WritesOneErrorLinePerRefusedChildAndTheWarningsBetween)
{
    TempFolder folder;
    TraceCapture trace;
    const std::string path = folder.write(
        "two.xml", "<edition><sale-item item-id=\"A\"/><sale-items name=\"S\" colour=\"red\"/>"
                   "<sale-info pattern-id=\"P\"/></edition>");
    TF::LoadFileXMLProc loader;
    EXPECT_EQ(loader.parseFile(path), nullptr);
    // Parsing goes on past a refused child, so each refusal and the warning between them are
    // written in file order before the file is rejected.
    EXPECT_EQ(trace.text(), "[ERROR] XMLParser:Element edition / Invalid child node:sale-item\n"
                            "[WARN] XMLParser:Element sale-items / Invalid attribute:colour=red\n"
                            "[ERROR] XMLParser:Element edition / Invalid child node:sale-info\n");
}

TEST(LoadFileXMLProc, RejectsADocumentElementOtherThanEdition)
{
    TempFolder folder;
    TraceCapture trace;
    const std::string path = folder.write("other.xml", "<catalogue/>");
    TF::LoadFileXMLProc loader;
    EXPECT_EQ(loader.parseFile(path), nullptr);
    // The document element is checked as a child of an implicit _ROOT element, so its refusal
    // reads like any other.
    EXPECT_EQ(trace.text(), "[ERROR] XMLParser:Element _ROOT / Invalid child node:catalogue\n");
}

// Line breaks separate tokens and belong to text: the file is parsed as it is, not with its
// lines joined.
TEST(LoadFileXMLProc, ParsesTheFileBytesWithTheirLineBreaks)
{
    TempFolder folder;
    // Line breaks fall between a tag's name and its attributes, between attributes, and inside the
    // description.
    const std::string path = folder.write(
        "lines.xml", "<edition\nversion=\"3\">\n<sale-items\nname=\"S\">\n"
                     "<sale-item item-id=\"A\"\nitem-name=\"Lamp\">\n"
                     "<description>first line\nsecond line\r\nthird line</description>\n"
                     "<property name=\"p\"\nvalue=\"1\"/>\n</sale-item>\n</sale-items>\n"
                     "</edition>\n");
    TraceCapture trace;
    TF::LoadFileXMLProc loader;
    const std::unique_ptr<TF::DocumentRoot> root = loader.parseFile(path);
    ASSERT_NE(root, nullptr) << trace.text();
    // An empty trace shows that no break was taken as a refused text child or a bad attribute.
    EXPECT_EQ(trace.text(), "");
    EXPECT_EQ(root->getDataEntry()->getVersion(), "3");
    const TF::Record* record = root->findRecord("S", "A", false);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getItemName(), "Lamp");
    // The CRLF inside the description comes back as a single LF, as XML parsing normalises line
    // ends.
    EXPECT_EQ(record->getDescription(), "first line\nsecond line\nthird line");
    const auto* field = dynamic_cast<const TF::Field*>(root->findNode(TF::TXPATH("//S/A/p")));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getValue(), "1");
}

TEST(LoadFileXMLProc, FailsWithAnErrorLineForAMissingOrMalformedFile)
{
    struct Row {
        const char* name;
        bool exists;
        std::string bytes;
        const char* error;  // expected in the one ERROR line
    };
    const Row rows[] = {
        {"missing file", false, "", "cannot read"},
        {"unclosed element", true, "<edition>\n  <sale-items name=\"S\">\n</edition>\n",
         "line 3, column 3: mismatched tag"},
        {"empty file", true, "", "no element found"},
        // The first zero byte ends the text.
        {"utf-16 text", true, std::string("<\0e\0d\0i\0t\0/\0>\0", 14), "line 1"},
    };
    TempFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A missing file uses a name that was never written in the folder.
        const std::string path =
            row.exists ? folder.write("bad.xml", row.bytes) : (folder / "absent.xml").string();
        TraceCapture trace;
        TF::LoadFileXMLProc loader;
        // The slot starts with a tree, so the test can see that a failed load leaves it in place.
        std::unique_ptr<TF::DocumentRoot> slot = editiontest::parseEdition("<edition/>");
        const TF::DocumentRoot* before = slot.get();
        EXPECT_EQ(loader.load(&slot, "0", path.c_str()), TF::kProcessFailed);
        EXPECT_EQ(slot.get(), before);  // the slot keeps its tree
        const std::vector<std::string> lines = trace.lines();
        ASSERT_EQ(lines.size(), 1u);
        // The single line must start with the ERROR prefix and name both the path and the row's
        // reason.
        EXPECT_EQ(lines[0].rfind("[ERROR] XMLParser:", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(row.error), std::string::npos) << lines[0];
    }
}

TEST(LoadFileXMLProc, LoadReplacesTheTreeInTheSlotAndRefusesANullSlot)
{
    TempFolder folder;
    const std::string path = folder.write("ok.xml", "<edition edition-id=\"new\"/>");
    TF::LoadFileXMLProc loader;
    std::unique_ptr<TF::DocumentRoot> slot = editiontest::parseEdition("<edition/>");
    // The option is not kept: loadOption is empty after a successful load given a non-empty
    // option.
    EXPECT_EQ(loader.load(&slot, "ignored option", path.c_str()), TF::kProcessOk);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getDataEntry()->getEditionId(), "new");
    EXPECT_EQ(slot->loadOption(), "");
    // A null slot or a null path each fail the load.
    EXPECT_EQ(loader.load(nullptr, "0", path.c_str()), TF::kProcessFailed);
    EXPECT_EQ(loader.load(&slot, "0", nullptr), TF::kProcessFailed);
}

// The loader keeps the first problem of the file as it reads it, with its place.
TEST(LoadFileXMLProc, KeepsTheFirstProblemOfTheFileWithItsLine)
{
    using K = XF::ParseProblemKind;
    struct Row {
        const char* name;
        const char* bytes;  // null: no file; "/": a folder
        K kind;
        unsigned long line;
        unsigned long column;
        const char* reason;
    };
    const Row rows[] = {
        {"good file", "<edition/>", K::kNone, 0, 0, ""},
        {"missing file", nullptr, K::kUnreadable, 0, 0, "No such file or directory"},
        {"folder", "/", K::kUnreadable, 0, 0, "it is a folder, not a data file"},
        {"unclosed element", "<edition>\n  <sale-items name=\"S\">\n</edition>\n", K::kMalformed, 3,
         3, "mismatched tag"},
        {"refused elements",
         "<edition>\n<sale-items name=\"S\"/>\n  <sale-item item-id=\"A\"/>\n"
         "<bad/>\n</edition>",
         K::kRefusedChild, 3, 3, "element \"edition\": Invalid child node:sale-item"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh folder per row, so the folder made for one row does not meet the file written
        // for another.
        TempFolder folder;
        std::string path = (folder / "data.xml").string();
        if (row.bytes != nullptr && std::string(row.bytes) == "/") {
            std::filesystem::create_directories(path);
        } else if (row.bytes != nullptr) {
            path = folder.write("data.xml", row.bytes);
        }
        TraceCapture trace;
        TF::LoadFileXMLProc loader;
        std::unique_ptr<TF::DocumentRoot> slot;
        // load succeeds exactly when no problem is kept.
        EXPECT_EQ(loader.load(&slot, "0", path.c_str()) == TF::kProcessOk, row.kind == K::kNone);
        const XF::ParseProblem& problem = loader.getProblem();
        EXPECT_EQ(problem.kind, row.kind);
        EXPECT_EQ(problem.line, row.line);
        EXPECT_EQ(problem.column, row.column);
        EXPECT_EQ(problem.reason, row.reason);
    }
}

// A file larger than the loader takes is refused by its size at once, nothing read: a sparse
// file one byte over the limit holds no data on the disk and is refused without a read of it.
TEST(LoadFileXMLProc, AFileOverTheLimitIsRefusedAtOnceNamingItsSize)
{
    TempFolder folder;
    const std::string path = folder.write("large.xml", "<edition/>");
    // resize_file stretches the short file to one byte over the limit without writing those bytes.
    const std::uint64_t size = TF::LoadFileXMLProc::kMaxEditionFileBytes + 1;
    std::filesystem::resize_file(path, size);
    TraceCapture trace;
    TF::LoadFileXMLProc loader;
    // The check needs the process's count of bytes read; without it the test stops rather than
    // pass unchecked.
    const std::optional<std::uint64_t> readBefore = host::BytesReadByProcess();
    ASSERT_TRUE(readBefore.has_value()) << "the bytes read cannot be counted";
    EXPECT_EQ(loader.parseFile(path), nullptr);
    // A log line may be read; not the file.
    const std::optional<std::uint64_t> readAfter = host::BytesReadByProcess();
    ASSERT_TRUE(readAfter.has_value()) << "the bytes read cannot be counted";
    // Less than 1 MiB read between the two counts shows the file's contents were not read.
    EXPECT_LT(*readAfter - *readBefore, std::uint64_t{1} << 20);
    // The reason names the actual size and the limit, both in bytes.
    const std::string reason = "it is too large: " + std::to_string(size) + " bytes, at most " +
                               std::to_string(TF::LoadFileXMLProc::kMaxEditionFileBytes);
    EXPECT_EQ(loader.getProblem().kind, XF::ParseProblemKind::kUnreadable);
    EXPECT_EQ(loader.getProblem().reason, reason);
    const std::vector<std::string> lines = trace.lines();
    ASSERT_EQ(lines.size(), 1u);
    // The ERROR line quotes the path and carries the same reason the problem keeps.
    EXPECT_EQ(lines[0], "[ERROR] XMLParser:cannot read \"" + path + "\": " + reason);
}

// Values longer than a block of the file (an attribute and a description of several MiB) come
// whole, byte for byte, as short ones do.
TEST(LoadFileXMLProc, LongValuesLoadWhole)
{
    // 5 << 20 gives 5 MiB of v; the description has a line break on each side of 3 MiB of t.
    const std::string longValue(5 << 20, 'v');
    const std::string longText = "first\n" + std::string(3 << 20, 't') + "\nlast";
    TempFolder folder;
    const std::string path = folder.write(
        "long.xml", "<edition>\n<sale-items name=\"S\">\n<sale-item item-id=\"A\">\n<description>" +
                        longText + "</description>\n<property name=\"p\" value=\"" + longValue +
                        "\"/>\n<property name=\"q\" value=\"short\"/>\n</sale-item>\n"
                        "</sale-items>\n</edition>\n");
    TF::LoadFileXMLProc loader;
    const std::unique_ptr<TF::DocumentRoot> root = loader.parseFile(path);
    ASSERT_NE(root, nullptr) << loader.getProblem().describe();
    const auto* record = dynamic_cast<const TF::Record*>(root->findNode(TF::TXPATH("//S/A")));
    ASSERT_NE(record, nullptr);
    // EXPECT_TRUE over == keeps a failure from printing megabytes of text.
    EXPECT_TRUE(record->getDescription() == longText);
    const auto* field = dynamic_cast<const TF::Field*>(root->findNode(TF::TXPATH("//S/A/p")));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->getValue() == longValue);
    // A short value after the long one must come through whole as well.
    const auto* shortField = dynamic_cast<const TF::Field*>(root->findNode(TF::TXPATH("//S/A/q")));
    ASSERT_NE(shortField, nullptr);
    EXPECT_EQ(shortField->getValue(), "short");
}

// A hostile name or value of many megabytes is quoted cut, with its length, in every message the
// load writes: the log and the problem together stay under 1 MiB, where each line once held it
// whole. Only the element name is 32 MiB, as expat takes seconds over a name that long; 2 MiB
// names and values already show a line that holds them whole.
TEST(LoadFileXMLProc, QuotesAHugeNameOrValueCutWithItsLength)
{
    // 32 << 20 is 33554432 and 2 << 20 is 2097152, the lengths the messages must name.
    const std::string huge(std::size_t{32} << 20, 'a');
    const std::string large(std::size_t{2} << 20, 'a');
    const std::string set = "<sale-items name=\"S\">";
    struct Row {
        const char* name;
        std::string body;  // inside <edition>
        const char* length;
    };
    const Row rows[] = {
        {"element name", "<" + huge + "/>", "\" (33554432 characters)"},
        {"attribute name", set + "<sale-item item-id=\"A\" " + large + "=\"1\"/></sale-items>",
         "\" (2097152 characters)"},
        {"attribute value", set + "<sale-item item-id=\"A\" stock=\"" + large + "\"/></sale-items>",
         "\" (2097152 characters)"},
        {"repeated item id",
         set + "<sale-item item-id=\"" + large + "\"/><sale-item item-id=\"" + large +
             "\"/></sale-items>",
         "\" (2097152 characters)"},
    };
    TempFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.write("huge.xml", "<edition>" + row.body + "</edition>");
        TraceCapture trace;
        TF::LoadFileXMLProc loader;
        (void)loader.parseFile(path);
        // Log and kept problem are measured together, so a message quoted whole in either place
        // would break the limit.
        const std::string messages = trace.text() + loader.getProblem().describe();
        EXPECT_LT(messages.size(), std::size_t{1} << 20);
        // On failure only the first 1000 characters are printed.
        EXPECT_NE(messages.find(row.length), std::string::npos) << messages.substr(0, 1000);
    }
}
