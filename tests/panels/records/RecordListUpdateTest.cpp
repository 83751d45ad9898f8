#include "binding/elements/DataFieldElementIndex.h"
#include "binding/interfaces/DataFieldElement.h"
#include "dataengine/tf/Field.h"
#include "host/core/commands/ICommand.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/IDocument.h"
#include "host/testkit/BroadcastRecorder.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <map>
#include <string>

namespace {

using namespace recordlisttest;

// The record list's "Update" with every record selected: each placed field takes the value the
// data has now; what is the same already is not written at all.
class RecordListUpdateTest : public RecordListTest {
protected:
    void SetUp() override
    {
        RecordListTest::SetUp();
        ShowGarden();
        mBench = BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 10, 200, 60));
        mLamp = BindText("//Garden/S-100/title", "Table lamp", PMRect(10, 70, 200, 120));
        mStone = BindText("//Garden/S-100/material", "Stone", PMRect(10, 130, 200, 180));
        mDb = mBench.GetDataBase();
        ASSERT_TRUE(mPanel->Click(kVLRcLstSelectAllButtonWidgetID));
        ASSERT_EQ(SelectedKeys().size(), 3u);
    }

    void SetValue(const std::string& path, const std::string& value)
    {
        TF::Field* field = FieldAt(path);
        ASSERT_NE(field, nullptr) << path;
        mHost.Call([&] { field->setValue(value); });
    }

    // The texts of the three frames, joined by "|".
    std::string Texts() const
    {
        std::string texts;
        for (const UIDRef& frame : {mBench, mLamp, mStone}) {
            texts += (texts.empty() ? "" : "|") +
                     host::TextActions::DescribeStory(host::TextActions::StoryOf(frame));
        }
        return texts;
    }

    // The commands processed on the document while `act` runs, by class: "field map",
    // "format map", "text" or "other".
    template <class Act>
    std::map<std::string, int> CommandsDuring(Act&& act)
    {
        InterfacePtr<ISubject> subject(mLayout->GetDocument(), UseDefaultIID());
        host::BroadcastRecorder heard(subject.get(), IID_IDOCUMENTCOMMANDPROTOCOL);
        std::map<std::string, int> commands;
        heard.SetOnBroadcast([&](const host::Broadcast& broadcast) {
            InterfacePtr<ICommand> command(const_cast<IPMUnknown*>(broadcast.mSender),
                                           IID_ICOMMAND);
            if (!command || command->GetCommandState() != ICommand::kNotDone) {
                return;
            }
            const ClassID kind = broadcast.mSenderClass;
            ++commands[kind == kVLSetFieldMapCmdBoss    ? "field map"
                       : kind == kVLSetDataFieldCmdBoss ? "format map"
                       : kind == kReplaceTextCmdBoss    ? "text"
                                                        : "other"];
        });
        act();
        return commands;
    }

    uint64 LookUps()
    {
        return mHost.Call([] { return VL::DataFieldElementIndex::OfFrontDocument().GetLookUps(); });
    }

    UIDRef mBench;
    UIDRef mLamp;
    UIDRef mStone;
    IDataBase* mDb = nullptr;
};

TEST_F(RecordListUpdateTest, OnlyChangedFieldsAreWrittenAndUndoTakesThemBack)
{
    const std::string placed = "[vl-field-title|Garden bench]|[vl-field-title|Table lamp]|"
                               "[vl-field-material|Stone]";
    ASSERT_EQ(Texts(), placed);
    struct Case {
        const char* name;
        const char* path;
        const char* value;
        std::map<std::string, int> commands;
        int32 undoSteps;
        const char* texts;
    } const cases[] = {
        // Nothing differs: no command at all, no undo step.
        {"nothing changed", nullptr, nullptr, {}, 0, nullptr},
        // The lamp's title: its maps (the field map's value; the format map's command, in the
        // same step, writes nothing new) and its text, each its own step; the other field of
        // the lamp's record and the bench are left alone.
        {"one title changed",
         "//Garden/S-100/title",
         "Desk lamp",
         {{"field map", 1}, {"format map", 1}, {"text", 1}},
         2,
         "[vl-field-title|Garden bench]|[vl-field-title|Desk lamp]|[vl-field-material|Stone]"},
        {"the same again", nullptr, nullptr, {}, 0, nullptr},
    };
    std::string texts = placed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path != nullptr) {
            SetValue(c.path, c.value);
        }
        const int32 steps = mDb->GetUndoHistory().GetUndoCount();
        const std::map<std::string, int> commands =
            CommandsDuring([&] { ASSERT_TRUE(mPanel->Click(kVLRcLstUpdateButtonWidgetID)); });
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(mDb->GetUndoHistory().GetUndoCount() - steps, c.undoSteps);
        if (c.texts != nullptr) {
            texts = c.texts;
        }
        EXPECT_EQ(Texts(), texts);
    }
    // The element's field map holds the new value; undoing the two steps brings back the text
    // and the value placed.
    const auto lampValue = [&] {
        const std::vector<VL::DataFieldElement> elements = mHost.Call([] {
            return VL::DataFieldElementIndex::OfFrontDocument().FindByRecordKey(
                std::string("S-100"));
        });
        return elements.empty()
                   ? std::string()
                   : StringUtils::ConvertWideStringToUTF8(elements.front().GetDataValue());
    };
    EXPECT_EQ(lampValue(), "Desk lamp");
    ASSERT_TRUE(mHost.Undo(mDb));
    ASSERT_TRUE(mHost.Undo(mDb));
    EXPECT_EQ(Texts(), placed);
    EXPECT_EQ(lampValue(), "Table lamp");
}

// The index is asked at most once per selected record (by its key), never once per field of
// it: the garden's records have two fields each. The bound is what a user notices; how the
// update finds a record's elements within it is its own affair.
TEST_F(RecordListUpdateTest, TheIndexIsAskedAtMostOncePerSelectedRecord)
{
    SetValue("//Garden/S-300/title", "Teak bench");
    const uint64 before = LookUps();
    ASSERT_TRUE(mPanel->Click(kVLRcLstUpdateButtonWidgetID));
    EXPECT_LE(LookUps() - before, 3u);
    EXPECT_EQ(Texts(), "[vl-field-title|Teak bench]|[vl-field-title|Table lamp]|"
                       "[vl-field-material|Stone]");
}

}  // namespace
