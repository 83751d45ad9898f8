/*
 * Answers spread queries by walking the spread's own hierarchy. Child 0 of that hierarchy is taken
 * as the pages layer, and its children are the pages. All children are searched for spread layers,
 * which are matched to document layers by UID. Page count, page UIDs and the origin all go through
 * that first child, so a spread with no hierarchy or no child reports zero pages, kInvalidUID and
 * a default point. Bounds come from the spread's own geometry and are grown by kPasteboardMargin
 * on each side on request.
 */
#include "host/document/layout/ISpread.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpreadLayer.h"

namespace host {

// The host's ISpread (kSpreadImpl). It keeps nothing of its own: pages and layers are its
// hierarchy's.
class Spread final : public CPMUnknown<ISpread> {
public:
    explicit Spread(IPMUnknown* boss) : CPMUnknown<ISpread>(boss) {}

    int32 GetNumPages() const override
    {
        InterfacePtr<IHierarchy> pages = QueryPagesLayer();
        return pages ? pages->GetChildCount() : 0;
    }
    // Range checking is left to the pages layer's GetChildUID; with no pages layer the answer is
    // kInvalidUID.
    UID GetNthPageUID(int32 index) const override
    {
        InterfacePtr<IHierarchy> pages = QueryPagesLayer();
        return pages ? pages->GetChildUID(index) : kInvalidUID;
    }
    IHierarchy* QueryLayer(const IDocumentLayer* documentLayer, int32 position,
                           bool16 wantGuideLayer) const override;
    PMRect GetPagesBounds(const TransformSpace& space, bool16 includePasteboard) const override;
    // The origin is the top-left of the first page's inner bounds. With no pages layer,
    // GetNthPageUID gives kInvalidUID, the geometry query yields nil and a default PMPoint is
    // returned.
    PMPoint GetOrigin() const override
    {
        InterfacePtr<IGeometry> page(::GetDataBase(this), GetNthPageUID(0), UseDefaultIID());
        return page ? page->GetInnerBounds().GetPoint(PMRect::kTopLeft) : PMPoint();
    }

private:
    // Every page query rests on this: the pages layer is taken to be the hierarchy's first child.
    InterfacePtr<IHierarchy> QueryPagesLayer() const
    {
        InterfacePtr<IHierarchy> hierarchy(this, UseDefaultIID());
        return InterfacePtr<IHierarchy>(hierarchy ? hierarchy->QueryChild(0) : nullptr);
    }
};

IHierarchy* Spread::QueryLayer(const IDocumentLayer* documentLayer, int32 position,
                               bool16 wantGuideLayer) const
{
    // Only the plain, non-guide layer at position 0 is answered. The document layer must be in
    // this spread's own database, because the UIDs compared below only have meaning within one
    // database.
    if (!documentLayer || position != 0 || wantGuideLayer ||
        ::GetDataBase(documentLayer) != ::GetDataBase(this)) {
        return nullptr;
    }
    const UID layerUID = ::GetUID(documentLayer);
    InterfacePtr<IHierarchy> hierarchy(this, UseDefaultIID());
    const int32 count = hierarchy ? hierarchy->GetChildCount() : 0;
    // Child 0 is scanned too; the first child whose ISpreadLayer names the document layer wins.
    for (int32 i = 0; i < count; ++i) {
        InterfacePtr<IHierarchy> child(hierarchy->QueryChild(i));
        InterfacePtr<ISpreadLayer> spreadLayer(child, UseDefaultIID());
        if (spreadLayer && spreadLayer->GetDocumentLayerUID() == layerUID) {
            // forget hands the reference held by child to the caller, who then owns it.
            return child.forget();
        }
    }
    return nullptr;
}

PMRect Spread::GetPagesBounds(const TransformSpace& space, bool16 includePasteboard) const
{
    InterfacePtr<IGeometry> geometry(this, UseDefaultIID());
    PMRect bounds = geometry ? geometry->GetBoundsFor(space.mMatrix) : PMRect();
    // Example: bounds (0, 0, 600, 400) with margin m become (-m, -m, 600+m, 400+m). Empty bounds
    // stay empty, so a spread without geometry gets no pasteboard area.
    if (includePasteboard && !bounds.IsEmpty()) {
        bounds = PMRect(bounds.Left() - kPasteboardMargin, bounds.Top() - kPasteboardMargin,
                        bounds.Right() + kPasteboardMargin, bounds.Bottom() + kPasteboardMargin);
    }
    return bounds;
}

HOST_REGISTER_IMPLEMENTATION(Spread, kSpreadImpl);

}  // namespace host
