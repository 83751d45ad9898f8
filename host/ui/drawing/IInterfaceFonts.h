#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <iosfwd>
#include <string>

// A font of the user interface: a font name (as the font manager knows it) and a size in points.
struct InterfaceFontInfo {
    std::string mName;
    PMReal mSize = 0.0;

    friend bool operator==(const InterfaceFontInfo& a, const InterfaceFontInfo& b)
    {
        return a.mName == b.mName && a.mSize == b.mSize;
    }
    friend bool operator!=(const InterfaceFontInfo& a, const InterfaceFontInfo& b)
    {
        return !(a == b);
    }
};
// "name size".
std::ostream& operator<<(std::ostream& out, const InterfaceFontInfo& font);

// The session's interface fonts: font ID -> font. The host's table starts with the dialog font
// ("DejaVu Sans" 11) and the small font ("DejaVu Sans" 9); the test face may set any ID. An ID
// the table does not hold answers the dialog font.
class IInterfaceFonts : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IINTERFACEFONTS;

    enum : int32 {
        kDialogFont = 0,
        kSmallFont = 1,
    };

    virtual InterfaceFontInfo GetFontInfo(int32 fontID) const = 0;
    virtual void SetFontInfo(int32 fontID, const InterfaceFontInfo& font) = 0;
};
