#include "dataengine/tf/TreeStorage.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/xf/ObjectArena.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

TEST(TreeStorage, OneStepPerNameAndIndexTextHoweverTheyAreAskedFor)
{
    // Many names asked for over and over, among them names alike in all but their middle bytes
    // and index texts of one number ("7", "07"), which must each keep a step of their own.
    struct Asked {
        std::string name;
        std::string index;
    };
    std::vector<Asked> asked;
    for (int i = 0; i < 600; ++i) {
        asked.push_back({"field" + std::to_string(i), i % 3 == 0 ? "" : std::to_string(i % 5)});
        asked.push_back({"prefix__" + std::to_string(i) + "__suffix", "0" + std::to_string(i % 5)});
    }
    asked.push_back({"", ""});
    asked.push_back({"", "1"});

    TF::TreeStorage storage;
    std::vector<const TF::NodeStep*> first;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < asked.size(); ++i) {
            const TF::NodeStep& step = storage.internStep(asked[i].name, asked[i].index);
            ASSERT_EQ(*step.name, asked[i].name);
            ASSERT_EQ(*step.index, asked[i].index);
            if (round == 0) {
                first.push_back(&step);
            } else {
                ASSERT_EQ(first[i], &step) << asked[i].name << "[" << asked[i].index << "]";
            }
        }
    }
    EXPECT_EQ(&storage.getFirstStep(), first.back()) << "a new node's step is the unnamed \"1\"";
    EXPECT_EQ(7u, storage.internStep("x", "07").number);
}

TEST(TreeStorage, UniqueStepsKeepTheirTextsAndAreFoundByThem)
{
    // Nodes of a tree's storage named as keys that no other node takes: each keeps a copy of its
    // name, and look-ups by text (a set's children, a record set's keys) still find them.
    TF::TreeStorage storage;
    const TF::NodeStep& first = storage.makeUniqueStep("ITEM1", "3");
    const TF::NodeStep& second = storage.makeUniqueStep("ITEM1", "3");
    EXPECT_NE(&first, &second);
    EXPECT_EQ(*first.name, *second.name);
    EXPECT_EQ(3u, second.number);
    EXPECT_NE(first.name, &storage.internText("ITEM1")) << "not in the table of shared texts";

    const XF::ArenaScope scope(&storage);
    TF::RecordSet set;
    struct Row {
        const char* key;
        std::int32_t expected;
    };
    const Row rows[] = {
        {"ITEM1", XF::kChildAdopted}, {"ITEM2", XF::kChildAdopted}, {"ITEM1", XF::kChildRefused}};
    for (const Row& row : rows) {
        auto record = std::make_unique<TF::Record>();
        record->setUniqueName(row.key);
        std::unique_ptr<XF::DataObject> child = std::move(record);
        EXPECT_EQ(row.expected, set.addChild(child)) << row.key;
    }
    ASSERT_NE(nullptr, set.findRecord("ITEM2"));
    EXPECT_EQ("ITEM2", set.findRecord("ITEM2")->getName());
    TF::FieldSet parent;
    auto child = std::make_unique<TF::Field>();
    child->setUniqueName("unique");
    TF::Field* const raw = child.get();
    std::unique_ptr<XF::DataObject> owned = std::move(child);
    ASSERT_EQ(XF::kChildAdopted, parent.addChild(owned));
    EXPECT_EQ(raw, parent.findChild("unique", 1));
}

// A tree's marks count moves with the marks of its own nodes (its managed nodes' too, and those
// of nodes outside any tree, which may be any tree's), never with another tree's: another tree's
// marks set, its marked nodes deleted or the whole tree freed leave it.
TEST(TreeStorage, ATreesMarksCountMovesWithItsOwnMarksOnly)
{
    TF::DocumentRoot placed;
    auto other = std::make_unique<TF::DocumentRoot>();
    const auto fieldIn = [](XF::ObjectArena* arena) {
        const XF::ArenaScope scope(arena);
        return std::make_unique<TF::Field>();
    };
    auto placedField = fieldIn(placed.getTreeArena());
    auto otherField = fieldIn(other->getTreeArena());
    auto heapField = fieldIn(nullptr);
    std::unique_ptr<XF::DataObject> entry;
    {
        const XF::ArenaScope scope(placed.getTreeArena());
        entry = std::make_unique<TF::DataEntry>();
    }
    auto* placedEntry = static_cast<TF::DataEntry*>(entry.get());
    ASSERT_EQ(placed.addChild(entry), XF::kChildAdopted);
    auto managedField = fieldIn(&placedEntry->getManagedStorage());

    struct Row {
        const char* name;
        std::function<void()> act;
        bool moves;
    };
    const Row rows[] = {
        {"another tree's node marked", [&] { otherField->setIgnore(true); }, false},
        {"its ignore-paste mark", [&] { otherField->setIgnorePaste(true); }, false},
        {"the marked node deleted", [&] { otherField.reset(); }, false},
        {"another marked node of that tree",
         [&] {
             otherField = fieldIn(other->getTreeArena());
             otherField->setIgnore(true);
         },
         false},
        {"that tree cleared", [&] { other->clear(); }, false},
        {"that tree freed",
         [&] {
             otherField.reset();
             other.reset();
         },
         false},
        {"a node of the tree marked", [&] { placedField->setIgnore(true); }, true},
        {"the same mark set again", [&] { placedField->setIgnore(true); }, false},
        {"its ignore-paste mark", [&] { placedField->setIgnorePaste(true); }, true},
        {"its mark taken off", [&] { placedField->setIgnore(false); }, true},
        {"the node, marked, deleted", [&] { placedField.reset(); }, true},
        {"an unmarked node of the tree deleted", [&] { fieldIn(placed.getTreeArena()).reset(); },
         false},
        {"a managed node of the tree marked", [&] { managedField->setIgnore(true); }, true},
        {"the marked managed node deleted", [&] { managedField.reset(); }, true},
        {"a node outside any tree marked", [&] { heapField->setIgnorePaste(true); }, true},
        {"the tree cleared", [&] { placed.clear(); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::uint64_t before = TF::FieldBase::getMarksGeneration(&placed);
        row.act();
        EXPECT_EQ(TF::FieldBase::getMarksGeneration(&placed) != before, row.moves);
    }
}
