#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/files/IDFile.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

#include <string>

class IControlView;
class TemplateDefGlobals;
namespace TF {
class FieldSet;
}

// How the plug-in places templates (IID_IVLTMPLFILEFACADE on the utils boss). Stateless: the
// selected template, the template folder and the place options come from the session
// workspace's ITmplFileListData and IVLTmplPlaceOptionData. Error codes are 0 for success and 1
// for a failure of its own; the host's codes are passed on.
class IvlTmplFileFacade : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLTMPLFILEFACADE;

    // Whether the selected template file has a name.
    virtual bool16 HasSelectedTemplate() = 0;

    // Places the template at `path` (UTF-8; empty: the selected template) into the front
    // layout view: the template is opened in a window of its own, all its items are copied and
    // pasted into the view that was in front, the template is closed unsaved (on every path once
    // it is open, so the target's window comes back to the front; a template the user had open
    // stays open as it was, behind the target), and the pasted items, which
    // stay selected, are moved so that the tool option's point of their bounds lies on `point`
    // (pasteboard coordinates). A template without a name: the not-selected warning alert and 1;
    // a template that cannot be opened: 1; a failing step: its error. `target` is not used.
    [[nodiscard]] virtual ErrorCode PlaceTemplateAtPoint(const UIDRef& target, const PMPoint& point,
                                                         const std::string& path) = 0;

    // Scales the selected items into `frame` about its centre: with the place flag
    // kTmplPlaceKeepProportions all together by one factor (the smaller of the two, the
    // vertical one on a near tie), else each item by the two factors, or by the one factor when
    // a kind flag keeps that item's proportions. Selected items whose bounds have no width or
    // no height cannot be fitted: 1, nothing scaled. 1 without a selection suite and at the
    // first transform that fails (items scaled before it stay so, for the caller to roll back).
    [[nodiscard]] virtual ErrorCode FitSelectionToFrame(const PMRect& frame) = 0;

    // In one command sequence: pastes the clipboard into `view` (when `paste`), fits the
    // selection into `frame` when the place flags ask for it, and moves the selection's
    // top-left corner onto the frame's. A failing step sets the global error code, so the whole
    // sequence is undone as one step; its error is answered (1 for a null view or a failed fit).
    [[nodiscard]] virtual ErrorCode PasteIntoFrame(const PMRect& frame, bool16 paste,
                                                   IControlView* view) = 0;

    // The tool option: the reference point of the workspace's place options (4 without them).
    virtual int32 GetToolOption() = 0;
    // Process the reference-point, folder and place-flags commands on the workspace; each
    // answers the command's error, 1 when the command or its data cannot be had.
    [[nodiscard]] virtual ErrorCode SetToolOption(int32 referencePoint) = 0;
    [[nodiscard]] virtual ErrorCode SetTemplateFolder(const PMString& folder) = 0;
    [[nodiscard]] virtual ErrorCode SetPlaceOptionFlags(int32& flags) = 0;

    // The template to use for `record` (may be null): the file the record's template field
    // names in the template folder, when the data folder's template definition names exactly
    // one child of the record, that child is a field with a value, the value names a file
    // directly in the template folder (no "/" or "\", not "." or "..") and the file exists;
    // otherwise the selected template file (which may be empty). `globals` is not used.
    virtual IDFile GetTemplateFileForRecord(TemplateDefGlobals* globals,
                                            const TF::FieldSet* record) = 0;
};
