#pragma once

#include "host/core/base/TableRef.h"
#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/ui/palettes/PanelDefinition.h"

#include <string>
#include <vector>

namespace host {

class ObjectModel;
class ClassTable;
class ViewRegistry;

// The palette panels of the host and its plug-ins, in registration order. The tables are
// borrowed from their libraries. Check runs once the class table is built and the views are
// checked, and reports every fault so that a broken panel table stops the host's start: a view
// the plug-in does not define, a root widget whose class does not derive from
// kPalettePanelBoss, or a panel widget ID that another panel has too (the panel utilities find
// panels by it).
class PanelRegistry {
public:
    // The palette panels registered with `model` (kept with the rest of the user interface's
    // resources, host::UserInterfaceResources).
    static const PanelRegistry& Of(const ObjectModel& model);

    struct Entry {
        PluginID mPlugIn;
        const PanelDefinition* mPanel;
        // The root widget's ID, known after Check.
        WidgetID mWidgetID;
    };

    void Add(PluginID plugIn, TableRef<PanelDefinition> panels);
    [[nodiscard]] ErrorCode Check(const ClassTable& classes, const ViewRegistry& views);

    // The panel with that widget ID, or null.
    const Entry* Find(WidgetID widgetID) const;
    const std::vector<Entry>& GetAll() const { return mPanels; }
    const std::vector<std::string>& Problems() const { return mProblems; }

private:
    std::vector<Entry> mPanels;
    std::vector<std::string> mProblems;
};

}  // namespace host
