/*
 * Tests of fields and field sets. They cover a field's attributes and traces, its default index,
 * refused children, clear, and how a label equal to the value is kept. For field sets they cover
 * adoption rules, child lookups by name, index and step, large groups checked against a plain
 * walk, findByPath, descendants, name order, clear, and accept with its stop rules. The two values
 * helpers flatten a node list or an index map into one space-separated string, so each row
 * compares a whole answer at once.
 */
#include "dataengine/tf/FieldSet.h"

#include "tests/dataengine/tf/TreeBuilder.h"

#include "dataengine/xf/TextContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using treetest::adopt;
using treetest::field;
using treetest::fieldSet;

// "value" attributes of nodes, in the order given (a field set shows its step text instead).
static std::string values(const std::vector<TF::FieldBase*>& nodes)
{
    // Each field shows its value and each other node its step text, so field sets read like
    // "specs[1]".
    std::string text;
    for (const TF::FieldBase* node : nodes) {
        const auto* asField = dynamic_cast<const TF::Field*>(node);
        text += (text.empty() ? "" : " ") +
                (asField != nullptr ? asField->getValue() : node->getNode().getText());
    }
    return text;
}

// The map is ordered by index, so the text lists the nodes by ascending index whatever order they
// were added in.
static std::string values(const std::map<std::uint32_t, TF::FieldBase*>& byIndex)
{
    std::vector<TF::FieldBase*> nodes;
    for (const auto& [index, node] : byIndex) {
        nodes.push_back(node);
    }
    return values(nodes);
}

// Known attributes are set with no trace. An unknown one is refused and traced as "Invalid
// attribute:name=value", yet getAttribute still answers it.
TEST(Field, KeepsItsAttributesAndTracesUnknownOnes)
{
    auto made = treetest::make<TF::Field>(
        {{"name", "price"}, {"index", "3"}, {"value", "12"}, {"label", "Price"}, {"tag", "t"}});
    EXPECT_EQ("price[3]", made->getNode().getText());
    EXPECT_EQ(3u, made->getIndex());
    EXPECT_EQ("12", made->getValue());
    EXPECT_EQ("Price", made->getLabel());
    EXPECT_EQ("t", made->getTag());
    EXPECT_TRUE(made->getTracer().getMessages().empty());

    EXPECT_FALSE(made->setAttribute("colour", "red"));
    ASSERT_EQ(1u, made->getTracer().getMessages().size());
    EXPECT_EQ("Invalid attribute:colour=red", made->getTracer().getMessages()[0].text);
    EXPECT_EQ("red", made->getAttribute("colour"));
}

// Emptying the index removes "[1]" from the step text, but getIndex still answers 1.
TEST(Field, WithoutIndexAttributeHasIndexOne)
{
    auto made = treetest::make<TF::Field>({{"name", "price"}});
    EXPECT_EQ("price[1]", made->getNode().getText());
    EXPECT_EQ(1u, made->getIndex());
    made->setIndex("");
    EXPECT_EQ("price", made->getNode().getText());
    EXPECT_EQ(1u, made->getIndex());  // a step without index counts as 1
}

// A field takes no child of any kind. Each refusal is traced with the child's tag, "property" for
// a field and "[NodeTypeText]" for text.
TEST(Field, RefusesTextAndEveryOtherChild)
{
    auto made = field("price", "1");
    std::unique_ptr<XF::DataObject> text = std::make_unique<XF::TextContents>("12");
    EXPECT_EQ(XF::kChildRefused, made->addChild(text));
    std::unique_ptr<XF::DataObject> inner = field("x", "1");
    EXPECT_EQ(XF::kChildRefused, made->addChild(inner));
    ASSERT_EQ(2u, made->getTracer().getMessages().size());
    EXPECT_EQ("Invalid child node:[NodeTypeText]", made->getTracer().getMessages()[0].text);
    EXPECT_EQ("Invalid child node:property", made->getTracer().getMessages()[1].text);
}

// clear empties the value but keeps the step and the ignore mark.
TEST(Field, ClearEmptiesTheTextsButKeepsTheStep)
{
    auto made = treetest::make<TF::Field>({{"name", "a"}, {"index", "2"}, {"value", "v"}});
    made->setIgnore(true);
    made->clear();
    EXPECT_EQ("", made->getValue());
    EXPECT_EQ("a[2]", made->getNode().getText());
    EXPECT_TRUE(made->isIgnore());
}

