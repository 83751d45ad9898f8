#include "binding/elements/DataFieldElementIndex.h"
#include "binding/interfaces/IVLDataFieldElementIndexKeeper.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/ChangeJournal.h"
#include "host/core/database/UIDList.h"
#include "host/core/strings/PMString.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLElementCommands.h"
#include "host/document/xml/XMLStructureEdits.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/XMLActions.h"
#include "tests/binding/BoundStoryTestSupport.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kKeys[] = {"L-100", "L-200", "T-1", "none"};
const char* const kPaths[] = {"//Lamps/L-100/price[1]", "//Lamps/L-100/title[1]",
                              "//Lamps/L-200/price[1]", "//Lamps/L-200/title[1]",
                              "//Tables/T-1/title[1]"};

// One edit of the document and what it does, named for the failure message.
struct Edit {
    const char* mName;
    std::function<void()> mApply;
};

}  // namespace

// The index kept with the front document against a fresh walk of it, after each edit of a
// series (elements tagged, untagged and retagged, field maps set on elements and on frames, a
// frame deleted, undone and redone), with the index asked between the edits: an answer the
// index kept from before an edit shows as a difference.
class DataFieldElementIndexTest : public BoundStoryTest {
protected:
    // Every element of the front document whose record key, or data path, is `text`, walking
    // the document.
    static std::vector<XMLReference> Scan(const std::string& text, bool byKey)
    {
        std::vector<XMLReference> all;
        CollectDocumentElements(all, nullptr);
        std::vector<XMLReference> found;
        for (const XMLReference& reference : all) {
            const VL::DataFieldElement element(reference);
            if (Utf8(byKey ? element.GetRecordKey() : element.GetDataPath()) == text) {
                found.push_back(reference);
            }
        }
        return found;
    }

    // Compares every answer of the index with a fresh walk, and the index's own comparison
    // finds no difference either.
    void ExpectIndexAsScanned(const std::string& after)
    {
        SCOPED_TRACE("after " + after);
        mHost.Call([&] {
            const VL::DataFieldElementIndex& index = VL::DataFieldElementIndex::OfFrontDocument();
            EXPECT_EQ(index.FindDifferenceFromWalk(), "");
            std::vector<XMLReference> all;
            CollectDocumentElements(all, nullptr);
            EXPECT_EQ(index.GetAllElements(), all);
            for (const char* key : kKeys) {
                mFound += index.FindByRecordKey(Wide(key)).size();
                EXPECT_EQ(RefsOf(index.FindByRecordKey(Wide(key))), Scan(key, true)) << key;
                EXPECT_EQ(index.HasRecordKey(Wide(key)), !Scan(key, true).empty()) << key;
            }
            for (const char* path : kPaths) {
                EXPECT_EQ(RefsOf(index.FindByDataPath(Wide(path))), Scan(path, false)) << path;
            }
        });
    }

    // Writes the values of a record key into the frame's own field map, in a command sequence.
    void SetFrameFieldMap(const UIDRef& frame, const std::string& key, const std::string& path)
    {
        mHost.Call([&] {
            ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
            sequence->SetName(PMString("Set Field Map"));
            InterfacePtr<IvlFieldMapData> map(frame, UseDefaultIID());
            ASSERT_NE(map, nullptr);
            const WideString none;
            map->SetFieldMap(Wide(key), none, none, none, Wide(path), none, none, 0, none);
            (void)CmdUtils::EndCommandSequence(sequence);
        });
    }

    // Tags the page item with an element bound to the field at `path`; nil when refused.
    XMLReference TagItem(const UIDRef& item, const std::string& path)
    {
        XMLReference made;
        EXPECT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      const TF::Field* field = FieldAt(path);
                      return cmds.CreateItemElement(item, WideString(), FormatOf(field), field,
                                                    &made);
                  }),
                  kSuccess)
            << path;
        return made;
    }

    // Runs `edit` inside a command sequence, as the host's element edits must run.
    template <class Edit>
    ErrorCode InSequence(Edit&& edit)
    {
        return mHost.Call([&] {
            CmdUtils::SequenceContext sequence(PMString("Edit Structure"));
            return edit();
        });
    }

    static uint64 Generation()
    {
        return VL::DataFieldElementIndex::OfFrontDocument().GetGeneration();
    }

    // The session's index as it stands, not brought up to date.
    static const VL::DataFieldElementIndex& KeptIndex()
    {
        InterfacePtr<IVLDataFieldElementIndexKeeper> keeper(
            UtilsBoss::QueryUtils<IVLDataFieldElementIndexKeeper>());
        return keeper->GetIndex();
    }

    // The elements the index found by record key over all comparisons.
    std::size_t mFound = 0;
};

