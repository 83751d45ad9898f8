#pragma once

#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class UIDList;
class UIDRef;

// A hook through which another area of the host (the XML structure, stories, ...) keeps its own
// data consistent with the page items. A boss serving kPageItemHookService with this interface
// is called by the layout commands, synchronously, inside the running command (so what it
// changes is undone with it), in the service registry's order. A hook that fails sets the
// global error code; the command then fails and everything it did is reverted.
class IPageItemHook : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPAGEITEMHOOK;

    // After a page item was made (by the new-item command, the document set-up or the test
    // face's builder), with its parts (a text frame's multi-column item and columns).
    virtual void DidCreatePageItem(const UIDRef& /*item*/) {}
    // Before page items are deleted (by the delete commands, by deleting a layer, by removing a
    // frame's content): every item that goes, the items named and all their descendants and
    // the groups left empty, parents before their children. They are still whole.
    virtual void WillDeletePageItems(const UIDList& items) = 0;
    // After page items were duplicated: `copies` at index i is the copy of `originals` at i,
    // for every item copied, descendants included, parents before their children. The copies
    // are complete, with the plug-in data of their originals. The copies may lie in another
    // database than the originals (the clipboard copies between documents): the data the hook
    // keeps for a copy then goes into the copies' database.
    virtual void DidDuplicatePageItems(const UIDList& originals, const UIDList& copies) = 0;
};
