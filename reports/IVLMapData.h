#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLReportIDs.h"

#include <string>

// Values a dialog hands back to the code that opened it, on the dialog's boss: a text and an
// integer per key (a widget ID), and whether the dialog was confirmed.
class IVLMapData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLMAPDATA;

    // Empties both maps, then sets the result to false.
    virtual void Clear() = 0;
    // True when either map is empty.
    virtual bool16 IsEmpty() const = 0;
    virtual void SetResult(bool16 result) = 0;
    virtual bool16 GetResult() const = 0;
    // "" when nothing is stored under the key.
    virtual std::string GetString(int32 key) const = 0;
    virtual void SetString(int32 key, const std::string& value) = 0;
    // -1 when nothing is stored under the key.
    virtual int32 GetInt(int32 key) const = 0;
    virtual void SetInt(int32 key, int32 value) = 0;
};