TEST_F(DataFieldElementIndexTest, AnswersAsAFreshWalkAfterEveryEdit)
{
    XMLReference first;
    XMLReference second;
    XMLReference picture;
    const std::vector<Edit> edits = {
        {"tagging a number", [&] { first = Bind(0, "//Lamps/L-100/price"); }},
        {"tagging another", [&] { second = Bind(1, "//Lamps/L-200/price"); }},
        {"tagging the graphic frame",
         [&] {
             ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                           const TF::Field* title = FieldAt("//Lamps/L-100/title");
                           return cmds.CreateItemElement(mFrame, WideString(), FormatOf(title),
                                                         title, &picture);
                       }),
                       kSuccess);
         }},
        {"retagging to another record",
         [&] {
             ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                           const TF::Field* title = FieldAt("//Lamps/L-200/title");
                           return cmds.RetagElement(first, Wide("vl-field-title"), FormatOf(title),
                                                    title);
                       }),
                       kSuccess);
         }},
        {"setting a field map",
         [&] {
             ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                           return cmds.SetFieldMap(second, FieldAt("//Lamps/L-100/title"));
                       }),
                       kSuccess);
         }},
        {"setting the frame's own field map",
         [&] { SetFrameFieldMap(mFrame, "T-1", "//Tables/T-1/title[1]"); }},
        {"undoing the frame's field map", [&] { ASSERT_TRUE(mHost.Undo(db())); }},
        {"redoing the frame's field map", [&] { ASSERT_TRUE(mHost.Redo(db())); }},
        {"clearing a field map",
         [&] {
             ASSERT_EQ(
                 WithCmds([&](IVLDataFieldCommands& cmds) { return cmds.ClearFieldMap(second); }),
                 kSuccess);
         }},
        {"untagging",
         [&] {
             ASSERT_EQ(
                 WithCmds([&](IVLDataFieldCommands& cmds) { return cmds.RemoveElement(first); }),
                 kSuccess);
         }},
        {"deleting the graphic frame",
         [&] { ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(mFrame)), kSuccess); }},
        {"undoing the deletion", [&] { ASSERT_TRUE(mHost.Undo(db())); }},
        {"undoing the untagging", [&] { ASSERT_TRUE(mHost.Undo(db())); }},
        {"undoing the cleared map", [&] { ASSERT_TRUE(mHost.Undo(db())); }},
        {"redoing the cleared map", [&] { ASSERT_TRUE(mHost.Redo(db())); }},
        {"redoing the untagging", [&] { ASSERT_TRUE(mHost.Redo(db())); }},
        {"redoing the deletion", [&] { ASSERT_TRUE(mHost.Redo(db())); }},
        // The story's elements go with its frame and come back with it.
        {"deleting the text frame",
         [&] { ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(mTextFrame)), kSuccess); }},
        {"undoing the text frame's deletion", [&] { ASSERT_TRUE(mHost.Undo(db())); }},
        {"redoing the text frame's deletion", [&] { ASSERT_TRUE(mHost.Redo(db())); }},
        {"undoing it again", [&] { ASSERT_TRUE(mHost.Undo(db())); }},
    };
    ExpectIndexAsScanned("nothing");
    const auto wholeReads = [&] {
        return mHost.Call(
            [] { return VL::DataFieldElementIndex::OfFrontDocument().GetWholeReads(); });
    };
    const uint64 readsBefore = wholeReads();
    for (const Edit& edit : edits) {
        edit.mApply();
        ExpectIndexAsScanned(edit.mName);
    }
    // Every edit was followed from the changes the document reported, none by reading it all.
    EXPECT_EQ(wholeReads(), readsBefore);
    // The series did find elements: an index that answered nothing would pass an empty walk.
    EXPECT_GT(mFound, 10U);
}

TEST_F(DataFieldElementIndexTest, AnotherFrontDocumentIsReadAfresh)
{
    Bind(0, "//Lamps/L-100/price");
    ExpectIndexAsScanned("tagging");
    host::LayoutBuilder other(mHost);
    other.Finish();
    ExpectIndexAsScanned("a new front document");
    mHost.Call([&] {
        EXPECT_FALSE(VL::DataFieldElementIndex::OfFrontDocument().HasRecordKey(Wide("L-100")));
    });
}

