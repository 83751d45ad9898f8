#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "host/ui/treeview/NodeIDClass.h"

class IPanelControlData;

// How a tree view makes and fills its rows, on the tree widget's boss: the row styles (a style
// number names the view resource of its rows), the style in use, the height of a node's row
// and the filling of a new row. CTreeViewWidgetMgr is the host's implementation and the base of
// the plug-in's; the operations up to GetStyle are the host's, the plug-in overrides those
// after the destructor.
class ITreeViewWidgetMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITREEVIEWWIDGETMGR;

    // Row styles. Registering a style again replaces its view.
    virtual void RegisterStyleWidget(int32 style, RsrcID rowView, PluginID plugIn) = 0;
    // The view of a registered style; false when the style has none.
    virtual bool16 FindStyleWidget(int32 style, RsrcID& rowView, PluginID& plugIn) const = 0;
    // Sets the text of the row's name widget (kTreeNodeNameWidgetID) as it is given (with its
    // translatable flag), invalidating and without notification; nothing when the row has
    // none.
    virtual void SetNodeName(IPanelControlData* rowWidgets, const PMString& name) const = 0;
    // The options the manager was made with (see CTreeViewWidgetMgr).
    virtual int32 GetOptions() const = 0;
    // The style of the rows made from now on; 0 until one is set.
    virtual void SetStyle(int32 style) = 0;
    // The style set, or, until one is set, the lowest registered one (0 when none is).
    virtual int32 GetStyle() const = 0;

    ~ITreeViewWidgetMgr() override = default;

    // Fills a new row for the node: `rowWidgets` holds the row's widgets; `message` is
    // kRowMadeMessage. Runs once per row, after the row has its node, frame and place in the
    // tree and before its observers attach. False leaves the row as it is (the host reads no
    // meaning into the answer beyond that).
    virtual bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                                     int32 message) = 0;
    // Registers the row styles (RegisterStyleWidget); the host calls it once, before it makes
    // the first row.
    virtual void RegisterStyles() = 0;
    // The height of the node's row.
    virtual PMReal GetNodeWidgetHeight(const NodeID& node) const = 0;

    // The message ApplyDataToWidget gets: the row was just made (the only time the host fills
    // a row).
    static constexpr int32 kRowMadeMessage = 0;
};
