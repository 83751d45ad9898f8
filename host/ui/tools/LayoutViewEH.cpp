#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/ui/events/CEventHandler.h"
#include "host/ui/events/IEvent.h"
#include "host/ui/tools/ICursorMgr.h"
#include "host/ui/tools/ICursorProvider.h"
#include "host/ui/tools/ITool.h"
#include "host/ui/tools/IToolRegistry.h"
#include "host/ui/tools/ITracker.h"
#include "host/ui/tools/ITrackerFactory.h"
#include "host/ui/widgets/IControlView.h"

#include <utility>

namespace host {

// The layout view's event handler (kLayoutViewEventHandlerImpl on kLayoutViewBoss): it drives
// the active tool. A press makes a new tracker boss for the tool (the tracker factory's pair
// (kToolTrackerClass, the tool's class)), sets it up and begins tracking; drags go to it while
// its updates are enabled; the release ends tracking and drops it, so each gesture has a
// tracker of its own. A press while a gesture runs ends nothing (the earlier tracker stays);
// drags and releases without one are not handled. Every event over the view asks the active
// tool's cursor provider for the current cursor ("no cursor" with no tool active).
class LayoutViewEH final : public CEventHandler {
public:
    explicit LayoutViewEH(IPMUnknown* boss) : CEventHandler(boss) {}

    bool16 LButtonDn(IEvent* e) override
    {
        UpdateCursor(e);
        if (mTracker || !e) {
            return kFalse;
        }
        InterfacePtr<ITracker> tracker(QueryTrackerOfActiveTool());
        if (!tracker) {
            return kFalse;
        }
        InterfacePtr<IToolRegistry> tools(GetExecutionContextSession(), UseDefaultIID());
        InterfacePtr<ITool> tool(tools ? tools->QueryActiveTool() : nullptr);
        InterfacePtr<IControlView> view(this, UseDefaultIID());
        tracker->SetUp(view.get(), tool.get());
        if (!tracker->BeginTracking(e)) {
            return kFalse;
        }
        mTracker = tracker;
        return kTrue;
    }

    bool16 MouseDrag(IEvent* e) override
    {
        UpdateCursor(e);
        // Held for the call: the tracker may end the gesture's document.
        InterfacePtr<ITracker> tracker = mTracker;
        if (!tracker) {
            return kFalse;
        }
        if (tracker->UpdatesEnabled()) {
            tracker->ContinueTracking(e);
        }
        return kTrue;
    }

    bool16 LButtonUp(IEvent* e) override
    {
        UpdateCursor(e);
        InterfacePtr<ITracker> tracker = std::move(mTracker);
        if (!tracker) {
            return kFalse;
        }
        tracker->EndTracking(e);
        return kTrue;
    }

    bool16 MouseMove(IEvent* e) override
    {
        UpdateCursor(e);
        return kFalse;
    }

private:
    static ITracker* QueryTrackerOfActiveTool()
    {
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IToolRegistry> tools(session, UseDefaultIID());
        InterfacePtr<ITrackerFactory> trackers(session, UseDefaultIID());
        if (!tools || !trackers || !tools->GetActiveToolClass().IsValid()) {
            return nullptr;
        }
        InterfacePtr<IPMUnknown> boss(
            trackers->QueryTracker(kToolTrackerClass, tools->GetActiveToolClass()));
        return boss ? InterfacePtr<ITracker>(boss, UseDefaultIID()).forget() : nullptr;
    }

    void UpdateCursor(IEvent* e)
    {
        ISession* session = GetExecutionContextSession();
        InterfacePtr<ICursorMgr> cursors(session, UseDefaultIID());
        InterfacePtr<IToolRegistry> tools(session, UseDefaultIID());
        if (!cursors || !tools || !e) {
            return;
        }
        InterfacePtr<ITool> tool(tools->QueryActiveTool());
        InterfacePtr<ICursorProvider> provider(tool, UseDefaultIID());
        InterfacePtr<IControlView> view(this, UseDefaultIID());
        cursors->SetCurrentCursor(provider ? provider->GetCursor(e->GlobalWhere(), view.get())
                                           : CursorChoice());
    }

    InterfacePtr<ITracker> mTracker;
};

HOST_REGISTER_IMPLEMENTATION(LayoutViewEH, kLayoutViewEventHandlerImpl);

}  // namespace host
