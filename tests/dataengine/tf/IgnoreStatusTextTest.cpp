/*
 * Tests IgnoreStatusText in two parts. The first is the name of the status file derived from a
 * data file's path. The second is the text that lists nodes' own ignore and ignore-paste marks
 * under two versioned headers. The list test parses a small edition, marks a record, a field set
 * and one field, adds the nodes in a chosen order and compares the text. The last test shows that
 * an empty text still holds both headers.
 */
#include "dataengine/tf/IgnoreStatusText.h"

#include "tests/dataengine/tf/DescribeMarks.h"
#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

TEST(IgnoreStatusText, DerivesTheStatusFileFromTheLastPathComponent)
{
    struct Row {
        const char* name;
        const char* dataFile;
        const char* expected;
    };
    // Only the last path component matters: its last dot, unless that dot is the first character,
    // starts the extension that .ign replaces. With no such dot, .ign is appended.
    const Row rows[] = {
        {"extension replaced", "/data/catalog.xml", "/data/catalog.ign"},
        {"only the last dot counts", "/data/cat.2024.xml", "/data/cat.2024.ign"},
        {"a dot in a folder name is kept", "/data/v1.2/marks", "/data/v1.2/marks.ign"},
        {"folder dots and an extension", "/data/v1.2/marks.txt", "/data/v1.2/marks.ign"},
        {"no folder, no extension", "marks", "marks.ign"},
        {"already a status file", "/data/catalog.ign", "/data/catalog.ign"},
        // A leading dot names a hidden file; it is not an extension.
        {"hidden file", "/data/.marks", "/data/.marks.ign"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TF::IgnoreStatusText::makeFileName(row.dataFile), row.expected);
    }
}

TEST(IgnoreStatusText, ListsOwnMarksUnderBothHeadersInTheOrderAdded)
{
    auto root = editiontest::parseEdition(R"(<edition><sale-items name="S">
        <sale-item item-id="R"><property-set name="set">
            <property name="a"/><property name="b"/>
        </property-set></sale-item></sale-items></edition>)");
    ASSERT_NE(root, nullptr);
    TF::Record* record = root->findRecord("S", "R", false);
    ASSERT_NE(record, nullptr);
    record->setIgnorePaste(true);
    TF::FieldBase* set = root->findNode(TF::TXPATH("//S/R/set"));
    TF::FieldBase* a = root->findNode(TF::TXPATH("//S/R/set/a"));
    TF::FieldBase* b = root->findNode(TF::TXPATH("//S/R/set/b"));
    set->setIgnore(true);  // a and b inherit it, but only own marks are listed
    b->setIgnore(true);
    b->setIgnorePaste(true);

    TF::IgnoreStatusText text;
    // isEmpty reports that no mark has been added, even though getText would already give the two
    // headers.
    EXPECT_TRUE(text.isEmpty());
    // Added in the order record, b, a, set, and each list keeps that order; a has no own mark and
    // appears in neither list.
    for (const TF::FieldBase* node : {static_cast<TF::FieldBase*>(record), b, a, set}) {
        text.add(node);
    }
    // A null node is accepted and adds nothing.
    text.add(nullptr);

    EXPECT_FALSE(text.isEmpty());
    // The record's path has no [1] index, while the field paths below it carry one at each step.
    EXPECT_EQ(text.getText(), "##IGNORE/2.0\n//S/R/set[1]/b[1]\n//S/R/set[1]\n"
                              "##IGNOREPASTE/2.0\n//S/R\n//S/R/set[1]/b[1]\n");
}

TEST(IgnoreStatusText, EmptyTextHoldsBothHeaders)
{
    EXPECT_EQ(TF::IgnoreStatusText().getText(), "##IGNORE/2.0\n##IGNOREPASTE/2.0\n");
}
