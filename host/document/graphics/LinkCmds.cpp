#include "host/core/commands/Command.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/graphics/ILink.h"
#include "host/document/graphics/ILinkResource.h"
#include "host/document/graphics/ILinkResourceStamp.h"
#include "host/document/graphics/ILinkedObject.h"
#include "host/document/graphics/IURIUtils.h"
#include "host/document/graphics/ImageFileSize.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/LayoutCommandSupport.h"

// The update-link command and the URI utility.
namespace host {

// kUpdateLinkCmdBoss: reads the size of the file that each linked item of the list (placed
// content) links to again and gives the item that size (recording the file's state on the link), keeping its inner top-left and its
// placement; items without links are left as they are. One undo step. Fails with 1 and changes
// nothing when an item is no page item or lies on a locked layer, or a linked file is gone.
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor); after a successful Do, the command's class on
// protocol IID_IDOCUMENT, changed-by the command.
class UpdateLinkCmd final : public Command {
public:
    explicit UpdateLinkCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        const UIDList& items = *GetItemList();
        if (!CheckChangeablePageItems(items)) {
            return;
        }
        std::vector<std::pair<UIDRef, ImageFileSize>> sizes;
        std::vector<InterfacePtr<ILinkResourceStamp>> stamps;
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<ILinkedObject> linked(items.GetRef(i), UseDefaultIID());
            for (UID uid : linked ? linked->GetLinks() : std::vector<UID>()) {
                InterfacePtr<ILink> link(UIDRef(items.GetDataBase(), uid), UseDefaultIID());
                InterfacePtr<ILinkResource> resource(
                    UIDRef(items.GetDataBase(), link ? link->GetResource() : kInvalidUID),
                    UseDefaultIID());
                const IDFile file = resource ? resource->GetURI().GetIDFile() : IDFile();
                if (!file.Exists() || file.IsDirectory()) {
                    FailCommand();
                    return;
                }
                sizes.emplace_back(items.GetRef(i), ReadImageFileSize(file));
                stamps.emplace_back(resource, UseDefaultIID());
            }
        }
        // The links now show the files as they are.
        for (const InterfacePtr<ILinkResourceStamp>& stamp : stamps) {
            if (stamp) {
                stamp->Record();
            }
        }
        for (const auto& [item, size] : sizes) {
            InterfacePtr<IGeometry> geometry(item, UseDefaultIID());
            const PMRect bounds = geometry ? geometry->GetInnerBounds() : PMRect();
            if (geometry) {
                geometry->SetInnerBounds(PMRect(bounds.Left(), bounds.Top(),
                                                bounds.Left() + size.mWidth,
                                                bounds.Top() + size.mHeight));
            }
        }
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Update Link"); }
};

// IURIUtils (kURIUtilsImpl).
class URIUtils final : public CPMUnknown<IURIUtils> {
public:
    explicit URIUtils(IPMUnknown* boss) : CPMUnknown<IURIUtils>(boss) {}

    bool16 IDFileToURI(const IDFile& file, URI& uri) const override
    {
        if (!file.Exists() || file.IsDirectory()) {
            return kFalse;
        }
        uri = URI::FromIDFile(file);
        return kTrue;
    }
};

HOST_REGISTER_IMPLEMENTATION(UpdateLinkCmd, kUpdateLinkCmdImpl);
HOST_REGISTER_IMPLEMENTATION(URIUtils, kURIUtilsImpl);

}  // namespace host
