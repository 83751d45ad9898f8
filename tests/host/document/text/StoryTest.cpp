/*
 * Drives stories through the TextTest fixture. It covers the story a new text frame gets, the
 * replace-text command with its undo and redo, text ranges and iterators over code points, linking
 * frames into threads, duplicating, saving and reopening, and the broadcasts a text command sends.
 * Most tests edit through host::TextActions or commands run by mHost and then read the result back
 * through Shown(), Model() or DescribeStory. Undo and redo are checked by counting steps and by
 * comparing the shown text before and after.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/strings/UnicodeSavvyString.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IFrameData.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/document/text/TextIterator.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/LayoutActions.h"
#include "tests/host/document/text/TextTestSupport.h"

#include <sstream>

// Stories: the text model, text frames and threads, the text commands with undo, ranges,
// iterators and persistence.
class StoryTest : public TextTest {
protected:
    // Links `next` after `first` in first's thread.
    ErrorCode Link(const UIDRef& first, const UIDRef& next)
    {
        return mHost.Call([&] {
            // The command runs inside mHost.Call, and its error code is returned unchanged.
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kLinkTextFramesCmdBoss));
            UIDList frames(first);
            // The item list holds `first` then `next`; this order decides which frame follows in
            // the thread.
            frames.Insert(next.GetUID());
            command->SetItemList(frames);
            return CmdUtils::ProcessCommand(command);
        });
    }
    static std::vector<UID> FramesOf(const UIDRef& story)
    {
        InterfacePtr<ITextModel> model(story, UseDefaultIID());
        // Gives an empty list when the story no longer has a model, so tests can ask after a story
        // has been deleted.
        return model ? model->GetFrames() : std::vector<UID>{};
    }
};

TEST_F(StoryTest, ANewTextFrameShowsAStoryOfItsOwnHoldingTheEndOfStoryCharacter)
{
    ASSERT_TRUE(mStory.ExistsInDB());
    InterfacePtr<ITextModel> model = Model();
    // A new story holds only the end-of-story character, so its length is 1.
    EXPECT_EQ(model->TotalLength(), 1);
    EXPECT_EQ(model->GetChar(0), ITextModel::kEndOfStory);
    EXPECT_EQ(model->GetFrames(), std::vector<UID>{mFrame.GetUID()});
    // 0x202 is the presence interface, the text model an interface of its own.
    EXPECT_TRUE(InterfacePtr<IPMUnknown>(mStory, IID_IPMPERSIST));
    EXPECT_NE(IID_ITEXTMODEL, IID_IPMPERSIST);
    // The frame names its story (0xB301); its multi-column item (0x16CD) gives the model
    // (0xCA12).
    InterfacePtr<ITextFrameStory> frameStory(mFrame, UseDefaultIID());
    EXPECT_EQ(frameStory->GetTextContentUID(), mStory.GetUID());
    InterfacePtr<IFrameData> frameData(mFrame, UseDefaultIID());
    InterfacePtr<IFrameTextModel> columns(db(), frameData->GetContentUID(), UseDefaultIID());
    ASSERT_TRUE(columns);
    // Reaching the model through the frame's content must give the very same object as Model().
    InterfacePtr<ITextModel> throughColumns(columns->QueryTextModel());
    EXPECT_EQ(throughColumns.get(), model.get());
    // Graphic frames have no story.
    EXPECT_EQ(host::TextActions::StoryOf(mLayout.AddGraphicFrame(PMRect(0, 0, 10, 10))),
              UIDRef::gNull);
}

TEST_F(StoryTest, TheTextCommandsReplaceInsertAndDeleteButNeverTheEndOfStory)
{
    struct Row {
        const char* name;
        int32 start;
        int32 length;
        const char* text;
        ErrorCode result;
        const char* after;
    };
    // Every row starts from "Hello world" (length 12 with the end-of-story character).
    const Row rows[] = {
        {"replace a word", 6, 5, "there", kSuccess, "Hello there"},
        {"insert at the start", 0, 0, ">", kSuccess, ">Hello world"},
        {"insert before the end of story", 11, 0, "!", kSuccess, "Hello world!"},
        {"delete", 0, 6, "", kSuccess, "world"},
        {"replace all but the end of story", 0, 11, "4980", kSuccess, "4980"},
        {"the end of story is never replaced", 6, 6, "x", kFailure, "Hello world"},
        {"insert after the end of story", 12, 0, "x", kFailure, "Hello world"},
        {"negative start", -1, 2, "x", kFailure, "Hello world"},
        {"negative length", 2, -1, "x", kFailure, "Hello world"},
    };
    Fill("Hello world");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each successful row must add exactly one undo step and is undone at once, so every row
        // starts from "Hello world".
        const int32 steps = UndoCount();
        EXPECT_EQ(host::TextActions::Replace(mHost, mStory, row.start, row.length, row.text),
                  row.result);
        EXPECT_EQ(Shown(), row.after);
        // Checked for failed rows too: whatever the command does, the last character stays the end
        // of story.
        EXPECT_EQ(Model()->GetChar(Model()->TotalLength() - 1), ITextModel::kEndOfStory);
        if (row.result == kSuccess) {
            EXPECT_EQ(UndoCount(), steps + 1);
            ASSERT_TRUE(mHost.Undo(db()));
        }
        EXPECT_EQ(Shown(), "Hello world");
    }
    // Rows after "replace all but the end of story" all fail and add no step, so Redo brings back
    // "4980".
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_EQ(Shown(), "4980");
    EXPECT_EQ(db()->GetDirtyCountOutsideCommands(), 0);
}

TEST_F(StoryTest, ACharacterOutsideTheBasicPlaneIsOneIndexInRangesIteratorsAndFiles)
{
    // U+1F600 between two letters: three characters and the end of story.
    Fill("a\U0001F600b");
    // One index per code point: 'a', U+1F600, 'b' and the end of story make 4.
    ASSERT_EQ(Model()->TotalLength(), 4);
    // Start 1 with length 1 covers exactly the one code point, not two halves of it.
    const InDesign::TextRange range(Model(), 1, 1);
    ASSERT_TRUE(range.IsValid());
    UnicodeSavvyString read;
    for (TextIterator at(Model(), range.Start()), end(Model(), range.End()); at != end; ++at) {
        read.AppendUTF32TextChar(*at);
    }
    EXPECT_EQ(read.GetCodePoints(), U"\U0001F600");
    // Reading 0 to 3 leaves out the end-of-story character.
    EXPECT_EQ(UTF8(Model()->GetText(0, 3)), "a\U0001F600b");

    const std::string path = mHost.PathOf("plane.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(mLayout.GetDocument(), path));
    ASSERT_TRUE(mHost.CloseDocument(mLayout.GetDocument()));
    // Closing the document invalidates the range, which then reads -1.
    EXPECT_FALSE(range.IsValid());
    EXPECT_EQ(range.Start(), -1);
    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_TRUE(reopened);
    // The reopened story keeps its UID, so the old UID finds it in the new database.
    const UIDRef story(::GetDataBase(reopened), mStory.GetUID());
    EXPECT_EQ(host::TextActions::DescribeStory(story), "a\U0001F600b");
    EXPECT_EQ(*TextIterator(InterfacePtr<ITextModel>(story, UseDefaultIID()), 1), U'\U0001F600');
}

TEST_F(StoryTest, TextRangesAreValidInsideTheStoryAndReadMinusOneOtherwise)
{
    Fill("abc");
    struct Row {
        int32 start;
        int32 length;
        bool valid;
    };
    // "abc" plus the end of story gives length 4. A range is valid when start and length are not
    // negative and start + length is at most 4. So {4, 0} is valid, while {0, 5} and {5, 0} are
    // not.
    const Row rows[] = {
        {0, 0, true},  {0, 4, true},   {3, 1, true},   {4, 0, true},
        {0, 5, false}, {-1, 1, false}, {2, -1, false}, {5, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.start) + "+" + std::to_string(row.length));
        const InDesign::TextRange range(Model(), row.start, row.length);
        EXPECT_EQ(range.IsValid(), row.valid);
        EXPECT_EQ(range.Start(), row.valid ? row.start : -1);
        EXPECT_EQ(range.End(), row.valid ? row.start + row.length : -1);
        EXPECT_EQ(range.GetStoryRef(), mStory);
    }
    EXPECT_FALSE(InDesign::TextRange().IsValid());
    EXPECT_EQ(RangeData::kLeanForward, 0);
}

TEST_F(StoryTest, AThreadKeepsItsStoryUntilItsLastFrameIsDeleted)
{
    const UIDRef second = mLayout.AddTextFrame(PMRect(10, 200, 210, 300));
    const UIDRef secondStory = host::TextActions::StoryOf(second);
    mLayout.Finish();
    Fill("Hello");
    // Linking moves `second` onto mStory and deletes the empty story it had.
    ASSERT_EQ(Link(mFrame, second), kSuccess);
    EXPECT_FALSE(secondStory.ExistsInDB());
    EXPECT_EQ(host::TextActions::StoryOf(second), mStory);
    EXPECT_EQ(FramesOf(mStory), (std::vector<UID>{mFrame.GetUID(), second.GetUID()}));
    // Refused: linking a frame of the same story, or a frame whose story holds text.
    const UIDRef third = mLayout.AddTextFrame(PMRect(300, 10, 400, 110));
    // `second` already belongs to mStory's thread.
    EXPECT_EQ(Link(second, mFrame), kFailure);
    // Typing "x" gives third's story text, so linking it must be refused.
    ASSERT_EQ(host::TextActions::Type(mHost, host::TextActions::StoryOf(third), 0, "x"), kSuccess);
    EXPECT_EQ(Link(second, third), kFailure);

    // Deleting one frame of two keeps the story alive with only the remaining frame.
    ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(mFrame)), kSuccess);
    EXPECT_TRUE(mStory.ExistsInDB());
    EXPECT_EQ(FramesOf(mStory), std::vector<UID>{second.GetUID()});
    ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(second)), kSuccess);
    EXPECT_FALSE(mStory.ExistsInDB());
    // Undoing the last delete brings back the story as it was just before that delete, shown by
    // `second` alone.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Shown(), "Hello");
    EXPECT_EQ(FramesOf(mStory), std::vector<UID>{second.GetUID()});
}

TEST_F(StoryTest, DuplicatingATextFrameGivesTheCopyAStoryOfItsOwn)
{
    Fill("Hello");
    UIDRef copy;
    ASSERT_EQ(host::LayoutActions::Duplicate(mHost, mFrame, PMPoint(0, 200), copy), kSuccess);
    const UIDRef copiedStory = host::TextActions::StoryOf(copy);
    ASSERT_TRUE(copiedStory.ExistsInDB());
    EXPECT_NE(copiedStory, mStory);
    EXPECT_EQ(host::TextActions::DescribeStory(copiedStory), "Hello");
    EXPECT_EQ(FramesOf(copiedStory), std::vector<UID>{copy.GetUID()});
    // Typing into the copy must not reach the original. The two undos revert the typing and then
    // the duplicate, which removes the copied story.
    ASSERT_EQ(host::TextActions::Type(mHost, copiedStory, 0, ">"), kSuccess);
    EXPECT_EQ(Shown(), "Hello");
    ASSERT_TRUE(mHost.Undo(db()));
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_FALSE(copiedStory.ExistsInDB());
}

TEST_F(StoryTest, StoriesAndThreadsSurviveSaveCloseAndReopen)
{
    const UIDRef second = mLayout.AddTextFrame(PMRect(10, 200, 210, 300));
    mLayout.Finish();
    // Non-ASCII characters check that the text survives the file round trip.
    Fill("Stuhl f\u00fcr 49,80 \u20ac");
    ASSERT_EQ(Link(mFrame, second), kSuccess);
    const std::string path = mHost.PathOf("story.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(mLayout.GetDocument(), path));
    ASSERT_TRUE(mHost.CloseDocument(mLayout.GetDocument()));
    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_TRUE(reopened);
    IDataBase* reopenedDB = ::GetDataBase(reopened);
    const UIDRef story = host::TextActions::StoryOf(UIDRef(reopenedDB, second.GetUID()));
    EXPECT_EQ(story.GetUID(), mStory.GetUID());
    EXPECT_EQ(host::TextActions::DescribeStory(story), "Stuhl f\u00fcr 49,80 \u20ac");
    EXPECT_EQ(FramesOf(story), (std::vector<UID>{mFrame.GetUID(), second.GetUID()}));
    // Reopening must report no problems to the host.
    EXPECT_TRUE(mHost.GetHost().GetProblems().empty());
}

TEST_F(StoryTest, ATextCommandIsAnnouncedOnTheDocumentAndARefusedOneChangesNothing)
{
    InterfacePtr<ISubject> subject(mLayout.GetDocument(), UseDefaultIID());
    host::BroadcastRecorder commandProtocol(subject, IID_IDOCUMENTCOMMANDPROTOCOL);
    host::BroadcastRecorder changes(subject, IID_IDOCUMENT);
    ASSERT_EQ(host::TextActions::Type(mHost, mStory, 0, "a"), kSuccess);
    // The story holds only "a" and the end of story, so index 5 lies outside it and the command is
    // refused.
    EXPECT_EQ(host::TextActions::Type(mHost, mStory, 5, "b"), kFailure);
    std::ostringstream expected;
    expected << kReplaceTextCmdBoss << " on " << IID_IDOCUMENTCOMMANDPROTOCOL << " by "
             << kReplaceTextCmdBoss << "; ";
    // Before and after the one that was done; only before the refused one.
    EXPECT_EQ(commandProtocol.Describe(), expected.str() + expected.str() + expected.str());
    std::ostringstream change;
    change << kReplaceTextCmdBoss << " on " << IID_IDOCUMENT << " by " << kReplaceTextCmdBoss
           << "; ";
    // The document itself hears only of the command that was done, and only once.
    EXPECT_EQ(changes.Describe(), change.str());
    EXPECT_EQ(Shown(), "a");
}
