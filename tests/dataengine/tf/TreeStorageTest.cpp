#include "dataengine/tf/TreeStorage.h"

#include <gtest/gtest.h>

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
