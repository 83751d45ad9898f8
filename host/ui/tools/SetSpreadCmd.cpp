#include "host/ui/tools/ILayoutCmdData.h"

#include "host/core/commands/Command.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/layout/ISpreadList.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/ui/tools/ILayoutControlData.h"

namespace host {

// The set-spread command (kSetSpreadCmdBoss): the one spread of its item list becomes the
// current spread of the layout view whose layout control data the command's data holds. It
// changes the view only, not the document, so it is no undo step and broadcasts nothing.
// Error 1, changing nothing, when the data names no view of the data's document or the item
// list is not exactly one spread of it.
class SetSpreadCmd final : public Command {
public:
    explicit SetSpreadCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override;
    PMString* CreateName() override { return new PMString("Set Spread"); }
};

void SetSpreadCmd::Do()
{
    InterfacePtr<ILayoutCmdData> data(this, UseDefaultIID());
    ILayoutControlData* layoutData = data ? data->GetLayoutControlData() : nullptr;
    // A tracker's layout control data answer for its view: the view is found by its document.
    IDocument* document = layoutData ? layoutData->GetDocument() : nullptr;
    ILayoutView* view = GetLayoutView(document);
    const UIDList& items = *GetItemList();
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    if (!view || !spreads || ::GetUIDRef(document) != data->GetDocument() || items.Length() != 1 ||
        items.GetDataBase() != ::GetDataBase(document) || spreads->GetSpreadIndex(items[0]) < 0) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
    }
    view->SetActiveSpreadUID(items[0]);
}

// The host's ILayoutCmdData (kLayoutCmdDataImpl on kSetSpreadCmdBoss).
class LayoutCmdData final : public CPMUnknown<ILayoutCmdData> {
public:
    explicit LayoutCmdData(IPMUnknown* boss) : CPMUnknown<ILayoutCmdData>(boss) {}

    void Set(const UIDRef& document, ILayoutControlData* layoutData) override
    {
        mDocument = document;
        mLayoutData = InterfacePtr<ILayoutControlData>(layoutData, UseDefaultIID());
    }
    const UIDRef& GetDocument() const override { return mDocument; }
    ILayoutControlData* GetLayoutControlData() const override { return mLayoutData.get(); }

private:
    UIDRef mDocument;
    InterfacePtr<ILayoutControlData> mLayoutData;
};

HOST_REGISTER_IMPLEMENTATION(SetSpreadCmd, kSetSpreadCmdImpl);
HOST_REGISTER_IMPLEMENTATION(LayoutCmdData, kLayoutCmdDataImpl);

}  // namespace host
