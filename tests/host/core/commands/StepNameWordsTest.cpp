#include "host/core/commands/StepNameWords.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/commands/ICommandSequence.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/MisuseReport.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/StringEnvironment.h"
#include "tests/host/core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct StepNameRow {
    const char* name;
    bool hasWords;
};

// The session's tables translate these two keys and no other.
constexpr const char* kTranslatedKey = "0x7d00kTestStepNameKey";
constexpr const char* kTranslatedKeyOtherEnding = "0x7d00kTestShowAll";

}  // namespace

class StepNameWordsTest : public CoreTest {
protected:
    StepNameWordsTest() : mItem(CreateItem(*mDataBase, 1)), mItems(GetUIDRef(mItem.get()))
    {
        mEnvironment.GetStringTables().AddEntry(kEnglishLocale, kTranslatedKey, "Test Step");
        mEnvironment.GetStringTables().AddEntry(kEnglishLocale, kTranslatedKeyOtherEnding,
                                                "Show All");
        host::SetMisuseSink([this](const std::string& misuse) { mMisuses.push_back(misuse); });
    }
    ~StepNameWordsTest() override { host::SetMisuseSink({}); }

    // One outermost sequence named `name` in which one command changes the item (or none).
    void RunNamedSequence(const std::string& name, bool changeSomething = true)
    {
        ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
        sequence->SetName(PMString(name));
        if (changeSomething) {
            // A value of its own each time, so that the item changes.
            ASSERT_EQ(
                CmdUtils::ProcessCommand(CreateTestCommand(mItems, ++mValue, false, "set value")),
                kSuccess);
        }
        ASSERT_EQ(CmdUtils::EndCommandSequence(sequence), kSuccess);
    }

    host::StringEnvironment mEnvironment;
    InterfacePtr<ITestValue> mItem;
    UIDList mItems;
    std::vector<std::string> mMisuses;
    int32 mValue = 100;
};

TEST_F(StepNameWordsTest, NamesWithWordsAndNamesWithout)
{
    const StepNameRow rows[] = {
        {"Group", true},
        {"Paste Without Record Links", true},
        {"Show/Hide Layer", true},
        {"set value", true},
        {"Löschen", true},
        {kTranslatedKey, true},
        {kTranslatedKeyOtherEnding, true},
        {"", false},
        // Keys no table translates, whatever their ending.
        {"0x7d00kTestOtherNameKey", false},
        {"0x7d00kVLShowAll", false},
        {"kPasteLinkKey", false},
        {"kVLShowAll", false},
        {"UndoKey", false},
        {"0x7d00", false},
    };
    for (const StepNameRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(host::StepNameHasWords(row.name), row.hasWords);
    }
}

TEST_F(StepNameWordsTest, WithoutASessionNoKeyHasWords)
{
    host::StringEnvironment* active = host::StringEnvironment::FindActive();
    ASSERT_EQ(active, &mEnvironment);
    // An environment of its own, without tables, hides the test's for its lifetime.
    host::StringEnvironment bare;
    EXPECT_FALSE(host::StepNameHasWords(kTranslatedKey));
    EXPECT_TRUE(host::StepNameHasWords("Group"));
}

// The checking build reports a step named by a key no table translates, once per step, and
// nothing for a step that has words or for a sequence that changed nothing.
TEST_F(StepNameWordsTest, TheProcessorReportsEveryFinishedStepWithoutWords)
{
    if (!host::StepNamesAreChecked()) {
        GTEST_SKIP() << "this build does not check step names (VL_CHECK_STEP_NAMES is off)";
    }
    RunNamedSequence(kTranslatedKey);
    RunNamedSequence("Group");
    RunNamedSequence("0x7d00kNoWordsForThisKey", false);
    EXPECT_TRUE(mMisuses.empty()) << ::testing::PrintToString(mMisuses);

    RunNamedSequence("0x7d00kNoWordsForThisKey");
    ASSERT_EQ(mMisuses.size(), 1u);
    EXPECT_NE(mMisuses[0].find("\"0x7d00kNoWordsForThisKey\""), std::string::npos) << mMisuses[0];
    EXPECT_EQ(mDataBase->GetUndoHistory().GetUndoCount(), 3);

    // A step named after its first command, which has no name.
    mMisuses.clear();
    ASSERT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(mItems, ++mValue, false, "")), kSuccess);
    ASSERT_EQ(mMisuses.size(), 1u);
    EXPECT_NE(mMisuses[0].find("no name"), std::string::npos) << mMisuses[0];
}
