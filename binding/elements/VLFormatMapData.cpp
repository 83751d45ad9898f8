#include "binding/elements/ContentFrameData.h"
#include "binding/interfaces/IvlFormatMapData.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"

#include <tuple>

// The format map of a command boss; the persistent one below adds its stored form. The int
// value starts at 0, so that a format map saved before its first Set holds defined bytes.
class VLFormatMapData : public CPMUnknown<IvlFormatMapData> {
public:
    explicit VLFormatMapData(IPMUnknown* boss) : CPMUnknown<IvlFormatMapData>(boss) {}

    void Set(const WideString& code, const WideString& name, const WideString& path,
             int32 intValue) override
    {
        if (std::tie(code, name, path, intValue) == std::tie(mCode, mName, mPath, mIntValue)) {
            return;
        }
        PreDirty();
        mCode = code;
        mName = name;
        mPath = path;
        mIntValue = intValue;
    }

    const WideString& GetString1() const override { return Read(&Self::GetString1, mCode); }
    const WideString& GetString2() const override { return Read(&Self::GetString2, mName); }
    const WideString& GetString3() const override { return Read(&Self::GetString3, mPath); }
    int32 GetIntValue() const override { return Read(&Self::GetIntValue, mIntValue); }

protected:
    using Self = IvlFormatMapData;

    template <class R, class V>
    R Read(R (Self::*getter)() const, const V& own) const
    {
        return ReadThroughContentFrame<Self>(this, getter, own);
    }

    WideString mCode;
    WideString mName;
    WideString mPath;
    int32 mIntValue = 0;
};

CREATE_PMINTERFACE(VLFormatMapData, kVLFormatMapDataImpl);

// The format map kept with the document: the three texts, then the int value, with no count or
// version.
class VLFormatMapDataPersist : public VLFormatMapData {
public:
    explicit VLFormatMapDataPersist(IPMUnknown* boss) : VLFormatMapData(boss) {}

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        mCode.ReadWrite(stream);
        mName.ReadWrite(stream);
        mPath.ReadWrite(stream);
        stream.XferInt32(mIntValue);
    }
};

CREATE_PERSIST_PMINTERFACE(VLFormatMapDataPersist, kVLFormatMapDataPersistImpl);
