#include "host/document/layout/ITransform.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/LayoutStreams.h"
#include "host/document/layout/PasteboardGeometry.h"

namespace host {

// The host's ITransform (kTransformImpl).
class Transform final : public CPMUnknown<ITransform> {
public:
    explicit Transform(IPMUnknown* boss) : CPMUnknown<ITransform>(boss) {}

    PMMatrix GetInnerToParentMatrix() const override { return mMatrix; }
    PMMatrix InnerToPasteboardMatrix() const override;
    PMMatrix PasteboardToInnerMatrix() const override
    {
        return InnerToPasteboardMatrix().Inverse();
    }
    void SetInnerToParentMatrix(const PMMatrix& matrix) override
    {
        PreDirty();
        mMatrix = matrix;
    }

    void ReadWrite(IPMStream& stream, ImplementationID) { XferMatrix(stream, mMatrix); }

private:
    PMMatrix mMatrix;
};

PMMatrix Transform::InnerToPasteboardMatrix() const
{
    return mMatrix * ParentToPasteboardMatrix(this);
}

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(Transform, kTransformImpl);

}  // namespace host
