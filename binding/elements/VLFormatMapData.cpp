#include "binding/elements/ContentFrameData.h"
#include "binding/elements/PackedTextList.h"
#include "binding/interfaces/IvlFormatMapData.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"

// The format map of a command boss; the persistent one below adds its stored form. The three
// texts share one packed block (none while all are empty), since every data-field element and
// the frame of its content carry a format map. The int value starts at 0, so that a format map
// saved before its first Set holds defined bytes.
class VLFormatMapData : public CPMUnknown<IvlFormatMapData> {
public:
    explicit VLFormatMapData(IPMUnknown* boss) : CPMUnknown<IvlFormatMapData>(boss) {}

    void Set(const WideString& code, const WideString& name, const WideString& path,
             int32 intValue) override
    {
        if (Holds(code, name, path, intValue)) {
            return;
        }
        PreDirty();
        mTexts = PackedTextList({code, name, path});
        mIntValue = intValue;
    }

    bool Holds(const WideString& code, const WideString& name, const WideString& path,
               int32 intValue) const override
    {
        return intValue == mIntValue && mTexts.Holds({code, name, path});
    }

    WideString GetString1() const override { return Read(&Self::GetString1, kCode); }
    WideString GetString2() const override { return Read(&Self::GetString2, kName); }
    WideString GetString3() const override { return Read(&Self::GetString3, kPath); }
    int32 GetIntValue() const override
    {
        return ReadThroughContentFrame<Self>(this, &Self::GetIntValue, mIntValue);
    }

protected:
    using Self = IvlFormatMapData;

    // The place of each text in the packed list: the order of Set's parameters.
    enum TextIndex : int32 { kCode, kName, kPath, kTextCount };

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

CREATE_PMINTERFACE(VLFormatMapData, kVLFormatMapDataImpl);

// The format map kept with the document: the three texts, then the int value, with no count or
// version. A stream that turns bad leaves the texts read so far and empty ones after them.
class VLFormatMapDataPersist : public VLFormatMapData {
public:
    explicit VLFormatMapDataPersist(IPMUnknown* boss) : VLFormatMapData(boss) {}

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        WideString texts[kTextCount];
        if (stream.IsWriting()) {
            for (int32 index = 0; index < kTextCount; ++index) {
                texts[index] = mTexts.Get(index);
            }
        }
        for (WideString& text : texts) {
            text.ReadWrite(stream);
        }
        stream.XferInt32(mIntValue);
        if (stream.IsReading()) {
            mTexts = PackedTextList({texts[kCode], texts[kName], texts[kPath]});
        }
    }
};

CREATE_PERSIST_PMINTERFACE(VLFormatMapDataPersist, kVLFormatMapDataPersistImpl);