// The index belongs to the session: a host started again has read no document, whatever the
// session before did.
TEST_F(DataFieldElementIndexTest, EachSessionKeepsItsOwnIndex)
{
    Bind(0, "//Lamps/L-100/price");
    ExpectIndexAsScanned("tagging");
    mHost.Call([&] {
        EXPECT_GT(VL::DataFieldElementIndex::OfFrontDocument().GetGeneration(), 0U);
        EXPECT_GT(VL::DataFieldElementIndex::OfFrontDocument().GetElementsRead(), 0U);
    });
    mLayout.reset();
    ASSERT_TRUE(mHost.Restart());
    mHost.Call([&] {
        EXPECT_EQ(VL::DataFieldElementIndex::OfFrontDocument().GetGeneration(), 0U);
        EXPECT_EQ(VL::DataFieldElementIndex::OfFrontDocument().GetElementsRead(), 0U);
    });
}

// Elements of one record on many frames, each a child of the root: their answers come in
// document order, and putting them in order steps over the root's children once, however often
// the index is asked, not once for each element it orders.
TEST_F(DataFieldElementIndexTest, OrdersManyElementsOfOneParentWithoutSearchingItsChildrenEachTime)
{
    constexpr int kFrames = 60;
    const TF::Field* title = FieldAt("//Lamps/L-100/title");
    const TF::Field* other = FieldAt("//Lamps/L-200/title");
    for (int i = 0; i < kFrames; ++i) {
        const UIDRef frame = mLayout->AddGraphicFrame(
            PMRect(10 + i % 10 * 20, 10 + i / 10 * 20, 25 + i % 10 * 20, 25 + i / 10 * 20));
        const TF::Field* field = i % 2 == 0 ? title : other;
        ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      return cmds.CreateItemElement(frame, WideString(), FormatOf(field), field,
                                                    nullptr);
                  }),
                  kSuccess);
    }
    constexpr int kAsked = 5;
    mHost.Call([&] {
        const VL::DataFieldElementIndex& index = VL::DataFieldElementIndex::OfFrontDocument();
        const uint64 before = index.GetChildrenStepped();
        for (int asked = 0; asked < kAsked; ++asked) {
            for (const char* key : {"L-100", "L-200"}) {
                const std::vector<VL::DataFieldElement> found = index.FindByRecordKey(Wide(key));
                EXPECT_EQ(found.size(), static_cast<std::size_t>(kFrames / 2));
                EXPECT_EQ(RefsOf(found), Scan(key, true)) << key;
            }
        }
        // One pass over the root's children (and a few over short lists); a search for each
        // element would step over about kAsked * kFrames * kFrames / 2 of them.
        EXPECT_LE(index.GetChildrenStepped() - before, static_cast<uint64>(2 * kFrames));
    });
}

