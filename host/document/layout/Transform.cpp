#include "host/document/layout/ITransform.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/LayoutStreams.h"
#include "host/document/layout/PasteboardGeometry.h"

#include <cmath>
#include <memory>

namespace host {

// The host's ITransform (kTransformImpl). Most page items are only ever moved (a placed
// catalogue's frames and the marks over them by the ten thousand): a matrix that is a plain
// translation is kept as its two offsets, any other whole beside them. The matrix answered and
// written is the one set, to the bit.
class Transform final : public CPMUnknown<ITransform> {
public:
    explicit Transform(IPMUnknown* boss) : CPMUnknown<ITransform>(boss) {}

    PMMatrix GetInnerToParentMatrix() const override { return Matrix(); }
    PMMatrix InnerToPasteboardMatrix() const override;
    PMMatrix PasteboardToInnerMatrix() const override
    {
        return InnerToPasteboardMatrix().Inverse();
    }
    void SetInnerToParentMatrix(const PMMatrix& matrix) override
    {
        PreDirty();
        Keep(matrix);
    }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        // A stream that turns bad part way leaves the values not read as they were.
        PMMatrix matrix = Matrix();
        XferMatrix(stream, matrix);
        if (stream.IsReading()) {
            Keep(matrix);
        }
    }

private:
    PMMatrix Matrix() const { return mOther ? *mOther : PMMatrix::Translation(mTx, mTy); }
    // Whether the matrix is the translation of its offsets, bit for bit (a negative zero or a
    // NaN is kept whole).
    static bool IsTranslation(const PMMatrix& matrix)
    {
        const auto exactly = [](PMReal value, PMReal wanted) {
            return value == wanted && !std::signbit(value);
        };
        return exactly(matrix.A(), 1.0) && exactly(matrix.B(), 0.0) && exactly(matrix.C(), 0.0) &&
               exactly(matrix.D(), 1.0);
    }
    void Keep(const PMMatrix& matrix)
    {
        mTx = matrix.Tx();
        mTy = matrix.Ty();
        if (IsTranslation(matrix)) {
            mOther.reset();
        } else if (mOther) {
            *mOther = matrix;
        } else {
            mOther = std::make_unique<PMMatrix>(matrix);
        }
    }

    PMReal mTx = 0.0;
    PMReal mTy = 0.0;
    std::unique_ptr<PMMatrix> mOther;
};

PMMatrix Transform::InnerToPasteboardMatrix() const
{
    return Matrix() * ParentToPasteboardMatrix(this);
}

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(Transform, kTransformImpl);

}  // namespace host
