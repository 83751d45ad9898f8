/*
 * The persistent objects that tie placed content to files, with the helpers of LinkEdits.h. An
 * item's LinkedObject holds the UIDs of its Link objects in order. Each Link names its object and
 * a LinkResource that keeps the file's URL. The LinkManager answers queries by reading that list,
 * so it keeps no index of its own. CreateLink, DeleteLinksOf and CopyLinks change all three
 * together, and every persistent setter here calls PreDirty before changing anything.
 */
#include "host/core/database/IDataBase.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/IPMStream.h"
#include "host/core/strings/PMString.h"
#include "host/document/graphics/ILink.h"
#include "host/document/graphics/ILinkManager.h"
#include "host/document/graphics/ILinkResource.h"
#include "host/document/graphics/ILinkResourceStamp.h"
#include "host/document/graphics/ILinkedObject.h"
#include "host/document/graphics/ILoadedItem.h"
#include "host/document/graphics/LinkEdits.h"
#include "host/document/layout/LayoutStreams.h"

// Links: the link manager and the last loaded item on documents, links, their resources, and
// the link list of placed items.
namespace host {

// ILink (kLinkImpl), persistent.
class Link final : public CPMUnknown<ILink> {
public:
    explicit Link(IPMUnknown* boss) : CPMUnknown<ILink>(boss) {}

    UID GetResource() const override { return mResource; }
    UID GetObject() const override { return mObject; }
    // CreateLink calls this with the item's UID and the new resource's UID.
    void Set(UID object, UID resource) override
    {
        PreDirty();
        mObject = object;
        mResource = resource;
    }

    // Object first, then resource, in both directions; if this order changed, saved documents
    // would read the two UIDs swapped.
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        stream.XferID(mObject);
        stream.XferID(mResource);
    }

private:
    UID mObject;
    UID mResource;
};

// ILinkResource (kLinkResourceImpl), persistent: the URL text.
class LinkResource final : public CPMUnknown<ILinkResource> {
public:
    explicit LinkResource(IPMUnknown* boss) : CPMUnknown<ILinkResource>(boss) {}

    // kURLPath answers the URI's path and kFileName its file's name; any other kind answers an
    // empty string.
    WideString GetName(int32 kind) const override
    {
        if (kind == kURLPath) {
            return WideString(PMString(mURI.GetPath()));
        }
        if (kind == kFileName) {
            return WideString(mURI.GetIDFile().GetFileName());
        }
        return WideString();
    }
    const URI& GetURI() const override { return mURI; }
    void SetURI(const URI& uri) override
    {
        PreDirty();
        mURI = uri;
    }

    // One routine serves both directions. Only the URL text is stored. On write, mURI is rebuilt
    // from its own URL; on read, it is parsed from the string the stream filled in.
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        std::string url = mURI.GetURL();
        stream.XferString(url);
        mURI = URI::FromURL(url);
    }

private:
    URI mURI;
};

// ILinkedObject (kLinkedObjectImpl, on placed content), persistent.
class LinkedObject final : public CPMUnknown<ILinkedObject> {
public:
    explicit LinkedObject(IPMUnknown* boss) : CPMUnknown<ILinkedObject>(boss) {}

    const std::vector<UID>& GetLinks() const override { return mLinks; }
    void SetLinks(const std::vector<UID>& links) override
    {
        PreDirty();
        mLinks = links;
    }

    void ReadWrite(IPMStream& stream, ImplementationID) { XferUIDs(stream, mLinks); }

private:
    std::vector<UID> mLinks;
};

// ILinkManager (kLinkManagerImpl, on documents): answered from the objects' link lists.
class LinkManager final : public CPMUnknown<ILinkManager> {
public:
    explicit LinkManager(IPMUnknown* boss) : CPMUnknown<ILinkManager>(boss) {}

    // The links come in the object's own list order. An object without ILinkedObject answers an
    // empty list of this document's database.
    UIDList GetLinksOfObject(UID object) const override
    {
        IDataBase* db = ::GetDataBase(this);
        UIDList links(db);
        InterfacePtr<ILinkedObject> linked(UIDRef(db, object), UseDefaultIID());
        if (linked) {
            for (UID link : linked->GetLinks()) {
                links.Insert(link);
            }
        }
        return links;
    }
    // forget() hands the reference to the caller, who must release it; a UID without ILinkResource
    // answers null.
    ILinkResource* QueryResourceByUID(UID resource) const override
    {
        return InterfacePtr<ILinkResource>(UIDRef(::GetDataBase(this), resource), UseDefaultIID())
            .forget();
    }
};

// ILoadedItem (kLoadedItemImpl, on documents), not persistent.
class LoadedItem final : public CPMUnknown<ILoadedItem> {
public:
    explicit LoadedItem(IPMUnknown* boss) : CPMUnknown<ILoadedItem>(boss) {}

