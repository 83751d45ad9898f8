#pragma once

#include "host/core/base/Types.h"
#include "host/core/files/URI.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"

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
