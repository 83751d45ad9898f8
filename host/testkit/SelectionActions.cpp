/*
 * Acts on the active selection as a user would: selecting page items and text, cutting, copying,
 * pasting and sending to back. It also reads the selection back. Each action runs in one
 * TestHost::Call and reaches its suite through the active selection manager; the clipboard comes
 * from the execution context's session. The page-item selection calls do nothing when the suite is
 * missing, while SelectText, the clipboard actions and SendToBack answer false or kFailure.
 */
#include "host/testkit/SelectionActions.h"

#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/text/RangeData.h"
#include "host/selection/IClipboardController.h"
#include "host/selection/IIntegratorTarget.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/selection/IScrapSuite.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionSuites.h"
#include "host/testkit/TestHost.h"

namespace host {
namespace SelectionActions {

template <class Suite>
static InterfacePtr<Suite> QuerySuite()
{
    // Suites are looked up on the active selection manager at call time, so they follow whichever
    // selection is active then.
    return InterfacePtr<Suite>(GetActiveSelectionManager(), UseDefaultIID());
}

static InterfacePtr<IClipboardController> QueryClipboard()
{
    return InterfacePtr<IClipboardController>(GetExecutionContextSession(), UseDefaultIID());
}

void Select(TestHost& host, const UIDList& items, Selection::Action action)
{
    host.Call([&] {
        if (auto suite = QuerySuite<ILayoutSelectionSuite>()) {
            // kDontScroll keeps the view where it is while the selection changes.
            suite->SelectPageItems(items, action, Selection::kDontScroll);
        }
    });
}

void Deselect(TestHost& host, const UIDList& items)
{
    host.Call([&] {
        if (auto suite = QuerySuite<ILayoutSelectionSuite>()) {
            suite->DeselectPageItems(items);
        }
    });
}

void DeselectAll(TestHost& host)
{
    host.Call([&] {
        if (auto suite = QuerySuite<ILayoutSelectionSuite>()) {
            suite->DeselectAllPageItems();
        }
    });
}

void SelectAll(TestHost& host)
{
    host.Call([&] {
        if (auto suite = QuerySuite<ILayoutSelectionSuite>()) {
            suite->SelectAllPageItems();
        }
    });
}

bool SelectText(TestHost& host, const UIDRef& story, int32 start, int32 end)
{
    return host.Call([&] {
        auto suite = QuerySuite<ITextSelectionSuite>();
        return suite &&
               suite->SetTextSelection(story, RangeData(start, end), Selection::kReplace, nullptr);
    });
}

ErrorCode Copy(TestHost& host)
{
    return host.Call([&] {
        auto suite = QuerySuite<IScrapSuite>();
        auto clipboard = QueryClipboard();
        // CanCopy is asked first, so a copy that cannot run answers kFailure without calling Copy;
        // Cut below follows the same pattern.
        return suite && suite->CanCopy(clipboard) ? suite->Copy(clipboard) : kFailure;
    });
}

ErrorCode Cut(TestHost& host)
{
    return host.Call([&] {
        auto suite = QuerySuite<IScrapSuite>();
        auto clipboard = QueryClipboard();
        return suite && suite->CanCut(clipboard) ? suite->Cut(clipboard) : kFailure;
    });
}

ErrorCode Paste(TestHost& host, IDocument* target)
{
    return host.Call([&] {
        auto suite = QuerySuite<IScrapSuite>();
        auto clipboard = QueryClipboard();
        // A null target passes a null view to Paste; a target that has no layout view is refused
        // with kFailure.
        ILayoutView* view = target ? GetLayoutView(target) : nullptr;
        if (!suite || (target && !view)) {
            return kFailure;
        }
        if (!suite->CanPaste(clipboard)) {
            // Paste is disabled, as its menu shows: the refusal's cause goes with the global
            // error code (no command runs here, so no sequence is reverted for it).
            ErrorUtils::PMSetGlobalErrorCode(kFailure, "the clipboard is empty: copy or cut first");
            return kFailure;
        }
        return suite->Paste(clipboard, view, kFalse);
    });
}

void FailNextPastes(TestHost& host, int32 count)
{
    host.Call([&] {
        if (auto clipboard = QueryClipboard()) {
            // The count goes to the clipboard controller; without one, nothing happens.
            clipboard->FailNextPastes(count);
        }
    });
}

ErrorCode SendToBack(TestHost& host)
{
    return host.Call([&] {
        auto suite = QuerySuite<ISendToBackSuite>();
        return suite ? suite->SendToBack() : kFailure;
    });
}

SelectionState GetSelection(const IDocument* document)
{
    // A given document's own selection is read; with null, the active selection manager's is read,
    // or an empty state is returned when there is no manager.
    if (document) {
        return GetDocumentSelection(document);
    }
    ISelectionManager* manager = GetActiveSelectionManager();
    return manager ? manager->GetSelection() : SelectionState();
}

UIDList GetSelectedItems()
{
    ISelectionManager* manager = GetActiveSelectionManager();
    if (!manager) {
        return UIDList();
    }
    // The list is bound to the database of the selection's document, so its UIDs resolve there.
    UIDList items(::GetDataBase(manager->GetSelectionDocument()));
    for (UID item : manager->GetSelection().mItems) {
        items.Insert(item);
    }
    return items;
}

void ScriptIntegratorTarget(const std::vector<IPMUnknown*>& bosses)
{
    InterfacePtr<IIntegratorTargetScript> script(GetActiveSelectionManager(), UseDefaultIID());
    if (!script) {
        return;
    }
    // An empty list clears the scripted target rather than setting an empty one.
    if (bosses.empty()) {
        script->ClearScript();
    } else {
        script->SetScriptedBosses(bosses);
    }
}

}  // namespace SelectionActions
}  // namespace host
