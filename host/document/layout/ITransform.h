#pragma once

#include "host/core/geometry/PMMatrix.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The placement of a layout object: the matrix from its inner coordinates to its parent's
// (persistent; the identity for a new object). Pasteboard coordinates are the spreads'
// coordinates, y downwards; spreads and spread layers add no transformation of their own, so
// an item directly on a layer has its inner-to-parent matrix as inner-to-pasteboard matrix.
class ITransform : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITRANSFORM;

    virtual PMMatrix GetInnerToParentMatrix() const = 0;
    // The inner-to-parent matrices of the object and its ancestors, composed.
    virtual PMMatrix InnerToPasteboardMatrix() const = 0;
    virtual PMMatrix PasteboardToInnerMatrix() const = 0;

    // Host only: records the old matrix for undo, then sets it.
    virtual void SetInnerToParentMatrix(const PMMatrix& matrix) = 0;
};
