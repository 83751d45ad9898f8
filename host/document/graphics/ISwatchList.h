#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

class PMString;

// The swatches of a document (on its workspace, kDocWorkspaceBoss): colours in the order they
// were added, each name at most once. The add-swatch command (or the new-colour command with
// IID_IADDTOSWATCHLISTDATA true) adds them; a new document has none.
class ISwatchList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISWATCHLIST;

    // The swatch of that name (names compare exactly, byte for byte); UIDRef::gNull when none.
    virtual UIDRef FindSwatch(const PMString& name) const = 0;
    virtual int32 GetSwatchCount() const = 0;
    virtual UID GetNthSwatchUID(int32 index) const = 0;

    // Host only: the swatch commands add colours of the list's database.
    virtual void AddSwatch(UID swatch) = 0;
};
