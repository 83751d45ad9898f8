#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/selection/SelectionState.h"
#include "host/selection/SelectionTypes.h"

#include <vector>

class IDocument;
class IPMUnknown;

namespace host {

class TestHost;

// What a user does with the selection and the clipboard, each through the host's suites on
// the active selection manager (the layout and text selection suites, the scrap suite with the
// session's clipboard controller), as one call into the host, so that selection notifications
// are delivered as each returns.
namespace SelectionActions {

// Selects page items (of one open document: its selection changes).
void Select(TestHost& host, const UIDList& items, Selection::Action action = Selection::kReplace);
void Deselect(TestHost& host, const UIDList& items);
// Nothing selected in the front document.
void DeselectAll(TestHost& host);
// Every item of the front document on an unlocked layer.
void SelectAll(TestHost& host);
// Selects [start, end) of a story; false when the host refuses.
bool SelectText(TestHost& host, const UIDRef& story, int32 start, int32 end);

// Copy and cut of the front document's selection, paste into `target`'s view (null: the
// front document's); each answers the suite's error code (1 when it cannot).
ErrorCode Copy(TestHost& host);
ErrorCode Cut(TestHost& host);
ErrorCode Paste(TestHost& host, IDocument* target = nullptr);
ErrorCode SendToBack(TestHost& host);
// Makes the next `count` pastes of the scrap suite, whoever asks for them, fail with kFailure
// before they change anything (0: pastes work again).
void FailNextPastes(TestHost& host, int32 count = 1);

// A document's selection as it stands (null: the front document's).
SelectionState GetSelection(const IDocument* document = nullptr);
// The front document's selected items.
UIDList GetSelectedItems();

// Makes the integrator target answer the suites of these bosses, in this order, whatever is
// selected; an empty list clears the script.
void ScriptIntegratorTarget(const std::vector<IPMUnknown*>& bosses);

}  // namespace SelectionActions
}  // namespace host
