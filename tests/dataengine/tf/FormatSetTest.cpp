/*
 * Tests the format tree below a form: how entries read their attributes, how FormatSet orders and
 * finds its children, and how paths and visitor walks run through nested groups. The helpers build
 * fields and groups from attribute lists. Children are adopted in a deliberately shuffled order so
 * each test can show that the results come from the seq numbers and ids, not from the order of
 * insertion.
 */
#include "dataengine/tf/FormatSet.h"

#include "tests/dataengine/tf/TreeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using treetest::adopt;
using treetest::make;

// Joins the entries' ids with single spaces (an empty string for no entries), so a whole ordering
// can be checked as one string.
template <typename T>
static std::string idsFormatSet(const std::vector<T*>& entries)
{
    std::string text;
    for (const T* entry : entries) {
        text += (text.empty() ? "" : " ") + entry->getId();
    }
    return text;
}

// Gives each field a display name unlike its id, so lookups can show that names are ignored. The
// seq attribute is set only when non-empty, so an omitted seq reads as 0.
static std::unique_ptr<TF::Format> format(const std::string& id, const std::string& seq = "")
{
    treetest::Attributes attributes = {{"id", id}, {"name", "Name of " + id}};
    if (!seq.empty()) {
        attributes.emplace_back("seq", seq);
    }
    return make<TF::Format>(attributes);
}

// Builds a group the same way, with seq absent when none is given.
static std::unique_ptr<TF::FormatSet> group(const std::string& id, const std::string& seq = "")
{
    treetest::Attributes attributes = {{"id", id}};
    if (!seq.empty()) {
        attributes.emplace_back("seq", seq);
    }
    return make<TF::FormatSet>(attributes);
}

TEST(FormatBase, ReadsItsAttributes)
{
    struct Row {
        const char* name;
        treetest::Attributes attributes;
        std::uint32_t seq;
        bool repeatable;
    };
    // Seq reads past leading blanks and stops at the first non-digit, reading 0 when there are no
    // digits. Repeatable is set by "true" in any case, and a later other value does not clear it.
    // None of these rows trace a message.
    const Row rows[] = {
        {"no seq reads 0", {}, 0, false},
        {"blanks before the digits", {{"seq", "  12abc"}}, 12, false},
        {"no digits read 0", {{"seq", "x1"}}, 0, false},
        {"repeatable in any case", {{"repeatable", "TRUE"}}, 0, true},
        {"another value leaves the flag set",
         {{"repeatable", "true"}, {"repeatable", "no"}},
         0,
         true},
        {"another value alone", {{"repeatable", "yes"}}, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto made = make<TF::Format>(row.attributes);
        EXPECT_EQ(row.seq, made->getSequenceNumber());
        EXPECT_EQ(row.repeatable, made->isRepeatable());
        EXPECT_TRUE(made->getTracer().getMessages().empty());
    }
}

TEST(Format, ReadsImageFlagsFromKnownAttributes)
{
    auto made = make<TF::Format>(
        {{"id", "pic"}, {"image", "true"}, {"image-id", "TRUE"}, {"colour", "green"}});
    EXPECT_TRUE(made->isImage());
    // Image-id needs exactly "true", so "TRUE" leaves it false.
    EXPECT_FALSE(made->isImageId());  // exactly "true"
    // The image flags are known: only the attribute a field entry does not know is traced.
    ASSERT_EQ(1u, made->getTracer().getMessages().size());
    EXPECT_EQ("Invalid attribute:colour=green", made->getTracer().getMessages()[0].text);
    // A field entry takes no children.
    EXPECT_EQ(nullptr, adopt(*made, format("inner")));
}

TEST(FormatSet, ListsEntriesInSequenceOrderStably)
{
    TF::FormatInfo form;
    adopt(form, format("c", "3"));
    adopt(form, format("a", "1"));
    adopt(form, format("none1"));
    adopt(form, format("b", "2"));
    adopt(form, format("none2"));
    // Entries without a seq read 0, so none1 and none2 lead in adoption order, followed by a (1),
    // b (2) and c (3).
    EXPECT_EQ("none1 none2 a b c", idsFormatSet(form.getFormats()));
    // A record field is not a child a form accepts.
    EXPECT_EQ(nullptr, adopt(form, treetest::field("f", "1")));
}

TEST(FormatSet, AllFormatsReplaceGroupsByTheirEntries)
{
    TF::FormatInfo form;
    adopt(form, format("z", "5"));
    TF::FormatSet* specs = adopt(form, group("specs", "1"));
    adopt(*specs, format("weight", "4"));
    adopt(*specs, format("price", "2"));
    TF::FormatSet* inner = adopt(*specs, group("inner", "0"));
    adopt(*inner, format("deep", "3"));
    // Groups specs (1) and inner (0) are replaced by their fields, and the whole flat list is then
    // ordered by seq: price 2, deep 3, weight 4, z 5.
    EXPECT_EQ("price deep weight z", idsFormatSet(form.getAllFormats()));
    // getFormats lists only direct children, groups included.
    EXPECT_EQ("inner price weight", idsFormatSet(specs->getFormats()));
}

TEST(FormatSet, FindsEntriesByIdNotByName)
{
    TF::FormatInfo form;
    TF::FormatSet* specs = adopt(form, group("specs"));
    TF::Format* price = adopt(*specs, format("price"));
    TF::Format* first = adopt(form, format("dup"));
    // Two children share the id dup, so the rows can show that the first one wins.
    adopt(form, format("dup"));

    struct Row {
        const char* name;
        std::string id;
        bool recursive;
        const TF::FormatBase* expected;
    };
    const Row rows[] = {
        {"direct child", "specs", false, specs},
        {"nested without recursion", "price", false, nullptr},
        {"nested with recursion", "price", true, price},
        {"display names do not count", "Name of price", true, nullptr},
        {"the first of one id", "dup", false, first},
        {"the first of one id, recursive", "dup", true, first},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.expected, form.findFormat(row.id, row.recursive));
    }
}

