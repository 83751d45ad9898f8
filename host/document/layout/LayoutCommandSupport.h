#pragma once

#include "host/core/geometry/PMMatrix.h"

#include <string>

class ICommand;
class IPMUnknown;
class UIDList;

// What the layout commands share: failing, announcing, and moving items on the pasteboard.
namespace host {

// Sets the global error code to 1: the command fails and the host reverts what it changed.
// `cause`: why, in words a user can act on (see ErrorUtils::PMSetGlobalErrorCode); without one
// the cause an edit the command ran gave stays.
void FailCommand(const std::string& cause = std::string());
// Whether every item of the list is a page item on an unlocked layer; when not, fails the
// command (so a command that moves, resizes or deletes changes nothing), naming the item that
// is none or the locked layer.
[[nodiscard]] bool CheckChangeablePageItems(const UIDList& items);
// Broadcasts a layout command's change on the subject of the document that owns `items`:
// message the command's class, protocol IID_IDOCUMENT, changed-by the command (regular
// observers at once, lazy ones at the end of the outermost host call). Nothing for items of
// no document.
void NotifyLayoutChange(ICommand* command, const UIDList& items);
// Changes the object's inner-to-parent matrix so that its pasteboard coordinates p become
// map(p). Under parents that add no transformation this only composes the object's matrix with
// `map`, so moves add their translations exactly.
void ApplyPasteboardMap(IPMUnknown* object, const PMMatrix& map);

}  // namespace host
