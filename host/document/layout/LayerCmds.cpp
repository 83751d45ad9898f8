#include "host/core/commands/Command.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ILayerList.h"
#include "host/document/layout/INewLayerCmdData.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/LayoutBuilding.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PageItemEdits.h"

// The layer commands. One undo step each.
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor; only when the item list is not empty); after a
// successful Do, the command's class on protocol IID_IDOCUMENT, changed-by the command.
namespace host {

// kNewLayerCmdBoss (data INewLayerCmdData): a new content layer at the end of the document's
// layer list (in front of the others), with a spread layer on every spread, named, shown and
// locked as the data says. Afterwards the command's item list holds the new layer. Fails with
// 1 for a reference that is no document with a layer list, or an empty name.
class NewLayerCmd final : public Command {
public:
    explicit NewLayerCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<INewLayerCmdData> data(this, UseDefaultIID());
        InterfacePtr<ILayerList> layers(data ? data->GetDocument() : UIDRef::gNull,
                                        UseDefaultIID());
        if (!layers || data->GetName().GetUTF8String().empty()) {
            FailCommand();
            return;
        }
        const UIDRef layer = CreateDocumentLayer(data->GetDocument(), data->GetName(),
                                                 data->IsVisible(), data->IsLocked());
        if (!layer.GetUID().IsValid()) {
            FailCommand();
            return;
        }
        SetItemList(UIDList(layer));
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("New Layer"); }
};

// kDeleteLayerCmdBoss: deletes the document layers of its item list with their page items on
// every spread (the hooks of other areas hear of the items as of any deletion) and their spread
// layers. Locked layers go too. Fails with 1 and deletes nothing for an item that is no
// content layer of its document (the pages layer, index 0, is never deleted).
class DeleteLayerCmd final : public Command {
public:
    explicit DeleteLayerCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override;
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Delete Layer"); }
};

// The spread layers of a document layer on every spread.
static UIDList SpreadLayersOf(IDataBase* db, const ISpreadList& spreads, UID layer)
{
    UIDList found(db);
    for (int32 s = 0; s < spreads.GetSpreadCount(); ++s) {
        InterfacePtr<IHierarchy> spread(db, spreads.GetNthSpreadUID(s), UseDefaultIID());
        for (int32 c = 0; spread && c < spread->GetChildCount(); ++c) {
            InterfacePtr<ISpreadLayer> spreadLayer(db, spread->GetChildUID(c), UseDefaultIID());
            if (spreadLayer && spreadLayer->GetDocumentLayerUID() == layer) {
                found.Insert(spread->GetChildUID(c));
            }
        }
    }
    return found;
}

void DeleteLayerCmd::Do()
{
    const UIDList& layers = *GetItemList();
    IDataBase* db = layers.GetDataBase();
    InterfacePtr<ILayerList> layerList(db, db ? db->GetRootUID() : kInvalidUID, UseDefaultIID());
    InterfacePtr<ISpreadList> spreads(layerList, UseDefaultIID());
    if (!layerList || !spreads) {
        FailCommand();
        return;
    }
    for (UID layer : layers.GetUIDs()) {
        if (layerList->GetLayerIndex(layer) < 1) {
            FailCommand();
            return;
        }
    }
    for (UID layer : layers.GetUIDs()) {
        const UIDList spreadLayers = SpreadLayersOf(db, *spreads, layer);
        UIDList items(db);
        for (UID spreadLayer : spreadLayers.GetUIDs()) {
            InterfacePtr<IHierarchy> hierarchy(db, spreadLayer, UseDefaultIID());
            for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) {
                items.Insert(hierarchy->GetChildUID(i));
            }
        }
        if (DeletePageItems(items) != kSuccess) {
            return;
        }
        for (UID spreadLayer : spreadLayers.GetUIDs()) {
            InterfacePtr<IHierarchy> hierarchy(db, spreadLayer, UseDefaultIID());
            hierarchy->Remove();
            hierarchy.reset();
            static_cast<void>(db->DeleteUID(spreadLayer));
        }
        layerList->RemoveLayer(layer);
        static_cast<void>(db->DeleteUID(layer));
    }
}

HOST_REGISTER_IMPLEMENTATION(NewLayerCmd, kNewLayerCmdImpl);
HOST_REGISTER_IMPLEMENTATION(DeleteLayerCmd, kDeleteLayerCmdImpl);

}  // namespace host
