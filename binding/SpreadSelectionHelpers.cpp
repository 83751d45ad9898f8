/*
 * Spread helpers for page items: one finds the reference of the spread that holds an item; the
 * other makes a spread active through the host's active-spread suite on the current context
 * selection, then scrolls to it.
 */
#include "binding/SpreadSelectionHelpers.h"

#include "binding/StoryAndPlacingHelpers.h"
#include "host/core/IActiveContext.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ids/LayoutIDs.h"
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
    ISession* session = GetExecutionContextSession();
    IActiveContext* context = session != nullptr ? session->GetActiveContext() : nullptr;
    ISelectionManager* selection = context != nullptr ? context->GetContextSelection() : nullptr;
    // A missing session, context or selection manager leaves the suite nil, so the call returns
    // without doing anything.
    InterfacePtr<IActiveSpreadSuite> suite(selection, UseDefaultIID());
    if (!suite) {
        return;
    }
    suite->SetActiveSpread(object.get(), Selection::kScrollToSelection);
    suite->ScrollToActiveSpread();
}
