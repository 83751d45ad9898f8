#include "binding/elements/ContentFrameData.h"
#include "binding/interfaces/IvlFormatMapData.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"

#include <array>
#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

// The format map of a command boss; the persistent one below adds its stored form. The int
// value starts at 0, so that a format map saved before its first Set holds defined bytes.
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
        mCode = code;
        mName = name;
        mPath = path;
        mIntValue = intValue;
    }

    bool Holds(const WideString& code, const WideString& name, const WideString& path,
               int32 intValue) const override
    {
        return std::tie(code, name, path, intValue) == std::tie(mCode, mName, mPath, mIntValue);
    }

    const WideString& GetString1() const override
    {
        return ReadText(&Self::GetString1, mCode, kFramedCode);
    }
    const WideString& GetString2() const override
    {
        return ReadText(&Self::GetString2, mName, kFramedName);
    }
    const WideString& GetString3() const override
    {
        return ReadText(&Self::GetString3, mPath, kFramedPath);
    }
    int32 GetIntValue() const override
    {
        return ReadThroughContentFrame<Self>(this, &Self::GetIntValue, mIntValue);
    }

protected:
    using Self = IvlFormatMapData;

    enum FramedText : std::size_t { kFramedCode, kFramedName, kFramedPath, kFramedTextCount };

    // The text by the read-through rule. The frame's text is copied, since a frame that never
    // made its format map answers through one made for the read only; the copy is kept here
    // (made on the first read through) until the next read of the same text.
    const WideString& ReadText(const WideString& (Self::*getter)() const, const WideString& own,
                               FramedText which) const
    {
        WideString framed;
        if (!ReadThroughFrame<Self>(this, [&](const Self& frame) { framed = (frame.*getter)(); })) {
            return own;
        }
        if (!mFramed) {
            mFramed = std::make_unique<std::array<WideString, kFramedTextCount>>();
        }
        WideString& kept = (*mFramed)[which];
        kept = std::move(framed);
        return kept;
    }

    WideString mCode;
    WideString mName;
    WideString mPath;
    int32 mIntValue = 0;
    mutable std::unique_ptr<std::array<WideString, kFramedTextCount>> mFramed;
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
