#include "common/VLFactoryList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/IRefConversionUtils.h"
#include "host/core/services/IReferenceConverter.h"
#include "host/core/session/UtilsBoss.h"
#include "resources/VLID.h"

// Converts references of the plug-in's data fields: it claims only kVLDtFldReferenceID and
// hands each conversion to the host's reference-conversion utility, passing its arguments and
// the utility's answer through unchanged. The rest of the conversion protocol answers 0.
class VLDtFldReferenceConverter : public CPMUnknown<IReferenceConverter> {
public:
    explicit VLDtFldReferenceConverter(IPMUnknown* boss) : CPMUnknown<IReferenceConverter>(boss) {}

    bool IsSupportedID(uint32 id) const override { return id == kVLDtFldReferenceID; }

    // The low 32 bits of the utility's answer; 0 when the host has no such utility.
    int32 ConvertReference(IDataBase* db, UID uid, int32 from, int32 to) override
    {
        InterfacePtr<IRefConversionUtils> utils(UtilsBoss::QueryUtils<IRefConversionUtils>());
        if (!utils) {
            return 0;
        }
        const UIDRef reference(db, uid);
        const int64 answer = utils->ConvertReference(reference, from, to);
        return static_cast<int32>(static_cast<uint32>(static_cast<uint64>(answer)));
    }

    int32 GetConversionCount(int32, int32) override { return 0; }
    int32 PrepareConversion(IDataBase*, int32, int32) override { return 0; }
    int32 FinishConversion(IDataBase*, int32, int32) override { return 0; }
    int32 ConvertTable(IDataBase*, int32, int32) override { return 0; }
    int32 GetConvertedReference(IDataBase*, UID) override { return 0; }
};

CREATE_PMINTERFACE(VLDtFldReferenceConverter, kVLDtFldReferenceConverterImpl);