// Moves of elements within their parent's child list and into other parents, parents removed
// with their children moving up or going with them, each undone and redone, and sequences that
// are aborted or fail, with the index asked inside them: after each the index answers as a
// fresh walk, and it followed every one from the changes the document reported.
TEST_F(DataFieldElementIndexTest, AnswersAsAFreshWalkAfterMovesAndRemovedParents)
{
    XMLReference price = Bind(0, "//Lamps/L-100/price");
    Bind(1, "//Lamps/L-200/price");
    const XMLReference picture = TagItem(mFrame, "//Lamps/L-100/title");
    const XMLReference root =
        mHost.Call([&] { return host::XMLActions::RootOf(mLayout->GetDocument()); });
    XMLReference group;
    ASSERT_EQ(host::XMLActions::AddElement(mHost, root, "group", group), kSuccess);
    XMLReference inner;
    ASSERT_EQ(host::XMLActions::AddElement(mHost, group, "inner", inner), kSuccess);
    const XMLReference story = mHost.Call([&] { return host::XMLActions::ElementOf(mStory); });

    const auto move = [&](const XMLReference& element, const XMLReference& parent, int32 index) {
        ASSERT_EQ(InSequence([&] { return host::MoveElement(element, parent, index); }), kSuccess);
    };
    const auto remove = [&](const XMLReference& element, bool withChildren) {
        ASSERT_EQ(InSequence([&] { return host::RemoveElement(element, withChildren, false); }),
                  kSuccess);
    };
    const auto undo = [&] { ASSERT_TRUE(mHost.Undo(db())); };
    const auto redo = [&] { ASSERT_TRUE(mHost.Redo(db())); };
    const std::vector<Edit> edits = {
        {"moving the picture's element first among the root's children",
         [&] { move(picture, root, 0); }},
        {"moving it last again", [&] { move(picture, root, -1); }},
        {"undoing the move", undo},
        {"redoing the move", redo},
        {"moving the picture's element into the group", [&] { move(picture, group, 0); }},
        {"moving it behind the inner element", [&] { move(picture, group, 1); }},
        {"moving it into the inner element", [&] { move(picture, inner, 0); }},
        {"moving the group, with both, first among the root's children",
         [&] { move(group, root, 0); }},
        {"undoing the group's move", undo},
        {"undoing the move into the inner element", undo},
        {"redoing both",
         [&] {
             redo();
             redo();
         }},
        // In one call into the host, so that the index applies both at once: the group's list
        // changes before the picture's parent's does.
        {"adding an element to the group, then moving the picture into it, at once",
         [&] {
             mHost.Call([&] {
                 XMLReference added;
                 ASSERT_EQ(host::XMLActions::AddElement(mHost, group, "added", added), kSuccess);
                 move(picture, group, 0);
             });
         }},
        {"undoing the move", undo},
        {"moving it back into the group and undoing that, at once",
         [&] {
             mHost.Call([&] {
                 move(picture, group, -1);
                 undo();
             });
         }},
        {"removing the group, its children moving up", [&] { remove(group, false); }},
        {"undoing the removal", undo},
        {"removing the group with its children", [&] { remove(group, true); }},
        {"undoing that removal", undo},
        {"redoing it", redo},
        {"undoing it again", undo},
        {"removing the inner element, the picture's parent", [&] { remove(inner, false); }},
        {"undoing it", undo},
        {"moving the story's element into the group", [&] { move(story, group, 0); }},
        {"undoing it", undo},
        {"tagging in a sequence that is aborted, the index asked inside it",
         [&] {
             mHost.Call([&] {
                 IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
                 XMLReference made;
                 const TF::Field* title = FieldAt("//Tables/T-1/title");
                 InterfacePtr<IVLDataFieldCommands> cmds(
                     UtilsBoss::QueryUtils<IVLDataFieldCommands>());
                 ASSERT_EQ(cmds->CreateTextElement(InDesign::TextRange(mStory, 21, 4), WideString(),
                                                   FormatOf(title), title, &made),
                           kSuccess);
                 EXPECT_EQ(host::MoveElement(price, group, 0), kSuccess);
                 const VL::DataFieldElementIndex& index =
                     VL::DataFieldElementIndex::OfFrontDocument();
                 EXPECT_TRUE(index.HasRecordKey(Wide("T-1")));
                 EXPECT_EQ(index.FindDifferenceFromWalk(), "");
                 CmdUtils::AbortCommandSequence(sequence);
             });
         }},
        {"moving an element in a sequence that fails",
         [&] {
             mHost.Call([&] {
                 CmdUtils::SequenceContext sequence(PMString("Edit Structure"));
                 EXPECT_EQ(host::MoveElement(price, inner, 0), kSuccess);
                 EXPECT_EQ(VL::DataFieldElementIndex::OfFrontDocument().FindDifferenceFromWalk(),
                           "");
                 sequence.State() = kFailure;
             });
             mHost.Call([] { ErrorUtils::PMSetGlobalErrorCode(kSuccess); });
         }},
    };
    ExpectIndexAsScanned("setting up");
    const auto wholeReads = [&] {
        return mHost.Call(
            [] { return VL::DataFieldElementIndex::OfFrontDocument().GetWholeReads(); });
    };
    const uint64 readsBefore = wholeReads();
    for (const Edit& edit : edits) {
        edit.mApply();
        ExpectIndexAsScanned(edit.mName);
    }
    EXPECT_EQ(wholeReads(), readsBefore);
    // Nothing of the aborted and failed sequences stayed.
    mHost.Call([&] {
        EXPECT_FALSE(VL::DataFieldElementIndex::OfFrontDocument().HasRecordKey(Wide("T-1")));
    });
    EXPECT_GT(mFound, 10U);
}

