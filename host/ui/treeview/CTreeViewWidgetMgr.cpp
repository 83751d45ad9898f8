/*
 * A table of row styles, one entry per style number, each naming a row view and the plug-in that
 * holds it. RegisterStyles fills it from the tree widget's own definition. GetStyle picks the
 * style in use, and GetNodeWidgetHeight resolves that style through the view registry to a row
 * view, whose first widget gives the height. ApplyDataToWidget only writes the node's description
 * into the row's name widget.
 */
#include "host/ui/treeview/CTreeViewWidgetMgr.h"

#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/views/ViewRegistry.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/ITextControlData.h"

#include "host/core/strings/PMString.h"
#include <algorithm>

CTreeViewWidgetMgr::CTreeViewWidgetMgr(IPMUnknown* boss, int32 options)
    : CPMUnknown<ITreeViewWidgetMgr>(boss), mOptions(options)
{}

void CTreeViewWidgetMgr::RegisterStyleWidget(int32 style, RsrcID rowView, PluginID plugIn)
{
    // Re-registering a style overwrites its entry in place, so the table never holds a style
    // twice.
    for (Style& known : mStyles) {
        if (known.mStyle == style) {
            known = {style, rowView, plugIn};
            return;
        }
    }
    mStyles.push_back({style, rowView, plugIn});
}

bool16 CTreeViewWidgetMgr::FindStyleWidget(int32 style, RsrcID& rowView, PluginID& plugIn) const
{
    for (const Style& known : mStyles) {
        if (known.mStyle == style) {
            rowView = known.mRowView;
            plugIn = known.mPlugIn;
            return kTrue;
        }
    }
    return kFalse;
}

void CTreeViewWidgetMgr::SetNodeName(IPanelControlData* rowWidgets, const PMString& name) const
{
    // A null row, or a row without a name widget, leaves the text pointer null and sets nothing.
    IControlView* nameWidget = rowWidgets ? rowWidgets->FindWidget(kTreeNodeNameWidgetID) : nullptr;
    InterfacePtr<ITextControlData> text(nameWidget, UseDefaultIID());
    if (text) {
        text->SetString(name, /*invalidate=*/kTrue, /*notify=*/kFalse);
    }
}

int32 CTreeViewWidgetMgr::GetStyle() const
{
    // 0 means no style has been set, so SetStyle(0) falls back to the lowest registered one again.
    // For example, with styles 3 and 1 registered and none set, the result is 1.
    if (mStyle != 0 || mStyles.empty()) {
        return mStyle;
    }
    const auto lowest =
        std::min_element(mStyles.begin(), mStyles.end(),
                         [](const Style& a, const Style& b) { return a.mStyle < b.mStyle; });
    return lowest->mStyle;
}

// The message is ignored, and the answer is always kTrue.
bool16 CTreeViewWidgetMgr::ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                                             int32)
{
    SetNodeName(rowWidgets, node.GetDescription());
    return kTrue;
}

void CTreeViewWidgetMgr::RegisterStyles()
{
    InterfacePtr<IControlView> tree(this, UseDefaultIID());
    const host::ObjectModel* model = host::ObjectModel::Current();
    const WidgetDefinition* definition = tree ? tree->GetDefinition() : nullptr;
    // Without an object model or a tree definition, no style is registered.
    if (!model || !definition) {
        return;
    }
    // Every style is recorded with the plug-in that owns this definition, which lets
    // GetNodeWidgetHeight find the row view in the registry later.
    const PluginID plugIn = host::ViewRegistry::Of(*model).FindPlugInOf(definition);
    for (const RowStyleDefinition& style : definition->mRowStyles) {
        RegisterStyleWidget(style.mStyle, style.mRowView, plugIn);
    }
}

PMReal CTreeViewWidgetMgr::GetNodeWidgetHeight(const NodeID&) const
{
    RsrcID rowView;
    PluginID plugIn;
    const host::ObjectModel* model = host::ObjectModel::Current();
    // An unregistered style, or no model, gives the 20-point default.
    if (!model || !FindStyleWidget(GetStyle(), rowView, plugIn)) {
        return kDefaultRowHeight;
    }
    const ViewDefinition* view = host::ViewRegistry::Of(*model).Find(plugIn, rowView);
    if (!view || view->mWidgets.empty()) {
        return kDefaultRowHeight;
    }
    // The first widget of the row view is taken as the row itself, so its frame height is the row
    // height.
    return view->mWidgets[0].mFrame.Height();
}

namespace host {
HOST_REGISTER_IMPLEMENTATION(CTreeViewWidgetMgr, kTreeViewWidgetMgrImpl);
}  // namespace host
