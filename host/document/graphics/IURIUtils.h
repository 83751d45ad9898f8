#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IDFile;
class URI;

// Files as URIs (utils boss, 0x16204).
class IURIUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IURIUTILS;

    // The file's URI (see URI); false, leaving `uri` as it was, for the empty file and for a
    // file that does not exist or is a folder.
    virtual bool16 IDFileToURI(const IDFile& file, URI& uri) const = 0;
};
