/*
 * Tests text attributes at three levels: AttributeRuns alone (editing, slicing, reading and
 * writing), attribute bosses gathered into an AttributeBossList, and a filled story's attribute
 * report and apply command. The fixture tests rely on TextTest, whose Fill puts text into mStory,
 * and on CompositionActions to apply and read one attribute class over a range. The story's runs
 * are checked through undo, redo, an aborted command sequence, refused input and a save and
 * reopen. Values the report gives for untouched text, such as 12 points, are the story defaults.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/commands/ICommandSequence.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/streams/MemoryStream.h"
#include "host/document/IDocument.h"
#include "host/document/text/ITextModelCmds.h"
#include "host/document/text/attributes/AttributeBossList.h"
#include "host/document/text/attributes/AttributeRuns.h"
#include "host/document/text/attributes/ITextAttribute.h"
#include "host/document/text/attributes/ITextAttributeReport.h"
#include "host/testkit/CompositionActions.h"
#include "tests/host/document/text/TextTestSupport.h"

#include <cmath>
#include <sstream>

// Text attributes: the runs of a story, attribute bosses and lists, the attribute report and
// the apply command with undo.
namespace CompositionActions = host::CompositionActions;

// The runs as "length{values}" items, e.g. "2{} 3{ClassID(0x1b03)=9}".
static std::string DescribeRuns(const AttributeRuns& runs)
{
    // Each item ends with a space, so every expected string ends with one and no runs give "".
    std::ostringstream out;
    for (const AttributeRuns::Run& run : runs.GetRuns()) {
        out << run.mLength << run.mAttributes << " ";
    }
    return out.str();
}

TEST(AttributeRuns, KeepMaximalRunsThroughApplyInsertAndRemove)
{
    // small is how the runs print a run holding nine; the rows build their expectations from it.
    TextAttributes nine;
    nine.Set(kTextAttrPointSizeBoss, 9.0);
    const std::string small = "{ClassID(0x1b03)=9} ";
    struct Row {
        const char* name;
        void (*change)(AttributeRuns&, const TextAttributes&);
        std::string expected;
    };
    // Every row starts from 10 indices with [2, 5) at 9 pt.
    const Row rows[] = {
        {"apply splits", [](AttributeRuns&, const TextAttributes&) {}, "2{} 3" + small + "5{} "},
        {"apply over the same value joins",
         [](AttributeRuns& runs, const TextAttributes& v) { runs.Apply(5, 5, v); },
         "2{} 8" + small},
        {"typing inside a run grows it",
         [](AttributeRuns& runs, const TextAttributes&) { runs.Insert(3, 4); },
         "2{} 7" + small + "5{} "},
        // Inserted text takes the attributes of the character before it.
        {"typing after a run grows it",
         [](AttributeRuns& runs, const TextAttributes&) { runs.Insert(5, 1); },
         "2{} 4" + small + "5{} "},
        {"typing at the start takes the first character's",
         [](AttributeRuns& runs, const TextAttributes&) { runs.Insert(0, 1); },
         "3{} 3" + small + "5{} "},
        {"removing a run joins its neighbours",
         [](AttributeRuns& runs, const TextAttributes&) { runs.Remove(1, 5); }, "5{} "},
        {"removing part of a run",
         [](AttributeRuns& runs, const TextAttributes&) { runs.Remove(3, 1); },
         "2{} 2" + small + "5{} "},
        {"replacing sets exactly",
         [](AttributeRuns& runs, const TextAttributes&) { runs.Replace(3, 4, TextAttributes()); },
         "2{} 1" + small + "7{} "},
        {"an empty apply changes nothing",
         [](AttributeRuns& runs, const TextAttributes& v) { runs.Apply(4, 0, v); },
         "2{} 3" + small + "5{} "},
    };
    // Each row starts from a fresh list, AttributeRuns(10) with [2, 5) at 9 pt, printed "2{} 3{..}
    // 5{}". For example Remove(1, 5) takes [1, 6): one index of the first run and two of the last
    // stay, and with the 9 pt run gone they join into "5{}".
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AttributeRuns runs(10);
        runs.Apply(2, 3, nine);
        row.change(runs, nine);
        EXPECT_EQ(DescribeRuns(runs), row.expected);
        // The run lengths must still add up to TotalLength, so no change loses or adds indices.
        int32 total = 0;
        for (const AttributeRuns::Run& run : runs.GetRuns()) {
            total += run.mLength;
        }
        EXPECT_EQ(total, runs.TotalLength());
    }
}

// Undo keeps slices of runs: each is cut to its range, starts with the run holding the range's
// first index and has no spare room.
TEST(AttributeRuns, SliceTheRunsOverARangeCutToItExactly)
{
    TextAttributes nine;
    nine.Set(kTextAttrPointSizeBoss, 9.0);
    const std::string small = "{ClassID(0x1b03)=9} ";
    struct Row {
        const char* name;
        int32 start;
        int32 length;
        std::string expected;
    };
    // Every row slices 10 indices with [2, 5) at 9 pt.
    const Row rows[] = {
        {"inside the first run", 0, 2, "2{} "},
        {"a whole run", 2, 3, "3" + small},
        {"from a run's start into the next", 5, 2, "2{} "},
        {"across three runs", 1, 5, "1{} 3" + small + "1{} "},
        {"past the end, clipped", 4, 100, "1" + small + "5{} "},
        {"an empty range", 5, 0, ""},
    };
    // One list serves every row, which only works if Slice leaves it unchanged.
    AttributeRuns runs(10);
    runs.Apply(2, 3, nine);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // For "across three runs", [1, 6) takes one index before 2, the whole [2, 5) and index 5
        // of the last run: "1{} 3{..} 1{}".
        const std::vector<AttributeRuns::Run> slice = runs.Slice(row.start, row.length);
        std::ostringstream described;
        for (const AttributeRuns::Run& run : slice) {
            described << run.mLength << run.mAttributes << " ";
        }
        EXPECT_EQ(described.str(), row.expected);
        EXPECT_EQ(slice.capacity(), slice.size());
    }
}

TEST(AttributeRuns, ReadBackWhatTheyWroteAndRejectRunsOfTheWrongLength)
{
    AttributeRuns runs(10);
    TextAttributes values;
    values.Set(kTextAttrLeadingBoss, -1.0);
    values.Set(kTextAttrTrackingBoss, 0.025);
    // A negative and a fractional value, so the round trip is checked for more than whole numbers.
    runs.Apply(4, 3, values);
    host::MemoryStream written = host::MemoryStream::Writer();
    // The expected total length is written or checked along with the runs; reading uses the same
    // 10.
    runs.ReadWrite(written, 10);

    host::MemoryStream reading = host::MemoryStream::Reader(written.Bytes());
    AttributeRuns read;
    read.ReadWrite(reading, 10);
    EXPECT_TRUE(read == runs);
    EXPECT_FALSE(reading.IsBad());

    host::MemoryStream wrongLength = host::MemoryStream::Reader(written.Bytes());
    AttributeRuns rejected;
    // Read back as a text of 11, the stream turns bad and the runs are left as a fresh list of
    // that length rather than half read.
    rejected.ReadWrite(wrongLength, 11);
    EXPECT_TRUE(wrongLength.IsBad());
    EXPECT_TRUE(rejected == AttributeRuns(11));
}

class TextAttributeTest : public TextTest {
protected:
    // Takes start and end, while SetPointSize takes start and length; the same numbers mean
    // different ranges.
    std::optional<PMReal> PointSize(int32 start, int32 end) const
    {
        return CompositionActions::ReadAttribute(mStory, start, end, kTextAttrPointSizeBoss);
    }
    ErrorCode SetPointSize(int32 start, int32 length, PMReal value)
    {
        return CompositionActions::ApplyAttribute(mHost, mStory, start, length,
                                                  kTextAttrPointSizeBoss, value);
    }
};

TEST_F(TextAttributeTest, AnAttributeBossCarriesItsClassAndValueIntoALists)
{
    InterfacePtr<ITextAttrRealNumber> tracking(
        CreateObject2<ITextAttrRealNumber>(GetObjectModelInstance(), kTextAttrTrackingBoss));
    ASSERT_TRUE(tracking);
    // A new boss starts at 0.
    EXPECT_EQ(tracking->Get(), 0.0);
    tracking->Set(-0.05);
    InterfacePtr<ITextAttribute> attribute(tracking, UseDefaultIID());
    ASSERT_TRUE(attribute);
    EXPECT_EQ(attribute->GetAttributeClass(), kTextAttrTrackingBoss);

    AttributeBossList list;
    // Applying the same class twice keeps one boss with the later value, 0.5; the explicit class
    // stores that value as leading too, so two bosses in all.
    list.ApplyAttribute(attribute.get());
    tracking->Set(0.5);
    list.ApplyAttribute(attribute.get());
    list.ApplyAttribute(attribute.get(), kTextAttrLeadingBoss);
    // Not an attribute: nothing.
    list.ApplyAttribute(InterfacePtr<IPMUnknown>(mStory, IID_IPMUNKNOWN).get());
    EXPECT_EQ(list.CountBosses(), 2);
    EXPECT_EQ(list.GetValues().Find(kTextAttrTrackingBoss), 0.5);
    EXPECT_EQ(list.GetValues().Find(kTextAttrLeadingBoss), 0.5);
}

TEST_F(TextAttributeTest, TheReportAnswersTheRunAtTheRangesStart)
{
    // "Folding chair" has 13 characters; [8, 13) is "chair" at 9 pt, the rest stays at the default
    // 12.
    Fill("Folding chair");
    ASSERT_EQ(SetPointSize(8, 5, 9.0), kSuccess);
    struct Row {
        const char* name;
        int32 start;
        int32 end;
        ClassID attributeClass;
        std::optional<PMReal> expected;
        int32 valueCount;
    };
    // End 14 is accepted and takes in index 13 after the text, whose default value makes "mixed
    // runs starting in the second" count two values; end 15 gives nothing.
    const Row rows[] = {
        {"the story default", 0, 7, kTextAttrPointSizeBoss, 12.0, 1},
        {"mixed runs: the first run's value", 0, 13, kTextAttrPointSizeBoss, 12.0, 2},
        {"mixed runs starting in the second", 10, 14, kTextAttrPointSizeBoss, 9.0, 2},
        {"a set value", 8, 13, kTextAttrPointSizeBoss, 9.0, 1},
        {"auto leading is stored as negative", 0, 13, kTextAttrLeadingBoss, -1.0, 1},
        {"auto-leading default", 0, 13, kTextAttrAutoLeadingBoss, 1.2, 1},
        {"an empty range", 3, 3, kTextAttrPointSizeBoss, std::nullopt, 0},
        {"a range outside the story", 10, 15, kTextAttrPointSizeBoss, std::nullopt, 0},
        {"a class never set", 0, 13, ClassID(0x1B99), std::nullopt, 0},
    };
    InterfacePtr<ITextAttributeReport> report(mStory, UseDefaultIID());
    ASSERT_TRUE(report);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int32 count = 0;
        // With kFalse the report answers the run at the range's start and counts the distinct
        // values over the range.
        InterfacePtr<IPMUnknown> attribute(report->QueryAttributeAt(
            row.start, row.end, RangeData::kLeanForward, row.attributeClass, count, kFalse));
        InterfacePtr<ITextAttrRealNumber> value(attribute, UseDefaultIID());
        EXPECT_EQ(value ? std::optional<PMReal>(value->Get()) : std::nullopt, row.expected);
        EXPECT_EQ(count, row.valueCount);
        InterfacePtr<ITextAttribute> kind(attribute, UseDefaultIID());
        EXPECT_EQ(kind ? kind->GetAttributeClass() : ClassID(),
                  row.expected ? row.attributeClass : ClassID());
        // Asked for one value only, mixed runs answer none.
        int32 uniformCount = 0;
        // With kTrue the same range answers only when it holds one value.
        InterfacePtr<IPMUnknown> uniform(report->QueryAttributeAt(
            row.start, row.end, RangeData::kLeanForward, row.attributeClass, uniformCount, kTrue));
        EXPECT_EQ(uniform != nullptr, row.expected && row.valueCount == 1);
    }
}

TEST_F(TextAttributeTest, ApplyingIsOneUndoStepAndAnAbortedSequenceLeavesTheOldValues)
{
    Fill("Folding chair");
    const int32 steps = UndoCount();
    // One apply over the whole text is one undo step.
    ASSERT_EQ(SetPointSize(0, 13, 10.0), kSuccess);
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(PointSize(0, 13), 10.0);

    // Two steps inside an abortable sequence, then aborted.
    mHost.Call([&] {
        IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
        for (PMReal value : {9.0, 8.0}) {
            auto list = std::make_shared<AttributeBossList>();
            list->ApplyValue(kTextAttrPointSizeBoss, value);
            InterfacePtr<ITextModelCmds> commands(mStory, UseDefaultIID());
            InterfacePtr<ICommand> command(commands->ApplyCmd(0, 13, list, kCharAttrStrandBoss));
            EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
        }
        EXPECT_EQ(PointSize(0, 13), 8.0);
        // Aborting rolls back both applies to 10 and leaves no undo step of its own.
        CmdUtils::AbortCommandSequence(sequence);
    });
    EXPECT_EQ(PointSize(0, 13), 10.0);
    EXPECT_EQ(UndoCount(), steps + 1);

    ASSERT_TRUE(mHost.Undo(db()));
    // Undo returns to the story default of 12, not to a value from the aborted sequence.
    EXPECT_EQ(PointSize(0, 13), 12.0);
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_EQ(PointSize(0, 13), 10.0);
    // Every change above went through commands, so none dirtied the database outside them.
    EXPECT_EQ(db()->GetDirtyCountOutsideCommands(), 0);
}

TEST_F(TextAttributeTest, TheApplyCommandRefusesBadRangesValuesAndStrands)
{
    Fill("chair");
    struct Row {
        const char* name;
        int32 start;
        int32 length;
        ClassID attributeClass;
        PMReal value;
        ErrorCode result;
    };
    const Row rows[] = {
        {"the whole story with its end", 0, 6, kTextAttrTrackingBoss, -0.02, kSuccess},
        {"past the end", 2, 5, kTextAttrPointSizeBoss, 9.0, kFailure},
        {"negative start", -1, 2, kTextAttrPointSizeBoss, 9.0, kFailure},
        {"a point size of 0", 0, 5, kTextAttrPointSizeBoss, 0.0, kFailure},
        {"a negative scale", 0, 5, kTextAttrHorizontalScaleBoss, -1.0, kFailure},
        {"not a number", 0, 5, kTextAttrLeadingBoss, std::nan(""), kFailure},
        {"leading 0 is a value", 0, 5, kTextAttrLeadingBoss, 0.0, kSuccess},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const InterfacePtr<ITextModel> model = Model();
        const AttributeRuns before = model->GetAttributeRuns();
        EXPECT_EQ(CompositionActions::ApplyAttribute(mHost, mStory, row.start, row.length,
                                                     row.attributeClass, row.value),
                  row.result);
        // A refused apply leaves the runs exactly as they were.
        if (row.result != kSuccess) {
            EXPECT_TRUE(model->GetAttributeRuns() == before);
        }
    }
    InterfacePtr<ITextModelCmds> commands(mStory, UseDefaultIID());
    auto list = std::make_shared<AttributeBossList>();
    // ApplyCmd gives no command for a strand class other than kCharAttrStrandBoss or for a null
    // list.
    EXPECT_FALSE(InterfacePtr<ICommand>(commands->ApplyCmd(0, 1, list, ClassID(0x236))));
    EXPECT_FALSE(InterfacePtr<ICommand>(commands->ApplyCmd(0, 1, nullptr, kCharAttrStrandBoss)));
}

TEST_F(TextAttributeTest, NewTextTakesTheAttributesItFollowsOrReplacesAndAllSurviveReopening)
{
    Fill("chair");
    ASSERT_EQ(SetPointSize(0, 5, 9.0), kSuccess);
    // "s" follows 9 pt text and takes 9 pt; "A " at the start takes the first character's 9 pt.
    ASSERT_EQ(host::TextActions::Type(mHost, mStory, 5, "s"), kSuccess);
    EXPECT_EQ(PointSize(5, 6), 9.0);
    ASSERT_EQ(host::TextActions::Type(mHost, mStory, 0, "A "), kSuccess);
    EXPECT_EQ(PointSize(0, 1), 9.0);
    // Replacing text keeps the attributes of the first character replaced.
    ASSERT_EQ(SetPointSize(2, 1, 7.0), kSuccess);
    ASSERT_EQ(host::TextActions::Replace(mHost, mStory, 2, 6, "stool"), kSuccess);
    EXPECT_EQ(Shown(), "A stool");
    EXPECT_EQ(PointSize(2, 7), 7.0);
    // "A chairs" again: 9 pt "A ", 7 pt "chairs", and the end character at the default.
    ASSERT_EQ(host::TextActions::Replace(mHost, mStory, 2, 5, "chairs"), kSuccess);

    const std::string path = mHost.PathOf("attributes.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(mLayout.GetDocument(), path));
    ASSERT_TRUE(mHost.CloseDocument(mLayout.GetDocument()));
    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_TRUE(reopened);
    // The story keeps its UID in the reopened database, so mStory's UID finds it there.
    const UIDRef story(::GetDataBase(reopened), mStory.GetUID());
    // The report answers the run at the range's start, so [0, 8) reads 9 though it holds 7 pt text
    // too.
    EXPECT_EQ(CompositionActions::ReadAttribute(story, 0, 8, kTextAttrPointSizeBoss), 9.0);
    EXPECT_EQ(CompositionActions::ReadAttribute(story, 2, 8, kTextAttrPointSizeBoss), 7.0);
    EXPECT_EQ(CompositionActions::ReadAttribute(story, 8, 9, kTextAttrPointSizeBoss), 12.0);
    // Reopening reported no problems to the host.
    EXPECT_TRUE(mHost.GetHost().GetProblems().empty());
}