// A label equal to the value is kept as the value's text: each later change of either keeps the
// other as it was, through setters and attributes alike.
TEST(Field, LabelEqualToTheValueStaysWhenEitherChanges)
{
    const std::string longText(40, 'x');
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, std::string>> steps;  // "value"/"label" set in turn
        std::string value;
        std::string label;
    };
    // In each row the value and label follow their last setting, even when the two were equal just
    // before. For example, label v, then value v, then value w leaves value w and label v.
    const Row rows[] = {
        {"label then value", {{"label", "v"}, {"value", "v"}, {"value", "w"}}, "w", "v"},
        {"value then label", {{"value", "v"}, {"label", "v"}, {"value", "w"}}, "w", "v"},
        {"long texts", {{"value", longText}, {"label", longText}, {"value", "w"}}, "w", longText},
        {"label changed after", {{"value", "v"}, {"label", "v"}, {"label", "l"}}, "v", "l"},
        {"value set again", {{"value", "v"}, {"label", "v"}, {"value", "v"}}, "v", "v"},
        {"label emptied", {{"value", "v"}, {"label", "v"}, {"label", ""}}, "v", ""},
        {"back to the value",
         {{"value", "v"}, {"label", "l"}, {"label", "v"}, {"value", "w"}},
         "w",
         "v"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row runs twice, once through the setters and once through setAttribute, and both
        // must end the same.
        for (const bool throughAttributes : {false, true}) {
            TF::Field made;
            for (const auto& [what, text] : row.steps) {
                if (throughAttributes) {
                    EXPECT_TRUE(made.setAttribute(what, text));
                } else if (what == "value") {
                    made.setValue(text);
                } else {
                    made.setLabel(text);
                }
            }
            EXPECT_EQ(row.value, made.getValue());
            EXPECT_EQ(row.label, made.getLabel());
            if (!throughAttributes) {
                // (A repeated attribute keeps its first value for getAttribute.)
                EXPECT_EQ(row.label, made.getAttribute("label"));
            }
        }
    }
    // After clear, setting a new value does not bring back the label that once equalled the old
    // value.
    TF::Field cleared;
    cleared.setValue("v");
    cleared.setLabel("v");
    cleared.clear();
    cleared.setValue("w");
    EXPECT_EQ("", cleared.getLabel());
}

// Fields and field sets are accepted, records among them. Description, text and format nodes are
// refused with null, and each refusal is traced, so there are three children and three messages.
TEST(FieldSet, AdoptsFieldsAndFieldSetsOfAnyKindOnly)
{
    TF::FieldSet set;
    EXPECT_NE(nullptr, adopt(set, field("a", "1")));
    EXPECT_NE(nullptr, adopt(set, fieldSet("s", "1")));
    EXPECT_NE(nullptr, adopt(set, treetest::record("R")));  // a record is a field set
    EXPECT_EQ(nullptr, adopt(set, std::make_unique<TF::Description>()));
    EXPECT_EQ(nullptr, adopt(set, std::make_unique<XF::TextContents>("x")));
    EXPECT_EQ(nullptr, adopt(set, std::make_unique<TF::Format>()));
    EXPECT_EQ(3u, set.getChildCount());
    ASSERT_EQ(3u, set.getTracer().getMessages().size());
    EXPECT_EQ("Invalid child node:description", set.getTracer().getMessages()[0].text);
}

