#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class PMString;

// A font the font manager found (IFontMgr::QueryFont).
class IPMFont : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPMFONT;

    virtual PMString GetFontName() const = 0;
};
