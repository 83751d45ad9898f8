/*
 * Checks Record on its own and inside parsed editions: the attribute texts and their aliases and
 * fallbacks, what clear keeps, and how a description element becomes the record's description
 * instead of a child. Records are built with the TreeBuilder helpers or parsed from small XML
 * strings. Descriptions are also built in code to show how text flows while the record and the
 * description are alive and after either one is destroyed. Field lookup by path and by format
 * entry is covered, along with the order in which a visitor sees a record and its fields.
 */
#include "dataengine/tf/Record.h"

#include "tests/dataengine/tf/TreeBuilder.h"

#include "dataengine/tf/DataDomain.h"
#include "dataengine/tf/ManagedRecord.h"
#include "dataengine/xf/TextContents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using treetest::adopt;
using treetest::field;
using treetest::fieldSet;

// Joins the nodes' path strings with single spaces; an empty list gives "", which is how "no
// match" shows in the checks.
static std::string stepTexts(const std::vector<TF::FieldBase*>& nodes)
{
    std::string text;
    for (const TF::FieldBase* node : nodes) {
        text += (text.empty() ? "" : " ") + node->getPathString();
    }
    return text;
}

TEST(Record, KeepsItsAttributesAndHasNoIndex)
{
    auto made = treetest::record("ITEM01", {{"item-name", "Chair"},
                                            {"format-ref", "F1"},
                                            {"create-date", "2020-01-01"},
                                            {"update-date", "2021-02-02"},
                                            {"layout-index", "7"},
                                            {"sort-index", "1,2"}});
    // The node text is the item id, with no index.
    EXPECT_EQ("ITEM01", made->getNode().getText());
    EXPECT_FALSE(made->getNode().hasIndex());
    EXPECT_EQ("Chair", made->getItemName());
    EXPECT_EQ("F1", made->getFormatRef());
    EXPECT_EQ("2020-01-01", made->getCreateDate());
    EXPECT_EQ("2021-02-02", made->getLastDate());
    EXPECT_EQ("7", made->getLayoutIndex());
    EXPECT_EQ("1,2", made->getSortIndex());
    EXPECT_EQ(0u, made->getRecordNumber());
    EXPECT_TRUE(made->getTracer().getMessages().empty());

    // "name" and "index" are no record attributes.
    EXPECT_FALSE(made->setAttribute("name", "other"));
    EXPECT_FALSE(made->setAttribute("index", "2"));
    // Each refused attribute leaves the record unchanged and adds one tracer message, giving the
    // count of 2 below.
    EXPECT_EQ("ITEM01", made->getNode().getText());
    EXPECT_EQ(2u, made->getTracer().getMessages().size());
}

TEST(Record, MusnoIsAnotherNameForTheLayoutIndex)
{
    auto made = treetest::record("A", {{"musno", "42"}});
    // Setting musno fills the layout index, and both names read back the same value.
    EXPECT_EQ("42", made->getLayoutIndex());
    EXPECT_EQ("42", made->getAttribute("musno"));
    EXPECT_EQ("42", made->getAttribute("layout-index"));
    EXPECT_TRUE(made->getTracer().getMessages().empty());
}

TEST(Record, LastDateFallsBackToTheCreateDate)
{
    // The update date wins when present; otherwise the create date is used; with neither the
    // result is "".
    EXPECT_EQ("c", treetest::record("A", {{"create-date", "c"}})->getLastDate());
    EXPECT_EQ("u", treetest::record("A", {{"update-date", "u"}})->getLastDate());
    EXPECT_EQ("", treetest::record("A")->getLastDate());
}

TEST(Record, ClearEmptiesTheTextsAndKeepsChildrenKeyAndSortKey)
{
    auto made = treetest::record("A", {{"item-name", "n"}, {"sort-index", "3"}});
    adopt(*made, field("f", "1"));
    made->setSortKey("\"x\"");
    // clear empties the attribute texts but leaves the name, the children and the sort key.
    made->clear();
    EXPECT_EQ("", made->getItemName());
    EXPECT_EQ("", made->getSortIndex());
    EXPECT_EQ("A", made->getName());
    EXPECT_EQ(1u, made->getChildCount());
    EXPECT_EQ("\"x\"", made->getSortKey());
}

