#pragma once

#include "host/core/base/Types.h"
#include "host/core/files/URI.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IDataBase;

// The data of the place-file command (0x7307): the database to load into, the file, and how.
// With `linked` the loaded item keeps a link to the file (else it is stored without one). The
// other flags ask for what the stand-in has no face for (an import-options dialog, warnings,
// selecting the placed item, the loaded-cursor); they are kept and read back, nothing more.
// Unset at first (no database, an empty URI).
class IPlaceFileCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPLACEFILECMDDATA;

    virtual void Set(IDataBase* db, const URI& file, bool16 linked, bool16 showOptions,
                     bool16 showWarnings, bool16 selectPlaced, bool16 loadCursor) = 0;
    virtual IDataBase* GetDataBase() const = 0;
    virtual const URI& GetURI() const = 0;
    virtual bool16 GetLinked() const = 0;
    // showOptions, showWarnings, selectPlaced, loadCursor, as bits 0 to 3.
    virtual int32 GetOtherFlags() const = 0;
};
