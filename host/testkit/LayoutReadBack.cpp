/*
 * Reads a document's layout back as values and text that tests compare. DescribeLayout walks each
 * spread, then each listed layer's spread layer, then each page item through DescribeItem, which
 * recurses into groups and graphic frames and passes text frames to DescribeTables; every line is
 * indented two spaces per depth. All coordinates go through FormatCoordinate, so tiny floating
 * differences print alike. LayerNameOf, MatrixOf and ChildrenOf answer an empty string or the
 * identity matrix when the item lacks the interface.
 */
#include "host/testkit/LayoutReadBack.h"

#include "host/document/table/TableEdits.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/StoryEdits.h"
#include "host/testkit/TableActions.h"

#include "host/core/database/IDataBase.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ILayerList.h"
#include "host/document/layout/IMultiColumnData.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"

#include "host/core/strings/PMString.h"
#include <cmath>
#include <cstdio>
#include <sstream>

namespace host {

std::string LayerNameOf(const UIDRef& item)
{
    // The document layer is found from the item's IPMUnknown; a null result gives the empty name.
    InterfacePtr<IDocumentLayer> layer =
        QueryDocumentLayerOf(InterfacePtr<IPMUnknown>(item, IID_IPMUNKNOWN));
    return layer ? layer->GetName().GetUTF8String() : std::string();
}

PMMatrix MatrixOf(const UIDRef& item)
{
    InterfacePtr<ITransform> transform(item, UseDefaultIID());
    return transform ? transform->GetInnerToParentMatrix() : PMMatrix();
}

std::string ChildrenOf(const UIDRef& item)
{
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    std::string children;
    // The hierarchy test sits in the loop condition, so an item without IHierarchy gives an empty
    // string. Children with UIDs 12, 14 and 15 give "#12 #14 #15": the " #" separator goes before
    // every entry after the first.
    for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) {
        children += (i > 0 ? " #" : "#") + std::to_string(hierarchy->GetChildUID(i).Get());
    }
    return children;
}

std::string FormatCoordinate(PMReal value)
{
    // Rounding to thousandths first makes 10.4999999 print as 10.5. A tiny negative such as
    // -0.0001 rounds to -0, which compares equal to 0.0 and is replaced by 0.0, so the text is "0"
    // and not "-0".
    const PMReal rounded = std::round(value * 1000.0) / 1000.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", rounded == 0.0 ? 0.0 : rounded);
    std::string formatted = text;
    // Trailing zeros go, then a bare point: "10.500" becomes "10.5", and "10.000" becomes "10."
    // and then "10".
    formatted.erase(formatted.find_last_not_of('0') + 1);
    if (formatted.back() == '.') {
        formatted.pop_back();
    }
    return formatted;
}

std::string FormatRect(const PMRect& rect)
{
    return "(" + FormatCoordinate(rect.Left()) + ", " + FormatCoordinate(rect.Top()) + ", " +
           FormatCoordinate(rect.Right()) + ", " + FormatCoordinate(rect.Bottom()) + ")";
}

// Kinds are tested in this order and the first match names the item; an item matching none is a
// "page item".
static const char* KindOf(const IPMUnknown* item)
{
    if (IsKindOf(item, kGraphicFrameBoss)) {
        return "graphic frame";
    }
    if (IsKindOf(item, kTextFrameBoss)) {
        return "text frame";
    }
    if (IsKindOf(item, kGroupItemBoss)) {
        return "group";
    }
    if (IsKindOf(item, kPlacedContentBoss)) {
        return "placed content";
    }
    return IsKindOf(item, kRectangleBoss) ? "rectangle" : "page item";
}

// The tables of the story that a text frame shows, under the story's first frame only.
static void DescribeTables(IHierarchy* frame, int depth, std::ostringstream& out)
{
    InterfacePtr<ITextModel> story = QueryStoryOfFrame(::GetUIDRef(frame));
    const std::vector<UID> frames = story ? story->GetFrames() : std::vector<UID>();
    // Only the frame that is the story's first frame prints the tables, so a story threaded
    // through several frames lists them once.
    if (frames.empty() || frames.front() != ::GetUID(frame)) {
        return;
    }
    for (UID table : TablesOfStory(story)) {
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ')
            << TableActions::Describe(UIDRef(::GetDataBase(frame), table)) << "\n";
    }
}

static void DescribeItem(IHierarchy* item, const ItemNamer& nameOf, int depth,
                         std::ostringstream& out)
{
    const UID uid = ::GetUID(item);
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << KindOf(item) << " "
        << (nameOf ? nameOf(uid) : "#" + std::to_string(uid.Get())) << " "
        << FormatRect(GetPasteboardBounds(item));
    if (IsKindOf(item, kTextFrameBoss)) {
        // The column count is read from the text frame's child 0; when that child or its
        // IMultiColumnData is missing, the line shows "0 columns".
        InterfacePtr<IHierarchy> multiColumn(item->QueryChild(0));
        InterfacePtr<IMultiColumnData> columns(multiColumn, UseDefaultIID());
        const int32 count = columns ? columns->GetColumnCount() : 0;
        out << " " << count << (count == 1 ? " column" : " columns");
    }
    out << "\n";
    if (IsKindOf(item, kTextFrameBoss)) {
        DescribeTables(item, depth + 1, out);
    }
    // Only groups and graphic frames list their children, so placed content shows under its
    // graphic frame while a text frame's children do not.
    if (!IsKindOf(item, kGroupItemBoss) && !IsKindOf(item, kGraphicFrameBoss)) {
        return;
    }
    for (int32 i = 0; i < item->GetChildCount(); ++i) {
        InterfacePtr<IHierarchy> child(item->QueryChild(i));
        if (child) {
            DescribeItem(child, nameOf, depth + 1, out);
        }
    }
}

std::string DescribeLayout(const IDocument* document, const ItemNamer& nameOf)
{
    std::ostringstream out;
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    // Without either list nothing prints and the description is an empty string.
    for (int32 s = 0; spreads && layers && s < spreads->GetSpreadCount(); ++s) {
        InterfacePtr<ISpread> spread(spreads->QueryNthSpread(s));
        const int32 pages = spread ? spread->GetNumPages() : 0;
        out << "spread " << s + 1 << ": " << pages << (pages == 1 ? " page " : " pages ")
            << FormatRect(spread ? spread->GetPagesBounds(TransformSpace()) : PMRect()) << "\n";
        // Layer indices start at 1, so the layer at index 0 is never listed; a layer with no
        // spread layer on this spread is skipped.
        for (int32 l = 1; spread && l < layers->GetCount(); ++l) {
            InterfacePtr<IDocumentLayer> layer(layers->QueryLayer(l));
            InterfacePtr<IHierarchy> spreadLayer(spread->QueryLayer(layer));
            if (!spreadLayer) {
                continue;
            }
            out << "  layer \"" << layer->GetName().GetUTF8String() << "\""
                << (layer->IsLocked() ? " locked" : "") << (layer->IsVisible() ? "" : " hidden")
                << "\n";
            for (int32 i = 0; i < spreadLayer->GetChildCount(); ++i) {
                InterfacePtr<IHierarchy> item(spreadLayer->QueryChild(i));
                if (item) {
                    DescribeItem(item, nameOf, 2, out);
                }
            }
        }
    }
    return out.str();
}

}  // namespace host