// More changes between two look-ups than the journal keeps: the index reads the whole document
// again, and then answers as a fresh walk, the tagging made before the changes included.
TEST_F(DataFieldElementIndexTest, AJournalThatNoLongerReachesBackIsReadWhole)
{
    Bind(0, "//Lamps/L-100/price");
    ExpectIndexAsScanned("tagging");
    const uint64 readsBefore =
        mHost.Call([] { return VL::DataFieldElementIndex::OfFrontDocument().GetWholeReads(); });
    mHost.Call([&] {
        XMLReference made;
        InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
        const TF::Field* price = FieldAt("//Lamps/L-200/price");
        ASSERT_EQ(cmds->CreateTextElement(InDesign::TextRange(mStory, 14, 4), WideString(),
                                          FormatOf(price), price, &made),
                  kSuccess);
        // As a long step reports its changes: far more than the journal keeps.
        host::ChangeJournal& journal = db()->GetChangeJournal();
        for (std::size_t i = 0; i <= host::ChangeJournal::kCapacity; ++i) {
            journal.Note(db()->GetRootUID());
        }
    });
    ExpectIndexAsScanned("more changes than the journal keeps");
    mHost.Call([&] {
        const VL::DataFieldElementIndex& index = VL::DataFieldElementIndex::OfFrontDocument();
        EXPECT_LE(index.GetWholeReads(), readsBefore + 1);
        EXPECT_EQ(index.FindByRecordKey(Wide("L-200")).size(), 1U);
    });
}

// Edits of a document behind the front one leave the index of the front one as it is; brought
// to the front again, the edited document is read afresh, and followed from then on.
TEST_F(DataFieldElementIndexTest, ABackDocumentEditedIsReadAfreshWhenItComesToTheFront)
{
    Bind(0, "//Lamps/L-100/price");
    ExpectIndexAsScanned("tagging");
    IDocument* first = mLayout->GetDocument();
    host::LayoutBuilder other(mHost);
    const UIDRef otherFrame = other.AddGraphicFrame(PMRect(10, 10, 110, 110));
    other.Finish();
    ASSERT_NE(TagItem(otherFrame, "//Tables/T-1/title"), kInvalidXMLReference);
    ExpectIndexAsScanned("a new front document, tagged");
    const uint64 generation = mHost.Call([&] { return Generation(); });

    // The back document: tagged, moved, untagged and undone, the front one untouched.
    Bind(1, "//Lamps/L-200/price");
    const XMLReference picture = TagItem(mFrame, "//Lamps/L-100/title");
    const XMLReference root = mHost.Call([&] { return host::XMLActions::RootOf(first); });
    ASSERT_EQ(InSequence([&] { return host::MoveElement(picture, root, 0); }), kSuccess);
    ASSERT_TRUE(mHost.Undo(db()));
    ExpectIndexAsScanned("edits of the back document");
    mHost.Call([&] {
        EXPECT_EQ(Generation(), generation);
        EXPECT_TRUE(VL::DataFieldElementIndex::OfFrontDocument().HasRecordKey(Wide("T-1")));
        EXPECT_FALSE(VL::DataFieldElementIndex::OfFrontDocument().HasRecordKey(Wide("L-100")));
    });

    mHost.SetFrontDocument(first);
    ExpectIndexAsScanned("the edited document at the front");
    mHost.Call([&] {
        EXPECT_EQ(
            VL::DataFieldElementIndex::OfFrontDocument().FindByRecordKey(Wide("L-100")).size(), 2U);
    });
    ASSERT_TRUE(mHost.Redo(db()));
    ExpectIndexAsScanned("the move redone at the front");
    mHost.SetFrontDocument(other.GetDocument());
    ExpectIndexAsScanned("the other document at the front again");
}

