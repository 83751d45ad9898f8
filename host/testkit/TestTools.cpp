/*
 * Implements the test kit's tools and trackers, whose extra behaviour is to report what they do as
 * text. TestTrackerRegister, found through its service provider, installs one tracker class for
 * each tool. When the host sets a tracker up with its tool, a TrackerReporter finds the tool's
 * IToolReports and draws the next tracker number. Each later event is then appended to that tool's
 * list as "tracker N: ...". Tests read the list with GetReports and empty it with Clear, which
 * leaves the tracker count alone.
 */
#include "host/testkit/TestTools.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/CServiceProvider.h"
#include "host/document/IDocument.h"
#include "host/document/layout/ISpreadList.h"
#include "host/testkit/TestKitPlugIn.h"
#include "host/ui/events/IEvent.h"
#include "host/ui/tools/CLayoutTracker.h"
#include "host/ui/tools/CPathCreationTracker.h"
#include "host/ui/tools/CTool.h"
#include "host/ui/tools/CToolCursorProvider.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/tools/ITrackerFactory.h"
#include "host/ui/tools/ITrackerRegister.h"

#include "host/core/strings/PMString.h"
#include <sstream>

namespace host {

// Formats a point as "(x, y)", the form every report uses.
static std::string describePoint(const PMPoint& point)
{
    std::ostringstream text;
    text << "(" << point.X() << ", " << point.Y() << ")";
    return text.str();
}

// The test tools (kTestToolImpl): named after their class, with a tool-box widget each.
class TestTool final : public CTool {
public:
    explicit TestTool(IPMUnknown* boss) : CTool(boss) {}

    // The boss's class picks name and widget; any boss other than the path tool's, or none found,
    // is treated as the layout tool. The widget ID reuses the class value.
    void Init(int32 group, int32 position) override
    {
        const Boss* boss = Boss::FromInterface(this);
        const bool isPathTool = boss && boss->GetClass() == kTestPathToolBoss;
        SetName(PMString(isPathTool ? "Path test tool" : "Layout test tool"));
        InitWidget(WidgetID(isPathTool ? kTestPathToolBoss.Get() : kTestLayoutToolBoss.Get()),
                   group, position, PMRect(0, 0, 30, 24));
    }
};

// The reports of a test tool (kToolReportsImpl).
class ToolReports final : public CPMUnknown<IToolReports> {
public:
    explicit ToolReports(IPMUnknown* boss) : CPMUnknown<IToolReports>(boss) {}

    // Pre-increment, so the first tracker is number 1.
    int32 NewTracker() override { return ++mTrackers; }
    void Report(int32 tracker, const std::string& text) override
    {
        // Tracker 2 reporting "drag to (5, 6)" stores "tracker 2: drag to (5, 6)".
        mReports.push_back("tracker " + std::to_string(tracker) + ": " + text);
    }
    const std::vector<std::string>& GetReports() const override { return mReports; }
    void Clear() override { mReports.clear(); }

private:
    int32 mTrackers = 0;
    std::vector<std::string> mReports;
};

// Reports to the tracker's tool, numbered when the host sets the tracker up.
class TrackerReporter {
public:
    // A tool without IToolReports leaves mReports null and the number 0, and Report then does
    // nothing.
    void SetUp(ITool* tool)
    {
        // The temporary InterfacePtr ends with this statement; only the raw pointer is kept.
        mReports = InterfacePtr<IToolReports>(tool, UseDefaultIID()).get();
        mNumber = mReports ? mReports->NewTracker() : 0;
    }
    void Report(const std::string& text) const
    {
        if (mReports) {
            mReports->Report(mNumber, text);
        }
    }

private:
    // Borrowed: the session keeps the tool.
    IToolReports* mReports = nullptr;
    int32 mNumber = 0;
};

// The layout tool's tracker (kTestLayoutTrackerImpl): as the template tracker works, the
// spread under the press becomes current (reported with its number), and the release is
// reported as both start and end.
class TestLayoutTracker final : public CLayoutTracker {
public:
    explicit TestLayoutTracker(IPMUnknown* boss) : CLayoutTracker(boss) { EnableUpdates(kTrue); }

    void SetUp(IControlView* view, ITool* tool) override
    {
        CLayoutTracker::SetUp(view, tool);
        mReporter.SetUp(tool);
    }

    bool16 BeginTracking(IEvent* e) override
    {
        // When the base refuses the press, nothing is reported.
        if (!CLayoutTracker::BeginTracking(e)) {
            return kFalse;
        }
        mReporter.Report("begin at " + describePoint(GetStartPoint()) + ", global " +
                         describePoint(e->GlobalWhere()));
        // Only when a spread was made current is the tracker initialized again and the spread
        // reported.
        if (MakeSpreadUnderStartCurrent()) {
            Initialize(e);
            mReporter.Report("spread " + std::to_string(SpreadNumber()) + " made current");
        }
        return kTrue;
    }

    void ContinueTracking(IEvent* e) override
    {
        CLayoutTracker::ContinueTracking(e);
        mReporter.Report("drag to " + describePoint(GetCurrentPoint()));
    }

    bool16 EndTracking(IEvent* e) override
    {
        if (!CLayoutTracker::EndTracking(e)) {
            return kFalse;
        }
        // The release is passed as both start and end, so NotifyEndTracking reports it without a
        // "from" part.
        NotifyEndTracking(GetCurrentPoint(), GetCurrentPoint(), kTrackingEffect);
        return kTrue;
    }

