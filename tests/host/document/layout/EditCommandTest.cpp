/*
 * Drives the layout commands for duplicate, delete, group, fit and clear, through LayoutActions or
 * directly through command bosses. Each test checks the hierarchy, pasteboard bounds, undo history
 * and what the test plug-in records. gPageItemHookLog collects the page-item hook calls and is
 * cleared before the step a test watches; gPageItemHookFails is set to make the hooks fail. Two
 * tests call WithoutDescendantsOfListed directly to pin down which listed items a command acts on
 * and how many UIDs it searches. Two attach a BroadcastRecorder to the document to see which
 * commands and changes are announced.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDListSearches.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IDuplicateCmdData.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutReadBack.h"
#include "tests/host/document/layout/LayoutTestSupport.h"

#include <memory>
#include <string>
#include <vector>

// Delete, duplicate, group and the watched page-item commands.
class EditCommandTest : public LayoutTest {
protected:
    // The document's subject, which the broadcast tests listen on.
    InterfacePtr<ISubject> DocumentSubject() const
    {
        return InterfacePtr<ISubject>(mLayout.GetDocument(), UseDefaultIID());
    }
    // Stores a value in the item's ITestItemValue, so a test can check it is carried over to a
    // copy.
    static void SetValue(const UIDRef& item, int32 value)
    {
        InterfacePtr<ITestItemValue>(item, UseDefaultIID())->Set(value);
    }
    // Answers -1 when the item has no ITestItemValue.
    static int32 GetValue(const UIDRef& item)
    {
        InterfacePtr<ITestItemValue> value(item, UseDefaultIID());
        return value ? value->Get() : -1;
    }
};

TEST_F(EditCommandTest, DuplicateCopiesIntoTheSameParentWithThePlugInData)
{
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(10, 10, 60, 40));
    const UIDRef content = mLayout.AddPlacedContent(frame, PMRect(10, 10, 30, 20));
    // The value is set inside mHost.Call, like other changes to the document.
    mHost.Call([&] { SetValue(frame, 42); });
    mLayout.Finish();
    // Cleared so the log holds only what the duplicate itself calls.
    gPageItemHookLog.clear();

    UIDRef copy;
    ASSERT_EQ(host::LayoutActions::Duplicate(mHost, frame, PMPoint(5, 100), copy), kSuccess);
    ASSERT_TRUE(copy.ExistsInDB());
    EXPECT_NE(copy.GetUID(), frame.GetUID());
    InterfacePtr<IHierarchy> original(frame, UseDefaultIID());
    InterfacePtr<IHierarchy> duplicate(copy, UseDefaultIID());
    EXPECT_EQ(duplicate->GetParentUID(), original->GetParentUID());
    EXPECT_EQ(GetValue(copy), 42);
    // The point is an offset: (10, 10, 60, 40) moved by (5, 100) gives (15, 110, 65, 140).
    EXPECT_EQ(GetPasteboardBounds(copy), PMRect(15, 110, 65, 140));
    // The copy has its own content, moved with it.
    ASSERT_EQ(duplicate->GetChildCount(), 1);
    const UIDRef copiedContent(db(), duplicate->GetChildUID(0));
    EXPECT_NE(copiedContent, content);
    EXPECT_EQ(GetPasteboardBounds(copiedContent), PMRect(15, 110, 35, 120));
    // One hook entry pairs each original with its copy, the frame first, then its content.
    EXPECT_EQ(gPageItemHookLog, "duplicate " + Name(frame) + ">" + Name(copy) + " " +
                                    Name(content) + ">" + Name(copiedContent) + "; ");
    // The whole duplicate, content included, is a single undo step.
    EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), 1);

    // Deleting the copy and undoing brings it back under its UID, with its data.
    ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(copy)), kSuccess);
    EXPECT_FALSE(copy.ExistsInDB());
    EXPECT_FALSE(copiedContent.ExistsInDB());
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_TRUE(copy.ExistsInDB());
    EXPECT_EQ(GetValue(copy), 42);
    EXPECT_EQ(host::ChildrenOf(copy), Name(copiedContent));
    EXPECT_EQ(InterfacePtr<IHierarchy>(copy, UseDefaultIID())->GetParentUID(),
              original->GetParentUID());
    // Undoing the duplicate removes the copy; its UID is never handed out again.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_FALSE(copy.ExistsInDB());
    const UIDRef later = mLayout.AddRectangle(PMRect(0, 0, 1, 1));
    EXPECT_GT(later.GetUID().Get(), copiedContent.GetUID().Get());
}

TEST_F(EditCommandTest, DuplicateIntoAGroupAndRefusedForms)
{
    const UIDRef a = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef b = mLayout.AddRectangle(PMRect(20, 0, 30, 10));
    const UIDRef group = mLayout.Group({a, b});
    const UIDRef loose = mLayout.AddGraphicFrame(PMRect(50, 50, 60, 60));
    // Builds the duplicate command by hand so the target and mode can be chosen; answers the
    // result and the copies from the command's item list.
    const auto duplicate = [&](const UIDRef& item, const UIDRef& target, int32 mode) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDuplicateCmdBoss));
        InterfacePtr<IDuplicateCmdData> data(command, UseDefaultIID());
        data->Set(command, new UIDList(item), target, mode);
        // Processed in mHost.Call; the item list is read back only after that.
        const ErrorCode result = mHost.Call([&] { return CmdUtils::ProcessCommand(command); });
        return std::make_pair(result, command->GetItemListReference());
    };
    const auto [result, copies] = duplicate(loose, group, 0);
    ASSERT_EQ(result, kSuccess);
    // Into a group with mode 0 the copy becomes its last child and keeps the original's bounds,
    // with no offset.
    EXPECT_EQ(host::ChildrenOf(group), Name(a) + " " + Name(b) + " " + Name(copies.GetRef(0)));
    EXPECT_EQ(GetPasteboardBounds(copies.GetRef(0)), PMRect(50, 50, 60, 60));
    // Refused: no target with mode 1, an item duplicated into itself, and a spread as the item.
    EXPECT_EQ(duplicate(loose, UIDRef::gNull, 1).first, kFailure);
    EXPECT_EQ(duplicate(loose, loose, 0).first, kFailure);
    EXPECT_EQ(duplicate(mLayout.GetSpread(0), UIDRef::gNull, 0).first, kFailure);
}

TEST_F(EditCommandTest, DeletingTheLastChildOfAGroupDeletesTheGroup)
{
    const UIDRef a = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef b = mLayout.AddRectangle(PMRect(20, 0, 30, 10));
    const UIDRef inner = mLayout.Group({a, b});
    const UIDRef c = mLayout.AddRectangle(PMRect(40, 0, 50, 10));
    const UIDRef outer = mLayout.Group({inner, c});
    gPageItemHookLog.clear();

    ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(a)), kSuccess);
    // The inner group still holds b, so it stays.
    EXPECT_TRUE(inner.ExistsInDB());
    EXPECT_EQ(gPageItemHookLog, "delete " + Name(a) + "; ");
    UIDList rest(c);
    rest.Insert(b.GetUID());
    // c and b are given in that order and deleted together.
    ASSERT_EQ(host::LayoutActions::Delete(mHost, rest), kSuccess);
    // b empties the inner group, c then the outer one: all go, parents first to the hooks.
    EXPECT_EQ(gPageItemHookLog, "delete " + Name(a) + "; delete " + Name(outer) + " " +
                                    Name(inner) + " " + Name(b) + " " + Name(c) + "; ");
    EXPECT_FALSE(outer.ExistsInDB());
    EXPECT_FALSE(inner.ExistsInDB());
    ASSERT_TRUE(mHost.Undo(db()));
    // One undo brings back both groups and both items.
    EXPECT_EQ(host::ChildrenOf(outer), Name(inner) + " " + Name(c));
    EXPECT_EQ(host::ChildrenOf(inner), Name(b));
}

// What a layout command acts on, of the items it is given: each once, in the order given, without
// those inside a group it also acts on.
TEST_F(EditCommandTest, ItemsInsideListedGroupsAndRepeatsAreActedOnOnce)
{
    const UIDRef a = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef b = mLayout.AddRectangle(PMRect(20, 0, 30, 10));
    const UIDRef inner = mLayout.Group({a, b});
    const UIDRef c = mLayout.AddRectangle(PMRect(40, 0, 50, 10));
    const UIDRef outer = mLayout.Group({inner, c});
    const UIDRef d = mLayout.AddRectangle(PMRect(60, 0, 70, 10));
    // Joins the items' names with spaces, so lists compare as one string.
    const auto names = [&](const UIDList& list) {
        std::string text;
        for (int32 i = 0; i < list.Length(); ++i) {
            text += (text.empty() ? "" : " ") + Name(list.GetRef(i));
        }
        return text;
    };
    // a inside inner is dropped when inner is listed, and b, inner and c all lie in outer, so only
    // outer is left. c and inner are both children of outer and neither contains the other, so
    // both stay. Repeats keep their first place, so d, d, c, d gives d, c.
    const struct {
        std::vector<UIDRef> mGiven;
        std::vector<UIDRef> mActedOn;
    } cases[] = {
        {{a, b}, {a, b}},         {{b, a}, {b, a}},
        {{a, inner}, {inner}},    {{a, outer, d}, {outer, d}},
        {{d, d, c, d}, {d, c}},   {{b, inner, c, outer}, {outer}},
        {{c, inner}, {c, inner}}, {{}, {}},
    };
    for (const auto& example : cases) {
        UIDList given(db());
        for (const UIDRef& item : example.mGiven) {
            given.Insert(item.GetUID());
        }
        UIDList expected(db());
        for (const UIDRef& item : example.mActedOn) {
            expected.Insert(item.GetUID());
        }
        // Called inside mHost.Call on a fresh list built from the UIDs.
        const UIDList actedOn = mHost.Call([&] { return host::WithoutDescendantsOfListed(given); });
        EXPECT_EQ(names(actedOn), names(expected)) << "given " << names(given);
    }
}

// Many items given at once (a request to delete hundreds of marks): no list is searched for
// each of them, which would grow with the square of the items.
TEST_F(EditCommandTest, ManyItemsAreSortedFromTheirGroupsWithoutSearchingTheList)
{
    constexpr int32 kItems = 300;
    UIDList given(db());
    for (int32 i = 0; i < kItems; ++i) {
        // Rectangles 10 points square in a 20-column grid at a 12-point pitch: item 21 lies at
        // (12, 12, 22, 22).
        given.Insert(
            mLayout
                .AddRectangle(PMRect(i % 20 * 12, i / 20 * 12, i % 20 * 12 + 10, i / 20 * 12 + 10))
                .GetUID());
    }
    // A repeat of the first item, so the answer must drop one entry and hold exactly 300.
    given.Insert(given.At(0));
    const uint64 before = host::GetUIDListUIDsSearched();
    const UIDList actedOn = mHost.Call([&] { return host::WithoutDescendantsOfListed(given); });
    const uint64 searched = host::GetUIDListUIDsSearched() - before;
    EXPECT_EQ(actedOn.Length(), kItems);
    // Fewer UIDs searched than items means no per-item search of the list.
    EXPECT_LT(searched, static_cast<uint64>(kItems));
}

TEST_F(EditCommandTest, DeleteFailsOnALockedLayerOrWhenAHookFails)
{
    mLayout.AddLayer("B", host::LayerLock::kLocked);
    const UIDRef open = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef locked = mLayout.OnLayer("B").AddRectangle(PMRect(0, 0, 10, 10));
    UIDList both(open);
    both.Insert(locked.GetUID());
    // One locked item among the given ones fails the whole delete, and nothing is deleted.
    EXPECT_EQ(host::LayoutActions::Delete(mHost, both), kFailure);
    // Deleting as the user on the locked layer also fails.
    EXPECT_EQ(host::LayoutActions::Delete(mHost, UIDList(locked), /*asUser=*/true), kFailure);
    EXPECT_TRUE(open.ExistsInDB() && locked.ExistsInDB());

    gPageItemHookFails = true;
    // With the hook failing, the delete fails and the item stays as its parent's only child.
    EXPECT_EQ(host::LayoutActions::Delete(mHost, UIDList(open)), kFailure);
    EXPECT_TRUE(open.ExistsInDB());
    EXPECT_EQ(host::ChildrenOf(
                  UIDRef(db(), InterfacePtr<IHierarchy>(open, UseDefaultIID())->GetParentUID())),
              Name(open));
}

