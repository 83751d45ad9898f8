/*
 * Reaches the layout selection suite on the active selection manager to select, extend or deselect
 * page items. Each call fetches the manager afresh and does nothing when the suite is absent.
 */
#include "binding/selection/SelectionHelpers.h"

#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionSuites.h"

ISelectionManager* GetSelectionManager()
{
    return host::GetActiveSelectionManager();
}

void SelectPageItems(const UIDList& items, bool16 select, bool16 add)
{
    InterfacePtr<ILayoutSelectionSuite> suite(GetSelectionManager(), UseDefaultIID());
    if (!suite) {
        return;
    }
    if (select) {
        suite->SelectPageItems(items, kFalse, add ? Selection::kExtend : Selection::kReplace);
    } else {
        suite->DeselectPageItems(items);
    }
}

void SelectPageItem(const UIDRef& item, bool16 select)
{
    // Wraps the one item in a list and passes kFalse for add, so selecting replaces the selection.
    SelectPageItems(UIDList(item), select, kFalse);
}
