/*
 * Tests of the node base shared by record sets, records, field sets and fields. They cover path
 * texts, the spread of ignore and ignore-paste marks, inherited and descendant ignore queries,
 * kinds from the data-file tag table, parent lookups, a field's route to its record, and the extra
 * attributes of image nodes. The Tree fixture adopts each node into one built above it, and
 * marks() reports which nodes carry their own ignore mark, in a fixed order.
 */
#include "dataengine/tf/FieldBase.h"

#include "tests/dataengine/tf/TreeBuilder.h"

#include "dataengine/tf/FolderPathFieldSet.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/ImageFileFieldSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using treetest::adopt;
using treetest::field;
using treetest::fieldSet;

namespace {

// //S/R/specs[1]/{price[1], price[2], sub[1]/deep[1]} and R/other[1], in a set S.
struct Tree {
    // The set is held directly, with no data entry or root above it, so every path starts at
    // "//S".
    std::unique_ptr<TF::RecordSet> set = treetest::recordSet("S");
    TF::Record* record = adopt(*set, treetest::record("R"));
    TF::FieldSet* specs = adopt(*record, fieldSet("specs", "1"));
    TF::Field* price1 = adopt(*specs, field("price", "1"));
    TF::Field* price2 = adopt(*specs, field("price", "2"));
    TF::FieldSet* sub = adopt(*specs, fieldSet("sub"));
    // An empty index still shows as [1] in the path ("deep[1]"), as does the field set sub made
    // without an index.
    TF::Field* deep = adopt(*sub, field("deep", ""));
    TF::Field* other = adopt(*record, field("other", "1"));

    // Only own marks count here; a node that merely inherits ignore from above is not listed.
    std::string marks() const
    {
        std::string text;
        const std::vector<std::pair<const char*, const TF::FieldBase*>> nodes = {
            {"set", set.get()}, {"record", record}, {"specs", specs}, {"price1", price1},
            {"price2", price2}, {"sub", sub},       {"deep", deep},   {"other", other}};
        for (const auto& [name, node] : nodes) {
            if (node->isIgnore()) {
                text += (text.empty() ? "" : " ") + std::string(name);
            }
        }
        return text;
    }
};

}  // namespace

