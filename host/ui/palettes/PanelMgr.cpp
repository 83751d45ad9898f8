/*
 * Keeps the palette panels made so far in one vector and creates each lazily from its registered
 * view resource. It drives their visibility so that showing attaches the panel's observers and
 * hiding detaches them. Every public call looks a panel up by widget ID: ShowPanelByWidgetID and
 * QueryOrMakePanel create it through Make, while the others only find existing ones. RestorePanels
 * and SaveAndCloseAll work with the session workspace's IPanelViewStates, turning each view's
 * persistent part into bytes and back.
 */
#include "host/ui/palettes/IPanelMgr.h"

#include "host/core/database/PersistentData.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/palettes/IPanelViewStates.h"
#include "host/ui/palettes/PanelObservers.h"
#include "host/ui/palettes/PanelRegistry.h"
#include "host/ui/panels/IPanelList.h"
#include "host/ui/views/ViewInstantiation.h"
#include "host/ui/widgets/IControlView.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace host {

// The host's IPanelMgr (kPanelMgrImpl on kApplicationBoss); see IPanelMgr.
class PanelMgr final : public CPMUnknown<IPanelMgr> {
public:
    explicit PanelMgr(IPMUnknown* boss) : CPMUnknown<IPanelMgr>(boss) {}

    ErrorCode ShowPanelByWidgetID(WidgetID widgetID, bool16) override
    {
        // Make returns an existing panel unchanged, so a second show reaches Show, which returns
        // early for a panel already shown.
        Panel* panel = Make(widgetID);
        if (!panel) {
            return kFailure;
        }
        Show(*panel);
        return kSuccess;
    }

    ErrorCode HidePanelByWidgetID(WidgetID widgetID) override
    {
        Panel* panel = Find(widgetID);
        if (!panel) {
            return kFailure;
        }
        Hide(*panel);
        return kSuccess;
    }

    bool16 IsPanelShown(WidgetID widgetID) const override
    {
        const Panel* panel = Find(widgetID);
        return panel && panel->mShown;
    }

    IControlView* QueryOrMakePanel(WidgetID widgetID) override
    {
        Panel* panel = Make(widgetID);
        return panel ? Referenced(panel->mView) : nullptr;
    }

    IControlView* QueryPanel(WidgetID widgetID) const override
    {
        const Panel* panel = Find(widgetID);
        return panel ? Referenced(panel->mView) : nullptr;
    }

    PMPoint ResizePanel(WidgetID widgetID, const PMPoint& proposed) override
    {
        Panel* panel = Find(widgetID);
        if (!panel) {
            return PMPoint(0, 0);
        }
        InterfacePtr<IControlView> view(panel->mView);
        // For a proposed (300, 200) that the view caps at width 250, the panel is resized to and
        // answers (250, 200).
        const PMPoint size = view->ConstrainDimensions(proposed);
        view->Resize(size, kTrue);
        return size;
    }

    void RestorePanels() override
    {
        InterfacePtr<IPanelViewStates> states(QueryStates());
        if (!states) {
            return;
        }
        // GetPanels answers a vector by value, so making panels inside the loop does not disturb
        // the iteration.
        for (const WidgetID widgetID : states->GetPanels()) {
            std::string bytes;
            // A panel already made this session keeps its live state; only absent ones are rebuilt
            // from bytes.
            if (Find(widgetID) || !states->GetState(widgetID, bytes)) {
                continue;
            }
            Panel* panel = Make(widgetID);
            if (!panel) {
                continue;  // a panel of a plug-in that is not loaded now: its state stays
            }
            InterfacePtr<IControlView> view(panel->mView);
            const Boss* boss = Boss::FromInterface(view);
            const std::optional<Boss::Part> part =
                boss ? boss->MakePart(IID_ICONTROLVIEW) : std::nullopt;
            if (!part) {
                continue;
            }
            ReadPart(*boss, *part, std::vector<uchar>(bytes.begin(), bytes.end()));
            // The read set the view's shown flag; showing attaches the observers. The plug-in's
            // code ran meanwhile and may have made other panels: find this one again.
            const bool shown = view->IsVisible();
            // The read may have made the view visible while mShown is still false; hiding it
            // restores agreement, and Show then does the showing together with observer
            // attachment.
            view->Hide();
            panel = Find(widgetID);
            if (shown && panel) {
                Show(*panel);
            }
        }
    }

