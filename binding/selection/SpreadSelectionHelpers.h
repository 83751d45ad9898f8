#pragma once

#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"

class IDataBase;

// The spread of a placed item, and that spread made the active one of the view, for the placing
// of records: GetItemHierarchyRef of the item, then SelectWithHostSuite of the answer.

// The item's database with the UID of the spread that holds the item (as its hierarchy says); a
// reference with a nil database and UID 0 when the database is nil or the item has no
// hierarchy.
UIDRef GetItemHierarchyRef(IDataBase* db, UID item);

// Hands the spread to the active selection's active-spread suite: made the active spread of its
// document's view (scrolling to the selection), then scrolled to. A nil database or a UID that
// is no spread hands a nil spread on, which the suite ignores. Nothing without an active
// selection or suite.
void SelectWithHostSuite(IDataBase* db, UID spread);
