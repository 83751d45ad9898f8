/*
 * Builds layout objects in a document's database and links them into the hierarchy: document
 * layers, spreads with their pages, and page items, where a text frame also gets a multi-column
 * child and columns. The two layer and spread loops keep each spread holding one spread layer per
 * document layer, appended in layer-list order, so spread child i belongs to layer i. Pages go
 * into spread child 0, the spread layer of the first layer in the list. Services registered as
 * kPageItemHookService are told of each page item once it is built.
 */
#include "host/document/layout/LayoutBuilding.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/ServiceInterfaces.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ILayerList.h"
#include "host/document/layout/IMultiColumnData.h"
#include "host/document/layout/IPageItemHook.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/LayoutQueries.h"

#include <algorithm>

namespace host {

// A new spread layer for `layer`, appended to the spread's children.
static bool AddSpreadLayer(IHierarchy* spread, UID layer)
{
    // The spread layer is made in the spread's database; when it lacks a hierarchy, nothing is
    // linked or added and false goes back.
    IDataBase* db = ::GetDataBase(spread);
    InterfacePtr<ISpreadLayer> spreadLayer(CreateObject2<ISpreadLayer>(db, kSpreadLayerBoss));
    InterfacePtr<IHierarchy> hierarchy(spreadLayer, UseDefaultIID());
    if (!hierarchy) {
        return false;
    }
    // The link to its document layer is set before AddChild, so the spread layer is already tied
    // to its layer when it enters the spread.
    spreadLayer->SetDocumentLayerUID(layer);
    spread->AddChild(hierarchy);
    return true;
}

// Sets up the layer, appends it to the layer list, then gives every existing spread a spread layer
// for it. A spread that can't be opened, or a spread layer that can't be made, ends the loop with
// gNull; by then the layer is in the list and earlier spreads have their spread layer.
UIDRef CreateDocumentLayer(const UIDRef& document, const PMString& name, bool16 visible,
                           bool16 locked)
{
    IDataBase* db = document.GetDataBase();
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    InterfacePtr<IDocumentLayer> layer(CreateObject2<IDocumentLayer>(db, kDocumentLayerBoss));
    if (!layers || !spreads || !layer) {
        return UIDRef::gNull;
    }
    layer->SetName(name);
    layer->SetVisible(visible);
    layer->SetLocked(locked);
    const UID layerUID = ::GetUID(layer.get());
    // Appending before the spread loop keeps the new layer last in the list, matching the spread
    // layers appended last on each spread below.
    layers->AddLayer(layerUID);
    for (int32 i = 0; i < spreads->GetSpreadCount(); ++i) {
        InterfacePtr<IHierarchy> spread(db, spreads->GetNthSpreadUID(i), UseDefaultIID());
        if (!spread || !AddSpreadLayer(spread, layerUID)) {
            return UIDRef::gNull;
        }
    }
    return UIDRef(db, layerUID);
}

// The top of a new spread: below the last one's pages, or 0.
static PMReal NextSpreadTop(const ISpreadList& spreads)
{
    // Asks the last spread for its pages' bounds; with no spread reached or no pages, the empty
    // rectangle gives 0. Example: last pages ending at 792 give 792 plus kSpreadGap.
    InterfacePtr<ISpread> last(spreads.QueryNthSpread(spreads.GetSpreadCount() - 1));
    const PMRect bounds = last ? last->GetPagesBounds(TransformSpace()) : PMRect();
    return bounds.IsEmpty() ? 0.0 : bounds.Bottom() + ISpread::kSpreadGap;
}

UIDRef CreateSpread(const UIDRef& document, int32 pageCount, PMReal pageWidth, PMReal pageHeight)
{
    IDataBase* db = document.GetDataBase();
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    // The negated comparisons also reject NaN, so a width or height that is zero, negative or not
    // a number, or a page count below 1, gives gNull before anything is created.
    if (!layers || !spreads || pageCount < 1 || !(pageWidth > 0.0) || !(pageHeight > 0.0)) {
        return UIDRef::gNull;
    }
    // Taken before the new spread is inserted; afterwards the last spread would be the new one,
    // still without pages.
    const PMReal top = NextSpreadTop(*spreads);
    InterfacePtr<IHierarchy> spread(CreateObject2<IHierarchy>(db, kSpreadBoss));
    if (!spread) {
        return UIDRef::gNull;
    }
    spreads->InsertSpread(::GetUID(spread.get()));
    for (int32 i = 0; i < layers->GetCount(); ++i) {
        if (!AddSpreadLayer(spread, layers->GetLayerRef(i).GetUID())) {
            return UIDRef::gNull;
        }
    }
    // Child 0 is the spread layer of the first document layer; with no layers there is none, and
    // the page loop does not run, leaving a spread without pages.
    InterfacePtr<IHierarchy> pagesLayer(spread->QueryChild(0));
    for (int32 i = 0; i < pageCount && pagesLayer; ++i) {
        InterfacePtr<IHierarchy> page(CreateObject2<IHierarchy>(db, kPageBoss));
        InterfacePtr<IGeometry> geometry(page, UseDefaultIID());
        if (!geometry) {
            return UIDRef::gNull;
        }
        // Pages sit side by side from x = 0: width 612 and three pages give page 1 the span 612 to
        // 1224, each from top to top plus height.
        geometry->SetInnerBounds(PMRect(i * pageWidth, top, (i + 1) * pageWidth, top + pageHeight));
        pagesLayer->AddChild(page);
    }
    return ::GetUIDRef(spread.get());
}

// A text frame's parts: its multi-column item (child 0) and its columns.
static bool AddTextFrameParts(IHierarchy* frame, int32 columnCount, PMReal gutter)
{
    IDataBase* db = ::GetDataBase(frame);
    InterfacePtr<IHierarchy> multiColumn(CreateObject2<IHierarchy>(db, kMultiColumnItemBoss));
    InterfacePtr<IMultiColumnData> columns(multiColumn, UseDefaultIID());
    if (!columns) {
        return false;
    }
    // A count of 0 or below becomes 1. The multi-column item goes in at child 0, where
    // LayOutTextFrameColumns looks for it.
    columns->Set(std::max(columnCount, 1), gutter);
    frame->AddChild(multiColumn, 0);
    // Loops over the count the data reports, so the clamp above also sets how many columns are
    // made.
    for (int32 i = 0; i < columns->GetColumnCount(); ++i) {
        InterfacePtr<IHierarchy> column(CreateObject2<IHierarchy>(db, kFrameColumnBoss));
        if (!column) {
            return false;
        }
        multiColumn->AddChild(column);
    }
    // Relies on the frame's inner bounds being set already, which CreatePageItem does before
    // calling here.
    LayOutTextFrameColumns(::GetUIDRef(frame));
    return true;
}

UIDRef CreatePageItem(ClassID itemClass, IHierarchy* parent, const PMRect& bounds,
                      const PMMatrix& transform, int32 index, int32 columnCount, PMReal gutter)
{
    IDataBase* db = ::GetDataBase(parent);
    InterfacePtr<IHierarchy> item(CreateObject2<IHierarchy>(db, itemClass));
    InterfacePtr<IGeometry> geometry(item, UseDefaultIID());
    InterfacePtr<ITransform> placement(item, UseDefaultIID());
    // Classes not derived from kPageItemBoss, such as the multi-column item and its columns, give
    // gNull before anything is added to the parent.
    if (!geometry || !placement || !IsPageItem(item)) {
        return UIDRef::gNull;
    }
    geometry->SetInnerBounds(bounds);
    placement->SetInnerToParentMatrix(transform);
    parent->AddChild(item, index);
    // Bounds and matrix are in place before the text frame parts are made, because laying out the
    // columns reads the frame's bounds; if the parts fail, gNull goes back with the frame already
    // under the parent.
    if (IsKindOf(item, kTextFrameBoss) && !AddTextFrameParts(item, columnCount, gutter)) {
        return UIDRef::gNull;
    }
    // Hooks run last, so they see the item placed and, for a text frame, its columns built.
    for (const InterfacePtr<IPageItemHook>& hook :
         QueryServiceInterfaces<IPageItemHook>(kPageItemHookService)) {
        hook->DidCreatePageItem(::GetUIDRef(item.get()));
    }
    return ::GetUIDRef(item.get());
}

// Column width is (frame width − (count − 1) × gutter) / count. Frame 0 to 300, 3 columns, gutter
// 12: (300 − 24) / 3 = 92, so columns span 0–92, 104–196 and 208–300. The count comes from the
// multi-column item's children, not from its data.
void LayOutTextFrameColumns(const UIDRef& textFrame)
{
    InterfacePtr<IHierarchy> frame(textFrame, UseDefaultIID());
    InterfacePtr<IGeometry> frameGeometry(frame, UseDefaultIID());
    if (!frameGeometry || !IsKindOf(frame, kTextFrameBoss)) {
        return;
    }
    InterfacePtr<IHierarchy> multiColumn(frame->QueryChild(0));
    InterfacePtr<IGeometry> multiColumnGeometry(multiColumn, UseDefaultIID());
    InterfacePtr<IMultiColumnData> columns(multiColumn, UseDefaultIID());
    if (!multiColumnGeometry || !columns) {
        return;
    }
    const PMRect bounds = frameGeometry->GetInnerBounds();
    multiColumnGeometry->SetInnerBounds(bounds);
    const int32 count = multiColumn->GetChildCount();
    const PMReal gutter = columns->GetGutter();
    // With no columns, max keeps the divisor at 1 and the loop below does nothing.
    const PMReal width = (bounds.Width() - (count - 1) * gutter) / std::max(count, 1);
    for (int32 i = 0; i < count; ++i) {
        InterfacePtr<IHierarchy> child(multiColumn->QueryChild(i));
        InterfacePtr<IGeometry> column(child, UseDefaultIID());
        if (column) {
            const PMReal left = bounds.Left() + i * (width + gutter);
            column->SetInnerBounds(PMRect(left, bounds.Top(), left + width, bounds.Bottom()));
        }
    }
}

}  // namespace host
