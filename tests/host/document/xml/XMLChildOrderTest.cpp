/*
 * Tests a root with 600 children under structure edits made in its middle. The fixture builds them
 * in one step, and CheckedChildren walks a parent's list, checking that each child's FindChild
 * index and parent agree with its position. One test applies rows of edits, each in a single undo
 * step, and checks that undo and redo bring back the structure dump and child lists exactly.
 * Another checks that an untag's undo step is smaller than a copy of the whole list. A third
 * follows a copy of the list through the edit log the root reports.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/strings/PMString.h"
#include "host/document/xml/XMLStructureEdits.h"
#include "tests/host/document/xml/XMLTestSupport.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The children of a long element list (more than one chunk of the host's child lists) under
// structure edits in the middle: every child answers its index, and undo and redo of the one
// step restore the order, the indexes and the parents exactly.
class XMLChildOrderTest : public XMLTest {
protected:
    // Chosen to exceed one chunk of the host's child lists, so edits land inside a chunk rather
    // than at a list end.
    static constexpr int32 kChildren = 600;

    XMLChildOrderTest()
    {
        // All 600 creations share one step, so the first undo in a test never removes the built
        // children.
        mHost.Call([&] {
            CmdUtils::SequenceContext sequence{PMString("Make Elements")};
            for (int32 i = 0; i < kChildren; ++i) {
                XMLReference made;
                // Child i is named "e<i>" and inserted at index i, so mChildren matches the root's
                // order.
                EXPECT_EQ(host::CreateElement(WideString(("e" + std::to_string(i)).c_str()),
                                              kInvalidUID, Root(), i, made),
                          kSuccess);
                mChildren.push_back(made);
            }
        });
    }

    // Checks that every child of `parent` answers its index and names `parent` as its parent;
    // answers the children.
    static std::vector<XMLReference> CheckedChildren(const XMLReference& parent)
    {
        std::vector<XMLReference> children;
        InterfacePtr<IIDXMLElement> element = Element(parent);
        // Stops at once when the parent no longer resolves, answering an empty list.
        for (int32 i = 0; element && i < element->GetChildCount(); ++i) {
            const XMLReference child = element->GetNthChild(i);
            // FindChild must give back the same index GetNthChild was asked for, which checks the
            // index lookup against the list.
            EXPECT_EQ(element->FindChild(child), i);
            EXPECT_EQ(Element(child)->GetParent(), parent) << i;
            children.push_back(child);
        }
        return children;
    }

    // Read only after construction; each row's final undo keeps the root equal to this list.
    std::vector<XMLReference> mChildren;  // the root's children as built
};

TEST_F(XMLChildOrderTest, EditsInTheMiddleKeepIndexesAndUndoRedoRestoreThem)
{
    using Children = std::vector<XMLReference>;
    struct Row {
        const char* name;
        // Edits the structure inside one step; answers the root's children it expects after.
        std::function<Children()> edit;
    };
    const Row rows[] = {
        {"insert in the middle",
         [this] {
             XMLReference made;
             EXPECT_EQ(host::CreateElement(WideString("new"), kInvalidUID, Root(), 300, made),
                       kSuccess);
             Children expected = mChildren;
             expected.insert(expected.begin() + 300, made);
             return expected;
         }},
        {"move from the middle into another element",
         [this] {
             // Moves child 200 under child 450, so the root loses it; the inner list is checked
             // separately.
             EXPECT_EQ(host::MoveElement(mChildren[200], mChildren[450], 0), kSuccess);
             Children expected = mChildren;
             expected.erase(expected.begin() + 200);
             return expected;
         }},
        {"remove from the front, then insert after the first",
         [this] {
             // After removing child 0, index 1 lies after the old child 1, now first.
             EXPECT_EQ(host::RemoveElement(mChildren[0], true, false), kSuccess);
             XMLReference made;
             EXPECT_EQ(host::CreateElement(WideString("new"), kInvalidUID, Root(), 1, made),
                       kSuccess);
             Children expected(mChildren.begin() + 1, mChildren.end());
             expected.insert(expected.begin() + 1, made);
             return expected;
         }},
        {"untag one in the middle, its children in its place",
         [this] {
             // Children 301 and 302 are first moved under 300, so untagging 300 puts them back
             // where they were and the root ends up as mChildren minus 300.
             EXPECT_EQ(host::MoveElement(mChildren[301], mChildren[300], 0), kSuccess);
             EXPECT_EQ(host::MoveElement(mChildren[302], mChildren[300], 1), kSuccess);
             EXPECT_EQ(host::RemoveElement(mChildren[300], false, false), kSuccess);
             Children expected = mChildren;
             expected.erase(expected.begin() + 300);
             return expected;
         }},
        {"untag the last, its children in its place",
         [this] {
             // Child 0 is moved under the last child, so untagging that one puts child 0 at the
             // end of the list.
             EXPECT_EQ(host::MoveElement(mChildren[0], mChildren[599], 0), kSuccess);
             EXPECT_EQ(host::RemoveElement(mChildren[599], false, false), kSuccess);
             Children expected(mChildren.begin() + 1, mChildren.end() - 1);
             expected.push_back(mChildren[0]);
             return expected;
         }},
        {"the whole list set, then an insert",
         [this] {
             // The list is set reversed; the insert at 599 then lands just before the last of the
             // 600.
             Children expected(mChildren.rbegin(), mChildren.rend());
             std::vector<UID> uids;
             for (const XMLReference& child : expected) {
                 uids.push_back(child.GetUID());
             }
             Element(Root())->SetChildUIDs(uids);
             XMLReference made;
             EXPECT_EQ(host::CreateElement(WideString("new"), kInvalidUID, Root(), 599, made),
                       kSuccess);
             expected.insert(expected.begin() + 599, made);
             return expected;
         }},
        {"an insert, then the whole list set",
         [this] {
             XMLReference made;
             EXPECT_EQ(host::CreateElement(WideString("new"), kInvalidUID, Root(), 10, made),
                       kSuccess);
             Children expected = mChildren;
             expected.insert(expected.begin() + 10, made);
             // After the insert at 10 there are 601 children; the swap makes the whole-list set
             // reorder two far-apart entries.
             std::swap(expected[5], expected[500]);
             std::vector<UID> uids;
             for (const XMLReference& child : expected) {
                 uids.push_back(child.GetUID());
             }
             Element(Root())->SetChildUIDs(uids);
             return expected;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = Structure();
        Children expected;
        mHost.Call([&] {
            CmdUtils::SequenceContext sequence{PMString("Edit Structure")};
            expected = row.edit();
        });
        const std::string after = Structure();
        EXPECT_EQ(CheckedChildren(Root()), expected);
        // Only the move row gives child 450 children; this record lets the redo be checked against
        // them.
        const Children inner = CheckedChildren(mChildren[450]);

        ASSERT_TRUE(mHost.Undo(db()));
        EXPECT_EQ(Structure(), before);
        EXPECT_EQ(CheckedChildren(Root()), mChildren);
        EXPECT_EQ(CheckedChildren(mChildren[450]), Children());
        ASSERT_TRUE(mHost.Redo(db()));
        EXPECT_EQ(Structure(), after);
        EXPECT_EQ(CheckedChildren(Root()), expected);
        EXPECT_EQ(CheckedChildren(mChildren[450]), inner);
        // Undoes the redo so the next row starts from the built list.
        ASSERT_TRUE(mHost.Undo(db()));
    }
}

// Untagging an element among many siblings, its children taking its place: the step keeps the
// edits of the parent's child list, not a copy of all the parent's children.
TEST_F(XMLChildOrderTest, UntaggingAmongManySiblingsKeepsOnlyItsEditsForUndo)
{
    // Moves in their own step so that the untag step below holds only the untag's edits.
    mHost.Call([&] {
        CmdUtils::SequenceContext sequence{PMString("Move Elements")};
        EXPECT_EQ(host::MoveElement(mChildren[101], mChildren[100], 0), kSuccess);
        EXPECT_EQ(host::MoveElement(mChildren[102], mChildren[100], 1), kSuccess);
    });
    const std::string moved = Structure();
    mHost.Call([&] {
        CmdUtils::SequenceContext sequence{PMString("Untag Element")};
        EXPECT_EQ(host::RemoveElement(mChildren[100], false, false), kSuccess);
    });
    std::vector<XMLReference> expected = mChildren;
    expected.erase(expected.begin() + 100);
    EXPECT_EQ(CheckedChildren(Root()), expected);
    // The newest undo step must be smaller than one UID per child, so it cannot hold a copy of the
    // root's child list.
    EXPECT_LT(db()->GetUndoHistory().GetUndoStepBytes(0),
              static_cast<std::size_t>(kChildren) * sizeof(UID));
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Structure(), moved);
}

// A reader's copy of the root's long child list, brought up to date by the edits the root tells
// since the copy's stamp, equals the list after each edit, its undo and its redo; where the
// root cannot tell them all (the list set whole, or more edits than it keeps), it says so and
// tells none.
TEST_F(XMLChildOrderTest, ACopyFollowsTheChildListByItsEdits)
{
    struct Row {
        const char* name;
        std::function<void()> edit;  // inside one step
        bool told;
    };
    const Row rows[] = {
        {"insert in the middle",
         [this] {
             XMLReference made;
             EXPECT_EQ(host::CreateElement(WideString("new"), kInvalidUID, Root(), 300, made),
                       kSuccess);
         },
         true},
        {"move from the middle into another element",
         [this] { EXPECT_EQ(host::MoveElement(mChildren[200], mChildren[450], 0), kSuccess); },
         true},
        {"remove from the front, then insert after the first",
         [this] {
             EXPECT_EQ(host::RemoveElement(mChildren[0], true, false), kSuccess);
             XMLReference made;
             EXPECT_EQ(host::CreateElement(WideString("new"), kInvalidUID, Root(), 1, made),
                       kSuccess);
         },
         true},
        {"more inserts than the root keeps",
         [this] {
             // Runs kKept + 1 times, one insert more than the root's log keeps.
             for (std::size_t i = 0; i <= host::ChildEditLog::kKept; ++i) {
                 XMLReference made;
                 EXPECT_EQ(host::CreateElement(WideString("new"), kInvalidUID, Root(), 7, made),
                           kSuccess);
             }
         },
         false},
        {"the whole list set",
         [this] {
             std::vector<UID> uids;
             for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child) {
                 uids.push_back(child->GetUID());
             }
             Element(Root())->SetChildUIDs(uids);
         },
         false},
    };
    using Copy = std::pair<host::ChildEditsStamp, std::vector<UID>>;
    const auto read = [this] {
        InterfacePtr<IIDXMLElement> root = Element(Root());
        // The stamp and the list are read together so that later edits can be asked for from
        // exactly this state.
        return Copy(root->GetChildEditsStamp(), root->GetChildUIDs());
    };
    // Brings the copy up to date by the root's edits; false when the root cannot tell them.
    const auto follow = [this](Copy& copy) {
        std::vector<host::ChildListEdit> edits;
        InterfacePtr<IIDXMLElement> root = Element(Root());
        // When the root cannot tell the edits since the stamp it must also give none, so a reader
        // never applies a partial log.
        if (!root->CollectChildEditsSince(copy.first, edits)) {
            EXPECT_TRUE(edits.empty());
            return false;
        }
        for (const host::ChildListEdit& edit : edits) {
            // Edits are applied in the order given, each index taken against the copy as already
            // changed by the earlier edits.
            const auto at = copy.second.begin() + edit.mIndex;
            if (edit.mKind == host::ChildListEdit::Kind::kInsert) {
                copy.second.insert(at, edit.mChild);
            } else {
                // A removal must name the child actually at its index, which checks the log
                // against the copy.
                EXPECT_EQ(*at, edit.mChild);
                copy.second.erase(at);
            }
        }
        // Moves the copy's stamp forward so the next follow asks only for later edits.
        copy.first = root->GetChildEditsStamp();
        return true;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Copy copy = read();
        // A nonzero history in the stamp is taken to mean that the list keeps an edit log.
        EXPECT_NE(copy.first.mHistory, 0U);  // a long list keeps a log
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"edit",
             [&] {
                 mHost.Call([&] {
                     CmdUtils::SequenceContext sequence{PMString("Edit Structure")};
                     row.edit();
                 });
             }},
            {"undo", [&] { ASSERT_TRUE(mHost.Undo(db())); }},
            {"redo", [&] { ASSERT_TRUE(mHost.Redo(db())); }},
            {"undo again", [&] { ASSERT_TRUE(mHost.Undo(db())); }},
        };
        for (const auto& [name, step] : steps) {
            step();
            // Undo and redo must be told as edits too, with the same told or untold answer as the
            // edit.
            EXPECT_EQ(follow(copy), row.told) << name;
            if (row.told) {
                EXPECT_EQ(copy, read()) << name;
            }
            // The copy is reread after every step, so a row the root could not tell still starts
            // each following step from the true list.
            copy = read();
        }
    }
}
