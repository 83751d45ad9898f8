#pragma once

#include "host/core/base/UID.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IDataBase;

// A converter of references that a plug-in offers: the host asks it whether it handles an ID
// and has it convert references of that kind. The last five operations belong to the host's
// conversion protocol; the stand-in passes their arguments through unread.
class IReferenceConverter : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IREFERENCECONVERTER;

    virtual bool IsSupportedID(uint32 id) const = 0;
    // Converts the reference (db, uid); `from` and `to` name the conversion. The answer belongs
    // to the conversion protocol (0 when nothing is converted).
    virtual int32 ConvertReference(IDataBase* db, UID uid, int32 from, int32 to) = 0;
    virtual int32 GetConversionCount(int32 from, int32 to) = 0;
    virtual int32 PrepareConversion(IDataBase* db, int32 from, int32 to) = 0;
    virtual int32 FinishConversion(IDataBase* db, int32 from, int32 to) = 0;
    virtual int32 ConvertTable(IDataBase* db, int32 from, int32 to) = 0;
    virtual int32 GetConvertedReference(IDataBase* db, UID uid) = 0;
};