    void SaveAndCloseAll() override
    {
        InterfacePtr<IPanelViewStates> states(QueryStates());
        // States are written for every panel before any is hidden, so each view's shown flag is
        // still the one the user left.
        for (const Panel& panel : mPanels) {
            const Boss* boss = Boss::FromInterface(panel.mView);
            const std::optional<Boss::Part> part =
                boss ? boss->MakePart(IID_ICONTROLVIEW) : std::nullopt;
            const std::vector<uchar> bytes = part ? WritePart(*part) : std::vector<uchar>();
            // A view whose part cannot be made, or that writes nothing, leaves its earlier saved
            // state in place.
            if (states && !bytes.empty()) {
                states->SetState(panel.mWidgetID, std::string(bytes.begin(), bytes.end()));
            }
        }
        InterfacePtr<IPanelList> list(GetExecutionContextSession(), UseDefaultIID());
        // Panels go from the last made to the first, each hidden (detaching its observers) before
        // the session list drops it.
        while (!mPanels.empty()) {
            // Moved out before pop_back so that the panel's view stays referenced until it is
            // hidden and unlisted.
            Panel panel = std::move(mPanels.back());
            mPanels.pop_back();
            Hide(panel);
            if (list) {
                list->RemovePanel(panel.mView);
            }
        }
    }

private:
    struct Panel {
        WidgetID mWidgetID;
        InterfacePtr<IControlView> mView;
        bool mShown = false;
    };

    // The view with a reference for the caller.
    static IControlView* Referenced(const InterfacePtr<IControlView>& view)
    {
        InterfacePtr<IControlView> copy(view);
        return copy.forget();
    }

    static InterfacePtr<IPanelViewStates> QueryStates()
    {
        ISession* session = GetExecutionContextSession();
        // Each step tolerates null, so with no session or workspace the result is an empty
        // pointer. RestorePanels then does nothing, and SaveAndCloseAll closes panels without
        // saving.
        InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
        return InterfacePtr<IPanelViewStates>(workspace, UseDefaultIID());
    }

    const Panel* Find(WidgetID widgetID) const
    {
        for (const Panel& panel : mPanels) {
            if (panel.mWidgetID == widgetID) {
                return &panel;
            }
        }
        return nullptr;
    }
    Panel* Find(WidgetID widgetID)
    {
        // The index equals the size when nothing matches, and the bound check turns that into
        // null.
        const std::size_t index = static_cast<std::size_t>(
            std::find_if(mPanels.begin(), mPanels.end(),
                         [widgetID](const Panel& panel) { return panel.mWidgetID == widgetID; }) -
            mPanels.begin());
        return index < mPanels.size() ? &mPanels[index] : nullptr;
    }

    // The panel, made hidden and listed in the session's panel list when it is new; null when
    // no panel has that widget ID or its view cannot be made (reported).
    Panel* Make(WidgetID widgetID)
    {
        if (Panel* known = Find(widgetID)) {
            return known;
        }
        ObjectModel* model = ObjectModel::Current();
        const PanelRegistry::Entry* entry =
            model ? host::PanelRegistry::Of(*model).Find(widgetID) : nullptr;
        if (!entry) {
            return nullptr;
        }
        std::string problem;
        InterfacePtr<IControlView> view(
            InstantiateView(entry->mPlugIn, entry->mPanel->mView, &problem));
        if (!view) {
            std::ostringstream message;
            message << "no panel " << widgetID << ": " << problem;
            model->ReportProblem(message.str());
            return nullptr;
        }
        // New panels start hidden with mShown false, so the first Show both shows the view and
        // attaches its observers.
        view->Hide();
        InterfacePtr<IPanelList> list(GetExecutionContextSession(), UseDefaultIID());
        if (list) {
            list->AddPanel(view);
        }
        // push_back can reallocate, so pointers from earlier Find or Make calls may dangle after a
        // new panel is made.
        mPanels.push_back({widgetID, std::move(view), false});
        return &mPanels.back();
    }

    static void Show(Panel& panel)
    {
        if (panel.mShown) {
            return;
        }
        panel.mShown = true;
        InterfacePtr<IControlView> view(panel.mView);
        view->Show(kTrue);
        // Observers are collected afresh at each show, so widgets added since the last show are
        // included.
        for (const InterfacePtr<IObserver>& observer : CollectPanelObservers(view)) {
            observer->AutoAttach();
        }
    }

    static void Hide(Panel& panel)
    {
        if (!panel.mShown) {
            return;
        }
        panel.mShown = false;
        InterfacePtr<IControlView> view(panel.mView);
        std::vector<InterfacePtr<IObserver>> observers = CollectPanelObservers(view);
        // Reverse order mirrors Show: the last observer attached is the first detached, and the
        // view hides only after all have detached.
        for (auto observer = observers.rbegin(); observer != observers.rend(); ++observer) {
            (*observer)->AutoDetach();
        }
        view->Hide();
    }

    std::vector<Panel> mPanels;
};

HOST_REGISTER_IMPLEMENTATION(PanelMgr, kPanelMgrImpl);

}  // namespace host