TEST(FormatSet, FindsAChildByTheIdItHasNow)
{
    TF::FormatInfo form;
    TF::Format* renamed = adopt(form, format("old"));
    TF::Format* later = adopt(form, format("dup"));
    (void)renamed->setAttribute("id", "dup");  // now the first child of that id
    EXPECT_EQ(form.findFormat("old", false), nullptr);
    EXPECT_EQ(form.findFormat("dup", false), renamed);
    renamed->clear();
    // After clear, the renamed entry no longer matches dup, so the later one is found.
    EXPECT_EQ(form.findFormat("dup", false), later);
}

TEST(FormatBase, PathsRunFromTheFormDown)
{
    TF::FormatInfo form;
    (void)form.setAttribute("id", "item");
    TF::FormatSet* specs = adopt(form, group("specs"));
    TF::Format* price = adopt(*specs, format("price"));
    TF::Format* indexed = adopt(*specs, format("a[2]"));
    auto loose = group("loose");
    TF::Format* inLoose = adopt(*loose, format("x"));

    struct Row {
        const char* name;
        const TF::FormatBase* entry;
        std::string withRoot;
        std::string withoutRoot;
    };
    // With the root, a path starts with "//" and the form's id. Without the root, the form step is
    // dropped. An entry outside any form gives the same path either way.
    const Row rows[] = {
        {"form", &form, "//item", ""},
        {"group", specs, "//item/specs", "specs"},
        {"field", price, "//item/specs/price", "specs/price"},
        {"id parsed as a step", indexed, "//item/specs/a[2]", "specs/a[2]"},
        {"outside any form", inLoose, "loose/x", "loose/x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.withRoot, row.entry->getPath(true).getText());
        EXPECT_EQ(row.withRoot, row.entry->getPathString());
        EXPECT_EQ(row.withoutRoot, row.entry->getPath(false).getText());
    }
    EXPECT_EQ(&form, price->getFormatInfo());
    EXPECT_EQ(&form, form.getFormatInfo());
    EXPECT_EQ(nullptr, inLoose->getFormatInfo());
}

TEST(FormatSet, AcceptWalksChildrenInSequenceOrder)
{
    TF::FormatInfo form;
    (void)form.setAttribute("id", "F");
    TF::FormatSet* specs = adopt(form, group("specs", "2"));
    adopt(*specs, format("y", "2"));
    adopt(*specs, format("x", "1"));
    adopt(form, format("first", "1"));

    treetest::RecordingVisitor visitor;
    EXPECT_EQ(TF::kEnterChildren, form.accept(visitor));
    // The walk is depth-first, each level in seq order: first (1) comes before specs (2), and x
    // before y inside specs.
    EXPECT_EQ("form F; format first; group specs; format x; format y", visitor.log);

    treetest::RecordingVisitor stopping;
    // kStopLevel at x skips y, the rest of its level, and the form's accept then returns
    // kSkipChildren.
    stopping.answers = {{"x", TF::kStopLevel}};
    EXPECT_EQ(TF::kSkipChildren, form.accept(stopping));
    EXPECT_EQ("form F; format first; group specs; format x", stopping.log);
}