TEST(FieldSet, LooksUpChildrenByNameIndexAndStep)
{
    TF::FieldSet set;
    adopt(set, field("a", "1", "a1"));
    adopt(set, field("a", "2", "a2"));
    adopt(set, field("b", "1", "b1"));
    adopt(set, field("a", "2", "a2-late"));  // same name and index: found only in order lists

    // Of the two children named a with index 2, getChild answers the first one added.
    EXPECT_EQ("a2", values({set.getChild("a", 2)}));
    EXPECT_EQ(nullptr, set.getChild("a", 3));
    EXPECT_EQ(nullptr, set.getChild("c", 1));

    struct Row {
        const char* name;
        std::string step;
        std::string expected;
    };
    // A step without an index maps every index to the first child that carries it, so "a2-late"
    // never appears; the empty name is treated like a step without an index.
    const Row rows[] = {
        {"step without index selects every index", "a", "a1 a2"},
        {"step with index selects one", "a[2]", "a2"},
        {"index no child carries", "a[7]", ""},
        {"unknown name", "z", ""},
        {"empty name maps every index, first added wins", "", "a1 a2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.expected, values(set.getChildrenByNode(TF::TXNODE(row.step))));
    }
    EXPECT_EQ("a1 a2", values(set.getChildrenByName("a")));
    EXPECT_EQ("a1 a2", values(set.getChildrenByName("")));
    // Without order of addition, children are listed by name, and equal names keep their order of
    // addition (a2-late after a2, before b1); with it, the plain order of addition.
    EXPECT_EQ("a1 a2 a2-late b1", values(set.getChildList(false)));
    EXPECT_EQ("a1 a2 b1 a2-late", values(set.getChildList(true)));
    EXPECT_EQ(values(set.getChildren()), values(set.getChildList(false)));
}

TEST(FieldSet, LargeGroupsOfOneNameAnswerLikeAWalkInOrderOfAddition)
{
    // Sets growing from a few children (looked up in their list) to many (looked up through an
    // index), with repeated numbers and index texts that differ for one number ("07" and "7"),
    // so that the first added must answer; compared with a plain walk over the children.
    std::mt19937 random(7);
    // A fixed seed makes every run repeat the same 120 numbers from 0 to 40.
    std::uniform_int_distribution<int> indexes(0, 40);
    TF::FieldSet set;
    for (int i = 0; i < 120; ++i) {
        const int number = indexes(random);
        // Every fifth index text gets a leading "0", so "07" and "7" can carry the same number
        // with different texts.
        const std::string indexText = (i % 5 == 0 ? "0" : "") + std::to_string(number);
        adopt(set, field("x", indexText, "v" + std::to_string(i)));
        // Children named y0, y1 and y2 interleave with the x children, so lookups must skip other
        // names.
        adopt(set, field("y" + std::to_string(i % 3), "1"));
        // emplace keeps the first child for each number, which is the child the set must answer.
        std::map<std::uint32_t, TF::FieldBase*> byIndex;
        TF::FieldBase* lowest = nullptr;
        for (TF::FieldBase* child : set.getChildrenInOrder()) {
            if (child->getName() == "x") {
                byIndex.emplace(child->getIndex(), child);
                // The strict comparison keeps the earliest of equal lowest indexes.
                if (lowest == nullptr || child->getIndex() < lowest->getIndex()) {
                    lowest = child;
                }
            }
        }
        // Index 41 is never drawn, so it must always answer null.
        for (std::uint32_t index = 0; index <= 41; ++index) {
            const auto expected = byIndex.find(index);
            ASSERT_EQ(expected == byIndex.end() ? nullptr : expected->second,
                      set.getChild("x", index))
                << "after " << i << ", index " << index;
        }
        ASSERT_EQ(lowest, set.findLowestChild("x")) << "after " << i;
        ASSERT_EQ(byIndex, set.getChildrenByName("x")) << "after " << i;
        TF::FieldBase* byText = nullptr;
        // The first x child, in order of addition, whose index text matches exactly, so "07" and
        // "7" are told apart.
        for (TF::FieldBase* child : set.getChildrenInOrder()) {
            if (child->getName() == "x" && child->getIndexText() == indexText) {
                byText = child;
                break;
            }
        }
        ASSERT_EQ(byText, set.findChildByStepText("x", indexText)) << "after " << i;
    }
}

TEST(FieldSet, FindByPathFollowsEveryIndexOfAStepWithoutIndex)
{
    TF::FieldSet top;
    TF::FieldSet* spec1 = adopt(top, fieldSet("specs", "1"));
    TF::FieldSet* spec2 = adopt(top, fieldSet("specs", "2"));
    adopt(*spec2, field("price", "2", "s2p2"));
    adopt(*spec2, field("price", "1", "s2p1"));
    adopt(*spec1, field("price", "1", "s1p1"));
    adopt(top, field("price", "1", "p1"));

    struct Row {
        std::string path;
        std::string expected;
    };
    const Row rows[] = {
        {"specs/price", "s1p1 s2p1 s2p2"},  // by set index, then by field index
        {"specs[2]/price", "s2p1 s2p2"},
        {"specs/price[2]", "s2p2"},
        {"//Root/specs[1]/price", "s1p1"},  // the root is not used
        {"price", "p1"},
        {"price/deeper", ""},  // a field reached while steps remain adds nothing
        {"specs", "specs[1] specs[2]"},
        {"nothing/price", ""},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(row.expected, values(top.findByPath(TF::TXPATH(row.path))));
    }
}

// Descendants are listed pre-order, each set's children in name order: a, then m[1] followed by
// its b and k, then z.
TEST(FieldSet, DescendantsArePreOrderInNameOrder)
{
    TF::FieldSet top;
    adopt(top, field("z", "1", "z"));
    TF::FieldSet* set = adopt(top, fieldSet("m", "1"));
    adopt(*set, field("k", "1", "k"));
    adopt(*set, field("b", "1", "b"));
    adopt(top, field("a", "1", "a"));
    EXPECT_EQ("a m[1] b k z", values(top.getDescendants()));
}

TEST(FieldSet, ChildrenInNameOrderAreInTheOrderOfTheirTexts)
{
    // Names alike in their first eight bytes or not, prefixes of one another, bytes above 0x7F
    // (UTF-8), an empty name and repeated names (which keep their order of addition).
    const std::vector<std::string> names = {"field10",
                                            "field2",
                                            "field1",
                                            "fieldset_long_b",
                                            "fieldset_long_a",
                                            "fieldset",
                                            "fieldse",
                                            "fieldset_long",
                                            "Z",
                                            "\xC3\xA9t\xC3\xA9",
                                            "e",
                                            "",
                                            "field2",
                                            "abcdefgh",
                                            "abcdefghi",
                                            "abcdefg",
                                            "field1"};
    TF::FieldSet set;
    std::vector<std::string> added;
    for (std::size_t i = 0; i < names.size(); ++i) {
        adopt(set, field(names[i], "1", std::to_string(i)));
        added.push_back(names[i] + "#" + std::to_string(i));
    }
    // stable_sort on the name part alone keeps repeated names in order of addition. std::string
    // compares bytes as unsigned, so "Z" comes before "e", and the UTF-8 name comes after every
    // ASCII name.
    std::vector<std::string> expected = added;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::string& a, const std::string& b) {
                         return a.substr(0, a.find('#')) < b.substr(0, b.find('#'));
                     });
    std::vector<std::string> got;
    for (const TF::FieldBase* child : set.getChildren()) {
        // The value holds the position of addition, so a repeated name is told apart by it.
        got.push_back(child->getName() + "#" + static_cast<const TF::Field*>(child)->getValue());
    }
    EXPECT_EQ(expected, got);
}

