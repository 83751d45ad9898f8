#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMRect.h"

class IDFile;

// The SDK's layout helper: page items made the way a plug-in's sample code makes them, each
// through the host's commands (one undo step, or part of the running command sequence), and the
// documents a plug-in opens itself (templates): open a document file without a window, open a
// layout window on it, close it again. The document operations work on the application's
// document list (IDocumentList) and need a running host; without one each fails.
class SDKLayoutHelper {
public:
    // How much of the host's user interface an operation may show. The stand-in shows nothing
    // and keeps the value only to pass it on; why a document did not open goes to the host's
    // problems (Host::GetProblems).
    enum UIFlags : int32 {
        kSuppressUI = 0,
        kMinimalUI = 1,
        kFullUI = 2,
    };
    // How a close runs: scheduled after the current call, or at once. The stand-in always
    // closes at once.
    enum CloseMode : int32 {
        kScheduleClose = 0,
        kCloseNow = 1,
    };

    SDKLayoutHelper() = default;

    // A new text frame with an empty story under `parent` (a spread layer or a group), in front
    // of the parent's other children, whose pasteboard bounds are `boundsInPasteboard`, with
    // `columns` columns (at least 1). UIDRef::gNull, with the command's error as the global
    // error code, when the parent takes no page items or the bounds are empty.
    UIDRef CreateTextFrame(const UIDRef& parent, const PMRect& boundsInPasteboard,
                           int32 columns = 1) const;

    // Opens the document file without a window (IDocumentList::OpenDocWithoutWindow: signalled
    // as an opened document, the front document stays in front). A file that is open already
    // answers its document. UIDRef::gNull when the file cannot be opened.
    UIDRef OpenDocument(const IDFile& file, UIFlags uiFlags = kFullUI);

    // Opens a layout window on the open document: it becomes the front window, so the active
    // context switches to it and broadcasts the change (protocol 0x122, changed-by 0xE02), and
    // the active selection is its layout view's. kFailure when the reference names no open
    // document.
    [[nodiscard]] ErrorCode OpenLayoutWindow(const UIDRef& document);

    // Closes the open document, first saving it when `save` is true (a save that fails keeps it
    // open and answers kFailure). Its window goes, and the window that was in front before it
    // comes back to the front (the active context switches again). `allowCancel` and
    // `closeMode` are kept for the caller's sake: nothing here asks the user. kFailure when the
    // reference names no open document.
    [[nodiscard]] ErrorCode CloseDocument(const UIDRef& document, bool16 save = kFalse,
                                          UIFlags uiFlags = kSuppressUI, bool16 allowCancel = kTrue,
                                          CloseMode closeMode = kScheduleClose);
};