// The generation changes with the answers and only with them: a frame moved that an element
// reads through to, and a sequence aborted, leave it; a binding changes it. An index not brought
// up to date is seen to differ from a walk, naming the key.
TEST_F(DataFieldElementIndexTest, TheGenerationFollowsTheAnswersOnly)
{
    Bind(0, "//Lamps/L-100/price");
    const XMLReference picture = TagItem(mFrame, "//Lamps/L-100/title");
    uint64 generation = mHost.Call([&] { return Generation(); });
    ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(mFrame), 20, 10), kSuccess);
    EXPECT_EQ(mHost.Call([&] { return Generation(); }), generation) << "a frame moved";
    mHost.Call([&] {
        IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
        const TF::Field* title = FieldAt("//Tables/T-1/title");
        InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
        XMLReference made;
        EXPECT_EQ(cmds->CreateTextElement(InDesign::TextRange(mStory, 14, 4), WideString(),
                                          FormatOf(title), title, &made),
                  kSuccess);
        CmdUtils::AbortCommandSequence(sequence);
    });
    EXPECT_EQ(mHost.Call([&] { return Generation(); }), generation) << "a sequence aborted";

    mHost.Call([&] {
        InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
        ASSERT_EQ(cmds->SetFieldMap(picture, FieldAt("//Lamps/L-200/title")), kSuccess);
        // Asked before it is brought up to date, the index still holds the picture under L-100.
        const std::string difference = KeptIndex().FindDifferenceFromWalk();
        EXPECT_NE(difference.find("L-100"), std::string::npos) << difference;
    });
    EXPECT_NE(mHost.Call([&] { return Generation(); }), generation) << "a binding";
    ExpectIndexAsScanned("the binding");
}

// The record keys' generation moves when an element of a record joins, leaves or changes, and
// only then: elements of no record tagged over a frame and added inside it move the generation
// but leave it; a binding, its undo and its redo move both.
TEST_F(DataFieldElementIndexTest, TheRecordKeysGenerationFollowsRecordsElementsOnly)
{
    Bind(0, "//Lamps/L-100/price");
    const UIDRef note = mLayout->AddTextFrame(PMRect(100, 500, 300, 600));
    XMLReference tagged;
    struct Step {
        Edit mEdit;
        bool mRecordsChange;
    };
    const std::vector<Step> steps = {
        {{"a frame tagged with an element of no record",
          [&] {
              ASSERT_EQ(host::XMLActions::Tag(mHost, note, "Note", XMLReference(), -1, tagged),
                        kSuccess);
          }},
         false},
        {{"an element of no record added inside it",
          [&] {
              XMLReference inner;
              ASSERT_EQ(host::XMLActions::AddElement(mHost, tagged, "Aside", inner), kSuccess);
          }},
         false},
        {{"a binding", [&] { Bind(1, "//Lamps/L-200/price"); }}, true},
        {{"its undo", [&] { ASSERT_TRUE(mHost.Undo(db())); }}, true},
        {{"its redo", [&] { ASSERT_TRUE(mHost.Redo(db())); }}, true},
    };
    const auto generations = [&] {
        return mHost.Call([&] {
            const VL::DataFieldElementIndex& index = VL::DataFieldElementIndex::OfFrontDocument();
            return std::make_pair(index.GetGeneration(), index.GetRecordKeysGeneration());
        });
    };
    for (const Step& step : steps) {
        const auto before = generations();
        step.mEdit.mApply();
        const auto after = generations();
        EXPECT_NE(after.first, before.first) << step.mEdit.mName;
        EXPECT_EQ(after.second != before.second, step.mRecordsChange) << step.mEdit.mName;
        ExpectIndexAsScanned(step.mEdit.mName);
    }
}

// Undo and redo of a tagging between answers: each step changes the root's children, and the
// answers after it still come in document order, but putting them in order never steps over the
// root's children (a place map of them made again after every change would, every step).
TEST_F(DataFieldElementIndexTest, OrdersAfterEachUndoStepWithoutSteppingOverTheRootsChildren)
{
    constexpr int kFrames = 60;
    const TF::Field* title = FieldAt("//Lamps/L-100/title");
    const TF::Field* other = FieldAt("//Lamps/L-200/title");
    for (int i = 0; i < kFrames; ++i) {
        const UIDRef frame = mLayout->AddGraphicFrame(
            PMRect(10 + i % 10 * 20, 10 + i / 10 * 20, 25 + i % 10 * 20, 25 + i / 10 * 20));
        const TF::Field* field = i % 2 == 0 ? title : other;
        ASSERT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      return cmds.CreateItemElement(frame, WideString(), FormatOf(field), field,
                                                    nullptr);
                  }),
                  kSuccess);
    }
    const auto stepped = [&] {
        return mHost.Call(
            [] { return VL::DataFieldElementIndex::OfFrontDocument().GetChildrenStepped(); });
    };
    const auto expectInOrder = [&](const std::string& after) {
        mHost.Call([&] {
            const VL::DataFieldElementIndex& index = VL::DataFieldElementIndex::OfFrontDocument();
            for (const char* key : {"L-100", "L-200"}) {
                EXPECT_EQ(RefsOf(index.FindByRecordKey(Wide(key))), Scan(key, true))
                    << key << " after " << after;
            }
        });
    };
    expectInOrder("the taggings");
    const uint64 before = stepped();
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        for (int step = 0; step < 3; ++step) {
            ASSERT_TRUE(mHost.Undo(db()));
            expectInOrder("undo " + std::to_string(step));
        }
        for (int step = 0; step < 3; ++step) {
            ASSERT_TRUE(mHost.Redo(db()));
            expectInOrder("redo " + std::to_string(step));
        }
    }
    // The elements are the root's children: none of them is stepped over, where a place map
    // made again after each step would step over all of them every step.
    EXPECT_LT(stepped() - before, static_cast<uint64>(kFrames));
}