TEST_F(EditCommandTest, GroupMakesTheGroupTheFirstResultInTheFirstItemsPlace)
{
    const UIDRef back = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef a = mLayout.AddRectangle(PMRect(20, 0, 30, 10));
    const UIDRef front = mLayout.AddRectangle(PMRect(40, 0, 50, 10));
    const UIDRef b = mLayout.AddTextFrame(PMRect(60, 0, 70, 10));
    const UIDRef layer(db(), InterfacePtr<IHierarchy>(a, UseDefaultIID())->GetParentUID());
    // Given b then a: the group takes b's place at the top of the layer and holds b before a, in
    // the order given.
    UIDList items(b);
    items.Insert(a.GetUID());
    UIDRef group;
    ASSERT_EQ(host::LayoutActions::Group(mHost, items, group), kSuccess);
    EXPECT_EQ(host::ChildrenOf(layer), Name(back) + " " + Name(front) + " " + Name(group));
    EXPECT_EQ(host::ChildrenOf(group), Name(b) + " " + Name(a));
    EXPECT_EQ(GetPasteboardBounds(a), PMRect(20, 0, 30, 10));
    // The group's bounds join its children's: 20 to 70 across, 0 to 10 down.
    EXPECT_EQ(GetPasteboardBounds(group), PMRect(20, 0, 70, 10));
    EXPECT_EQ(db()->GetUndoHistory().GetUndoName(0), "Group");
    ASSERT_TRUE(mHost.Undo(db()));
    // Undo puts a and b back in their old places.
    EXPECT_EQ(host::ChildrenOf(layer),
              Name(back) + " " + Name(a) + " " + Name(front) + " " + Name(b));

    UIDRef none;
    // Grouping a single item fails.
    EXPECT_EQ(host::LayoutActions::Group(mHost, UIDList(a), none), kFailure);
    const UIDRef elsewhere = mLayout.AddSpread();
    const UIDRef far = mLayout.OnSpread(1).AddRectangle(PMRect(0, 900, 10, 910));
    UIDList apart(a);
    apart.Insert(far.GetUID());
    // Items on different spreads cannot be grouped; the failure leaves the added spread in place.
    EXPECT_EQ(host::LayoutActions::Group(mHost, apart, none), kFailure);
    EXPECT_TRUE(elsewhere.ExistsInDB());
}

