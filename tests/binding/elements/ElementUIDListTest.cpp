#include "binding/elements/ElementUIDList.h"

#include <gtest/gtest.h>

#include <vector>

// The list answers the UIDs in the order added, less those removed (the first occurrence of
// each), whether they lie in its first place or among the others, and is empty exactly when none
// is left.
TEST(ElementUIDListTest, KeepsTheOrderAddedLessTheUIDsRemoved)
{
    struct Step {
        bool add;
        uint32 uid;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<uint32> expected;
    };
    const Case cases[] = {
        {"one", {{true, 7}}, {7}},
        {"none left", {{true, 7}, {false, 7}}, {}},
        {"the first removed", {{true, 7}, {true, 8}, {true, 9}, {false, 7}}, {8, 9}},
        {"a middle one removed", {{true, 7}, {true, 8}, {true, 9}, {false, 8}}, {7, 9}},
        {"the last removed, then the first", {{true, 7}, {true, 8}, {false, 8}, {false, 7}}, {}},
        {"added again after emptying", {{true, 7}, {false, 7}, {true, 9}, {true, 3}}, {9, 3}},
        {"a UID listed twice loses its first occurrence",
         {{true, 5}, {true, 6}, {true, 5}, {false, 5}},
         {6, 5}},
        {"a UID not listed changes nothing", {{true, 5}, {true, 6}, {false, 4}}, {5, 6}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        VL::ElementUIDList list;
        for (const Step& step : test.steps) {
            if (step.add) {
                list.Add(step.uid);
            } else {
                list.Remove(step.uid);
            }
        }
        EXPECT_EQ(list.ToVector(), test.expected);
        EXPECT_EQ(list.empty(), test.expected.empty());
    }
}
