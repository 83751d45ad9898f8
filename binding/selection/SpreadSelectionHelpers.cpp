/*
 * Finds the spread that holds a page item, and hands a spread to the active-spread suite so that
 * it becomes active and is scrolled to.
 */
#include "binding/selection/SpreadSelectionHelpers.h"

#include "binding/document/StoryAndPlacingHelpers.h"
#include "binding/selection/SelectionHelpers.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionSuites.h"

UIDRef GetItemHierarchyRef(IDataBase* db, UID item)
{
    return GetSpreadRefOfItem(UIDRef(db, item));
}

void SelectWithHostSuite(IDataBase* db, UID spread)
{
    // Nil for a nil database or a UID that names no spread.
    InterfacePtr<IPMUnknown> object(db, spread, IID_ISPREAD);
    InterfacePtr<IActiveSpreadSuite> suite(GetSelectionManager(), UseDefaultIID());
    if (!suite) {
        return;
    }
    // SetActiveSpread must come first, so that ScrollToActiveSpread scrolls to the spread just
    // made active.
    suite->SetActiveSpread(object.get(), Selection::kScrollToSelection);
    suite->ScrollToActiveSpread();
}
