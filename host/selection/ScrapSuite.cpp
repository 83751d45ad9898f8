/*
 * Puts the front document's selected page items on the clipboard and pastes them back, as the
 * scrap suite of the abstract selection boss. Copy and Cut build a ScrapContent with CopyToScrap
 * and hand it to the clipboard controller; Cut does so only after a delete command succeeds. Paste
 * runs a paste command aimed at the active spread of a layout view and then selects whatever the
 * command leaves in its item list. Each action checks its Can method again first, so calling an
 * action without asking beforehand fails instead of using a null controller.
 */
#include "host/selection/IScrapSuite.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/selection/IClipboardController.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/selection/IPasteCmdData.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/Scrap.h"

namespace host {

// The host's IScrapSuite (kScrapSuiteImpl on kAbstractSelectionBoss).
class ScrapSuite final : public CPMUnknown<IScrapSuite> {
public:
    explicit ScrapSuite(IPMUnknown* boss) : CPMUnknown<IScrapSuite>(boss) {}

    bool16 CanCopy(const IClipboardController* controller) const override
    {
        // A null controller or no selected page items answers false; a text selection counts as
        // none, since SelectedItems gives an empty list for it.
        return controller && !SelectedItems().IsEmpty() ? kTrue : kFalse;
    }
    ErrorCode Copy(IClipboardController* controller) override;
    bool16 CanCut(const IClipboardController* controller) const override
    {
        const UIDList items = SelectedItems();
        // One selected item on a locked layer is enough to refuse the cut of all of them.
        return controller && !items.IsEmpty() && !AnyOnLockedLayer(items) ? kTrue : kFalse;
    }
    ErrorCode Cut(IClipboardController* controller) override;
    bool16 CanPaste(const IClipboardController* controller) const override
    {
        return controller && controller->HasContent() ? kTrue : kFalse;
    }
    ErrorCode Paste(IClipboardController* controller, IPMUnknown* target, bool16 inPlace) override;

private:
    // The front document's selected page items (an empty list for a text selection).
    UIDList SelectedItems() const;
};

UIDList ScrapSuite::SelectedItems() const
{
    InterfacePtr<ISelectionManager> manager(this, UseDefaultIID());
    if (!manager) {
        return UIDList();
    }
    const SelectionState selection = manager->GetSelection();
    // The list is bound to the front document's database whatever the selection kind, so a text or
    // empty selection gives an empty list of that database.
    UIDList items(::GetDataBase(manager->GetSelectionDocument()));
    if (selection.mKind == SelectionState::Kind::kLayout) {
        for (UID item : selection.mItems) {
            items.Insert(item);
        }
    }
    return items;
}

ErrorCode ScrapSuite::Copy(IClipboardController* controller)
{
    ScrapContent scrap;
    if (!CanCopy(controller) || CopyToScrap(SelectedItems(), scrap) != kSuccess) {
        return kFailure;
    }
    controller->SetScrap(scrap);
    return kSuccess;
}

ErrorCode ScrapSuite::Cut(IClipboardController* controller)
{
    ScrapContent scrap;
    const UIDList items = SelectedItems();
    // The copy is taken before the delete: once the command has removed the items, CopyToScrap
    // would have nothing left to read.
    if (!CanCut(controller) || CopyToScrap(items, scrap) != kSuccess) {
        return kFailure;
    }
    InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteCmdBoss));
    if (!remove) {
        return kFailure;
    }
    remove->SetItemList(items);
    remove->SetName(PMString("Cut"));
    const ErrorCode result = CmdUtils::ProcessCommand(remove);
    if (result == kSuccess) {
        // Only a cut that deleted its items fills the clipboard.
        controller->SetScrap(scrap);
    }
    return result;
}

ErrorCode ScrapSuite::Paste(IClipboardController* controller, IPMUnknown* target,
                            bool16 /*inPlace*/)
{
    InterfacePtr<ISelectionManager> manager(this, UseDefaultIID());
    InterfacePtr<ILayoutView> view(target, UseDefaultIID());
    // Without a target, the front document's layout view is used; a target that is not a layout
    // view leaves view null and the paste fails.
    if (!target && manager) {
        view = InterfacePtr<ILayoutView>(GetLayoutView(manager->GetSelectionDocument()),
                                         UseDefaultIID());
    }
    IDocument* document = view ? view->GetDocument() : nullptr;
    IDataBase* db = ::GetDataBase(document);
    InterfacePtr<ICommand> paste(CmdUtils::CreateCommand(kPasteCmdBoss));
    InterfacePtr<IPasteCmdData> data(paste, UseDefaultIID());
    // The || stops at the first failing test, so TakePasteFailure is called only when content,
    // database and command data are all present.
    if (!CanPaste(controller) || !db || !data || controller->TakePasteFailure()) {
        return kFailure;
    }
    data->SetTargetSpread(UIDRef(db, view->GetActiveSpreadUID()));
    // The item list starts empty in the document's database; after a successful command its UIDs
    // become the new layout selection.
    paste->SetItemList(UIDList(db));
    const ErrorCode result = CmdUtils::ProcessCommand(paste);
    if (result == kSuccess) {
        SetDocumentSelection(document, SelectionState::Items(paste->GetItemList()->GetUIDs()));
    }
    return result;
}

HOST_REGISTER_IMPLEMENTATION(ScrapSuite, kScrapSuiteImpl);

}  // namespace host