TEST(FieldSet, ClearDeletesTheChildrenAndKeepsTheStep)
{
    // After clear, neither a lookup nor the child list finds the old child, and the step s[4]
    // stays.
    auto set = fieldSet("s", "4");
    adopt(*set, field("a", "1"));
    set->clear();
    EXPECT_EQ(0u, set->getChildCount());
    EXPECT_EQ(nullptr, set->getChild("a", 1));
    EXPECT_TRUE(set->getChildList(false).empty());
    EXPECT_EQ("s[4]", set->getNode().getText());
}

TEST(FieldSet, AcceptWalksChildrenInDocumentOrderWithTheStopRules)
{
    TF::FieldSet top;
    top.setName("top");
    TF::FieldSet* inner = adopt(top, fieldSet("inner", "1"));
    adopt(*inner, field("x", "1"));
    adopt(*inner, field("y", "1"));
    adopt(top, field("after", "1"));

    struct Row {
        const char* name;
        std::map<std::string, std::int32_t> answers;
        std::string log;
        std::int32_t result;
    };
    // The visitor answers per step text and enters where no answer is given. Skipping inner drops
    // x and y. A stop-level answer at x drops only y. A stop-walk answer ends the whole walk and
    // is the result. Otherwise the last answer given is the result, and a set's own answer other
    // than enter ends the walk at that set.
    const Row rows[] = {
        {"everything entered",
         {},
         "fieldset top[1]; fieldset inner[1]; field x[1]; field y[1]; field after[1]",
         TF::kEnterChildren},
        {"skip children of a set",
         {{"inner[1]", TF::kSkipChildren}},
         "fieldset top[1]; fieldset inner[1]; field after[1]",
         TF::kEnterChildren},
        {"stop level ends the siblings only",
         {{"x[1]", TF::kStopLevel}},
         "fieldset top[1]; fieldset inner[1]; field x[1]; field after[1]",
         TF::kEnterChildren},
        {"stop walk ends everything",
         {{"x[1]", TF::kStopWalk}},
         "fieldset top[1]; fieldset inner[1]; field x[1]",
         TF::kStopWalk},
        {"last child's answer is the result",
         {{"after[1]", TF::kSkipChildren}},
         "fieldset top[1]; fieldset inner[1]; field x[1]; field y[1]; field after[1]",
         TF::kSkipChildren},
        {"own answer other than enter",
         {{"top[1]", TF::kStopLevel}},
         "fieldset top[1]",
         TF::kStopLevel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        treetest::RecordingVisitor visitor;
        visitor.answers = row.answers;
        EXPECT_EQ(row.result, top.accept(visitor));
        EXPECT_EQ(row.log, visitor.log);
    }
    // A set with no children answers kSkipChildren when the visitor gives no answer.
    treetest::RecordingVisitor empty;
    EXPECT_EQ(TF::kSkipChildren, fieldSet("none")->accept(empty));
}
