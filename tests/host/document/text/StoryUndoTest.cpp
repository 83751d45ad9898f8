#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/document/table/ITableModel.h"
#include "host/document/xml/IXMLDuplicateCmdData.h"
#include "host/testkit/CompositionActions.h"
#include "host/testkit/DataBaseState.h"
#include "host/testkit/TableActions.h"
#include "host/testkit/XMLActions.h"
#include "host/testkit/XMLReadBack.h"
#include "tests/host/document/text/TextTestSupport.h"

#include <functional>
#include <map>
#include <sstream>

// Undo and redo of story edits: each restores the whole document exactly (every boss's
// persistent data, the structure's text ranges over the story), the story's look-ups of its
// markers agree with a scan of its text afterwards, and an undo step holds what the edit
// changed, not the story.
class StoryUndoTest : public TextTest {
protected:
    StoryUndoTest() : mSecondFrame(mLayout.AddTextFrame(PMRect(10, 200, 210, 300)))
    {
        mLayout.Finish();
    }

    host::DataBaseState State() const { return host::DataBaseState::Of(db()); }

    // Where an element's markers lie and which element holds each index, found by a scan of the
    // story's characters, against what the story answers; empty when they agree.
    std::string MarkerLookupsAgainstScan() const
    {
        InterfacePtr<ITextModel> model = Model();
        std::vector<UID> open;
        std::map<UID, std::vector<int32>> markers;
        for (int32 i = 0; i <= model->TotalLength(); ++i) {
            const UID holding = open.empty() ? kInvalidUID : open.back();
            if (model->GetElementHoldingIndex(i) != holding) {
                return "the element holding " + std::to_string(i);
            }
            const UID owner = model->GetMarkerElement(i);
            if (!owner.IsValid()) {
                continue;
            }
            markers[owner].push_back(i);
            if (!open.empty() && open.back() == owner) {
                open.pop_back();
            } else {
                open.push_back(owner);
            }
        }
        for (const auto& [owner, places] : markers) {
            if (model->FindMarker(owner, kFalse) != places.front() ||
                model->FindMarker(owner, kTrue) != (places.size() > 1 ? places[1] : -1)) {
                std::ostringstream out;
                out << "the markers of " << owner;
                return out.str();
            }
        }
        return std::string();
    }

    UIDRef mSecondFrame;
};

