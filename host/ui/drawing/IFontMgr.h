#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <string>

class IPMFont;
class PMString;

// The session's font manager: the fonts installed, by name. The host knows "DejaVu Sans",
// "DejaVu Serif" and "DejaVu Sans Mono" at first; the test face may add and remove fonts.
class IFontMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFONTMGR;

    // A new font object of that name (exact, case-sensitive) with a reference for the caller,
    // or null when no such font is installed. Only the name decides: style, options, reserved
    // and scale are taken for the call's shape and have no effect.
    virtual IPMFont* QueryFont(const PMString& name, int32 style = 0, int32 options = 0,
                               int32 reserved = 0, PMReal scale = 0.0) const = 0;
    virtual bool16 HasFont(const std::string& name) const = 0;
    virtual void AddFont(const std::string& name) = 0;
    virtual void RemoveFont(const std::string& name) = 0;
};
