#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/dialogs/IDialog.h"

#include <functional>
#include <vector>

class IActiveContext;
class IControlView;
class ILayoutFrame;
class IvlDataRecordSetContena;
class IvlOffsetOptionData;
class IvlSuite;
namespace TF {
class FieldBase;
class Record;
}  // namespace TF

// The steps of placing several records (the record list's place action; see
// VLDtRcLstPnlActionComponent::PlaceRecords). Each works on the host's current layout selection,
// which the copy, paste and place steps change as they go, and stops silently at the first step
// that fails; what was placed before stays.
namespace placing {

// The record's fields as the selection suite takes them: every node below the record, depth
// first.
std::vector<TF::FieldBase*> FieldsOf(const TF::Record& record);

// Binds the record to the selected items; false (nothing bound) when the selection does not
// take its fields or the binding fails.
bool BindRecord(IvlSuite& suite, const TF::Record& record);

// A modal dialog of the plug-in's view: `prepare` gets its panel first (false: the dialog is
// not opened), then it is opened without an owner window and waited for. The dialog, closed
// again; null when it cannot be made or was not opened.
InterfacePtr<IDialog> RunDialog(RsrcID view,
                                const std::function<bool(IControlView& panel)>& prepare);
// Whether the dialog's panel says it was confirmed (its boolean data).
bool WasConfirmed(IDialog& dialog);

// Grid mode: the first record bound to the selected items, each further one to a copy pasted
// and moved by the item size plus spacing, `columnCount` to a row, row by row. Each paste, move
// and binding is a step of its own, so a failure keeps what was placed before it.
void PlaceInGrid(IActiveContext* context, IvlSuite& suite, const std::vector<TF::Record*>& records,
                 const IvlOffsetOptionData& options);

// What placing into a layout frame needs of the frame, copied before any template is placed:
// placing brings a template window to the front and closes it again, and whoever reloads the
// layout-frame manager on that change (the layout frame list panel) deletes the frame objects.
struct FrameCopy {
    PMString mNumber;
    UIDRef mLabel;
    PMRect mBounds;
};
std::vector<FrameCopy> CopyFrames(const std::vector<ILayoutFrame*>& frames);

// Layout-frame mode: the item list dialog pairs frames with records; each frame with a record
// gets the record's template (placed once for frames in a row that share it) and the record.
void PlaceIntoFrames(IActiveContext* context, IvlSuite& suite, IvlDataRecordSetContena& data,
                     const std::vector<TF::Record*>& records);

}  // namespace placing