TEST_F(StoryUndoTest, UndoAndRedoOfEachStoryEditRestoreTheDocumentExactly)
{
    // "Price: [price|4980] EUR [set|[a|x][b|yy]] end": markers at 7 and 12 (price), 18 and 26
    // (set), 19 and 21 (a), 22 and 25 (b); the end-of-story character at 31.
    const std::vector<XMLReference> elements =
        Fill("Price: [price|4980] EUR [set|[a|x][b|yy]] end");
    ASSERT_EQ(elements.size(), 4U);
    ASSERT_EQ(
        host::CompositionActions::ApplyAttribute(mHost, mStory, 0, 5, kTextAttrPointSizeBoss, 18.0),
        kSuccess);
    UIDRef table;
    ASSERT_EQ(host::TableActions::Insert(mHost, mStory, -1, 1, 2, &table), kSuccess);
    const auto anchor = [&table] {
        InterfacePtr<ITableModel> model(table, UseDefaultIID());
        return model ? model->GetAnchorIndex() : -1;
    };
    const auto replace = [this](int32 start, int32 length, const char* text) {
        return host::TextActions::Replace(mHost, mStory, start, length, text);
    };
    struct Row {
        const char* name;
        std::function<ErrorCode()> edit;
    };
    const Row rows[] = {
        {"insert at the start", [&] { return replace(0, 0, ">>"); }},
        {"insert inside an element", [&] { return replace(9, 0, "1"); }},
        // Text typed at an element's end marker lands inside the element.
        {"insert at an end marker", [&] { return replace(12, 0, "0"); }},
        {"delete inside an element", [&] { return replace(8, 2, ""); }},
        // Three characters of 18 points and one of the default size go.
        {"delete text of two sizes", [&] { return replace(2, 4, ""); }},
        {"replace a range holding whole elements", [&] { return replace(18, 9, "none"); }},
        {"replace across a start marker, which stays", [&] { return replace(5, 5, "zz"); }},
        // Price's end marker and the start markers of set and a stay, after the new text.
        {"replace across an end marker and two start markers, which stay",
         [&] { return replace(10, 10, "q"); }},
        // The new text takes the 18 points of the first character replaced.
        {"replace text of two sizes", [&] { return replace(2, 5, "abc"); }},
        {"replace a range holding a table", [&] { return replace(anchor() - 4, 5, "t"); }},
        {"apply an attribute over marked text",
         [&] {
             return host::CompositionActions::ApplyAttribute(mHost, mStory, 3, 20,
                                                             kTextAttrPointSizeBoss, 9.0);
         }},
        {"mark an element around elements",
         [&] {
             XMLReference made;
             return host::TextActions::Mark(mHost, mStory, 13, 27, "outer", made);
         }},
        {"untag an element holding elements",
         [&] { return host::XMLActions::Untag(mHost, elements[1]); }},
        {"duplicate an element",
         [&] {
             return mHost.Call([&] {
                 InterfacePtr<ICommand> command(
                     CmdUtils::CreateCommand(kDuplicateXMLElementCmdBoss));
                 InterfacePtr<IXMLDuplicateCmdData> data(command, UseDefaultIID());
                 data->Set(elements[2]);
                 return CmdUtils::ProcessCommand(command);
             });
         }},
        {"insert a table between elements",
         [&] { return host::TableActions::Insert(mHost, mStory, 13, 2, 2); }},
        {"type in a cell", [&] { return host::TableActions::TypeInCell(mHost, table, 0, 1, "S"); }},
        {"tag a table", [&] { return host::TableActions::Tag(mHost, table); }},
        {"delete a range holding a table", [&] { return replace(anchor() - 4, 5, ""); }},
        {"thread a second frame",
         [&] { return host::CompositionActions::Link(mHost, mFrame, mSecondFrame); }},
    };
    const host::DataBaseState start = State();
    const std::string startStory = Shown();
    const std::string startStructure = Structure();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::DataBaseState before = State();
        const int32 steps = UndoCount();
        ASSERT_EQ(row.edit(), kSuccess);
        ASSERT_EQ(UndoCount(), steps + 1);
        const host::DataBaseState after = State();
        const std::string afterStory = Shown();
        const std::string afterStructure = Structure();
        EXPECT_FALSE(before == after);
        EXPECT_EQ(MarkerLookupsAgainstScan(), "");

        ASSERT_TRUE(mHost.Undo(db()));
        EXPECT_EQ(host::DescribeDifference(before, State()), "");
        EXPECT_EQ(Shown(), startStory);
        EXPECT_EQ(Structure(), startStructure);
        EXPECT_EQ(MarkerLookupsAgainstScan(), "");

        ASSERT_TRUE(mHost.Redo(db()));
        EXPECT_EQ(host::DescribeDifference(after, State()), "");
        EXPECT_EQ(Shown(), afterStory);
        EXPECT_EQ(Structure(), afterStructure);
        EXPECT_EQ(MarkerLookupsAgainstScan(), "");

        ASSERT_TRUE(mHost.Undo(db()));
        EXPECT_EQ(host::DescribeDifference(before, State()), "");
    }
    EXPECT_EQ(host::DescribeDifference(start, State()), "");
}

