/*
 * Keeps a page item's layout-frame number and saves it with the document. SetNumber ignores an
 * equal number and marks the item changed before storing a new one.
 */
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"
#include "layouttools/frames/ILayoutFrameData.h"

// ILayoutFrameData on page items: the number, saved with the document as one WideString.
class LayoutFrameDataImpl : public CPMUnknown<ILayoutFrameData> {
public:
    explicit LayoutFrameDataImpl(IPMUnknown* boss) : CPMUnknown<ILayoutFrameData>(boss) {}

    WideString GetNumber() const override { return mNumber; }

    void SetNumber(const WideString& number) override
    {
        if (number == mNumber) {
            return;
        }
        // Comes before the assignment so the item is marked changed while it still holds the old
        // value.
        PreDirty();
        mNumber = number;
    }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        if (stream.IsReading()) {
            // Cleared before reading so the number comes only from the stream.
            mNumber = WideString();
        }
        mNumber.ReadWrite(stream);
    }

private:
    WideString mNumber;
};

CREATE_PERSIST_PMINTERFACE(LayoutFrameDataImpl, kLayoutFrameDataImpl);
