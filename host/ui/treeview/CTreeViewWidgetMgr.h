#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/treeview/ITreeViewWidgetMgr.h"

#include "host/core/strings/PMString.h"
#include <vector>

// The host's tree widget manager, and the base of the plug-in's. By default it registers the
// row styles of the tree's view resource, fills a row by setting its name to the node's
// description, and gives a row the height of its style's row view (20 points when the style has
// no view). The options are fixed when it is made:
//     kRowsFillTreeWidth   rows are as wide as the tree (else as wide as their row view)
class CTreeViewWidgetMgr : public CPMUnknown<ITreeViewWidgetMgr> {
public:
    static constexpr int32 kNoOptions = 0;
    static constexpr int32 kRowsFillTreeWidth = 1;
    static constexpr PMReal kDefaultRowHeight = 20.0;

    explicit CTreeViewWidgetMgr(IPMUnknown* boss, int32 options = kRowsFillTreeWidth);

    void RegisterStyleWidget(int32 style, RsrcID rowView, PluginID plugIn) override;
    bool16 FindStyleWidget(int32 style, RsrcID& rowView, PluginID& plugIn) const override;
    void SetNodeName(IPanelControlData* rowWidgets, const PMString& name) const override;
    int32 GetOptions() const override { return mOptions; }
    void SetStyle(int32 style) override { mStyle = style; }
    int32 GetStyle() const override;

    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                             int32 message) override;
    void RegisterStyles() override;
    PMReal GetNodeWidgetHeight(const NodeID& node) const override;

private:
    struct Style {
        int32 mStyle;
        RsrcID mRowView;
        PluginID mPlugIn;
    };

    int32 mOptions;
    int32 mStyle = 0;
    std::vector<Style> mStyles;
};
