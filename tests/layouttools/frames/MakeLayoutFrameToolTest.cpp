/*
 * Drives the layout frame tool through the test host as a user would, dragging and clicking on a
 * new document. It then checks what ends up on the layout-frame layer: the grouped rectangle and
 * numbered label, the numbers read back through the frame manager, the undo steps, how the layer
 * is made and noted, the tracker's outline path, the tool's toolbox data and its cursor. Before
 * each test the fixture finishes the builder's layout and chooses the tool, so every gesture goes
 * to that tool. FrameLayer joins the layout description from the frame layer onward with
 * SortedFrames, so one string shows both the items and their numbers.
 */
#include "binding/document/LayerAndSwatchHelpers.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/PaletteActions.h"
#include "host/ui/tools/CPathCreationTracker.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/tools/ITool.h"
#include "host/ui/tools/ITracker.h"
#include "host/ui/tools/PathGeometry.h"
#include "tests/layouttools/frames/LayoutFrameTestSupport.h"

#include <sstream>

namespace ToolActions = host::ToolActions;

namespace {

class MakeLayoutFrameToolTest : public LayoutFrameTest {
protected:
    // The builder's layout is finished before the tool is chosen, and the test stops here if the
    // tool cannot be found or chosen.
    void SetUp() override
    {
        LayoutFrameTest::SetUp();
        mLayout->Finish();
        ASSERT_TRUE(ChooseFrameTool());
    }

    // Returns whether the host carried out the drag; the rows that expect nothing to be made
    // ignore the result.
    bool Drag(const PMPoint& from, const PMPoint& to)
    {
        return ToolActions::Drag(*mHost, Document(), from, to);
    }
    // A click at the point, the rectangle dialog answered with the size (or cancelled).
    void Click(const PMPoint& at, const char* width, const char* height, bool confirm = true)
    {
        // The dialog answer is registered before the mouse goes down, because the click opens the
        // rectangle dialog while the press and release run; the lambda captures the size texts and
        // the flag by value.
        mHost->Expect(kVLRectangleDialogRsrcID, [=](host::DialogRobot& dialog) {
            dialog.Type(kRectWidthWidgetID, width);
            dialog.Type(kRectHeightWidgetID, height);
            if (confirm) {
                dialog.Ok();
            } else {
                dialog.Cancel();
            }
        });
        // A press and a release at the same point, with no move between them, is the click that
        // asks for a size instead of dragging one out.
        ToolActions::MouseDown(*mHost, Document(), at);
        ToolActions::MouseUp(*mHost, Document(), at);
    }

