#include "dataengine/tf/TreeStorage.h"

#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/xf/ObjectArena.h"

#include <gtest/gtest.h>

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
