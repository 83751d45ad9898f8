/*
 * Collects palette panel definitions per plug-in and, in Check, validates each one against its
 * view and the class table. Check also records the root widget's ID, which Find later matches.
 */
#include "host/ui/palettes/PanelRegistry.h"

#include "host/core/ids/PaletteIDs.h"
#include "host/core/objectmodel/ClassTable.h"
#include "host/ui/views/ViewRegistry.h"

#include <sstream>

namespace host {

void PanelRegistry::Add(PluginID plugIn, TableRef<PanelDefinition> panels)
{
    for (const PanelDefinition& panel : panels) {
        mPanels.push_back({plugIn, &panel, WidgetID()});
    }
}

ErrorCode PanelRegistry::Check(const ClassTable& classes, const ViewRegistry& views)
{
    // Only problems added by this call decide the result, so problems from an earlier call do not
    // fail a later Check.
    const std::size_t problemsBefore = mProblems.size();
    for (std::size_t i = 0; i < mPanels.size(); ++i) {
        Entry& entry = mPanels[i];
        std::ostringstream where;
        where << "panel of view " << entry.mPanel->mView << " of " << entry.mPlugIn << ": ";
        const ViewDefinition* view = views.Find(entry.mPlugIn, entry.mPanel->mView);
        if (!view || view->mWidgets.empty()) {
            mProblems.push_back(where.str() + "the plug-in defines no such view");
            continue;
        }
        const WidgetDefinition& root = view->mWidgets[0];
        if (!classes.IsA(root.mClass, kPalettePanelBoss)) {
            std::ostringstream problem;
            problem << where.str() << "the root widget's class " << root.mClass
                    << " does not derive from the palette panel boss";
            mProblems.push_back(problem.str());
            continue;
        }
        // An ID is compared only with earlier entries, so for three panels where the third repeats
        // the first, one problem is recorded, against the third.
        for (std::size_t before = 0; before < i; ++before) {
            if (mPanels[before].mWidgetID == root.mWidgetID) {
                std::ostringstream problem;
                problem << where.str() << "the panel widget ID " << root.mWidgetID
                        << " is another panel's";
                mProblems.push_back(problem.str());
            }
        }
        // A duplicate still gets its ID, yet Find stops at the first match, so lookups reach the
        // earlier panel.
        entry.mWidgetID = root.mWidgetID;
    }
    return mProblems.size() == problemsBefore ? kSuccess : kFailure;
}

const PanelRegistry::Entry* PanelRegistry::Find(WidgetID widgetID) const
{
    for (const Entry& entry : mPanels) {
        // Requiring a valid ID keeps an invalid query from matching.
        if (entry.mWidgetID.IsValid() && entry.mWidgetID == widgetID) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace host
