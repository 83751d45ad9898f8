/*
 * Persistent frame-definition data: three flags, an image place index, a scale type and a
 * frame-resize option. Setters mark the document dirty only when a value actually changes, which
 * gives the host's undo its snapshot. Every getter except the line-feed flag's goes through
 * ReadThroughContentFrame with the stored value. ReadWrite streams all six values in a fixed
 * order.
 */
#include "binding/elements/ContentFrameData.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"

// The frame definition, kept with the document: the three flags, then the place index, the
// scale type and the resize option, with no count or version.
class VLTmplFmtDefData : public CPMUnknown<IvlTmplFmtDefData> {
public:
    explicit VLTmplFmtDefData(IPMUnknown* boss) : CPMUnknown<IvlTmplFmtDefData>(boss) {}

    void SetDeleteBlankItemFlag(bool16 flag) override { Store(mDeleteBlankItem, flag); }
    bool16 GetDeleteBlankItemFlag() const override
    {
        // Read hands the helper this getter together with the stored value.
        return Read(&Self::GetDeleteBlankItemFlag, mDeleteBlankItem);
    }
    void SetAutoAppendLF(bool16 flag) override { Store(mAutoAppendLF, flag); }
    // Returns only its own value, matching the set-line-feed command, which never touches the
    // frame.
    bool16 GetAutoAppendLF() const override { return mAutoAppendLF; }
    void SetDeleteBlankLineFlag(bool16 flag) override { Store(mDeleteBlankLine, flag); }
    bool16 GetDeleteBlankLineFlag() const override
    {
        return Read(&Self::GetDeleteBlankLineFlag, mDeleteBlankLine);
    }
    void SetImgPlaceIndex(PMRect::PointIndex index) override { Store(mImgPlaceIndex, index); }
    PMRect::PointIndex GetImgPlaceIndex() const override
    {
        return Read(&Self::GetImgPlaceIndex, mImgPlaceIndex);
    }
    void SetImgScaleType(int32 type) override { Store(mImgScaleType, type); }
    int32 GetImgScaleType() const override { return Read(&Self::GetImgScaleType, mImgScaleType); }
    void SetFrameResizeOption(int32 option) override { Store(mFrameResizeOption, option); }
    int32 GetFrameResizeOption() const override
    {
        return Read(&Self::GetFrameResizeOption, mFrameResizeOption);
    }

    // The order of transfers is the stored format; reordering them or adding a value would misread
    // documents already saved.
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        stream.XferBool(mDeleteBlankItem);
        stream.XferBool(mAutoAppendLF);
        stream.XferBool(mDeleteBlankLine);
        // The enum goes through an int32 temporary: writing sends the current value, and reading
        // assigns the streamed value back with a cast.
        int32 placeIndex = mImgPlaceIndex;
        stream.XferInt32(placeIndex);
        if (stream.IsReading()) {
            mImgPlaceIndex = static_cast<PMRect::PointIndex>(placeIndex);
        }
        stream.XferInt32(mImgScaleType);
        stream.XferInt32(mFrameResizeOption);
    }

private:
    using Self = IvlTmplFmtDefData;

    template <class R, class V>
    R Read(R (Self::*getter)() const, const V& own) const
    {
        return ReadThroughContentFrame<Self>(this, getter, own);
    }

    template <class V>
    void Store(V& field, V value)
    {
        // Setting an unchanged value returns early, so nothing is dirtied and no undo step is
        // recorded.
        if (field == value) {
            return;
        }
        // PreDirty comes before the assignment so the snapshot holds the old value.
        PreDirty();
        field = value;
    }

    // These defaults apply to a definition until a setter or a stream read replaces them.
    bool16 mDeleteBlankItem = kTrue;
    bool16 mAutoAppendLF = kFalse;
    bool16 mDeleteBlankLine = kFalse;
    PMRect::PointIndex mImgPlaceIndex = PMRect::kTopLeft;
    int32 mImgScaleType = 1;
    int32 mFrameResizeOption = 0;
};

CREATE_PERSIST_PMINTERFACE(VLTmplFmtDefData, kVLTmplFmtDefDataImpl);
