/*
 * Runs the template clipboard steps against a host document with two frames on an unlocked layer
 * and a note on a locked one. Select-all, copy, cut, paste and move are each called inside
 * mHost.Call. Each is judged by what the host reports afterwards: the selection, the clipboard's
 * item count, the number of items on the spread, the undo history and the items' pasteboard
 * bounds. The paste check switches the front document between copying and pasting so that the
 * items land in a second document.
 */
#include "binding/selection/TemplateClipboardSteps.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UndoHistory.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/selection/IClipboardController.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace SA = host::SelectionActions;

// A template document with two frames on "Layer 1" and a note on the locked layer "Notes".
class TemplateClipboardStepsTest : public ::testing::Test {
protected:
    // The host is built with this plug-in linked, and SetUp starts it later.
    TemplateClipboardStepsTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        mFrame = mLayout->AddGraphicFrame(PMRect(10, 10, 110, 60));
        mText = mLayout->AddTextFrame(PMRect(10, 100, 210, 160));
        mLayout->AddLayer("Notes", host::LayerLock::kLocked);
        mNote = mLayout->OnLayer("Notes").AddRectangle(PMRect(300, 10, 320, 30));
        mLayout->Finish();
    }
    void TearDown() override
    {
        // The builder is released first, while the host it was built on is still running.
        mLayout.reset();
        mHost.Stop();
    }

    InterfacePtr<IClipboardController> Clipboard()
    {
        return InterfacePtr<IClipboardController>(mHost.GetSession(), UseDefaultIID());
    }
    std::vector<UID> Selected() const { return SA::GetSelection().mItems; }
    // Counts the IHierarchy descendants of the first spread; the tests use only the change in this
    // count, never its absolute value.
    int32 ItemsOnSpread() const
    {
        InterfacePtr<IHierarchy> spread(mLayout->GetSpread(0), UseDefaultIID());
        UIDList items(mLayout->GetDataBase());
        spread->GetDescendents(&items, IID_IHIERARCHY);
        return items.Length();
    }

    host::TestHost mHost;
    std::unique_ptr<host::LayoutBuilder> mLayout;
    UIDRef mFrame;
    UIDRef mText;
    UIDRef mNote;
};

TEST_F(TemplateClipboardStepsTest, SelectAllTakesEveryItemOffLockedLayers)
{
    mHost.Call([] { SelectAll(); });
    // The locked note is left out, so only the frame and the text frame are selected, in that
    // order.
    EXPECT_EQ(Selected(), (std::vector<UID>{mFrame.GetUID(), mText.GetUID()}));
}

