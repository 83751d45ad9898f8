#pragma once

#include "host/core/IPMUnknown.h"
#include "host/core/Types.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/files/URI.h"
#include "host/strings/WideString.h"

// The file a link names (kLinkResourceBoss, persistent).
class ILinkResource : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILINKRESOURCE;

    enum NameKind : int32 {
        // The file URL's path ("/home/u/a%20b.png"): "file://" + the name is the file's URL.
        kURLPath = 0,
        // The bare file name, unescaped ("a b.png").
        kFileName = 1,
    };
    // The name of that kind; empty for any other.
    virtual WideString GetName(int32 kind) const = 0;
    virtual const URI& GetURI() const = 0;

    // Host only.
    virtual void SetURI(const URI& uri) = 0;
};
