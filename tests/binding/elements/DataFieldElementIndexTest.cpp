#include "binding/elements/DataFieldElementIndex.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/LayoutActions.h"
#include "tests/binding/BoundStoryTestSupport.h"

#include <functional>
#include <string>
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

    // Compares every answer of the index with a fresh walk.
    void ExpectIndexAsScanned(const std::string& after)
    {
        SCOPED_TRACE("after " + after);
        mHost.Call([&] {
            const VL::DataFieldElementIndex& index = VL::DataFieldElementIndex::OfFrontDocument();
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
