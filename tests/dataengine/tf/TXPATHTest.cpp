/*
 * Checks that TF::TXPATH parses path text into an optional root and a list of steps, and prints
 * them back in one canonical form that parses to an equal path. It also covers the paths derived
 * from a path (first step, tail, parent) and building a path step by step. Replacing the last step
 * and splitting a step name that holds slashes are checked too.
 */
#include "dataengine/tf/TXPATH.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// Flattens a path's steps into their texts so a whole step list is compared in one EXPECT_EQ.
static std::vector<std::string> stepTexts(const TF::TXPATH& path)
{
    std::vector<std::string> texts;
    for (const TF::TXNODE& node : path.getNodes()) {
        texts.push_back(node.getText());
    }
    return texts;
}

TEST(TXPATH, ParsesAndPrintsPathsAsATable)
{
    struct Row {
        std::string text;
        std::string root;
        std::vector<std::string> steps;
        std::string printed;
    };
    // Only a leading "//" gives a root; later doubled and trailing slashes collapse away, and a
    // single leading "/" gives no root ("/a/b" prints as "a/b"). Text after a closing bracket and
    // an unclosed bracket are dropped, and spaces inside brackets are kept as they stand.
    const Row rows[] = {
        {"//SetName/ITEM01/price[2]",
         "SetName",
         {"ITEM01", "price[2]"},
         "//SetName/ITEM01/price[2]"},
        {"ITEM01/price[2]", "", {"ITEM01", "price[2]"}, "ITEM01/price[2]"},
        {"price[2]", "", {"price[2]"}, "price[2]"},
        {"//R", "R", {}, "//R"},
        {"//", "", {}, ""},
        {"", "", {}, ""},
        {"R", "", {"R"}, "R"},
        {"//R//a/b/", "R", {"a", "b"}, "//R/a/b"},
        {"/a/b", "", {"a", "b"}, "a/b"},
        {"a//b", "", {"a", "b"}, "a/b"},  // its first "//" is not at the beginning
        {"///R/a", "R", {"a"}, "//R/a"},
        {"//R[2]x/a[", "R[2]", {"a"}, "//R[2]/a"},  // the root is the parsed step's text
        {"//R/s[ 1 ]/f", "R", {"s[ 1 ]", "f"}, "//R/s[ 1 ]/f"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const TF::TXPATH path(row.text);
        EXPECT_EQ(path.getRoot(), row.root);
        EXPECT_EQ(stepTexts(path), row.steps);
        EXPECT_EQ(path.toString(), row.printed);
        // Reparsing the printed text gives an equal path, and a copy prints the canonical text, so
        // printing is stable.
        EXPECT_EQ(TF::TXPATH(path.getText()), path);
        EXPECT_EQ(TF::TXPATH(path).getText(), row.printed);
    }
}

TEST(TXPATH, DerivedPathsOfARootedPath)
{
    const TF::TXPATH path("//R/A/b[1]");
    // In a rooted path the first node is the first step after the root; the tail drops it and has
    // no root; the parent drops only the last step and keeps the root.
    EXPECT_EQ(path.getFirstNode(), TF::TXNODE("A"));
    EXPECT_EQ(path.getTailPath().getText(), "b[1]");
    EXPECT_EQ(path.getTailPath().getRoot(), "");
    EXPECT_EQ(path.getParentPath().getText(), "//R/A");
    EXPECT_EQ(path.getParentPath().getParentPath().getText(), "//R");

    const TF::TXPATH rootOnly("//R");
    // A root-only path has an empty first node, and both its tail and its parent are empty.
    EXPECT_EQ(rootOnly.getFirstNode().getText(), "");
    EXPECT_TRUE(rootOnly.getTailPath().isEmpty());
    EXPECT_TRUE(rootOnly.getParentPath().isEmpty());
    EXPECT_TRUE(TF::TXPATH("//R/A").getTailPath().isEmpty());
}

TEST(TXPATH, BuildingStepByStepGivesTheCanonicalText)
{
    TF::TXPATH path;
    path.addNode(TF::TXNODE("ITEM01"));
    EXPECT_EQ(path.getText(), "ITEM01");
    // The root may be set after steps were added and is taken off again by setting it to "".
    path.setRoot("Set");
    path.addNode(TF::TXNODE("specs[1]"));
    EXPECT_EQ(path.getText(), "//Set/ITEM01/specs[1]");
    path.setRoot("");
    EXPECT_EQ(path.getText(), "ITEM01/specs[1]");
    path.clear();
    EXPECT_EQ(path.getText(), "");
    EXPECT_TRUE(path.isEmpty());

    std::ostringstream printed;
    // Streaming a path writes the same text as getText.
    printed << TF::TXPATH("//R/a");
    EXPECT_EQ(printed.str(), "//R/a");
}

// The last step replaced gives the text and steps the path made afresh gives; a path without
// steps gets it added.
TEST(TXPATH, ReplacingTheLastStepGivesThePathOfTheSibling)
{
    struct Row {
        const char* path;
        const char* last;
        const char* expected;
    };
    const Row rows[] = {
        {"//Set/ITEM01/title", "price[2]", "//Set/ITEM01/price[2]"},
        {"//Set/ITEM01/specs[1]/size", "a", "//Set/ITEM01/specs[1]/a"},
        {"ITEM01/x", "longer-name[12]", "ITEM01/longer-name[12]"},
        {"ITEM01", "ITEM02", "ITEM02"},
        {"//Set", "ITEM01", "//Set/ITEM01"},
        {"", "ITEM01", "ITEM01"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        TF::TXPATH path(row.path);
        path.setLastNode(TF::TXNODE(row.last));
        const TF::TXPATH expected(row.expected);
        // Compared against a freshly parsed path, so the root and step list must match as well as
        // the printed text.
        EXPECT_EQ(path.getText(), expected.getText());
        EXPECT_EQ(path.getRoot(), expected.getRoot());
        EXPECT_EQ(stepTexts(path), stepTexts(expected));
    }
}

TEST(TXPATH, StepWithSlashesBecomesSeveralSteps)
{
    TF::TXNODE node;
    // A node whose name holds a slash becomes two steps when a path is built from it, and the path
    // gets no root.
    node.setName("a/b");
    const TF::TXPATH path(node);
    EXPECT_EQ(stepTexts(path), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(path.getRoot(), "");
}
