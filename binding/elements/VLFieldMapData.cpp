#include "binding/elements/ContentFrameData.h"
#include "binding/elements/DataFieldElementIndex.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"

#include <tuple>

// The field map of a command boss; the persistent one below adds its stored form. The int value
// starts at 0, so that a field map saved before its first SetFieldMap holds defined bytes.
class VLFieldMapData : public CPMUnknown<IvlFieldMapData> {
public:
    explicit VLFieldMapData(IPMUnknown* boss) : CPMUnknown<IvlFieldMapData>(boss) {}

    void SetFieldMap(const WideString& recordKey, const WideString& recordLabel,
                     const WideString& dataValue, const WideString& dataLabel,
                     const WideString& dataPath, const WideString& recordDate,
                     const WideString& sortIndex, int32 intValue,
                     const WideString& formatRef) override
    {
        const auto given = std::tie(recordKey, recordLabel, dataValue, dataLabel, dataPath,
                                    recordDate, sortIndex, intValue, formatRef);
        if (given == std::tie(mRecordKey, mRecordLabel, mDataValue, mDataLabel, mDataPath,
                              mRecordDate, mSortIndex, mIntValue, mFormatRef)) {
            return;
        }
        PreDirty();
        VL::CountFieldMapChange();
        std::tie(mRecordKey, mRecordLabel, mDataValue, mDataLabel, mDataPath, mRecordDate,
                 mSortIndex, mIntValue, mFormatRef) = given;
    }

    const WideString& GetRecordKey() const override
    {
        return Read(&Self::GetRecordKey, mRecordKey);
    }
    const WideString& GetRecordLabel() const override
    {
        return Read(&Self::GetRecordLabel, mRecordLabel);
    }
    const WideString& GetDataValue() const override
    {
        return Read(&Self::GetDataValue, mDataValue);
    }
    const WideString& GetDataLabel() const override
    {
        return Read(&Self::GetDataLabel, mDataLabel);
    }
    const WideString& GetDataPath() const override { return Read(&Self::GetDataPath, mDataPath); }
    const WideString& GetRecordDate() const override
    {
        return Read(&Self::GetRecordDate, mRecordDate);
    }
    const WideString& GetSortIndex() const override
    {
        return Read(&Self::GetSortIndex, mSortIndex);
    }
    int32 GetIntValue() const override { return Read(&Self::GetIntValue, mIntValue); }
    const WideString& GetFormatRef() const override
    {
        return Read(&Self::GetFormatRef, mFormatRef);
    }

protected:
    using Self = IvlFieldMapData;

    template <class R, class V>
    R Read(R (Self::*getter)() const, const V& own) const
    {
        return ReadThroughContentFrame<Self>(this, getter, own);
    }

    WideString mRecordKey;
    WideString mRecordLabel;
    WideString mDataValue;
    WideString mDataLabel;
    WideString mDataPath;
    WideString mRecordDate;
    WideString mSortIndex;
    int32 mIntValue = 0;
    WideString mFormatRef;
};

CREATE_PMINTERFACE(VLFieldMapData, kVLFieldMapDataImpl);

// The field map kept with the document: values 1 to 7, the int value, then value 9, with no
// count or version.
class VLFieldMapDataPersist : public VLFieldMapData {
public:
    explicit VLFieldMapDataPersist(IPMUnknown* boss) : VLFieldMapData(boss) {}

    // Reading (undo, redo, a document opened) may change the values: counted as a change.
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        if (stream.IsReading()) {
            VL::CountFieldMapChange();
        }
        for (WideString* text : {&mRecordKey, &mRecordLabel, &mDataValue, &mDataLabel, &mDataPath,
                                 &mRecordDate, &mSortIndex}) {
            text->ReadWrite(stream);
        }
        stream.XferInt32(mIntValue);
        mFormatRef.ReadWrite(stream);
    }
};

CREATE_PERSIST_PMINTERFACE(VLFieldMapDataPersist, kVLFieldMapDataPersistImpl);
