#include "binding/elements/ContentFrameData.h"
#include "binding/elements/PackedTextList.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"

// The field map of a command boss; the persistent one below adds its stored form. The eight
// texts share one packed block (none while all are empty), since a placed record carries two
// field maps. The int value starts at 0, so that a field map saved before its first
// SetFieldMap holds defined bytes.
class VLFieldMapData : public CPMUnknown<IvlFieldMapData> {
public:
    explicit VLFieldMapData(IPMUnknown* boss) : CPMUnknown<IvlFieldMapData>(boss) {}

    void SetFieldMap(const WideString& recordKey, const WideString& recordLabel,
                     const WideString& dataValue, const WideString& dataLabel,
                     const WideString& dataPath, const WideString& recordDate,
                     const WideString& sortIndex, int32 intValue,
                     const WideString& formatRef) override
    {
        const PackedTextList::Texts given = {recordKey, recordLabel, dataValue, dataLabel,
                                             dataPath,  recordDate,  sortIndex, formatRef};
        if (intValue == mIntValue && mTexts.Holds(given)) {
            return;
        }
        PreDirty();
        mTexts = PackedTextList(given);
        mIntValue = intValue;
    }

    bool HoldsFieldMap(const WideString& recordKey, const WideString& recordLabel,
                       const WideString& dataValue, const WideString& dataLabel,
                       const WideString& dataPath, const WideString& recordDate,
                       const WideString& sortIndex, int32 intValue,
                       const WideString& formatRef) const override
    {
        return intValue == mIntValue && mTexts.Holds({recordKey, recordLabel, dataValue, dataLabel,
                                                      dataPath, recordDate, sortIndex, formatRef});
    }

    WideString GetRecordKey() const override { return Read(&Self::GetRecordKey, kRecordKey); }
    WideString GetRecordLabel() const override { return Read(&Self::GetRecordLabel, kRecordLabel); }
    WideString GetDataValue() const override { return Read(&Self::GetDataValue, kDataValue); }
    WideString GetDataLabel() const override { return Read(&Self::GetDataLabel, kDataLabel); }
    WideString GetDataPath() const override { return Read(&Self::GetDataPath, kDataPath); }
    WideString GetRecordDate() const override { return Read(&Self::GetRecordDate, kRecordDate); }
    WideString GetSortIndex() const override { return Read(&Self::GetSortIndex, kSortIndex); }
    int32 GetIntValue() const override
    {
        return ReadThroughContentFrame<Self>(this, &Self::GetIntValue, mIntValue);
    }
    WideString GetFormatRef() const override { return Read(&Self::GetFormatRef, kFormatRef); }

protected:
    using Self = IvlFieldMapData;

    // The place of each text in the packed list: the order of SetFieldMap's parameters.
    enum TextIndex : int32 {
        kRecordKey,
        kRecordLabel,
        kDataValue,
        kDataLabel,
        kDataPath,
        kRecordDate,
        kSortIndex,
        kFormatRef,
        kTextCount
    };

    // The text by the read-through rule; the own text is unpacked only when it is answered.
    WideString Read(WideString (Self::*getter)() const, TextIndex index) const
    {
        WideString framed;
        if (ReadThroughFrame<Self>(this, [&](const Self& frame) { framed = (frame.*getter)(); })) {
            return framed;
        }
        return mTexts.Get(index);
    }

    PackedTextList mTexts;
    int32 mIntValue = 0;
};

CREATE_PMINTERFACE(VLFieldMapData, kVLFieldMapDataImpl);

// The field map kept with the document: texts 1 to 7, the int value, then text 8 (the format
// ref), each text as WideString writes it, with no count or version.
class VLFieldMapDataPersist : public VLFieldMapData {
public:
    explicit VLFieldMapDataPersist(IPMUnknown* boss) : VLFieldMapData(boss) {}

    // A stream that turns bad leaves the texts read so far and empty ones after them.
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        WideString texts[kTextCount];
        if (stream.IsWriting()) {
            for (int32 index = 0; index < kTextCount; ++index) {
                texts[index] = mTexts.Get(index);
            }
        }
        for (int32 index = 0; index < kFormatRef; ++index) {
            texts[index].ReadWrite(stream);
        }
        stream.XferInt32(mIntValue);
        texts[kFormatRef].ReadWrite(stream);
        if (stream.IsReading()) {
            mTexts = PackedTextList({texts[kRecordKey], texts[kRecordLabel], texts[kDataValue],
                                     texts[kDataLabel], texts[kDataPath], texts[kRecordDate],
                                     texts[kSortIndex], texts[kFormatRef]});
        }
    }
};

CREATE_PERSIST_PMINTERFACE(VLFieldMapDataPersist, kVLFieldMapDataPersistImpl);