    void NotifyEndTracking(const PMPoint& start, const PMPoint& end, int32 /*effect*/) override
    {
        mReporter.Report("end at " + describePoint(end) +
                         (start == end ? "" : " from " + describePoint(start)));
    }

private:
    // One-based index of the layout's current spread, so the first spread reads 1; 0 when the
    // layout data or spread list is missing.
    int32 SpreadNumber() const
    {
        InterfacePtr<ILayoutControlData> layoutData(this, UseDefaultIID());
        InterfacePtr<ISpreadList> spreads(layoutData ? layoutData->GetDocument() : nullptr,
                                          UseDefaultIID());
        return spreads ? spreads->GetSpreadIndex(layoutData->GetSpreadRef().GetUID()) + 1 : 0;
    }

    TrackerReporter mReporter;
};

// The path tool's tracker (kTestPathTrackerImpl): the host's path-creation tracker, reporting.
class TestPathTracker final : public CPathCreationTracker {
public:
    explicit TestPathTracker(IPMUnknown* boss) : CPathCreationTracker(boss) {}

    void SetUp(IControlView* view, ITool* tool) override
    {
        CPathCreationTracker::SetUp(view, tool);
        mReporter.SetUp(tool);
    }

    bool16 BeginTracking(IEvent* e) override
    {
        // Reported whether or not the base accepted the press; its result is passed on unchanged.
        const bool16 began = CPathCreationTracker::BeginTracking(e);
        mReporter.Report("begin at " + describePoint(GetStartPoint()));
        return began;
    }

    void ContinueTracking(IEvent* e) override
    {
        CPathCreationTracker::ContinueTracking(e);
        // Describes the newest rubber band after the base has updated the list.
        mReporter.Report("rubber band " + Describe(GetRubberBands().back()));
    }

    void NotifyEndTracking(const PMPoint& start, const PMPoint& end, int32 /*effect*/) override
    {
        mReporter.Report("end at " + describePoint(end) + " from " + describePoint(start));
    }

    void BuildPath(const PMPoint& p1, const PMPoint& p2, PathGeometry* geometry) override
    {
        // Reported before the base builds the path; p1 gives left and top, p2 right and bottom, as
        // passed in.
        mReporter.Report("rectangle " + Describe(PMRect(p1.X(), p1.Y(), p2.X(), p2.Y())));
        CPathCreationTracker::BuildPath(p1, p2, geometry);
    }

private:
    static std::string Describe(const PMRect& rect)
    {
        std::ostringstream text;
        text << "(" << rect.Left() << ", " << rect.Top() << ", " << rect.Right() << ", "
             << rect.Bottom() << ")";
        return text.str();
    }

    TrackerReporter mReporter;
};

// The path tool's cursor (kTestCursorProviderImpl): the host's, or the test face's cursor
// kTestPathToolCursorID when the host supplies none.
class TestCursorProvider final : public CToolCursorProvider {
public:
    explicit TestCursorProvider(IPMUnknown* boss) : CToolCursorProvider(boss) {}

    CursorChoice GetCursor(const PMPoint& globalWhere, const IControlView* view) override
    {
        CursorChoice cursor = CToolCursorProvider::GetCursor(globalWhere, view);
        if (cursor.IsNoCursor()) {
            // A fresh CursorChoice resets every other field before the test cursor is set.
            cursor = CursorChoice();
            cursor.mCursorID = kTestPathToolCursorID;
            cursor.mPluginID = kTestKitPluginID;
        }
        return cursor;
    }
};

// Installs the test tools' trackers (kTestTrackerRegisterImpl).
class TestTrackerRegister final : public CPMUnknown<ITrackerRegister> {
public:
    explicit TestTrackerRegister(IPMUnknown* boss) : CPMUnknown<ITrackerRegister>(boss) {}

    void Register(ITrackerFactory* factory) override
    {
        // Under kToolTrackerClass, each tool's class is mapped to its tracker class.
        factory->InstallTracker(kToolTrackerClass, kTestLayoutToolBoss, kTestLayoutTrackerBoss);
        factory->InstallTracker(kToolTrackerClass, kTestPathToolBoss, kTestPathTrackerBoss);
    }
};

class TestTrackerRegisterProvider final : public CServiceProvider {
public:
    explicit TestTrackerRegisterProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    // This service ID is what makes the host treat the boss as a tracker register.
    ServiceID GetServiceID() override { return kTrackerRegisterService; }
};

// Each line binds a class to its implementation ID in gTestKitFactoryList, matching the records
// declared in TestKitPlugIn.cpp.
VL_REGISTER_IMPLEMENTATION(gTestKitFactoryList, TestTool, kTestToolImpl);
VL_REGISTER_IMPLEMENTATION(gTestKitFactoryList, ToolReports, kToolReportsImpl);
VL_REGISTER_IMPLEMENTATION(gTestKitFactoryList, TestLayoutTracker, kTestLayoutTrackerImpl);
VL_REGISTER_IMPLEMENTATION(gTestKitFactoryList, TestPathTracker, kTestPathTrackerImpl);
VL_REGISTER_IMPLEMENTATION(gTestKitFactoryList, TestCursorProvider, kTestCursorProviderImpl);
VL_REGISTER_IMPLEMENTATION(gTestKitFactoryList, TestTrackerRegister, kTestTrackerRegisterImpl);
VL_REGISTER_IMPLEMENTATION(gTestKitFactoryList, TestTrackerRegisterProvider,
                           kTestTrackerRegisterProviderImpl);

}  // namespace host
