/*
 * Gathers XML element references from page items and documents, and finds the file linked to a
 * graphic frame. Collection is a pre-order walk that appends each element before its children to
 * the caller's list, without clearing the list first. Groups and text frames are first followed
 * down to the child items, or the text content, that carry the tags. The link helpers go from the
 * frame's first child, through the document's link manager, to the resource of that child's first
 * link, and turn the resource's URL path into an IDFile.
 */
#include "binding/interfaces/DataFieldElement.h"

#include "common/VLDocumentHelpers.h"
#include "host/core/database/IDataBase.h"
#include "host/core/files/FileUtils.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/graphics/ILink.h"
#include "host/document/graphics/ILinkManager.h"
#include "host/document/graphics/ILinkResource.h"
#include "host/document/graphics/ILinkResourceStamp.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/IXMLUtils.h"

// Collecting the elements of page items and documents, and the file linked to a frame.

void VL::DataFieldElement::CollectItemElements(const UIDRef& item, std::vector<XMLReference>& list)
{
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    if (types && types->IsGroup(item)) {
        InterfacePtr<IHierarchy> group(item, UseDefaultIID());
        // Each child of a group is collected in hierarchy order by the same routine; a group
        // without a hierarchy adds nothing.
        for (int32 i = 0; group && i < group->GetChildCount(); ++i) {
            CollectItemElements(UIDRef(item.GetDataBase(), group->GetChildUID(i)), list);
        }
        return;
    }
    if (types && types->IsTextFrame(item)) {
        InterfacePtr<ITextFrameStory> frame(item, UseDefaultIID());
        if (frame) {
            // A text frame is followed to the UID of its text content, which this routine then
            // handles like any other item.
            CollectItemElements(UIDRef(item.GetDataBase(), frame->GetTextContentUID()), list);
        }
        return;
    }
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    // Any other item is looked up through its XML reference data; without the XML utilities
    // nothing is added.
    InterfacePtr<IXMLReferenceData> data(utils ? utils->QueryXMLReferenceData(item) : nullptr);
    // An untagged item's data holds the nil reference, which names no element.
    if (data && data->GetReference() != kInvalidXMLReference) {
        CollectElementTree(data->GetReference(), list);
    }
}

void CollectElementTree(const XMLReference& element, std::vector<XMLReference>& list)
{
    // The reference is appended before it is instantiated, so an element that cannot be
    // instantiated still appears in the list, without children.
    list.push_back(element);
    InterfacePtr<IIDXMLElement> instance(element.Instantiate());
    for (int32 i = 0; instance && i < instance->GetChildCount(); ++i) {
        CollectElementTree(instance->GetNthChild(i), list);
    }
}

void CollectDocumentElements(std::vector<XMLReference>& list, const IDocument* document)
{
    // A nil document means the front document; without any document nothing is collected.
    const UIDRef documentRef = document != nullptr ? ::GetUIDRef(document) : GetFrontDocumentRef();
    if (documentRef.GetDataBase() == nullptr) {
        return;
    }
    const XMLReference root = GetDocumentRootElement(documentRef);
    if (root != kInvalidXMLReference) {
        CollectElementTree(root, list);
    }
}

XMLReference GetDocumentRootElement(const UIDRef& document)
{
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    return utils ? utils->GetRootElement(document.GetDataBase()) : kInvalidXMLReference;
}

// The resource of the first link of the graphic placed in the frame (its first child); null
// when the frame has no content or its content no link.
static ILinkResource* QueryFrameLinkResource(const UIDRef& frame)
{
    IDataBase* db = frame.GetDataBase();
    InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
    // Only the frame's first child is treated as the placed graphic.
    if (db == nullptr || !hierarchy || hierarchy->GetChildCount() == 0) {
        return nullptr;
    }
    InterfacePtr<ILinkManager> links(UIDRef(db, db->GetRootUID()), UseDefaultIID());
    // Without a link manager the list stays empty and no resource is answered.
    const UIDList ofContent =
        links ? links->GetLinksOfObject(hierarchy->GetChildUID(0)) : UIDList(db);
    if (ofContent.IsEmpty()) {
        return nullptr;
    }
    InterfacePtr<ILink> link(ofContent.GetRef(0), UseDefaultIID());
    // Only the first link of the content is used.
    return link ? links->QueryResourceByUID(link->GetResource()) : nullptr;
}

static IDFile FileOfResource(const ILinkResource& resource)
{
    PMString url("file://");
    url.Append(PMString(resource.GetName(ILinkResource::kURLPath)));
    return FileUtils::PMStringToIDFile(FileUtils::FileURLToPMString(url));
}

IDFile GetFrameLinkedFile(const UIDRef& frame)
{
    InterfacePtr<ILinkResource> resource(QueryFrameLinkResource(frame));
    return resource ? FileOfResource(*resource) : IDFile();
}

bool FrameShowsFileUnchanged(const UIDRef& frame, const IDFile& file)
{
    InterfacePtr<ILinkResource> resource(QueryFrameLinkResource(frame));
    InterfacePtr<ILinkResourceStamp> stamp(resource, UseDefaultIID());
    // True only when the frame's resource has a stamp, the given file has a POSIX path, the
    // resource names that same file and the stamp reports the file unchanged. A nil resource gives
    // a nil stamp, so FileOfResource runs only when there is a resource.
    return stamp && !file.GetPOSIXPath().empty() && FileOfResource(*resource) == file &&
           stamp->FileUnchanged();
}
