#include "host/core/commands/Command.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/INewPageItemCmdData.h"
#include "host/document/layout/INewSpreadCmdData.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/LayoutBuilding.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"

// The stand-in's commands that make layout objects (the rectangle utility, the test face and
// the runner use them). Afterwards each command's item list holds the new object. One undo
// step each.
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor; only when the item list was set before processing);
// after a successful Do, the command's class on protocol IID_IDOCUMENT, changed-by the command.
namespace host {

// Whether a page item of `itemClass` may be made under `parent`: frames, rectangles and text
// frames under a spread layer or a group; placed content under a graphic frame without any.
static bool IsAllowedParent(ClassID itemClass, IHierarchy* parent)
{
    if (!parent) {
        return false;
    }
    if (itemClass == kPlacedContentBoss) {
        return IsKindOf(parent, kGraphicFrameBoss) && parent->GetChildCount() == 0;
    }
    return IsKindOf(parent, kSpreadLayerBoss) || IsKindOf(parent, kGroupItemBoss);
}

// kNewPageItemCmdBoss (data INewPageItemCmdData). Fails with 1 for a class that is no page
// item or is a group (the group command makes groups), a parent it may not go under, or bounds
// that are empty.
class NewPageItemCmd final : public Command {
public:
    explicit NewPageItemCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<INewPageItemCmdData> data(this, UseDefaultIID());
        InterfacePtr<IHierarchy> parent(data ? data->GetParent() : UIDRef::gNull, UseDefaultIID());
        if (!data || data->GetItemClass() == kGroupItemBoss ||
            !IsAllowedParent(data->GetItemClass(), parent) || data->GetBounds().IsEmpty()) {
            FailCommand();
            return;
        }
        const UIDRef item =
            CreatePageItem(data->GetItemClass(), parent, data->GetBounds(), data->GetTransform(),
                           data->GetIndex(), data->GetColumnCount(), data->GetGutter());
        if (!item.GetUID().IsValid()) {
            FailCommand();
            return;
        }
        SetItemList(UIDList(item));
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("New Page Item"); }
};

// kNewSpreadCmdBoss (data INewSpreadCmdData). Fails with 1 for a reference that is no document
// with a spread list, fewer than one page, or a page size that is not positive.
class NewSpreadCmd final : public Command {
public:
    explicit NewSpreadCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<INewSpreadCmdData> data(this, UseDefaultIID());
        const UIDRef spread = data ? CreateSpread(data->GetDocument(), data->GetPageCount(),
                                                  data->GetPageWidth(), data->GetPageHeight())
                                   : UIDRef::gNull;
        if (!spread.GetUID().IsValid()) {
            FailCommand();
            return;
        }
        SetItemList(UIDList(spread));
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("New Spread"); }
};

HOST_REGISTER_IMPLEMENTATION(NewPageItemCmd, kNewPageItemCmdImpl);
HOST_REGISTER_IMPLEMENTATION(NewSpreadCmd, kNewSpreadCmdImpl);

}  // namespace host
