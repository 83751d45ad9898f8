/*
 * Checks that BuildEditionTree makes in memory the same tree the XML loader gives for the file
 * WriteEditionXml writes from the same rows. Both trees are turned into text by describeTree and
 * the texts are compared, so any node, attribute or order that differs shows in the failure. A
 * second test checks that rows the loader refuses make BuildEditionTree fail with the same
 * problem. The written file lives in a temporary folder only for the time it is parsed.
 */
#include "config/EditionTreeFromRows.h"

#include "config/EditionXmlWriter.h"
#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Passed to both the writer and the builder, so that the image marking of the PHOTO column is part
// of what is compared.
const std::map<std::string, std::string> kPhotoImage = {{"PHOTO", "PHOTO"}};

// The stored attributes of an object (those its class keeps no member for), as " {a=b c=d}".
std::string storedAttributes(const XF::DataObject& object)
{
    const std::map<std::string, std::string> attributes = object.getAttributes();
    if (attributes.empty()) {
        return "";
    }
    std::string text = " {";
    for (const auto& [name, value] : attributes) {
        // The text holds only " {" (two characters) before the first pair, so no blank goes before
        // it. Every later pair gets one.
        text += (text.size() > 2 ? " " : "") + name + "=" + value;
    }
    return text + "}";
}

// Everything a converted tree holds, one node a line: record sets with their records (dates,
// form, item name, fields by path) and the forms with their fields.
std::string describeTree(const TF::DocumentRoot& root)
{
    std::string text;
    const TF::DataEntry* entry = root.getDataEntry();
    for (const TF::RecordSet* set : entry->getRecordSets(true)) {
        text +=
            "set " + set->getName() + " label=" + set->getLabel() + storedAttributes(*set) + "\n";
        for (const TF::Record* record : set->getRecords()) {
            text += " record " + record->getName() + " name=" + record->getItemName() +
                    " form=" + record->getFormatRef() + " created=" + record->getCreateDate() +
                    " updated=" + record->getUpdateDate() + storedAttributes(*record) + "\n";
            for (const TF::FieldBase* child : record->getChildrenInOrder()) {
                const auto* field = dynamic_cast<const TF::Field*>(child);
                // Children that are not TF::Field still get a line, so a node of another type in
                // one tree shows as a difference.
                text += "  " + child->getPathString() + " = " +
                        (field != nullptr ? field->getValue() : "(not a field)") +
                        storedAttributes(*child) + "\n";
            }
        }
    }
    // A tree without a format definition adds no form lines, so a form present in only one tree
    // still makes the texts differ.
    if (const TF::FormatDef* formats = entry->getFormatDef()) {
        for (const TF::FormatInfo* form : formats->getFormatInfos()) {
            text +=
                "form " + form->getId() + " " + form->getName() + storedAttributes(*form) + "\n";
            for (const TF::FormatBase* entryFormat : form->getFormats()) {
                const auto* format = dynamic_cast<const TF::Format*>(entryFormat);
                text += " field " + entryFormat->getId() + " " + entryFormat->getName() + " #" +
                        std::to_string(entryFormat->getSequenceNumber()) +
                        (format != nullptr && format->isImage() ? " image" : "") +
                        storedAttributes(*entryFormat) + "\n";
            }
        }
    }
    return text;
}

// The tree that loading the edition file written for the rows gives, and its problem.
std::unique_ptr<TF::DocumentRoot> loadWrittenFile(const CsvRows& rows, XF::ParseProblem& problem)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/vlTemp.xml";
    std::string errorText;
    // A failed write is reported here and gives nullptr, so the caller's ASSERT stops the case
    // instead of comparing against nothing.
    if (!WriteEditionXml(path, rows, kPhotoImage, errorText)) {
        ADD_FAILURE() << errorText;
        return nullptr;
    }
    TF::LoadFileXMLProc loader;
    std::unique_ptr<TF::DocumentRoot> root = loader.parseFile(path);
    // The loader's problem is copied out so that the caller can print it, or compare it with the
    // builder's.
    problem = loader.getProblem();
    return root;
}

}  // namespace

// The tree built from the rows is the tree of the file written for them, whatever the cells hold.
TEST(EditionTreeFromRows, BuildsTheTreeOfTheWrittenFile)
{
    struct Case {
        const char* name;
        CsvRows rows;
    };
    // The cases cover the columns from the third on becoming fields, escaping, an empty body, rows
    // shorter than the header and repeated header cells.
    const Case cases[] = {
        {"fields from the third column, an image field",
         {{"ID", "NAME", "PRICE", "PHOTO"}, {"A1", "Apple", "100", "a.jpg"}, {"B2", "Pear"}}},
        {"markup, quotes, tabs, line breaks, blanks at the ends and UTF-8 in cells",
         {{"ID", "NAME", "NOTE"},
          {"<&>", "\"a\"\tb", "line 1\nline 2\n"},
          {"x y", " lead and trail ", "\xE5\x95\x86 \xF0\x9F\x98\x80 &amp; ]]>"}}},
        {"header only", {{"ID", "NAME"}}},
        {"header of three cells, rows of one and two cells",
         {{"ID", "NAME", "SIZE"}, {"A1"}, {"B2", "Two"}, {"C3", "", ""}}},
        {"header cells that repeat", {{"ID", "NAME", "X", "X"}, {"A1", "a", "1", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XF::ParseProblem fileProblem;
        const std::unique_ptr<TF::DocumentRoot> fromFile = loadWrittenFile(c.rows, fileProblem);
        XF::ParseProblem rowsProblem;
        const std::unique_ptr<TF::DocumentRoot> fromRows =
            BuildEditionTree(c.rows, kPhotoImage, "/data/vlTemp.xml", rowsProblem);
        ASSERT_NE(fromRows, nullptr) << rowsProblem.describe();
        ASSERT_NE(fromFile, nullptr) << fileProblem.describe();
        EXPECT_EQ(describeTree(*fromRows), describeTree(*fromFile));
        // The path given to the builder is kept as the tree's data file path even though no file
        // was read, and the tree must not report that it was read from one.
        EXPECT_EQ(fromRows->getDataFilePath(), "/data/vlTemp.xml");
        EXPECT_FALSE(fromRows->statusFileRead());
    }
}

// Rows the loader would refuse (the CSV reader lets none of them through) give the problem the
// written file gives: the same reason, line and column.
TEST(EditionTreeFromRows, RefusesWhatTheFileIsRefusedFor)
{
    // The fourth row repeats the id "A", which the loader refuses as a child.
    const CsvRows rows = {
        {"ID", "NAME", "SIZE"}, {"A", "a", "1"}, {"B", "b", "2"}, {"A", "again", "3"}};
    XF::ParseProblem fileProblem;
    EXPECT_EQ(loadWrittenFile(rows, fileProblem), nullptr);
    XF::ParseProblem rowsProblem;
    EXPECT_EQ(BuildEditionTree(rows, {}, "/data/vlTemp.xml", rowsProblem), nullptr);
    EXPECT_EQ(rowsProblem.kind, XF::ParseProblemKind::kRefusedChild);
    EXPECT_EQ(rowsProblem.describe(), fileProblem.describe());
    EXPECT_EQ(rowsProblem.line, 10U);
}