    UID GetLoadedItem() const override { return mItem; }
    // This is not persistent, so there is no PreDirty and nothing of it is saved with the
    // document.
    void SetLoadedItem(UID item) override { mItem = item; }

private:
    UID mItem;
};

// Record reads the file through the resource's URI, so SetURI must come first. The link is
// appended after the item's existing links.
UIDRef CreateLink(const UIDRef& item, const URI& file)
{
    IDataBase* db = item.GetDataBase();
    InterfacePtr<ILinkedObject> linked(item, UseDefaultIID());
    InterfacePtr<ILinkResource> resource(CreateObject2<ILinkResource>(db, kLinkResourceBoss));
    InterfacePtr<ILink> link(CreateObject2<ILink>(db, kLinkBoss));
    if (!linked || !resource || !link) {
        return UIDRef::gNull;
    }
    resource->SetURI(file);
    InterfacePtr<ILinkResourceStamp> stamp(resource, UseDefaultIID());
    if (stamp) {
        stamp->Record();
    }
    link->Set(item.GetUID(), ::GetUID(resource.get()));
    // SetLinks replaces the whole list, so earlier links stay only because the list is copied and
    // extended first.
    std::vector<UID> links = linked->GetLinks();
    links.push_back(::GetUID(link.get()));
    linked->SetLinks(links);
    return ::GetUIDRef(link.get());
}

// For each link, its resource is deleted before the link's own UID; a link that cannot be opened
// has only its UID deleted. The first failure returns before the list is cleared.
ErrorCode DeleteLinksOf(const UIDRef& item)
{
    IDataBase* db = item.GetDataBase();
    InterfacePtr<ILinkedObject> linked(item, UseDefaultIID());
    if (!linked || linked->GetLinks().empty()) {
        return kSuccess;
    }
    for (UID uid : linked->GetLinks()) {
        InterfacePtr<ILink> link(UIDRef(db, uid), UseDefaultIID());
        const UID resource = link ? link->GetResource() : kInvalidUID;
        // The interface is released so that none is held on the object while its UID is deleted.
        link.reset();
        if ((resource.IsValid() && db->DeleteUID(resource) != kSuccess) ||
            db->DeleteUID(uid) != kSuccess) {
            return kFailure;
        }
    }
    linked->SetLinks({});
    return kSuccess;
}

// When either item has no ILinkedObject, the copy is left as it is and counts as no failure. The
// copy's inherited list names the original's links, so it is emptied and refilled with new links
// and resources, never shared ones.
ErrorCode CopyLinks(const UIDRef& original, const UIDRef& copy)
{
    IDataBase* db = original.GetDataBase();
    InterfacePtr<ILinkedObject> originalLinks(original, UseDefaultIID());
    InterfacePtr<ILinkedObject> copyLinks(copy, UseDefaultIID());
    if (!originalLinks || !copyLinks) {
        return kSuccess;
    }
    copyLinks->SetLinks({});
    for (UID uid : originalLinks->GetLinks()) {
        InterfacePtr<ILink> link(UIDRef(db, uid), UseDefaultIID());
        InterfacePtr<ILinkResource> resource(UIDRef(db, link ? link->GetResource() : kInvalidUID),
                                             UseDefaultIID());
        // A link whose resource cannot be opened gives gNull here, which fails the whole copy.
        const UIDRef copied = resource ? CreateLink(copy, resource->GetURI()) : UIDRef::gNull;
        InterfacePtr<ILink> copiedLink(copied, UseDefaultIID());
        if (!copiedLink) {
            return kFailure;
        }
        // The copy shows the file as the original does: the state recorded for the original.
        InterfacePtr<ILinkResourceStamp> originalStamp(resource, UseDefaultIID());
        InterfacePtr<ILinkResourceStamp> copiedStamp(UIDRef(db, copiedLink->GetResource()),
                                                     UseDefaultIID());
        if (originalStamp && copiedStamp) {
            // This overwrites the state that Record in CreateLink just read from the file as it is
            // now. So if the file changed after the original was recorded, both items show it as
            // changed.
            copiedStamp->CopyFrom(*originalStamp);
        }
    }
    return kSuccess;
}

// Link, LinkResource and LinkedObject are stored with the document; LinkManager and LoadedItem are
// registered without persistence.
HOST_REGISTER_PERSISTENT_IMPLEMENTATION(Link, kLinkImpl);
HOST_REGISTER_PERSISTENT_IMPLEMENTATION(LinkResource, kLinkResourceImpl);
HOST_REGISTER_PERSISTENT_IMPLEMENTATION(LinkedObject, kLinkedObjectImpl);
HOST_REGISTER_IMPLEMENTATION(LinkManager, kLinkManagerImpl);
HOST_REGISTER_IMPLEMENTATION(LoadedItem, kLoadedItemImpl);

}  // namespace host
