/*
 * Maps layout objects into pasteboard coordinates, either by climbing the hierarchy and composing
 * each ancestor's inner-to-parent matrix, or by using the object's own inner-to-pasteboard matrix.
 */
#include "host/document/layout/PasteboardGeometry.h"

#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ITransform.h"

PMMatrix ParentToPasteboardMatrix(const IPMUnknown* object)
{
    // Starts from the identity, so an object without IHierarchy or without a parent gets the
    // identity.
    PMMatrix matrix;
    InterfacePtr<IHierarchy> hierarchy(object, UseDefaultIID());
    InterfacePtr<IHierarchy> ancestor(hierarchy ? hierarchy->QueryParent() : nullptr);
    while (ancestor) {
        InterfacePtr<ITransform> transform(ancestor, UseDefaultIID());
        if (transform) {
            // Right-multiplies going upward, nearest parent first; an ancestor without ITransform
            // adds nothing.
            matrix = matrix * transform->GetInnerToParentMatrix();
        }
        // Moves up one level and releases the current ancestor; the loop ends when QueryParent
        // yields null.
        ancestor.reset(ancestor->QueryParent());
    }
    return matrix;
}

PMRect GetPasteboardBounds(const IPMUnknown* object)
{
    InterfacePtr<IGeometry> geometry(object, UseDefaultIID());
    InterfacePtr<ITransform> transform(object, UseDefaultIID());
    if (!geometry || !transform) {
        return PMRect();
    }
    // Hands the whole matrix to the geometry, which computes its own bounds in pasteboard space.
    return geometry->GetBoundsFor(transform->InnerToPasteboardMatrix());
}

PMRect GetPasteboardBounds(const UIDRef& object)
{
    return GetPasteboardBounds(InterfacePtr<IPMUnknown>(object, IID_IPMUNKNOWN));
}

void TransformInnerRectToPasteboard(const IPMUnknown* object, PMRect* rect)
{
    InterfacePtr<ITransform> transform(object, UseDefaultIID());
    // A null rect, or an object without ITransform, leaves the value as it was.
    if (transform && rect) {
        *rect = transform->InnerToPasteboardMatrix().Transform(*rect);
    }
}

void TransformInnerPointToPasteboard(const IPMUnknown* object, PMPoint* point)
{
    InterfacePtr<ITransform> transform(object, UseDefaultIID());
    if (transform && point) {
        *point = transform->InnerToPasteboardMatrix().Transform(*point);
    }
}