TEST(FieldBase, PathsRunFromTheRecordSetDown)
{
    Tree tree;
    struct Row {
        const char* name;
        const TF::FieldBase* node;
        std::string path;
    };
    const Row rows[] = {
        {"record set", tree.set.get(), "//S"},
        {"record", tree.record, "//S/R"},
        {"field set", tree.specs, "//S/R/specs[1]"},
        {"field", tree.price2, "//S/R/specs[1]/price[2]"},
        {"nested", tree.deep, "//S/R/specs[1]/sub[1]/deep[1]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.path, row.node->getPath().getText());
        EXPECT_EQ(row.path, row.node->getPathString());
    }

    // A record in no set has its bare name as its path, with no "//" and no index.
    auto loose = treetest::record("ITEM");
    TF::FieldSet* slashed = adopt(*loose, fieldSet("a/b"));
    TF::Field* below = adopt(*slashed, field("c", "2"));
    EXPECT_EQ("ITEM", loose->getPathString());
    // Built from the nodes themselves, the path has two steps: the record and the field set, whose
    // name "a/b" stays whole.
    EXPECT_EQ(2u, slashed->getPath().getNodes().size());
    // A step whose name holds "/" splits once the path is read back from its text.
    EXPECT_EQ(4u, below->getPath().getNodes().size());
    EXPECT_EQ("ITEM/a/b[1]/c[2]", below->getPathString());
    // A field with no parent has its own step as its whole path, and an empty index is written as
    // [1].
    EXPECT_EQ("price[1]", field("price", "")->getPathString());
}

TEST(FieldBase, IgnoreMarksSpreadByMode)
{
    struct Row {
        const char* name;
        const char* node;
        std::int32_t mode;
        std::string marked;
    };
    // kMarkAncestors marks the node and everything up to the record set. kMarkSubtree marks the
    // node and all nodes below it for records and field sets, but only the node itself for a field
    // or for the record set. kMarkSelf always marks just the node.
    const Row rows[] = {
        {"field upwards reaches the record set", "price1", TF::kMarkAncestors,
         "set record specs price1"},
        {"field set downwards covers the subtree", "specs", TF::kMarkSubtree,
         "specs price1 price2 sub deep"},
        {"record downwards", "record", TF::kMarkSubtree,
         "record specs price1 price2 sub deep other"},
        {"field set upwards", "sub", TF::kMarkAncestors, "set record specs sub"},
        {"field ignores the subtree mode", "price2", TF::kMarkSubtree, "price2"},
        {"own mark only", "specs", TF::kMarkSelf, "specs"},
        {"record set keeps the mark to itself", "set", TF::kMarkSubtree, "set"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh tree per row, because marks from one row would show in the next.
        Tree tree;
        const std::map<std::string, TF::FieldBase*> byName = {
            {"set", tree.set.get()}, {"record", tree.record}, {"specs", tree.specs},
            {"price1", tree.price1}, {"price2", tree.price2}, {"sub", tree.sub}};
        byName.at(row.node)->setIgnoreRecursive(true, row.mode);
        EXPECT_EQ(row.marked, tree.marks());
    }
}

// Marking the record makes deep ignored by inheritance without an own mark, while the set above
// gains nothing. hasIgnoredDescendant answers true for specs even when the only mark is on the
// record above it. Later, a mark on deep alone is seen from record and sub above it, but neither
// sub nor the sibling price1 inherits it.
TEST(FieldBase, IgnoreIsInheritedFromAncestorsAndSeenFromAbove)
{
    Tree tree;
    EXPECT_FALSE(tree.record->hasIgnoredDescendant());
    tree.record->setIgnore(true);
    EXPECT_TRUE(tree.deep->isIgnoreInherited());
    EXPECT_FALSE(tree.deep->isIgnore());
    EXPECT_FALSE(tree.set->isIgnoreInherited());
    EXPECT_TRUE(tree.specs->hasIgnoredDescendant());
    EXPECT_FALSE(fieldSet("empty")->hasIgnoredDescendant());

    tree.record->setIgnore(false);
    tree.deep->setIgnore(true);
    EXPECT_TRUE(tree.record->hasIgnoredDescendant());
    EXPECT_FALSE(tree.sub->isIgnoreInherited());
    EXPECT_TRUE(tree.sub->hasIgnoredDescendant());
    EXPECT_FALSE(tree.price1->isIgnoreInherited());
}

// Paste marks spread like ignore marks and leave ignore marks untouched. Marking upwards from
// price1 reaches specs and the set, and price2 inherits from specs. Clearing downwards from the
// record clears price1 but not the set above it.
TEST(FieldBase, IgnorePasteMarksAreTwinsOfTheIgnoreMarks)
{
    Tree tree;
    tree.price1->setIgnorePasteRecursive(true, TF::kMarkAncestors);
    EXPECT_TRUE(tree.set->isIgnorePaste());
    EXPECT_TRUE(tree.specs->isIgnorePaste());
    EXPECT_FALSE(tree.price2->isIgnorePaste());
    EXPECT_TRUE(tree.price2->isIgnorePasteInherited());
    EXPECT_FALSE(tree.record->isIgnore());

    tree.record->setIgnorePasteRecursive(false, TF::kMarkSubtree);
    EXPECT_FALSE(tree.price1->isIgnorePaste());
    EXPECT_TRUE(tree.set->isIgnorePaste());
}

TEST(FieldBase, KindsComeFromTheDataFileTagTable)
{
    struct Row {
        const char* name;
        std::unique_ptr<TF::BaseDataObject> object;
        std::int32_t type;
    };
    // Kinds come from the tag. The managed field tag maps to no kind, and so does "Property",
    // while a field's own tag is "property", so the lookup tells case apart.
    Row rows[] = {
        {"field", std::make_unique<TF::Field>(), TF::kTypeField},
        {"field set", std::make_unique<TF::FieldSet>(), TF::kTypeFieldSet},
        {"record", std::make_unique<TF::Record>(), TF::kTypeRecord},
        {"sale info", std::make_unique<TF::SaleInfo>(), TF::kTypeSaleInfo},
        {"record set", std::make_unique<TF::RecordSet>(), TF::kTypeRecordSet},
        {"sale header", std::make_unique<TF::SaleHeader>(), TF::kTypeSaleHeader},
        {"format", std::make_unique<TF::Format>(), TF::kTypeFormat},
        {"form", std::make_unique<TF::FormatInfo>(), TF::kTypeFormatInfo},
        {"managed tag", std::make_unique<TF::Field>("MANAGED_FIELD"), TF::kTypeUnknown},
        {"case counts", std::make_unique<TF::Field>("Property"), TF::kTypeUnknown},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.type, row.object->getType());
        EXPECT_TRUE(row.object->isType(row.type));
    }
}

// getParentObject answers only a parent of the data tree's object kinds; a set adopted by a data
// entry answers null there, while getParent still answers the entry.
TEST(FieldBase, ParentObjectIsTypedOrNull)
{
    Tree tree;
    EXPECT_EQ(tree.specs, tree.price1->getParentObject());
    EXPECT_EQ(nullptr, tree.set->getParentObject());
    TF::DataEntry entry;
    TF::RecordSet* inEntry = adopt(entry, treetest::recordSet("E"));
    EXPECT_EQ(nullptr, inEntry->getParentObject());  // the entry is no data-tree object
    EXPECT_EQ(&entry, inEntry->getParent());
}

// A field hanging directly from a record answers it through its parent. A field in a field set
// that is in no record, or a field alone, answers null.
TEST(Field, FindsItsRecordThroughParentOrRecordSet)
{
    Tree tree;
    EXPECT_EQ(tree.record, tree.other->getRecord());
    EXPECT_EQ(tree.record, tree.deep->getRecord());  // through the set's key look-up
    auto loose = fieldSet("loose");
    TF::Field* inLoose = adopt(*loose, field("a", "1"));
    EXPECT_EQ(nullptr, inLoose->getRecord());
    EXPECT_EQ(nullptr, field("alone", "1")->getRecord());
}

// An image file field accepts name, path, xpath, field-id and value and refuses any other
// attribute. Its name also becomes its step, with index 1. An image field set takes name as both
// its image name and its node name, and refuses label.
TEST(ImageNodes, KeepTheirOwnAttributesBesideTheStep)
{
    TF::ImageFileField file("MANAGED_FIELD");
    for (const auto& [name, value] : treetest::Attributes{{"name", "pic.jpg"},
                                                          {"path", "/img/pic.jpg"},
                                                          {"xpath", "x"},
                                                          {"field-id", "f"},
                                                          {"value", "v"}}) {
        EXPECT_TRUE(file.setAttribute(name, value)) << name;
    }
    EXPECT_FALSE(file.setAttribute("other", "o"));
    EXPECT_EQ("pic.jpg[1]", file.getNode().getText());
    EXPECT_EQ("pic.jpg", file.getImageName());
    EXPECT_EQ("/img/pic.jpg", file.getFilePath());
    EXPECT_EQ("x", file.getXPath());
    EXPECT_EQ("f", file.getFieldId());
    EXPECT_EQ("v", file.getValue());

    TF::ImageFileFieldSet group("MANAGED_FIELDSET");
    EXPECT_TRUE(group.setAttribute("name", "photos"));
    EXPECT_TRUE(group.setAttribute("field-id", "img"));
    EXPECT_FALSE(group.setAttribute("label", "Photos"));
    EXPECT_EQ("photos", group.getImageName());
    EXPECT_EQ("photos", group.getName());
    EXPECT_EQ("img", group.getFieldId());

    TF::FolderPathFieldSet folder;
    folder.setFolderPath("/images");
    EXPECT_EQ("MANAGED_FOLDER_FIELDSET", folder.getTagName());
    EXPECT_EQ("/images", folder.getFolderPath());
}
