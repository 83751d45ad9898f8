/*
 * Checks the layout tools of the test host. The tests cover the tool registry, conversion between
 * pasteboard and global points, mouse gestures, spread lookup, the set-spread command, the path
 * creation tracker, the view's active layer, the cursor, and the PathGeometry path recorder.
 * Gestures go through ToolActions: a press makes a tracker for the active tool, drags and the
 * release go to that tracker, and each tracker's steps are read back as numbered report lines. The
 * ToolTest fixture starts a host and builds a document of two spreads. Each test first asserts
 * that the start succeeded, then works against the document's layout view.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TestKitIDs.h"
#include "host/testkit/ToolActions.h"
#include "host/ui/tools/CPathCreationTracker.h"
#include "host/ui/tools/ILayoutCmdData.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/tools/ILayoutUtils.h"
#include "host/ui/tools/ITool.h"
#include "host/ui/tools/IToolRegistry.h"
#include "host/ui/tools/PathGeometry.h"

#include <gtest/gtest.h>

#include "host/core/strings/PMString.h"
#include <algorithm>
#include <string>
#include <vector>

namespace ToolActions = host::ToolActions;
using Reports = std::vector<std::string>;

namespace {

// A running host (the test face's tools come with it) and a document of two spreads: the
// first of one page at (0, 0, 612, 792), the second of two pages at (0, 864, 1224, 1656).
class ToolTest : public ::testing::Test {
protected:
    // Members initialise in declaration order: mHost, then mStarted, then mLayout. The host
    // therefore exists before Start runs, and the layout is built on the started host. The Start
    // result is kept so each test can ASSERT on it.
    ToolTest() : mStarted(mHost.Start()), mLayout(mHost)
    {
        // The added spread has two pages and becomes the document's second spread, the one at y
        // 864 in the class comment.
        mSpread2 = mLayout.AddSpread(2);
        mLayout.Finish();
    }

    IDocument* Document() const { return mLayout.GetDocument(); }
    // Each call queries the layout view's control data afresh from the document's current view.
    InterfacePtr<ILayoutControlData> ViewData() const
    {
        return InterfacePtr<ILayoutControlData>(host::GetLayoutView(Document()), UseDefaultIID());
    }
    UIDRef Spread(int32 index) const { return mLayout.GetSpread(index); }
    // Processes the set-spread command for the view, with `items` as its item list.
    ErrorCode SetSpread(const UIDList& items)
    {
        // The command is created and processed inside a host call. Call hands back the lambda's
        // ErrorCode.
        return mHost.Call([&] {
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetSpreadCmdBoss));
            InterfacePtr<ILayoutCmdData> data(command, UseDefaultIID());
            InterfacePtr<ILayoutControlData> view = ViewData();
            // The command data names the view's document and the view itself, and the item list
            // carries the spread to make current.
            data->Set(view->GetDocumentRef(), view.get());
            command->SetItemList(items);
            return CmdUtils::ProcessCommand(command);
        });
    }

    host::TestHost mHost;
    bool mStarted;
    host::LayoutBuilder mLayout;
    UIDRef mSpread2;
};

TEST_F(ToolTest, TheRegistryHoldsTheSessionsToolsInitialisedWithTheirPlaceInTheToolBox)
{
    ASSERT_TRUE(mStarted);
    const std::vector<ClassID> tools = ToolActions::GetTools(mHost);
    // The loop below compares tools[i] with QueryNthTool(i), so the order GetTools returns must
    // match the registry's order.
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(ToolActions::FindTool(mHost, "Layout test tool"), kTestLayoutToolBoss);
    EXPECT_EQ(ToolActions::FindTool(mHost, "Path test tool"), kTestPathToolBoss);
    EXPECT_EQ(ToolActions::FindTool(mHost, "No such tool"), kInvalidClass);

    InterfacePtr<IToolRegistry> registry(mHost.GetSession(), UseDefaultIID());
    for (int32 i = 0; i < 2; ++i) {
        InterfacePtr<ITool> tool(registry->QueryNthTool(i));
        ASSERT_TRUE(tool);
        // Each tool's toolbox widget carries its class ID as the widget ID and its registry index
        // as the group, in a 30 by 24 frame.
        const ITool::ToolBoxWidget widget = tool->GetToolBoxWidget();
        EXPECT_EQ(widget.mWidget.Get(), tools[i].Get());
        EXPECT_EQ(widget.mGroup, i);
        EXPECT_EQ(widget.mFrame, PMRect(0, 0, 30, 24));
        EXPECT_TRUE(tool->IsToolOfType(ITool::kNoToolType));
        EXPECT_EQ(ToolActions::ShowToolOptions(mHost, tools[i]), kSuccess);
    }
    // An index past the last tool returns null.
    EXPECT_FALSE(registry->QueryNthTool(2));

    // No tool is active at first; a class that is no tool cannot become active.
    EXPECT_EQ(ToolActions::GetActiveTool(mHost), kInvalidClass);
    // Choosing a class that is not a tool fails and leaves the active tool unchanged; after the
    // path tool is chosen, the refused choice still leaves it active.
    EXPECT_FALSE(ToolActions::ChooseTool(mHost, kBroadcastRecorderBoss));
    EXPECT_TRUE(ToolActions::ChooseTool(mHost, kTestPathToolBoss));
    EXPECT_FALSE(ToolActions::ChooseTool(mHost, kBroadcastRecorderBoss));
    EXPECT_EQ(ToolActions::GetActiveTool(mHost), kTestPathToolBoss);
    // Choosing kInvalidClass is accepted and clears the active tool.
    EXPECT_TRUE(ToolActions::ChooseTool(mHost, kInvalidClass));
    EXPECT_EQ(ToolActions::GetActiveTool(mHost), kInvalidClass);
    EXPECT_EQ(ToolActions::ShowToolOptions(mHost, kBroadcastRecorderBoss), kFailure);
}

TEST_F(ToolTest, GlobalAndPasteboardPointsDifferByTheViewOffset)
{
    ASSERT_TRUE(mStarted);
    const PMPoint offset(60, 40);
    const PMPoint points[] = {{0, 0}, {10, 10}, {-36, -36}, {612.5, 1656}, {-100, 2000}};
    for (const PMPoint& pasteboard : points) {
        const PMPoint global = ToolActions::ToGlobal(Document(), pasteboard);
        // Each point shifts by the view offset, for example (10, 10) becomes (70, 50), and
        // converts back exactly. This holds for negative points and for points off every spread.
        EXPECT_EQ(global, pasteboard + offset) << pasteboard.X() << ", " << pasteboard.Y();
        EXPECT_EQ(ToolActions::ToPasteboard(Document(), global), pasteboard);
    }
}

TEST_F(ToolTest, AGestureMakesOneTrackerThatBeginsFollowsAndEnds)
{
    ASSERT_TRUE(mStarted);
    // Without an active tool the press makes no tracker.
    EXPECT_FALSE(ToolActions::MouseDown(mHost, Document(), PMPoint(10, 10)));
    EXPECT_FALSE(ToolActions::MouseUp(mHost, Document(), PMPoint(10, 10)));

    ASSERT_TRUE(ToolActions::ChooseTool(mHost, kTestLayoutToolBoss));
    EXPECT_TRUE(ToolActions::MouseDown(mHost, Document(), PMPoint(10, 10)));
    EXPECT_TRUE(ToolActions::MouseDrag(mHost, Document(), PMPoint(50, 30)));
    EXPECT_TRUE(ToolActions::MouseUp(mHost, Document(), PMPoint(110, 60)));
    // The begin line gives both coordinates: pasteboard (10, 10) plus the offset (60, 40) gives
    // global (70, 50).
    EXPECT_EQ(ToolActions::GetToolReports(mHost, kTestLayoutToolBoss),
              (Reports{"tracker 1: begin at (10, 10), global (70, 50)",
                       "tracker 1: drag to (50, 30)", "tracker 1: end at (110, 60)"}));

    // The next gesture has a tracker of its own; a release without a press reaches none.
    ToolActions::ClearToolReports(mHost, kTestLayoutToolBoss);
    // A release with no press before it reaches no tracker and returns false.
    EXPECT_FALSE(ToolActions::MouseUp(mHost, Document(), PMPoint(5, 5)));
    // Drag presses at the first point, drags to the second and releases there, as the three report
    // lines show.
    EXPECT_TRUE(ToolActions::Drag(mHost, Document(), PMPoint(20, 20), PMPoint(30, 30)));
    EXPECT_EQ(ToolActions::GetToolReports(mHost, kTestLayoutToolBoss),
              (Reports{"tracker 2: begin at (20, 20), global (80, 60)",
                       "tracker 2: drag to (30, 30)", "tracker 2: end at (30, 30)"}));
    EXPECT_TRUE(ToolActions::GetToolReports(mHost, kTestPathToolBoss).empty());
}

TEST_F(ToolTest, ThePressMakesTheSpreadUnderItCurrentOnce)
{
    ASSERT_TRUE(mStarted);
    ASSERT_TRUE(ToolActions::ChooseTool(mHost, kTestLayoutToolBoss));
    EXPECT_EQ(ViewData()->GetSpreadRef(), Spread(0));
    // (700, 900) lies in the second spread (0, 864, 1224, 1656), so that press makes it current.
    // The press at (100, 1000) is in the same spread, which is already current, so tracker 2 logs
    // no "made current" line.
    ASSERT_TRUE(ToolActions::Drag(mHost, Document(), PMPoint(700, 900), PMPoint(700, 900)));
    ASSERT_TRUE(ToolActions::Drag(mHost, Document(), PMPoint(100, 1000), PMPoint(100, 1000)));
    EXPECT_EQ(ToolActions::GetToolReports(mHost, kTestLayoutToolBoss),
              (Reports{"tracker 1: begin at (700, 900), global (760, 940)",
                       "tracker 1: spread 2 made current", "tracker 1: drag to (700, 900)",
                       "tracker 1: end at (700, 900)",
                       "tracker 2: begin at (100, 1000), global (160, 1040)",
                       "tracker 2: drag to (100, 1000)", "tracker 2: end at (100, 1000)"}));
    EXPECT_EQ(ViewData()->GetSpreadRef(), mSpread2);
    // The view's active spread is the same thing.
    EXPECT_EQ(host::GetLayoutView(Document())->GetActiveSpreadUID(), mSpread2.GetUID());
}

TEST_F(ToolTest, ADocumentClosedDuringAGestureTakesItsTrackerWithIt)
{
    ASSERT_TRUE(mStarted);
    ASSERT_TRUE(ToolActions::ChooseTool(mHost, kTestPathToolBoss));
    ASSERT_TRUE(ToolActions::MouseDown(mHost, Document(), PMPoint(10, 10)));
    IDocument* document = Document();
    // The document is closed while tracker 1 is between press and release.
    ASSERT_TRUE(mHost.CloseDocument(document));
    // The release reaches no view; the next document's gesture has a tracker of its own.
    EXPECT_FALSE(ToolActions::MouseUp(mHost, document, PMPoint(110, 60)));
    host::LayoutBuilder next(mHost);
    EXPECT_TRUE(ToolActions::Drag(mHost, next.GetDocument(), PMPoint(10, 10), PMPoint(50, 50)));
    EXPECT_EQ(ToolActions::GetToolReports(mHost, kTestPathToolBoss),
              (Reports{"tracker 1: begin at (10, 10)", "tracker 2: begin at (10, 10)",
                       "tracker 2: rubber band (10, 10, 50, 50)",
                       "tracker 2: end at (50, 50) from (10, 10)",
                       "tracker 2: rectangle (10, 10, 50, 50)"}));
}

TEST_F(ToolTest, TheLayoutUtilitiesFindTheSpreadUnderAPasteboardPoint)
{
    ASSERT_TRUE(mStarted);
    InterfacePtr<ILayoutUtils> utils(UtilsBoss::QueryUtils<ILayoutUtils>());
    ASSERT_TRUE(utils);
    struct Case {
        PMPoint mPoint;
        int32 mSpread;  // index, -1 for none
    };
    // Each spread's pasteboard reaches 36 beyond its pages. For the first spread that gives -36 to
    // 648 across and -36 to 828 down; for the second it gives 828 to 1692 down. (-36.5, 10) is
    // just outside, and y 1693 is below everything. At y 828 the two pasteboards meet, and the
    // lower spread wins.
    const Case cases[] = {
        {{10, 10}, 0},     {{-36, -36}, 0},  // the pasteboard's corner
        {{-36.5, 10}, -1},                   // just left of it
        {{648, 500}, 0},                     // its right edge
        {{700, 500}, -1},                    // right of the one-page spread
        {{10, 828}, 1},                      // the edge two spreads share belongs to the lower one
        {{1200, 1600}, 1},                   // the second page of the second spread
        {{10, 1693}, -1},                    // below every spread
    };
    for (const Case& test : cases) {
        const UIDRef found = utils->FindSpreadAt(test.mPoint, ViewData().get());
        const UIDRef expected = test.mSpread < 0 ? UIDRef::gNull : Spread(test.mSpread);
        EXPECT_EQ(found, expected) << test.mPoint.X() << ", " << test.mPoint.Y();
    }
    // Without a view, no spread can be found.
    EXPECT_EQ(utils->FindSpreadAt(PMPoint(10, 10), nullptr), UIDRef::gNull);
}

TEST_F(ToolTest, TheSetSpreadCommandMakesOneSpreadOfTheDocumentCurrent)
{
    ASSERT_TRUE(mStarted);
    EXPECT_EQ(SetSpread(UIDList(mSpread2)), kSuccess);
    EXPECT_EQ(ViewData()->GetSpreadRef(), mSpread2);

    // Anything but one spread of the view's document is refused, changing nothing.
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(10, 10, 50, 50));
    host::LayoutBuilder other(mHost);
    UIDList both(mSpread2);
    both.Insert(Spread(0).GetUID());
    // The refused lists are a page item rather than a spread, two spreads at once, a spread of
    // another document, and a list built from the database alone.
    const UIDList refused[] = {UIDList(frame), both, UIDList(other.GetSpread(0)),
                               UIDList(mLayout.GetDataBase())};
    for (const UIDList& items : refused) {
        // Each refused list fails and leaves the view on the spread it had.
        EXPECT_EQ(SetSpread(items), kFailure);
        EXPECT_EQ(ViewData()->GetSpreadRef(), mSpread2);
    }
    EXPECT_EQ(SetSpread(UIDList(Spread(0))), kSuccess);
    EXPECT_EQ(ViewData()->GetSpreadRef(), Spread(0));
}

TEST_F(ToolTest, APathCreationTrackerDrawsTheRectangleItReportsToItsTool)
{
    ASSERT_TRUE(mStarted);
    ASSERT_TRUE(ToolActions::ChooseTool(mHost, kTestPathToolBoss));
    ASSERT_TRUE(ToolActions::MouseDown(mHost, Document(), PMPoint(10, 10)));
    ASSERT_TRUE(ToolActions::MouseDrag(mHost, Document(), PMPoint(60, 35)));
    ASSERT_TRUE(ToolActions::MouseUp(mHost, Document(), PMPoint(110, 60)));
    EXPECT_EQ(ToolActions::GetToolReports(mHost, kTestPathToolBoss),
              (Reports{"tracker 1: begin at (10, 10)", "tracker 1: rubber band (10, 10, 60, 35)",
                       "tracker 1: end at (110, 60) from (10, 10)",
                       "tracker 1: rectangle (10, 10, 110, 60)"}));

    // The rectangle lies on the active layer of the spread drawn on, selected; one undo step.
    const UIDList selected = host::SelectionActions::GetSelectedItems();
    ASSERT_EQ(selected.Length(), 1);
    const UIDRef item = selected.GetRef(0);
    // The rectangle spans the press point to the release point, not to the last drag point (60,
    // 35).
    EXPECT_EQ(GetPasteboardBounds(item), PMRect(10, 10, 110, 60));
    EXPECT_EQ(host::LayerNameOf(item), "Layer 1");
    // One undo removes the item, so its hierarchy interface is gone.
    EXPECT_TRUE(mHost.Undo(mLayout.GetDataBase()));
    EXPECT_FALSE(InterfacePtr<IHierarchy>(item, UseDefaultIID()));
}

TEST_F(ToolTest, APathCreationTrackerMakesNothingOfASmallMoveAndSquaresWithShift)
{
    ASSERT_TRUE(mStarted);
    ASSERT_TRUE(ToolActions::ChooseTool(mHost, kTestPathToolBoss));
    struct Case {
        PMPoint mFrom;
        PMPoint mTo;
        bool mShift;
        std::string mLayout;  // the created item, or "" for none
    };
    // Cases 1 and 3 make nothing: (12, 11) moves only 2 by 1, and (13, 10.5) moves 3 across but
    // only 0.5 down. A drag up and left is normalised to min/max bounds. With shift, the 100-wide
    // drag from (10, 10) gives a height of 100, reaching (110, 110).
    const Case cases[] = {
        {{10, 10}, {12, 11}, false, ""},                      // under the least move: nothing made
        {{10, 10}, {10, 10}, false, ""},                      // a click
        {{10, 10}, {13, 10.5}, false, ""},                    // a move, but not high enough
        {{110, 60}, {10, 10}, false, "(10, 10, 110, 60)"},    // drawn up and left
        {{10, 10}, {110, 60}, true, "(10, 10, 110, 110)"},    // a square
        {{10, 900}, {40, 960}, false, "(10, 900, 40, 960)"},  // on the second spread
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mLayout.empty() ? "none" : test.mLayout);
        // Deselecting first means the selection afterwards holds only what this drag made.
        host::SelectionActions::DeselectAll(mHost);
        ASSERT_TRUE(ToolActions::Drag(mHost, Document(), test.mFrom, test.mTo, test.mShift));
        const UIDList selected = host::SelectionActions::GetSelectedItems();
        if (test.mLayout.empty()) {
            EXPECT_EQ(selected.Length(), 0);
            continue;
        }
        ASSERT_EQ(selected.Length(), 1);
        EXPECT_EQ(host::FormatRect(GetPasteboardBounds(selected.GetRef(0))), test.mLayout);
    }
    // The last case was drawn at y 900, so the second spread became current.
    EXPECT_EQ(ViewData()->GetSpreadRef(), mSpread2);
}

TEST_F(ToolTest, ThePathTrackerDrawsOnTheViewsActiveLayer)
{
    ASSERT_TRUE(mStarted);
    const UIDRef notes = mLayout.AddLayer("Notes");
    const UIDRef locked = mLayout.AddLayer("Locked", host::LayerLock::kLocked);
    // Finish runs again after the layers are added.
    mLayout.Finish();
    ASSERT_TRUE(ToolActions::ChooseTool(mHost, kTestPathToolBoss));

    ViewData()->SetActiveLayer(notes.GetUID());
    ASSERT_TRUE(ToolActions::Drag(mHost, Document(), PMPoint(10, 10), PMPoint(50, 50)));
    ASSERT_EQ(host::SelectionActions::GetSelectedItems().Length(), 1);
    EXPECT_EQ(host::LayerNameOf(host::SelectionActions::GetSelectedItems().GetRef(0)), "Notes");

    // A locked layer takes no new item: nothing is made, nothing stays of the attempt.
    ViewData()->SetActiveLayer(locked.GetUID());
    host::SelectionActions::DeselectAll(mHost);
    // The layout description before the refused drag is compared afterwards, so not even a partial
    // item from the attempt may remain.
    const std::string before = host::DescribeLayout(Document());
    ASSERT_TRUE(ToolActions::Drag(mHost, Document(), PMPoint(10, 100), PMPoint(50, 150)));
    EXPECT_EQ(host::SelectionActions::GetSelectedItems().Length(), 0);
    EXPECT_EQ(host::DescribeLayout(Document()), before);

    // A layer of no document of the view is not made active.
    ViewData()->SetActiveLayer(UID(999999));
    // The unknown UID is ignored, and the locked layer stays active.
    EXPECT_EQ(ViewData()->GetActiveDocumentLayerUID(), locked.GetUID());
}

TEST_F(ToolTest, TheCursorIsTheActiveToolsOverTheLayoutView)
{
    ASSERT_TRUE(mStarted);
    const PMPoint where(10, 10);
    ASSERT_TRUE(ToolActions::MouseMove(mHost, Document(), where));
    // With no active tool, moving over the view gives no cursor.
    EXPECT_TRUE(ToolActions::GetCurrentCursor(mHost).IsNoCursor());

    // The layout tool keeps the host's answer; the path tool puts its own in for "no cursor".
    ASSERT_TRUE(ToolActions::ChooseTool(mHost, kTestLayoutToolBoss));
    ASSERT_TRUE(ToolActions::MouseMove(mHost, Document(), where));
    EXPECT_TRUE(ToolActions::GetCurrentCursor(mHost).IsNoCursor());
    ASSERT_TRUE(ToolActions::ChooseTool(mHost, kTestPathToolBoss));
    ASSERT_TRUE(ToolActions::MouseMove(mHost, Document(), where));
    CursorChoice own;
    own.mCursorID = kTestPathToolCursorID;
    own.mPluginID = kTestKitPluginID;
    EXPECT_EQ(ToolActions::GetCurrentCursor(mHost), own);

    CursorChoice hostCursor;
    // Once the host offers a real cursor, the path tool keeps it. The tool's own cursor replaces
    // only the "no cursor" answer.
    hostCursor.mCursorID = 3;
    ToolActions::SetHostCursor(mHost, hostCursor);
    ASSERT_TRUE(ToolActions::MouseMove(mHost, Document(), where));
    EXPECT_EQ(ToolActions::GetCurrentCursor(mHost), hostCursor);
}

TEST_F(ToolTest, ThePathTrackersStepsSizeAndCheckAnItemTheyAreGiven)
{
    ASSERT_TRUE(mStarted);
    const UIDRef item = mLayout.AddRectangle(PMRect(10, 10, 50, 50));
    // The rectangle's parent in the hierarchy is its layer, which becomes the layer argument
    // below.
    InterfacePtr<IHierarchy> parent(InterfacePtr<IHierarchy>(item, UseDefaultIID())->QueryParent());
    const UIDRef layer = ::GetUIDRef(parent);
    InterfacePtr<ITracker> tracker(
        CreateObject2<ITracker>(GetObjectModelInstance(), kTestPathTrackerBoss));
    ASSERT_TRUE(tracker);
    auto* pathTracker = static_cast<CPathCreationTracker*>(tracker.get());

    // The corners in any order; the same bounds change nothing.
    const PMPoint corners[][2] = {
        {{100, 200}, {20, 120}}, {{20, 120}, {100, 200}}, {{0, 0}, {5, 8}}};
    // For example, (100, 200) and (20, 120) give (20, 120, 100, 200), and the reversed pair gives
    // the same bounds again.
    for (const auto& pair : corners) {
        EXPECT_EQ(
            mHost.Call([&] { return pathTracker->SetBoundingBox(item, layer, pair[0], pair[1]); }),
            kSuccess);
        EXPECT_EQ(GetPasteboardBounds(item),
                  PMRect(std::min(pair[0].X(), pair[1].X()), std::min(pair[0].Y(), pair[1].Y()),
                         std::max(pair[0].X(), pair[1].X()), std::max(pair[0].Y(), pair[1].Y())));
    }
    // Before it tracks a view, the tracker's layout control data answer nothing.
    InterfacePtr<ILayoutControlData> trackerData(tracker, UseDefaultIID());
    ASSERT_TRUE(trackerData);
    EXPECT_EQ(trackerData->GetDocument(), nullptr);
    EXPECT_EQ(trackerData->GetSpreadRef(), UIDRef::gNull);
    EXPECT_FALSE(InterfacePtr<IHierarchy>(trackerData->QueryActiveLayer()));

    // Adding the item under a layer succeeds; adding it directly under a spread fails.
    EXPECT_EQ(pathTracker->AddToHierarchy(layer, item), kSuccess);
    EXPECT_EQ(pathTracker->AddToHierarchy(Spread(0), item), kFailure);
    // This puts the global error code back to kSuccess after the refused call above.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

TEST(PathGeometryTest, PathsAreBegunNumberedAndEndedInOrder)
{
    // The layout frame's outline: a rectangle and its two diagonals, each begun with flags 8.
    PathGeometry geometry;
    // Points added before any path has begun are dropped, so (-5, -5) does not affect the bounds.
    geometry.AddPoint(PMPoint(-5, -5));  // no path begun: ignored
    const std::vector<std::vector<PMPoint>> paths = {
        {{10, 10}, {110, 10}, {110, 60}, {10, 60}}, {{10, 10}, {110, 60}}, {{110, 10}, {10, 60}}};
    for (int32 index = 0; index < 3; ++index) {
        geometry.BeginPath(8);
        // Selecting the next free index begins the path there. Here the indexes are 0, 1 and 2, in
        // order.
        geometry.SelectPath(index);
        for (const PMPoint& point : paths[index]) {
            geometry.AddPoint(point);
        }
        geometry.EndPath(index);
    }
    geometry.BeginPath(8);
    // The next free index is 3, so index 7 begins nothing, and the point and end for it are
    // ignored.
    geometry.SelectPath(7);  // not the next index: no path begun
    geometry.AddPoint(PMPoint(500, 500));
    geometry.EndPath(7);
    ASSERT_EQ(geometry.GetPathCount(), 3);
    for (int32 index = 0; index < 3; ++index) {
        EXPECT_EQ(geometry.GetPaths()[index].mFlags, 8);
        EXPECT_EQ(geometry.GetPaths()[index].mPoints, paths[index]);
        EXPECT_TRUE(geometry.GetPaths()[index].mEnded);
    }
    // The bounds are those of all recorded points: (10, 10) to (110, 60).
    EXPECT_EQ(geometry.GetBounds(), PMRect(10, 10, 110, 60));
    geometry.Clear();
    EXPECT_EQ(geometry.GetPathCount(), 0);
    // After Clear, no paths remain and the bounds collapse to a zero rectangle.
    EXPECT_EQ(geometry.GetBounds(), PMRect(0, 0, 0, 0));
}

}  // namespace