TEST(Record, TakesItsDescriptionWhenTheElementHasEnded)
{
    struct Row {
        const char* name;
        std::string content;
        std::string description;
    };
    // The text is gathered when the element ends: entities are decoded, comments drop out, a later
    // description replaces an earlier one even when empty, and none is kept as a child.
    const Row rows[] = {
        {"plain text", "<description>Oak chair</description>", "Oak chair"},
        {"entities", "<description>A &amp; B &lt;3&gt;</description>", "A & B <3>"},
        {"text split by a comment", "<description>Oak<!-- c --> chair</description>", "Oak chair"},
        {"the last description wins",
         "<description>first</description><property name=\"a\"/>"
         "<description>second</description>",
         "second"},
        {"an empty description replaces an earlier one",
         "<description>first</description><description/>", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row is wrapped as sale-items "S" holding sale-item "A", which findRecord looks up
        // below.
        const std::string xml = "<edition><sale-items name=\"S\"><sale-item item-id=\"A\">" +
                                row.content + "</sale-item></sale-items></edition>";
        std::unique_ptr<TF::DocumentRoot> root = treetest::parse(xml);
        ASSERT_NE(nullptr, root);
        const TF::Record* record = root->findRecord("S", "A", false);
        ASSERT_NE(nullptr, record);
        EXPECT_EQ(row.description, record->getDescription());
        EXPECT_EQ(nullptr, record->getChild("description", 1));
        EXPECT_TRUE(root->getTracer().getMessages().empty());
    }
}

TEST(Record, FailedParseInsideADescriptionFreesRecordAndDescriptionInAnyOrder)
{
    // parse must return null, and tearing down must work whichever of the record and the
    // description is freed first.
    const std::string rows[] = {
        // The record is adopted; the description is dropped first when the parse fails.
        "<edition><sale-items name=\"S\"><sale-item item-id=\"A\"><description>x",
        // A refused duplicate record is dropped before the description it follows.
        "<edition><sale-items name=\"S\"><sale-item item-id=\"A\"/>"
        "<sale-item item-id=\"A\"><description>x</oops>",
    };
    for (const std::string& xml : rows) {
        SCOPED_TRACE(xml);
        EXPECT_EQ(nullptr, treetest::parse(xml));
    }
}

TEST(Record, DescriptionBuiltInCodeIsFollowedUntilEitherSideGoes)
{
    auto description = std::make_unique<TF::Description>();
    auto made = treetest::record("A");
    std::unique_ptr<XF::DataObject> offered = std::move(description);
    // A merged child stays owned by offered, so the raw pointer lets the test add text to the
    // description later.
    auto* raw = static_cast<TF::Description*>(offered.get());
    EXPECT_EQ(XF::kChildMerged, made->addChild(offered));
    std::unique_ptr<XF::DataObject> text = std::make_unique<XF::TextContents>("late text");
    // Text added to the description after merging still reaches the record, and the description is
    // not counted as a child.
    EXPECT_EQ(XF::kChildMerged, raw->addChild(text));
    EXPECT_EQ("late text", made->getDescription());
    EXPECT_EQ(0u, made->getChildCount());

    offered.reset();  // the description goes first: the record keeps the text
    EXPECT_EQ("late text", made->getDescription());

    auto second = std::make_unique<TF::Description>();
    std::unique_ptr<XF::DataObject> secondOffered = std::move(second);
    auto* secondRaw = static_cast<TF::Description*>(secondOffered.get());
    EXPECT_EQ(XF::kChildMerged, made->addChild(secondOffered));
    made.reset();  // the record goes first: the description's text reaches nobody
    std::unique_ptr<XF::DataObject> more = std::make_unique<XF::TextContents>("x");
    EXPECT_EQ(XF::kChildMerged, secondRaw->addChild(more));
    EXPECT_EQ("x", secondRaw->getText());
}

TEST(Record, FindsFieldsByPathAndByFormatEntry)
{
    auto made = treetest::record("A");
    TF::FieldSet* specs = adopt(*made, fieldSet("specs", "1"));
    adopt(*specs, field("price", "1"));
    adopt(*specs, field("price", "2"));
    adopt(*made, field("name", "1"));

    // A path without indexes matches every indexed field on each step, in order.
    EXPECT_EQ("A/specs[1]/price[1] A/specs[1]/price[2]",
              stepTexts(made->findFieldsByPath(TF::TXPATH("specs/price"))));

    TF::FormatInfo form;
    (void)form.setAttribute("id", "F1");
    TF::FormatSet* group = adopt(form, treetest::make<TF::FormatSet>({{"id", "specs"}}));
    TF::Format* price = adopt(*group, treetest::make<TF::Format>({{"id", "price"}}));
    TF::Format* name = adopt(form, treetest::make<TF::Format>({{"id", "name"}}));
    // The format is matched through its id inside its FormatSet's id; a null format gives no
    // fields.
    EXPECT_EQ("A/specs[1]/price[1] A/specs[1]/price[2]", stepTexts(made->getFieldsByFormat(price)));
    EXPECT_EQ("A/name[1]", stepTexts(made->getFieldsByFormat(name)));
    EXPECT_EQ("", stepTexts(made->getFieldsByFormat(nullptr)));
}

TEST(Record, AcceptVisitsTheRecordThenItsChildren)
{
    auto set = treetest::recordSet("S");
    TF::Record* managed = adopt(*set, std::make_unique<TF::ManagedRecord>());
    // A ManagedRecord without an item id is still adopted.
    ASSERT_NE(nullptr, managed);  // without item id, under the empty key
    EXPECT_EQ("MANAGED_RECORD", managed->getTagName());
    TF::Record* keyed = adopt(*set, treetest::record("K"));
    adopt(*keyed, field("b", "1"));
    adopt(*keyed, field("a", "1"));
    adopt(*keyed, std::make_unique<TF::Description>());

    treetest::RecordingVisitor visitor;
    EXPECT_EQ(TF::kEnterChildren, keyed->accept(visitor));
    // The record comes first, then its fields in the order they were added (b before a); the
    // description is not visited.
    EXPECT_EQ("record K; field b[1]; field a[1]", visitor.log);
    EXPECT_EQ(set.get(), keyed->getDataDomain());
    // getDataDomain returns the owning set, or null for a record with no parent.
    EXPECT_EQ(nullptr, treetest::record("loose")->getDataDomain());
}
