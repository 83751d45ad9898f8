/*
 * Tests small layer and layout pieces of the host one at a time. These are the show-layer command,
 * the noting calls on a layer and on a layout view, the text-content-created command, and
 * SDKLayoutHelper's text-frame creation. Each test builds its layout through mLayout and calls
 * Finish, then runs the code under test through mHost.Call. Results are checked against the undo
 * history and the dirty count as well as the objects' own state. ShowLayers is the shared helper:
 * it fills the command's bool data and item list before processing.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IBoolData.h"
#include "host/core/database/UndoHistory.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/graphics/IUIDData.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TextActions.h"
#include "host/ui/SDKLayoutHelper.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "tests/host/document/layout/LayoutTestSupport.h"

#include "host/core/strings/PMString.h"
#include <vector>

namespace {

using LayerToolPiecesTest = LayoutTest;

// Processes the show-layer command over `items` with `visible`.
ErrorCode ShowLayers(host::TestHost& host, const UIDList& items, bool16 visible)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kShowLayerCmdBoss));
    InterfacePtr<IBoolData> data(command, UseDefaultIID());
    // Without the bool data interface the command cannot carry the flag, so kFailure is returned
    // and nothing is processed.
    if (!data) {
        return kFailure;
    }
    data->Set(visible);
    command->SetItemList(items);
    // The command runs inside the host, and its error code becomes the helper's result.
    return host.Call([&] { return CmdUtils::ProcessCommand(command); });
}

TEST_F(LayerToolPiecesTest, TheShowLayerCommandHidesAndShowsLayersUndoably)
{
    const UIDRef notes = mLayout.AddLayer("Notes");
    const UIDRef frame = mLayout.OnLayer("Notes").AddRectangle(PMRect(10, 10, 60, 40));
    mLayout.Finish();
    InterfacePtr<IDocumentLayer> layer(notes, UseDefaultIID());
    ASSERT_TRUE(layer);

    ASSERT_EQ(ShowLayers(mHost, UIDList(notes), kFalse), kSuccess);
    EXPECT_FALSE(layer->IsVisible());
    // Hiding the layer does not touch the frame's geometry, and it adds exactly one undo step.
    EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(frame)), "(10, 10, 60, 40)");
    EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), 1);
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_TRUE(layer->IsVisible());
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_FALSE(layer->IsVisible());
    // Showing the layer again also goes through the command, so the following checks start from a
    // visible layer.
    ASSERT_EQ(ShowLayers(mHost, UIDList(notes), kTrue), kSuccess);
    EXPECT_TRUE(layer->IsVisible());

    // Anything but document layers, or nothing, is refused and changes nothing.
    UIDList mixed(notes);
    mixed.Insert(frame.GetUID());
    // A list that mixes a layer with a page item fails as a whole, and the layer in it stays
    // visible.
    EXPECT_EQ(ShowLayers(mHost, mixed, kFalse), kFailure);
    EXPECT_TRUE(layer->IsVisible());
    // An empty list for the same database also fails.
    EXPECT_EQ(ShowLayers(mHost, UIDList(db()), kFalse), kFailure);
}

TEST_F(LayerToolPiecesTest, NotedLayerCallsAreRecordedAndChangeNothing)
{
    const UIDRef notes = mLayout.AddLayer("Notes");
    mLayout.Finish();
    InterfacePtr<IDocumentLayer> layer(notes, UseDefaultIID());
    InterfacePtr<ILayoutControlData> view(host::GetLayoutView(mLayout.GetDocument()),
                                          UseDefaultIID());
    ASSERT_TRUE(layer && view);
    const UID active = view->GetActiveDocumentLayerUID();
    ASSERT_NE(active, notes.GetUID());

    // Both noting calls go through the host, like any other editing call.
    mHost.Call([&] {
        layer->NoteLayerFlag(kFalse);
        view->NoteLayer(notes.GetUID());
    });
    // Each call is only recorded in order. The active layer, visibility and dirty count are all
    // unchanged afterwards.
    EXPECT_EQ(layer->GetNotedLayerFlags(), std::vector<bool16>{kFalse});
    EXPECT_EQ(view->GetNotedLayers(), std::vector<UID>{notes.GetUID()});
    EXPECT_EQ(view->GetActiveDocumentLayerUID(), active);
    EXPECT_TRUE(layer->IsVisible());
    EXPECT_EQ(host::TestHost::GetDirtyCount(db()), 0);

    // The active layer is what the user (or the test face) sets.
    view->SetActiveLayer(notes.GetUID());
    EXPECT_EQ(view->GetActiveDocumentLayerUID(), notes.GetUID());
}

TEST_F(LayerToolPiecesTest, TheTextContentStepSucceedsAndChangesNothing)
{
    const UIDRef frame = mLayout.AddTextFrame(PMRect(10, 10, 110, 40));
    mLayout.Finish();
    const UIDRef story = host::TextActions::StoryOf(frame);
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTextContentCreatedCmdBoss));
    InterfacePtr<IBoolData> flag(command, UseDefaultIID());
    InterfacePtr<IUIDData> text(command, UseDefaultIID());
    ASSERT_TRUE(flag && text);
    // The command gets a false flag and the frame's story. Processing succeeds but leaves no undo
    // step and no dirty objects.
    flag->Set(kFalse);
    text->Set(story);
    EXPECT_EQ(mHost.Call([&] { return CmdUtils::ProcessCommand(command); }), kSuccess);
    EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), 0);
    EXPECT_EQ(host::TestHost::GetDirtyCount(db()), 0);
}

TEST_F(LayerToolPiecesTest, TheLayoutHelperMakesATextFrameWithAStoryOnThePasteboardBounds)
{
    // The rectangle is placed only to learn its spread layer. Grouping moves it into the group,
    // but spreadLayer still names the layer.
    const UIDRef rectangle = mLayout.AddRectangle(PMRect(300, 300, 320, 320));
    InterfacePtr<IHierarchy> placed(rectangle, UseDefaultIID());
    const UIDRef spreadLayer(db(), placed->GetParentUID());
    const UIDRef other = mLayout.AddRectangle(PMRect(330, 300, 350, 320));
    const UIDRef group = mLayout.Group({rectangle, other});
    mLayout.Finish();
    const UIDRef frame = mHost.Call(
        [&] { return SDKLayoutHelper().CreateTextFrame(spreadLayer, PMRect(20, 30, 120, 60)); });
    ASSERT_TRUE(frame.GetUID().IsValid());
    EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(frame)), "(20, 30, 120, 60)");
    EXPECT_TRUE(host::TextActions::StoryOf(frame).GetUID().IsValid());
    InterfacePtr<IHierarchy> layer(spreadLayer, UseDefaultIID());
    // The new frame is the layer's last child, which puts it frontmost.
    EXPECT_EQ(layer->GetChildUID(layer->GetChildCount() - 1), frame.GetUID());
    // Creating the frame together with its story counts as a single undo step.
    EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), 1);

    // Inside a group the bounds are still the pasteboard's.
    const UIDRef inGroup = mHost.Call(
        [&] { return SDKLayoutHelper().CreateTextFrame(group, PMRect(300, 330, 350, 350)); });
    // The bounds come back as given even though the group is the parent.
    EXPECT_EQ(host::FormatRect(::GetPasteboardBounds(inGroup)), "(300, 330, 350, 350)");

    // A parent that takes no page items, or empty bounds: nothing.
    EXPECT_EQ(
        mHost.Call([&] { return SDKLayoutHelper().CreateTextFrame(frame, PMRect(0, 0, 10, 10)); }),
        UIDRef::gNull);
    // Left and right are both 10, so the width is zero and the helper returns gNull again.
    EXPECT_EQ(mHost.Call([&] {
        return SDKLayoutHelper().CreateTextFrame(spreadLayer, PMRect(10, 10, 10, 40));
    }),
              UIDRef::gNull);
}

}  // namespace
