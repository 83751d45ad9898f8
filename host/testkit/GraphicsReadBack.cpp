/*
 * Turns document state into text or small records for test assertions. DescribeSwatches walks the
 * document's swatch list, and DescribeAttributes walks an item's attribute classes, formatting
 * each value by its attribute kind. LinksOf goes from an item, or a graphic frame's first child,
 * through the link manager on the database root to each link's resource names, which DescribeLinks
 * prints one per line. Missing interfaces give empty text or empty lists rather than a failure.
 */
#include "host/testkit/GraphicsReadBack.h"

#include "host/core/database/IDataBase.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/graphics/IGraphicAttributes.h"
#include "host/document/graphics/ILink.h"
#include "host/document/graphics/ILinkManager.h"
#include "host/document/graphics/ILinkResource.h"
#include "host/document/graphics/ISwatch.h"
#include "host/document/graphics/ISwatchList.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/testkit/LayoutReadBack.h"

namespace host {

// Names a swatch in attribute text: "none" for an invalid UID, the quoted name when the UID
// resolves to a swatch, otherwise "#" and the UID number, such as "#42".
static std::string SwatchName(IDataBase* db, UID uid)
{
    if (!uid.IsValid()) {
        return "none";
    }
    InterfacePtr<ISwatch> swatch(UIDRef(db, uid), UseDefaultIID());
    return swatch ? "\"" + swatch->GetName().GetUTF8String() + "\""
                  : "#" + std::to_string(uid.Get());
}

std::string DescribeSwatches(const IDocument* document)
{
    InterfacePtr<ISwatchList> list(document ? document->GetDocWorkSpace() : UIDRef::gNull,
                                   UseDefaultIID());
    std::string text;
    // A missing list, a null document included, runs no iteration and gives empty text.
    for (int32 i = 0; list && i < list->GetSwatchCount(); ++i) {
        const UIDRef ref(::GetDataBase(list.get()), list->GetNthSwatchUID(i));
        InterfacePtr<ISwatch> swatch(ref, UseDefaultIID());
        if (!swatch) {
            // A UID that does not resolve to a swatch still gets a line, so the line count matches
            // the list's swatch count.
            text += "#" + std::to_string(ref.GetUID().Get()) + " (no colour)\n";
            continue;
        }
        text += "\"" + swatch->GetName().GetUTF8String() + "\" space " +
                std::to_string(swatch->GetColorSpace()) + " (";
        const ColorArray& components = swatch->GetComponents();
        // Components are joined by ", " as FormatCoordinate writes them; three components 0, 0 and
        // 1 give "(0, 0, 1)".
        for (std::size_t c = 0; c < components.size(); ++c) {
            text += (c > 0 ? ", " : "") + FormatCoordinate(components[c]);
        }
        text += ")\n";
    }
    return text;
}

std::string DescribeAttributes(const UIDRef& item)
{
    InterfacePtr<IGraphicAttributes> attributes(item, UseDefaultIID());
    std::string text;
    // A missing attributes interface iterates over an empty vector, giving empty text.
    for (ClassID attribute :
         attributes ? attributes->GetAttributeClasses() : std::vector<ClassID>()) {
        GraphicAttributeValue value;
        // The answer of GetAttribute is not checked; the value is formatted as it stands after the
        // call.
        static_cast<void>(attributes->GetAttribute(attribute, value));
        // The separator goes before every entry but the first, then the attribute's name and a
        // space.
        text += (text.empty() ? "" : ", ") + std::string(GetGraphicAttributeName(attribute)) + " ";
        switch (GetGraphicAttributeKind(attribute)) {
        case GraphicAttributeKind::kSwatch:
            text += SwatchName(item.GetDataBase(), value.mSwatch);
            break;
        case GraphicAttributeKind::kReal:
            text += FormatCoordinate(value.mReal);
            break;
        case GraphicAttributeKind::kBoolean:
            text += value.mBoolean ? "yes" : "no";
            break;
        case GraphicAttributeKind::kUnknown:
            text += "?";
            break;
        }
    }
    return text;
}

std::vector<LinkNames> LinksOf(const UIDRef& item)
{
    IDataBase* db = item.GetDataBase();
    UIDRef object = item;
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    // For a graphic frame the links belong to its content, child 0, so that is the object looked
    // up.
    if (IsKindOf(hierarchy, kGraphicFrameBoss)) {
        object = UIDRef(db, hierarchy->GetChildUID(0));
    }
    InterfacePtr<ILinkManager> manager(UIDRef(db, db ? db->GetRootUID() : kInvalidUID),
                                       UseDefaultIID());
    std::vector<LinkNames> names;
    // Without a link manager there are no links, and the result is empty.
    const UIDList links = manager ? manager->GetLinksOfObject(object.GetUID()) : UIDList();
    for (int32 i = 0; i < links.Length(); ++i) {
        InterfacePtr<ILink> link(links.GetRef(i), UseDefaultIID());
        InterfacePtr<ILinkResource> resource(
            manager->QueryResourceByUID(link ? link->GetResource() : kInvalidUID));
        // Links whose resource cannot be found are skipped, so the result can be shorter than the
        // link list.
        if (resource) {
            names.push_back(
                {PMString(resource->GetName(ILinkResource::kURLPath)).GetUTF8String(),
                 PMString(resource->GetName(ILinkResource::kFileName)).GetUTF8String()});
        }
    }
    return names;
}

std::string DescribeLinks(const UIDRef& item)
{
    std::string text;
    for (const LinkNames& names : LinksOf(item)) {
        text += "\"" + names.mFileName + "\" file://" + names.mURLPath + "\n";
    }
    return text;
}

}  // namespace host
