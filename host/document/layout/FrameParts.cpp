#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/IPMStream.h"
#include "host/document/layout/IContentBounds.h"
#include "host/document/layout/IFrameData.h"
#include "host/document/layout/IFrameType.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/IGraphicFrame.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IMultiColumnData.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/LayoutQueries.h"

// The small interfaces of frames and their parts: what kind of frame, its content, the
// graphic-frame marker, a placed content's bounds and a text frame's columns.
namespace host {

// IFrameType (kFrameTypeImpl): answered from the boss's class.
class FrameType final : public CPMUnknown<IFrameType> {
public:
    explicit FrameType(IPMUnknown* boss) : CPMUnknown<IFrameType>(boss) {}

    bool16 IsTextFrame() const override { return IsKindOf(this, kTextFrameBoss); }
    bool16 IsGraphicFrame() const override { return IsKindOf(this, kGraphicFrameBoss); }
};

// IFrameData (kFrameDataImpl): the content item is the frame's child 0 for text and graphic
// frames (their multi-column item, their placed content); rectangles have none.
class FrameData final : public CPMUnknown<IFrameData> {
public:
    explicit FrameData(IPMUnknown* boss) : CPMUnknown<IFrameData>(boss) {}

    UID GetContentUID() const override
    {
        if (!IsKindOf(this, kTextFrameBoss) && !IsKindOf(this, kGraphicFrameBoss)) {
            return kInvalidUID;
        }
        InterfacePtr<IHierarchy> hierarchy(this, UseDefaultIID());
        return hierarchy ? hierarchy->GetChildUID(0) : kInvalidUID;
    }
};

// IGraphicFrame (kGraphicFrameImpl): presence only.
class GraphicFrame final : public CPMUnknown<IGraphicFrame> {
public:
    explicit GraphicFrame(IPMUnknown* boss) : CPMUnknown<IGraphicFrame>(boss) {}
};

// IContentBounds (kContentBoundsImpl): the item's pasteboard bounds.
class ContentBounds final : public CPMUnknown<IContentBounds> {
public:
    explicit ContentBounds(IPMUnknown* boss) : CPMUnknown<IContentBounds>(boss) {}

    PMRect GetPasteboardBounds() const override
    {
        InterfacePtr<IGeometry> geometry(this, UseDefaultIID());
        InterfacePtr<ITransform> transform(this, UseDefaultIID());
        if (!geometry || !transform) {
            return PMRect();
        }
        return geometry->GetBoundsFor(transform->InnerToPasteboardMatrix());
    }
};

// IMultiColumnData (kMultiColumnDataImpl): one column and the default gutter at first.
class MultiColumnData final : public CPMUnknown<IMultiColumnData> {
public:
    explicit MultiColumnData(IPMUnknown* boss) : CPMUnknown<IMultiColumnData>(boss) {}

    int32 GetColumnCount() const override { return mColumnCount; }
    PMReal GetGutter() const override { return mGutter; }
    void Set(int32 columnCount, PMReal gutter) override
    {
        PreDirty();
        mColumnCount = columnCount;
        mGutter = gutter;
    }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        stream.XferInt32(mColumnCount);
        stream.XferReal(mGutter);
    }

private:
    int32 mColumnCount = 1;
    PMReal mGutter = kDefaultGutter;
};

HOST_REGISTER_IMPLEMENTATION(FrameType, kFrameTypeImpl);
HOST_REGISTER_IMPLEMENTATION(FrameData, kFrameDataImpl);
HOST_REGISTER_IMPLEMENTATION(GraphicFrame, kGraphicFrameImpl);
HOST_REGISTER_IMPLEMENTATION(ContentBounds, kContentBoundsImpl);
HOST_REGISTER_PERSISTENT_IMPLEMENTATION(MultiColumnData, kMultiColumnDataImpl);

}  // namespace host
