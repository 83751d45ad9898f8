#pragma once

#include "host/core/base/TableRef.h"
#include "host/core/base/TypedID.h"
#include "host/ui/views/ViewDefinition.h"

#include <string>
#include <vector>

namespace host {

class ObjectModel;
class ClassTable;

// The view resources of the host and its plug-ins, by (plug-in, resource ID). The tables are
// borrowed from their libraries, which stay loaded while the registry lives. Check runs once the
// class table is built and reports every fault of a table, so that a broken view stops the
// host's start instead of failing when the view is opened.
class ViewRegistry {
public:
    // The view resources registered with `model` (kept with the rest of the user interface's
    // resources, host::UserInterfaceResources).
    static const ViewRegistry& Of(const ObjectModel& model);

    void Add(PluginID plugIn, TableRef<ViewDefinition> views);

    // Checks every view: the resource ID is not defined twice by one plug-in; the rows form one
    // tree (one root at depth 0 first, each row at most one level below the one before); a row
    // that holds others is a container; each widget's class exists and has the interfaces of its
    // kind (RequiredWidgetInterfaces); a tri-state is 0, 1 or 2; entries and a selection only
    // on drop-downs and combo boxes, the selection -1 or an entry's index; row styles and a
    // shown root only on tree views, which hold no widgets of the view; each row style's view
    // defined by the same plug-in, with a row (a root widget with node data) at its root; each
    // radio cluster member is a radio button that appears once in the view and in one cluster.
    // kFailure when anything is wrong (see Problems).
    [[nodiscard]] ErrorCode Check(const ClassTable& classes);

    // The view, or null when that plug-in defines none with that ID.
    const ViewDefinition* Find(PluginID plugIn, RsrcID resourceID) const;
    // The plug-in whose view holds this widget row (a row of a registered view's table), or
    // the invalid ID.
    PluginID FindPlugInOf(const WidgetDefinition* widget) const;

    const std::vector<std::string>& Problems() const { return mProblems; }

private:
    struct Entry {
        PluginID mPlugIn;
        const ViewDefinition* mView;
    };

    void CheckView(const Entry& entry, const ClassTable& classes);
    void CheckWidget(const std::string& where, const WidgetDefinition& widget, bool holdsOthers,
                     const ClassTable& classes);
    void CheckRowStyles(const std::string& where, PluginID plugIn, const WidgetDefinition& widget,
                        const ClassTable& classes);
    void CheckClusters(const std::string& where, const ViewDefinition& view);

    std::vector<Entry> mViews;
    std::vector<std::string> mProblems;
};

}  // namespace host
