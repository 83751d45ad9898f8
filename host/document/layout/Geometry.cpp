#include "host/document/layout/IGeometry.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/LayoutStreams.h"

namespace host {

// Stored inner bounds (kGeometryImpl): frames, rectangles, placed content, pages and the parts
// of text frames.
class Geometry final : public CPMUnknown<IGeometry> {
public:
    explicit Geometry(IPMUnknown* boss) : CPMUnknown<IGeometry>(boss) {}

    PMRect GetInnerBounds() const override { return mBounds; }
    PMRect GetBoundsFor(const PMMatrix& innerToTarget) const override
    {
        return innerToTarget.Transform(mBounds);
    }
    void SetInnerBounds(const PMRect& bounds) override
    {
        PreDirty();
        mBounds = bounds;
    }

    void ReadWrite(IPMStream& stream, ImplementationID) { XferRect(stream, mBounds); }

private:
    PMRect mBounds;
};

// The union of the children's bounds, each through its inner-to-parent matrix.
static PMRect UnionOfChildren(const IHierarchy* hierarchy, const PMMatrix& innerToTarget)
{
    PMRect bounds;
    const int32 count = hierarchy ? hierarchy->GetChildCount() : 0;
    for (int32 i = 0; i < count; ++i) {
        InterfacePtr<IHierarchy> child(hierarchy->QueryChild(i));
        InterfacePtr<IGeometry> geometry(child, UseDefaultIID());
        InterfacePtr<ITransform> transform(child, UseDefaultIID());
        if (geometry) {
            const PMMatrix toParent = transform ? transform->GetInnerToParentMatrix() : PMMatrix();
            bounds.Union(geometry->GetBoundsFor(toParent * innerToTarget));
        }
    }
    return bounds;
}

// A group's bounds (kGroupGeometryImpl): its items' bounds, computed.
class GroupGeometry final : public CPMUnknown<IGeometry> {
public:
    explicit GroupGeometry(IPMUnknown* boss) : CPMUnknown<IGeometry>(boss) {}

    PMRect GetInnerBounds() const override { return GetBoundsFor(PMMatrix()); }
    PMRect GetBoundsFor(const PMMatrix& innerToTarget) const override
    {
        InterfacePtr<IHierarchy> hierarchy(this, UseDefaultIID());
        return UnionOfChildren(hierarchy, innerToTarget);
    }
    void SetInnerBounds(const PMRect&) override {}
};

// A spread's bounds (kSpreadGeometryImpl): its pages' bounds, computed. The pages are the
// children of the spread's first layer, which adds no transformation.
class SpreadGeometry final : public CPMUnknown<IGeometry> {
public:
    explicit SpreadGeometry(IPMUnknown* boss) : CPMUnknown<IGeometry>(boss) {}

    PMRect GetInnerBounds() const override { return GetBoundsFor(PMMatrix()); }
    PMRect GetBoundsFor(const PMMatrix& innerToTarget) const override
    {
        InterfacePtr<IHierarchy> hierarchy(this, UseDefaultIID());
        InterfacePtr<IHierarchy> pagesLayer(hierarchy ? hierarchy->QueryChild(0) : nullptr);
        return UnionOfChildren(pagesLayer, innerToTarget);
    }
    void SetInnerBounds(const PMRect&) override {}
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(Geometry, kGeometryImpl);
HOST_REGISTER_IMPLEMENTATION(GroupGeometry, kGroupGeometryImpl);
HOST_REGISTER_IMPLEMENTATION(SpreadGeometry, kSpreadGeometryImpl);

}  // namespace host