TEST_F(EditCommandTest, WatchedCommandsAreAnnouncedBeforeAndAfterDo)
{
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(0, 0, 100, 50));
    const UIDRef content = mLayout.AddPlacedContent(frame, PMRect(10, 10, 30, 20));
    gPageItemHookLog.clear();
    // Listens on the document's command protocol; each broadcast's sender is the command, whose
    // state is appended to states.
    host::BroadcastRecorder commands(DocumentSubject(), IID_IDOCUMENTCOMMANDPROTOCOL);
    std::string states;
    commands.SetOnBroadcast([&](const host::Broadcast& broadcast) {
        ICommand* command = static_cast<ICommand*>(const_cast<IPMUnknown*>(broadcast.mSender));
        states += std::to_string(command->GetCommandState()) + " ";
    });

    // Fitting the content makes its bounds the frame's.
    ASSERT_EQ(host::LayoutActions::Process(mHost, kFitContentToFrameCmdBoss, UIDList(frame)),
              kSuccess);
    EXPECT_EQ(GetPasteboardBounds(content), PMRect(0, 0, 100, 50));
    // Clearing the content keeps the frame.
    ASSERT_EQ(host::LayoutActions::Process(mHost, kClearFrameContentCmdBoss, UIDList(frame)),
              kSuccess);
    EXPECT_FALSE(content.ExistsInDB());
    EXPECT_EQ(host::ChildrenOf(frame), "");
    EXPECT_EQ(gPageItemHookLog, "delete " + Name(content) + "; ");
    // An empty frame: nothing to clear, nothing for the hooks.
    ASSERT_EQ(host::LayoutActions::Process(mHost, kClearFrameContentCmdBoss, UIDList(frame)),
              kSuccess);
    // The log is unchanged from the first clear.
    EXPECT_EQ(gPageItemHookLog, "delete " + Name(content) + "; ");
    ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(frame), /*asUser=*/true), kSuccess);
    EXPECT_FALSE(frame.ExistsInDB());
    const std::string watched = "ClassID(0x3708) on PMIID(0x2c2a) by ClassID(0x3708); ";
    // One pair of broadcasts per processed command, in order: the fit, the two clears, then the
    // delete, eight in all.
    EXPECT_EQ(commands.Describe(), watched + watched +
                                       "ClassID(0x370f) on PMIID(0x2c2a) by ClassID(0x370f); "
                                       "ClassID(0x370f) on PMIID(0x2c2a) by ClassID(0x370f); "
                                       "ClassID(0x370f) on PMIID(0x2c2a) by ClassID(0x370f); "
                                       "ClassID(0x370f) on PMIID(0x2c2a) by ClassID(0x370f); "
                                       "ClassID(0xf03) on PMIID(0x2c2a) by ClassID(0xf03); "
                                       "ClassID(0xf03) on PMIID(0x2c2a) by ClassID(0xf03); ");
    // Each pair carries command state 0 then 1.
    EXPECT_EQ(states, "0 1 0 1 0 1 0 1 ");
}

TEST_F(EditCommandTest, LayoutChangesAndUndoReachLazyObserversOfTheDocument)
{
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(0, 0, 100, 50));
    // Attached lazily; each delivery is a list of the ClassIDs it carries.
    host::BroadcastRecorder changes(DocumentSubject(), IID_IDOCUMENT, ISubject::kLazyAttachment);
    ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(frame), 1, 1), kSuccess);
    ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(frame), 5, 5, PMRect::kCenter), kSuccess);
    ASSERT_TRUE(mHost.Undo(db()));
    // One delivery each for the move, the resize and the undo, in that order.
    ASSERT_EQ(changes.GetLazyDeliveries().size(), 3u);
    EXPECT_EQ(changes.GetLazyDeliveries()[0], std::vector<ClassID>{kTransformCmdBoss});
    EXPECT_EQ(changes.GetLazyDeliveries()[1], std::vector<ClassID>{kResizeCmdBoss});
    // The undo arrives as kUndoneMessage, not as the class of the command it undid.
    EXPECT_EQ(changes.GetLazyDeliveries()[2], std::vector<ClassID>{kUndoneMessage});
}
