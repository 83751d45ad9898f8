/*
 * Turns a view definition's pre-order widget rows into live widgets. Each row becomes a boss whose
 * control view is initialised and added to the widget last made one level up; a per-depth stack
 * tracks those containers. Initial values are set as each widget is made. Enabled flags are
 * applied only once the whole tree exists. Radio clusters are linked last, by giving each member's
 * host tri-state data the boss handles of its peers. Failures are reported through an optional
 * problem string.
 */
#include "host/ui/views/ViewInstantiation.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/views/ViewRegistry.h"
#include "host/ui/views/WidgetClasses.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "host/ui/widgets/TriStateControlData.h"

#include "host/core/strings/PMString.h"
#include <sstream>
#include <vector>

namespace host {

// Stores the reason only when the caller passed a string; the result is always false.
static bool fail(std::string* problem, const std::string& why)
{
    if (problem) {
        *problem = why;
    }
    return false;
}

// A translatable text is a localisation key; a plain one is shown as written.
static PMString resourceText(const char* text, bool translatable)
{
    PMString result(text);
    result.SetTranslatable(translatable);
    return result;
}

// A widget may carry several of these interfaces, and each one is applied on its own. Entries are
// appended at the end and the selection is set, all with kFalse, kFalse, so nothing is invalidated
// or notified.
static void applyInitialValue(IControlView* view, const WidgetDefinition& row)
{
    InterfacePtr<IStringListControlData> list(view, UseDefaultIID());
    if (list) {
        for (const char* entry : row.mEntries) {
            list->AddString(resourceText(entry, row.mEntriesTranslatable),
                            IStringListControlData::kEnd, kFalse, kFalse);
        }
        InterfacePtr<IDropDownListController> controller(view, UseDefaultIID());
        if (controller && row.mSelected >= 0) {
            controller->Select(row.mSelected, kFalse, kFalse);
        }
    }
    InterfacePtr<ITextControlData> text(view, UseDefaultIID());
    if (text && row.mText) {
        text->SetString(resourceText(row.mText, row.mTextTranslatable), kFalse, kFalse);
    }
    InterfacePtr<ITriStateControlData> triState(view, UseDefaultIID());
    if (triState) {
        // The tri-state is always set, so a row that gives no state leaves it at 0, which is off.
        triState->SetState(static_cast<ITriStateControlData::TriState>(row.mState), kFalse, kFalse);
    }
    InterfacePtr<IBooleanControlData> boolean(view, UseDefaultIID());
    // Only icon check boxes with a nonzero state get this boolean call; other kinds rely on the
    // tri-state above.
    if (boolean && row.mState != 0 && row.mKind == WidgetKind::kIconCheckBox) {
        boolean->Select(kFalse, kFalse);
    }
}

// The widget with the ID at or below `root` (the one a checked view has), borrowed.
static IControlView* findInTree(IControlView* root, WidgetID widgetID)
{
    // The root may itself carry the ID. Otherwise its panel children are searched, and a root that
    // is not a panel gives null.
    if (root->GetWidgetID() == widgetID) {
        return root;
    }
    InterfacePtr<IPanelControlData> children(root, UseDefaultIID());
    return children ? children->FindWidget(widgetID) : nullptr;
}

static void linkClusters(IControlView* root, const ViewDefinition& view)
{
    // Members that are not found are skipped. Each remaining member gets the handles of all the
    // others, so a cluster A, B, C gives A the peers B and C. Only members whose tri-state data is
    // the host's TriStateControlData receive them.
    for (const RadioClusterDefinition& cluster : view.mRadioClusters) {
        std::vector<IControlView*> members;
        for (WidgetID member : cluster.mMembers) {
            if (IControlView* found = findInTree(root, member)) {
                members.push_back(found);
            }
        }
        for (IControlView* member : members) {
            std::vector<BossHandle> peers;
            for (IControlView* other : members) {
                if (other != member) {
                    peers.push_back(Boss::FromInterface(other)->GetHandle());
                }
            }
            InterfacePtr<ITriStateControlData> data(member, UseDefaultIID());
            if (auto* hostData = dynamic_cast<TriStateControlData*>(data.get())) {
                hostData->SetClusterPeers(std::move(peers));
            }
        }
    }
}

IControlView* InstantiateView(PluginID plugIn, RsrcID resourceID, std::string* problem)
{
    // Both overloads check for a running host, so a caller of either one gets the "no host runs"
    // reason.
    ObjectModel* model = ObjectModel::Current();
    if (!model) {
        fail(problem, "no host runs");
        return nullptr;
    }
    const ViewDefinition* view = host::ViewRegistry::Of(*model).Find(plugIn, resourceID);
    if (!view) {
        std::ostringstream why;
        why << "plug-in 0x" << std::hex << plugIn.Get() << " defines no view 0x"
            << resourceID.Get();
        fail(problem, why.str());
        return nullptr;
    }
    return InstantiateView(*view, problem);
}

IControlView* InstantiateView(const ViewDefinition& view, std::string* problem)
{
    ObjectModel* model = ObjectModel::Current();
    if (!model) {
        fail(problem, "no host runs");
        return nullptr;
    }
    InterfacePtr<IControlView> root;
    // The widget last made at each depth: the container of the next row one level deeper.
    std::vector<IControlView*> containers;
    std::vector<IControlView*> made;
    for (const WidgetDefinition& row : view.mWidgets) {
        const ClassID widgetClass =
            row.mClass.IsValid() ? row.mClass : StandardWidgetClass(row.mKind);
        InterfacePtr<IPMUnknown> boss(model->CreateBoss(widgetClass));
        InterfacePtr<IControlView> widget(boss, UseDefaultIID());
        const auto depth = static_cast<std::size_t>(row.mDepth);
        // The container is the widget last made at depth − 1. After rows at depths 0 and 1, a
        // depth-2 row uses containers[1]; a depth-3 row finds none, gets null and fails below.
        // Depth 0 never has a container.
        InterfacePtr<IPanelControlData> container(
            depth > 0 && depth <= containers.size() ? containers[depth - 1] : nullptr,
            UseDefaultIID());
        // This also fails when the row's container widget has no IPanelControlData.
        if (!widget || (depth > 0 && !container)) {
            std::ostringstream why;
            why << "view 0x" << std::hex << view.mResourceID.Get() << ": cannot make widget 0x"
                << row.mWidgetID.Get() << " of class 0x" << widgetClass.Get();
            fail(problem, why.str());
            return nullptr;
        }
        // The row is borrowed from the resource table, which lives as long as its library is
        // loaded.
        widget->SetDefinition(&row);
        widget->Init(row.mWidgetID, row.mFrame, row.mPicture);
        if (depth == 0) {
            root = widget;
        } else {
            container->AddWidget(widget);
        }
        // Drops the containers deeper than this row before pushing it. With depths 0, 1, 2, 1, the
        // last row cuts the stack to [root] and then pushes itself.
        containers.resize(depth);
        containers.push_back(widget);
        made.push_back(widget);
        applyInitialValue(widget, row);
    }
    // Disabling waits until every widget exists, since disabling a container disables what it
    // holds. Index i matches view.mWidgets because each row made exactly one widget, or the
    // function returned early.
    for (std::size_t i = 0; i < made.size(); ++i) {
        const WidgetDefinition& row = view.mWidgets[i];
        if (!row.mEnabled) {
            made[i]->Disable(kFalse);
        }
    }
    // A view without rows has no root, and null comes back without a reason being set.
    if (root) {
        linkClusters(root, view);
    }
    // forget hands the root's reference to the caller.
    return root.forget();
}

}  // namespace host