// A root of thousands of elements, then frames tagged at its front, middle and end, untagged,
// retagged, bound, and each step undone and redone: after each edit the index answers as a
// fresh walk, and it read only what the edit changed of the root's child list (its edits), not
// the whole list again.
TEST_F(DataFieldElementIndexTest, FollowsEditsOfALongRootByTheEditsNotTheWholeList)
{
    constexpr int kRootChildren = 2000;
    const XMLReference root =
        mHost.Call([&] { return host::XMLActions::RootOf(mLayout->GetDocument()); });
    // The root's children in one call, so that the index checks itself once for them all.
    ASSERT_EQ(mHost.Call([&] {
        CmdUtils::SequenceContext sequence(PMString("Add Elements"));
        InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
        for (int i = 0; i < kRootChildren; ++i) {
            InterfacePtr<IIDXMLElement> parent(root.Instantiate());
            const ErrorCode made = commands->CreateElement(Wide("row"), kInvalidUID, root,
                                                           parent->GetChildCount(), kTrue, nullptr);
            if (made != kSuccess) {
                return made;
            }
        }
        return kSuccess;
    }),
              kSuccess);
    ExpectIndexAsScanned("the root's children");
    const auto childrenRead = [&] {
        return mHost.Call(
            [] { return VL::DataFieldElementIndex::OfFrontDocument().GetChildrenRead(); });
    };
    const auto newFrame = [&] { return mLayout->AddGraphicFrame(PMRect(10, 10, 40, 40)); };
    XMLReference front;
    XMLReference middle;
    XMLReference end;
    const auto tagAt = [&](int32 index, XMLReference& made) {
        ASSERT_EQ(host::XMLActions::Tag(mHost, newFrame(), "frame", root, index, made), kSuccess);
    };
    const auto untag = [&](const XMLReference& element) {
        ASSERT_EQ(host::XMLActions::Untag(mHost, element), kSuccess);
    };
    const auto undo = [&] { ASSERT_TRUE(mHost.Undo(db())); };
    const auto redo = [&] { ASSERT_TRUE(mHost.Redo(db())); };
    const Edit edits[] = {
        {"a frame tagged at the front", [&] { tagAt(0, front); }},
        {"a frame tagged in the middle", [&] { tagAt(kRootChildren / 2, middle); }},
        {"a frame tagged at the end", [&] { tagAt(-1, end); }},
        {"a frame bound to a field", [&] { TagItem(newFrame(), "//Lamps/L-100/title"); }},
        {"undoing the binding", undo},
        {"redoing the binding", redo},
        {"the front element untagged", [&] { untag(front); }},
        {"the middle element untagged", [&] { untag(middle); }},
        {"undoing the middle untagging", undo},
        {"undoing the front untagging", undo},
        {"redoing the front untagging", redo},
        {"redoing the middle untagging", redo},
        {"the end element retagged",
         [&] { ASSERT_EQ(host::XMLActions::Retag(mHost, end, "last"), kSuccess); }},
        {"undoing the retagging", undo},
        {"undoing the middle untagging again", undo},
        {"redoing it again", redo},
    };
    // An edit changes one or two of the root's children; the index may read the few children of
    // an element it reads whole (a frame's), never the root's thousands.
    constexpr uint64 kBound = 16;
    for (const Edit& edit : edits) {
        const uint64 before = childrenRead();
        edit.mApply();
        EXPECT_LE(childrenRead() - before, kBound) << edit.mName;
        ExpectIndexAsScanned(edit.mName);
    }
}
