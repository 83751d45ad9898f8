#include "host/core/commands/Command.h"
#include "host/core/data/IBoolData.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/HostResources.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/LayoutCommandSupport.h"

// Two commands of layout tools: showing and hiding layers, and the step a path-creation
// tracker runs after it made an item with text content. One undo step each (the second only
// when something else in its step changed).
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor; only when the item list is not empty); after a
// successful Do of the layer command, its class on protocol IID_IDOCUMENT, changed-by the
// command.
namespace host {

// kShowLayerCmdBoss (IBoolData: the new visibility): every document layer of the item list is
// shown (true) or hidden (false); its items stay where they are. Fails with 1 and changes
// nothing for an empty list or an item that is no document layer.
class ShowLayerCmd final : public Command {
public:
    explicit ShowLayerCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        const UIDList* items = GetItemList();
        InterfacePtr<IBoolData> visible(this, UseDefaultIID());
        if (!items || items->IsEmpty() || !visible) {
            FailCommand();
            return;
        }
        for (int32 i = 0; i < items->Length(); ++i) {
            if (!InterfacePtr<IDocumentLayer>(items->GetRef(i), UseDefaultIID())) {
                FailCommand();
                return;
            }
        }
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IDocumentLayer> layer(items->GetRef(i), UseDefaultIID());
            if (layer->IsVisible() != visible->GetBool()) {
                layer->SetVisible(visible->GetBool());
            }
        }
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Show/Hide Layer"); }
};

// kTextContentCreatedCmdBoss (IBoolData, IUIDData: a text model): the host's meaning of this
// step is not modelled. It changes nothing and always succeeds; the command processor's
// broadcasts (when the item list is set) and the command's data are all a test can see of it.
class TextContentCreatedCmd final : public Command {
public:
    explicit TextContentCreatedCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {}
    PMString* CreateName() override { return new PMString("Text Content Created"); }
};

HOST_REGISTER_IMPLEMENTATION(ShowLayerCmd, kShowLayerCmdImpl);
HOST_REGISTER_IMPLEMENTATION(TextContentCreatedCmd, kTextContentCreatedCmdImpl);

static constexpr InterfaceEntry kShowLayerCmdInterfaces[] = {
    {IID_ICOMMAND, kShowLayerCmdImpl},
    {IID_IBOOLDATA, kBoolDataImpl},
};
static constexpr InterfaceEntry kTextContentCreatedCmdInterfaces[] = {
    {IID_ICOMMAND, kTextContentCreatedCmdImpl},
    {IID_IBOOLDATA, kBoolDataImpl},
    {IID_IUIDDATA, kUIDDataImpl},
};
static constexpr ClassDefinition kLayerVisibilityClasses[] = {
    {kShowLayerCmdBoss, kInvalidClass, kShowLayerCmdInterfaces},
    {kTextContentCreatedCmdBoss, kInvalidClass, kTextContentCreatedCmdInterfaces},
};
static constexpr PluginResources kLayerVisibilityResources =
    PluginResources().Classes(kLayerVisibilityClasses);

HOST_REGISTER_AREA_RESOURCES(LayerVisibility, kLayerVisibilityResources);

}  // namespace host
