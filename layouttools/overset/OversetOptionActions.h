#pragma once

#include "binding/interfaces/VLOversetOptionItem.h"
#include "host/core/base/Types.h"

class IPMUnknown;
class IControlView;
class XMLReference;

// What the overset option panel does, shared by its observer (buttons, selection and document
// changes) and its rows' event handler (double click). `panel` is any object whose
// IPanelControlData holds the panel's widgets (the observer or the panel boss). Each change goes
// through the frame-definition suite of the current selection, one undoable command per option;
// missing interfaces (suite, tree, model, dialog, its data) make a step do nothing, silently.

// Both buttons disabled; enabled again when a text frame with a data-field element is selected;
// the list rebuilt from that element's frame (empty for any other selection).
void RefreshOversetOptionPanel(IPMUnknown* panel);

// The overset option dialog, opened modally with `editing` (or the default option for a new
// one); true with the confirmed option in `result`, false when it was cancelled or not made.
bool RunOversetOptionDialog(const VLOversetOptionItem& editing, VLOversetOptionItem& result);

// The dialog for a new option; a confirmed one is added to the selected frame's list.
void AddOversetOption(IPMUnknown* panel);

// One delete command per selected row, in the list's selection order.
void DeleteSelectedOversetOptions(IPMUnknown* panel);

// The tree's model rebuilt for the element and its rows made again.
void ShowOversetOptionsOf(IControlView* tree, const XMLReference& element);