    // The layout-frame layer's content: each group with its children's kinds and bounds, and
    // the label's number and story.
    std::string FrameLayer()
    {
        std::ostringstream out;
        // Everything from the frame layer's heading to the end of the description is kept, so any
        // layer described after it shows too; with no such layer the text is exactly "no frame
        // layer", which several tests compare against.
        const std::string layout = host::DescribeLayout(Document());
        const std::size_t at = layout.find(std::string("layer \"") + kLayoutFrameLayerName);
        out << (at == std::string::npos ? std::string("no frame layer") : layout.substr(at));
        // After the layout text comes one "frame N (l, t, r, b)" line per frame, in number order.
        for (const std::string& frame : SortedFrames()) {
            out << "frame " << frame << "\n";
        }
        return out.str();
    }
};

// The drag from (50, 50) to (150, 120) gives the bounds (50, 50, 150, 120), and the 50 by 30 click
// at (200, 200) gives (200, 200, 250, 230), with the click point as the top-left corner.
TEST_F(MakeLayoutFrameToolTest, ADragAndAClickMakeNumberedFramesOnTheFrameLayer)
{
    ASSERT_TRUE(Drag(PMPoint(50, 50), PMPoint(150, 120)));
    Click(PMPoint(200, 200), "50", "30");
    const std::string layer = FrameLayer();
    EXPECT_NE(layer.find("layer \"VL_MKLayout DO NOT MODIFY\"\n"
                         "    group #"),
              std::string::npos)
        << layer;
    // For each bounds, one line ending in them is followed by a rectangle line and one by a text
    // frame line, so the group's rectangle and label both carry the gesture's bounds.
    EXPECT_NE(layer.find(" (50, 50, 150, 120)\n      rectangle #"), std::string::npos) << layer;
    EXPECT_NE(layer.find(" (50, 50, 150, 120)\n      text frame #"), std::string::npos) << layer;
    EXPECT_NE(layer.find(" (200, 200, 250, 230)\n      rectangle #"), std::string::npos) << layer;
    EXPECT_NE(layer.find(" (200, 200, 250, 230)\n      text frame #"), std::string::npos) << layer;
    EXPECT_EQ(SortedFrames(),
              (std::vector<std::string>{"1 (50, 50, 150, 120)", "2 (200, 200, 250, 230)"}));
    // One undo step each, which takes the frame (and the layer it made) away.
    EXPECT_EQ(UndoCount(), 2);
    // The first undo takes away the clicked frame, which was made last; the second takes away the
    // dragged frame and the frame layer along with it.
    ASSERT_TRUE(mHost->Undo(db()));
    EXPECT_EQ(SortedFrames(), std::vector<std::string>{"1 (50, 50, 150, 120)"});
    ASSERT_TRUE(mHost->Undo(db()));
    EXPECT_EQ(FrameLayer(), "no frame layer");
}

TEST_F(MakeLayoutFrameToolTest, TheLabelShowsTheNumberItCarries)
{
    ASSERT_TRUE(Drag(PMPoint(50, 50), PMPoint(150, 120)));
    const UIDRef label = mHost->Call([&] {
        Manager()->ReloadLayoutFrames();
        const std::vector<ILayoutFrame*> frames = Manager()->GetSortedLayoutFrames();
        // gNull stands for "no frame", so the assertion below stops the test instead of reading a
        // null reference.
        return frames.empty() ? UIDRef::gNull : frames.front()->GetRef();
    });
    ASSERT_NE(label, UIDRef::gNull);
    // Both the number the command stored and the label's visible story read 1, the first number in
    // a document that had no frames.
    EXPECT_EQ(NumberOf(label), "1");
    EXPECT_EQ(StoryTextOf(label), "1");
}

TEST_F(MakeLayoutFrameToolTest, ASizeTooSmallOrACancelledDialogMakesNothing)
{
    struct Row {
        const char* name;
        std::function<void()> gesture;
    };
    // The rows run one after another on the same document, and each expects no layer and no undo
    // step, so a row that did make something would also fail every row after it; the first drag is
    // 2.5 by 2.5 points, the second 50 wide but only 0.5 high.
    const Row rows[] = {
        {"a drag under 3 points", [&] { Drag(PMPoint(50, 50), PMPoint(52.5, 52.5)); }},
        {"a drag of one point's height", [&] { Drag(PMPoint(50, 50), PMPoint(100, 50.5)); }},
        {"a cancelled dialog", [&] { Click(PMPoint(80, 80), "50", "30", /*confirm=*/false); }},
        {"a size of nothing", [&] { Click(PMPoint(80, 80), "0", "30"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.gesture();
        EXPECT_EQ(FrameLayer(), "no frame layer");
        EXPECT_EQ(UndoCount(), 0);
    }
}

TEST_F(MakeLayoutFrameToolTest, ANegativeSizeDrawsOnTheOtherSideOfTheClick)
{
    // With -50 by -30 the click point becomes the bottom-right corner: 200 - 50 = 150 and 200 - 30
    // = 170 give (150, 170, 200, 200).
    Click(PMPoint(200, 200), "-50", "-30");
    EXPECT_EQ(SortedFrames(), std::vector<std::string>{"1 (150, 170, 200, 200)"});
}

TEST_F(MakeLayoutFrameToolTest, AnotherActiveLayerGetsTheFrameLayerMadeOnceAndUsed)
{
    InterfacePtr<ILayoutControlData> view(host::GetLayoutView(Document()), UseDefaultIID());
    ASSERT_TRUE(view);
    // Layer 1 is the active layer while both drags run, so the tool has to find or make the frame
    // layer itself.
    const UID active = view->GetActiveDocumentLayerUID();
    ASSERT_TRUE(Drag(PMPoint(50, 50), PMPoint(150, 120)));
    ASSERT_TRUE(Drag(PMPoint(50, 200), PMPoint(150, 260)));
    const UIDRef frameLayer = FindLayerByName(Document(), PMString(kLayoutFrameLayerName));
    ASSERT_NE(frameLayer, UIDRef::gNull);
    // Layer 1 stays the active layer; the frame layer is noted to the view and to itself.
    EXPECT_EQ(view->GetActiveDocumentLayerUID(), active);
    // There is one noted entry per drag, and both are the frame layer, so the second drag reused
    // the layer that the first one made.
    EXPECT_EQ(view->GetNotedLayers(), (std::vector<UID>{frameLayer.GetUID(), frameLayer.GetUID()}));
    InterfacePtr<IDocumentLayer> layer(frameLayer, UseDefaultIID());
    EXPECT_EQ(layer->GetNotedLayerFlags(), (std::vector<bool16>{kFalse, kFalse}));
    const std::string layout = host::DescribeLayout(Document());
    // The first and last positions of the frame layer's heading are the same, so the layer appears
    // only once.
    EXPECT_EQ(layout.find(std::string("layer \"") + kLayoutFrameLayerName),
              layout.rfind(std::string("layer \"") + kLayoutFrameLayerName))
        << layout;
    EXPECT_EQ(SortedFrames().size(), 2u);

    // Drawing with the frame layer active uses it as it is.
    view->SetActiveLayer(frameLayer.GetUID());
    // With the frame layer already active, nothing more is noted: the count stays at two while a
    // third frame is added.
    ASSERT_TRUE(Drag(PMPoint(300, 50), PMPoint(350, 120)));
    EXPECT_EQ(view->GetNotedLayers().size(), 2u);
    EXPECT_EQ(SortedFrames().size(), 3u);
}

TEST_F(MakeLayoutFrameToolTest, TheNextFrameFollowsTheLargestNumber)
{
    IDocument* document = Document();
    // The fixture's builder was finished in SetUp, so a new builder is made on the same document
    // to add the frames numbered 1, 5 and 2 out of order.
    mLayout.reset();
    mLayout = std::make_unique<host::LayoutBuilder>(*mHost, document);
    AddFrame("1", PMRect(10, 10, 40, 30));
    AddFrame("5", PMRect(10, 40, 40, 60));
    AddFrame("2", PMRect(10, 70, 40, 90));
    mLayout->Finish();
    ASSERT_TRUE(Drag(PMPoint(100, 100), PMPoint(200, 200)));
    // The new frame takes one past the largest number, 6, not one past the count (4) or past the
    // last number made (3).
    EXPECT_EQ(SortedFrames().back(), "6 (100, 100, 200, 200)");
}

TEST_F(MakeLayoutFrameToolTest, TheOutlineIsTheRectangleAndBothDiagonals)
{
    const std::string outline = mHost->Call([&] {
        InterfacePtr<ITracker> tracker(static_cast<ITracker*>(
            ::CreateObject(host::ObjectModel::Current(), kVLLayoutFrameTrackerBoss, IID_ITRACKER)));
        auto* pathTracker = dynamic_cast<CPathCreationTracker*>(tracker.get());
        if (!pathTracker) {
            return std::string("no path tracker");
        }
        PathGeometry geometry;
        // A stray point is put into the geometry first; it is absent from the expected output, so
        // BuildPath starts the path list afresh.
        geometry.AddPoint(PMPoint(1, 1));
        pathTracker->BuildPath(PMPoint(10, 20), PMPoint(110, 70), &geometry);
        std::ostringstream out;
        for (const PathGeometry::Path& path : geometry.GetPaths()) {
            out << "flags " << path.mFlags << (path.mEnded ? " ended:" : " open:");
            for (const PMPoint& point : path.mPoints) {
                out << " (" << point.X() << ", " << point.Y() << ")";
            }
            out << "\n";
        }
        return out.str();
    });
    // There are three closed subpaths with the same flags: the rectangle's corners starting at the
    // top-left, the diagonal from top-left to bottom-right, and the diagonal from top-right to
    // bottom-left.
    EXPECT_EQ(outline, "flags 8 ended: (10, 20) (110, 20) (110, 70) (10, 70)\n"
                       "flags 8 ended: (10, 20) (110, 70)\n"
                       "flags 8 ended: (110, 20) (10, 70)\n");
}

TEST_F(MakeLayoutFrameToolTest, TheToolNamesItselfAndShowsTheFrameListAsItsOptions)
{
    const ClassID tool = ToolActions::FindTool(*mHost, "Layout Frame Tool");
    ASSERT_EQ(tool, kVLLayoutFrameToolBoss);
    EXPECT_EQ(ToolActions::GetToolName(*mHost, tool), "0x3b7c00kVLMakeLayoutFrameToolTitleKey");
    host::PaletteActions palettes(*mHost);
    // The frame list panel is hidden until the tool's options are shown, and showing them opens
    // it.
    EXPECT_FALSE(palettes.IsPanelShown(kVLLayoutFrameListPanelWidgetID));
    EXPECT_EQ(ToolActions::ShowToolOptions(*mHost, tool), kSuccess);
    EXPECT_TRUE(palettes.IsPanelShown(kVLLayoutFrameListPanelWidgetID));
    const auto [widget, type] = mHost->Call([&] {
        InterfacePtr<ITool> frameTool(
            static_cast<ITool*>(::CreateObject(host::ObjectModel::Current(), tool, IID_ITOOL)));
        // A new tool object is made and initialised in the host's context so that its toolbox
        // widget and tool type can be read.
        frameTool->Init(1, 2);
        return std::make_pair(frameTool->GetToolBoxWidget(), frameTool->GetToolType());
    });
    EXPECT_EQ(widget.mWidget, kVLLayoutFrameToolWidgetID);
    EXPECT_EQ(widget.mFrame, PMRect(0, 0, 30, 24));
    EXPECT_EQ(type, ITool::kNoToolType);
}

TEST_F(MakeLayoutFrameToolTest, TheCursorIsTheHostsElseThePlugInsOwn)
{
    // While the host has set no cursor, the plug-in's own cursor 20 is shown; once the host sets
    // one, the next mouse move shows the host's choice instead.
    ToolActions::MouseMove(*mHost, Document(), PMPoint(300, 300));
    const CursorChoice own = ToolActions::GetCurrentCursor(*mHost);
    EXPECT_EQ(own.mCursorID, 20);
    EXPECT_EQ(own.mPluginID, kVLPluginID);
    CursorChoice hosts;
    hosts.mCursorID = 7;
    ToolActions::SetHostCursor(*mHost, hosts);
    ToolActions::MouseMove(*mHost, Document(), PMPoint(310, 300));
    EXPECT_EQ(ToolActions::GetCurrentCursor(*mHost), hosts);
}

}  // namespace
