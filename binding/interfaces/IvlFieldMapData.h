#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "resources/VLID.h"

// The field map of a data field: which record and which field of the data it came from. Kept on
// data-field elements and on the frames that hold their content (persistent), and on the
// command boss of VLSetFieldMapCmd (plain). The getters of an element whose content is held by
// a frame that carries a field map answer the frame's values. The getters answer copies: the
// texts are kept packed, not as WideStrings.
class IvlFieldMapData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLFIELDMAPDATA;

    // Nothing happens when all nine equal the stored ones; otherwise PreDirty, then all nine
    // are stored.
    virtual void SetFieldMap(const WideString& recordKey, const WideString& recordLabel,
                             const WideString& dataValue, const WideString& dataLabel,
                             const WideString& dataPath, const WideString& recordDate,
                             const WideString& sortIndex, int32 intValue,
                             const WideString& formatRef) = 0;
    // Whether SetFieldMap with these would change nothing: all nine equal the object's own
    // stored ones (not read through to a frame).
    virtual bool HoldsFieldMap(const WideString& recordKey, const WideString& recordLabel,
                               const WideString& dataValue, const WideString& dataLabel,
                               const WideString& dataPath, const WideString& recordDate,
                               const WideString& sortIndex, int32 intValue,
                               const WideString& formatRef) const = 0;
    virtual WideString GetRecordKey() const = 0;
    virtual WideString GetRecordLabel() const = 0;
    virtual WideString GetDataValue() const = 0;
    virtual WideString GetDataLabel() const = 0;
    virtual WideString GetDataPath() const = 0;
    virtual WideString GetRecordDate() const = 0;
    virtual WideString GetSortIndex() const = 0;
    virtual int32 GetIntValue() const = 0;
    virtual WideString GetFormatRef() const = 0;
};