TEST_F(StoryUndoTest, AnUndoStepHoldsTheEditNotTheStory)
{
    // A story of 20,000 characters with an element: typing one character, marking a word and
    // applying an attribute to it each cost the undo step a few hundred bytes, where a copy of
    // the story would cost 160,000.
    Fill(std::string(10000, 'a') + "[word|w]" + std::string(10000, 'b'));
    struct Row {
        const char* name;
        std::function<ErrorCode()> edit;
    };
    const Row rows[] = {
        {"type", [&] { return host::TextActions::Type(mHost, mStory, 5000, "x"); }},
        {"delete", [&] { return host::TextActions::Replace(mHost, mStory, 5000, 3, ""); }},
        {"mark",
         [&] {
             XMLReference made;
             return host::TextActions::Mark(mHost, mStory, 100, 104, "mark", made);
         }},
        {"apply an attribute",
         [&] {
             return host::CompositionActions::ApplyAttribute(mHost, mStory, 100, 4,
                                                             kTextAttrPointSizeBoss, 9.0);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.edit(), kSuccess);
        EXPECT_LT(db()->GetUndoHistory().GetUndoStepBytes(0), 2000U);
    }
}

// Replacing text records one edit (the old text with its runs), so that it costs the step less
// than deleting the old text and typing the new one each on its own.
TEST_F(StoryUndoTest, AReplacementCostsLessThanADeletionAndATyping)
{
    Fill("Title [price|Price] end");
    const auto stepBytes = [this](const std::function<ErrorCode()>& edit) {
        EXPECT_EQ(edit(), kSuccess);
        const std::size_t bytes = db()->GetUndoHistory().GetUndoStepBytes(0);
        EXPECT_TRUE(mHost.Undo(db()));
        return bytes;
    };
    const std::size_t deletion =
        stepBytes([&] { return host::TextActions::Replace(mHost, mStory, 0, 5, ""); });
    const std::size_t typing =
        stepBytes([&] { return host::TextActions::Type(mHost, mStory, 0, "Folding chair"); });
    const std::size_t replacement =
        stepBytes([&] { return host::TextActions::Replace(mHost, mStory, 0, 5, "Folding chair"); });
    EXPECT_LT(replacement, deletion + typing);
    // Across the element's start marker, which stays.
    const std::size_t across =
        stepBytes([&] { return host::TextActions::Replace(mHost, mStory, 4, 4, "Folding chair"); });
    EXPECT_LT(across, deletion + typing);
}

TEST_F(StoryUndoTest, ReplacementsRolledBackInsideASequenceLeaveTheEarlierOneToUndoAndRedo)
{
    // "ab[x|cd]e[y|fg]h", 18 points over "b[x|c": markers at 2 and 5 (x), 7 and 10 (y).
    Fill("ab[x|cd]e[y|fg]h");
    ASSERT_EQ(
        host::CompositionActions::ApplyAttribute(mHost, mStory, 1, 3, kTextAttrPointSizeBoss, 18.0),
        kSuccess);
    const auto replace = [this](int32 start, int32 length, const char* text) {
        return host::TextActions::Replace(mHost, mStory, start, length, text);
    };
    const host::DataBaseState before = State();
    const int32 steps = UndoCount();
    // What the first replacement alone leaves, then undone.
    ASSERT_EQ(replace(1, 2, "BB"), kSuccess);
    const host::DataBaseState first = State();
    const std::string firstStory = Shown();
    ASSERT_TRUE(mHost.Undo(db()));
    ASSERT_EQ(host::DescribeDifference(before, State()), "");

    // The first replacement, then two more inside an aborted sequence: across two runs with an
    // end and a start marker kept, and over the whole story's text.
    mHost.Call([&] {
        ICommandSequence* outer = CmdUtils::BeginCommandSequence();
        EXPECT_EQ(replace(1, 2, "BB"), kSuccess);
        IAbortableCmdSeq* abortable = CmdUtils::BeginAbortableCmdSeq();
        EXPECT_EQ(replace(2, 6, "zzz"), kSuccess);
        EXPECT_EQ(replace(0, Model()->TotalLength() - 1, ""), kSuccess);
        CmdUtils::AbortCommandSequence(abortable);
        EXPECT_EQ(host::DescribeDifference(first, State()), "");
        EXPECT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);
    });
    EXPECT_EQ(host::DescribeDifference(first, State()), "");
    EXPECT_EQ(Shown(), firstStory);
    EXPECT_EQ(MarkerLookupsAgainstScan(), "");
    ASSERT_EQ(UndoCount(), steps + 1);

    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(host::DescribeDifference(before, State()), "");
    EXPECT_EQ(MarkerLookupsAgainstScan(), "");
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_EQ(host::DescribeDifference(first, State()), "");
    EXPECT_EQ(Shown(), firstStory);
    EXPECT_EQ(MarkerLookupsAgainstScan(), "");
}