TEST_F(TemplateClipboardStepsTest, CopyAndCutNeedSelectedItemsThatCanGo)
{
    struct Case {
        const char* what;
        std::vector<UIDRef> selected;
        ErrorCode copy;
        ErrorCode cut;
    };
    // Copy needs some selection. Cut also needs the items to be removable, and the note on the
    // locked layer is not.
    const Case cases[] = {
        {"nothing selected", {}, kFailure, kFailure},
        {"a frame", {mFrame}, kSuccess, kSuccess},
        {"the locked note", {mNote}, kSuccess, kFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clipboard()->Clear();
        UIDList items(mLayout->GetDataBase());
        for (const UIDRef& item : c.selected) {
            items.Insert(item.GetUID());
        }
        // An empty case deselects, because there is nothing to select.
        c.selected.empty() ? SA::DeselectAll(mHost) : SA::Select(mHost, items);
        EXPECT_EQ(mHost.Call([] { return CopySelection(); }), c.copy);
        // A successful copy puts one clipboard item per selected item; a failed copy leaves the
        // cleared clipboard empty.
        EXPECT_EQ(Clipboard()->GetItemCount(), c.copy == kSuccess ? items.Length() : 0);

        Clipboard()->Clear();
        const int32 before = ItemsOnSpread();
        EXPECT_EQ(mHost.Call([] { return CutSelection(); }), c.cut);
        EXPECT_EQ(Clipboard()->GetItemCount(), c.cut == kSuccess ? items.Length() : 0);
        // A successful cut takes the selected items off the spread; the note case fails and leaves
        // the count unchanged.
        EXPECT_EQ(ItemsOnSpread(), before - (c.cut == kSuccess ? items.Length() : 0));
    }
}

TEST_F(TemplateClipboardStepsTest, PastesTheTemplatesItemsIntoTheTargetDocumentSelected)
{
    IDocument* target = mHost.NewDocument();
    ASSERT_NE(target, nullptr);
    IDataBase* targetDB = ::GetDataBase(target);
    const int32 steps = targetDB->GetUndoHistory().GetUndoCount();
    // Nothing on the clipboard: nothing is pasted.
    EXPECT_EQ(mHost.Call([] { return PasteClipboard(nullptr); }), kFailure);
    EXPECT_EQ(targetDB->GetUndoHistory().GetUndoCount(), steps);

    // The template is made the front document for select-all and copy, and the target is made
    // front for the paste, so the pasted items land in the target.
    mHost.SetFrontDocument(mLayout->GetDocument());
    mHost.Call([] { SelectAll(); });
    ASSERT_EQ(mHost.Call([] { return CopySelection(); }), kSuccess);
    mHost.SetFrontDocument(target);
    ASSERT_EQ(mHost.Call([] { return PasteClipboard(nullptr); }), kSuccess);
    // The paste is a single undo step, and both copied items end up selected in the target.
    EXPECT_EQ(targetDB->GetUndoHistory().GetUndoCount(), steps + 1);
    EXPECT_EQ(SA::GetSelection(target).mItems.size(), 2u);
}

TEST_F(TemplateClipboardStepsTest, MovesTheSelectedItemsSoThatTheirBoundsPointLandsOnThePoint)
{
    // The frame and the text frame together span (10, 10, 210, 160).
    struct Case {
        PMPoint point;
        PMRect::PointIndex index;
        PMRect frame;
        PMRect text;
    } const cases[] = {
        {PMPoint(50, 300), PMRect::kTopLeft, PMRect(50, 300, 150, 350), PMRect(50, 390, 250, 450)},
        {PMPoint(400, 400), PMRect::kBottomRight, PMRect(200, 250, 300, 300),
         PMRect(200, 340, 400, 400)},
        {PMPoint(300, 500), PMRect::kCenter, PMRect(200, 425, 300, 475),
         PMRect(200, 515, 400, 575)},
    };
    // Worked example: the pair spans 200 by 150 from (10, 10). kTopLeft at (50, 300) shifts
    // everything by (40, 290), taking the frame to (50, 300, 150, 350). kBottomRight at (400, 400)
    // shifts by (190, 240). kCenter, which starts at (110, 85), shifts by (190, 415) to reach
    // (300, 500).
    IDataBase* db = mLayout->GetDataBase();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.index));
        UIDList items(db);
        items.Insert(mFrame.GetUID());
        items.Insert(mText.GetUID());
        SA::Select(mHost, items);
        // Each case is undone at its end, so every case moves the items from their original
        // bounds.
        const int32 steps = db->GetUndoHistory().GetUndoCount();
        EXPECT_EQ(mHost.Call([&] { return MoveSelectionTo(c.point, c.index); }), kSuccess);
        EXPECT_EQ(mHost.Call([&] { return GetPasteboardBounds(mFrame); }), c.frame);
        EXPECT_EQ(mHost.Call([&] { return GetPasteboardBounds(mText); }), c.text);
        // One step, which undo takes back.
        EXPECT_EQ(db->GetUndoHistory().GetUndoCount(), steps + 1);
        ASSERT_TRUE(mHost.Undo(db));
        EXPECT_EQ(mHost.Call([&] { return GetPasteboardBounds(mFrame); }), PMRect(10, 10, 110, 60));
    }
}

TEST_F(TemplateClipboardStepsTest, MovingWithoutSelectedItemsMovesNothing)
{
    // The text frame's story supplies a caret at 0 to 0: a text selection with no frame selected.
    const UIDRef story = host::TextActions::StoryOf(mText);
    struct Case {
        const char* what;
        std::function<void()> select;
    } const cases[] = {
        {"nothing selected", [this] { SA::DeselectAll(mHost); }},
        {"a text range", [&] { ASSERT_TRUE(SA::SelectText(mHost, story, 0, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.select();
        // A failed move records nothing and leaves both frames at the bounds SetUp gave them.
        EXPECT_EQ(mHost.Call([] { return MoveSelectionTo(PMPoint(300, 300), PMRect::kTopLeft); }),
                  kFailure);
        EXPECT_EQ(mHost.Call([&] { return GetPasteboardBounds(mFrame); }), PMRect(10, 10, 110, 60));
        EXPECT_EQ(mHost.Call([&] { return GetPasteboardBounds(mText); }),
                  PMRect(10, 100, 210, 160));
    }
}
