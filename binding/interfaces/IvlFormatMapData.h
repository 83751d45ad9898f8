#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "resources/VLID.h"

// The format map of a data field: the code, name and path of the format entry it shows, and an
// int value. Kept on data-field elements and on the frames that hold their content
// (persistent), and on the command boss that sets it (plain). The getters of an element whose
// content is held by a frame that carries a format map answer the frame's values.
class IvlFormatMapData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLFORMATMAPDATA;

    // Nothing happens when all four equal the stored ones; otherwise PreDirty, then all four
    // are stored.
    virtual void Set(const WideString& code, const WideString& name, const WideString& path,
                     int32 intValue) = 0;
    // Whether Set with these would change nothing: all four equal the object's own stored ones
    // (not read through to a frame).
    virtual bool Holds(const WideString& code, const WideString& name, const WideString& path,
                       int32 intValue) const = 0;
    virtual WideString GetString1() const = 0;  // the code
    virtual WideString GetString2() const = 0;  // the name
    virtual WideString GetString3() const = 0;  // the path
    virtual int32 GetIntValue() const = 0;
};
