/*
 * Tests CvlBaseLayoutTracker through the tracker tool double. Each Gesture starts a fresh host
 * linking the plug-in and the double, and builds a document that gets a second spread of two
 * pages. It then chooses the double's tool, presses and releases at the gesture's points, and
 * checks three things: how many set-spread commands ran, what the double's tracker logged, and
 * which spread is current afterwards.
 */
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/document/IDocument.h"
#include "host/document/layout/ISpreadList.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/ToolActions.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "tests/bases/TrackerToolDouble.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ToolActions = host::ToolActions;

namespace {

// A press and a release of the test tool, whose tracker derives from the base, in a document
// of two spreads: the first of one page at (0, 0, 612, 792), current; the second of two pages
// at (0, 864, 1224, 1656).
struct Gesture {
    const char* name;
    PMPoint press;
    PMPoint release;
    // Set-spread commands processed (each announced before and after it runs).
    int setSpreadCommands;
    std::vector<std::string> reports;
    int32 currentSpreadIndex;
};

// A new host and document per gesture, so every gesture starts with the first spread current and
// an empty log.
void RunGesture(const Gesture& gesture)
{
    SCOPED_TRACE(gesture.name);
    gTrackerDoubleLog.clear();
    host::TestHost host(
        host::TestHostOptions().LinkPlugIn(GetPlugIn()).LinkPlugIn(GetTrackerToolDoublePlugIn()));
    ASSERT_TRUE(host.Start());
    host::LayoutBuilder layout(host);
    layout.AddSpread(2);
    layout.Finish();
    IDocument* document = layout.GetDocument();
    InterfacePtr<ISubject> subject(document, UseDefaultIID());
    int setSpreadBroadcasts = 0;
    {
        // Records the document's command-protocol broadcasts while the tool is chosen and the
        // press and release happen. The count is taken before the recorder goes out of scope.
        host::BroadcastRecorder commands(subject.get(), IID_IDOCUMENTCOMMANDPROTOCOL);
        ASSERT_TRUE(
            ToolActions::ChooseTool(host, ToolActions::FindTool(host, kTrackerDoubleToolName)));
        EXPECT_TRUE(ToolActions::MouseDown(host, document, gesture.press));
        EXPECT_TRUE(ToolActions::MouseUp(host, document, gesture.release));
        for (const host::Broadcast& broadcast : commands.GetBroadcasts()) {
            setSpreadBroadcasts += broadcast.mMessage == kSetSpreadCmdBoss ? 1 : 0;
        }
    }
    // Each set-spread command is broadcast twice, so the first gesture's one command gives 2.
    EXPECT_EQ(setSpreadBroadcasts, 2 * gesture.setSpreadCommands);
    EXPECT_EQ(gTrackerDoubleLog, gesture.reports);
    InterfacePtr<ILayoutControlData> view(host::GetLayoutView(document), UseDefaultIID());
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    ASSERT_TRUE(view && spreads);
    EXPECT_EQ(spreads->GetSpreadIndex(view->GetSpreadRef().GetUID()), gesture.currentSpreadIndex);
}

}  // namespace

// (100, 900) lies on the second spread, whose y runs from 864 to 1656. That press logs
// "initialize" and leaves spread 1 current. (20, 30) lies on the current spread, so no command
// runs. x = 5000 lies beyond both spreads, which end at 1224, and tracking still reports the
// release.
TEST(CvlBaseLayoutTrackerTest, APressMakesItsSpreadCurrentAndTheReleaseIsReportedAsStartAndEnd)
{
    const Gesture gestures[] = {
        {"on another spread",
         PMPoint(100, 900),
         PMPoint(100, 900),
         1,
         {"initialize", "end (100, 900) (100, 900) effect 0x8000"},
         1},
        {"on the current spread",
         PMPoint(20, 30),
         PMPoint(20, 30),
         0,
         {"end (20, 30) (20, 30) effect 0x8000"},
         0},
        // Only the release's point reaches the report, as start and end.
        {"a drag from the current spread to the other",
         PMPoint(20, 30),
         PMPoint(300, 1000),
         0,
         {"end (300, 1000) (300, 1000) effect 0x8000"},
         0},
        // Tracking goes on where no spread lies.
        {"outside every spread",
         PMPoint(5000, 300),
         PMPoint(5000, 300),
         0,
         {"end (5000, 300) (5000, 300) effect 0x8000"},
         0},
    };
    for (const Gesture& gesture : gestures) {
        RunGesture(gesture);
    }
}
