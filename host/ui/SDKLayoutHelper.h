#pragma once

#include "host/core/Types.h"
#include "host/core/UIDRef.h"
#include "host/core/geometry/PMRect.h"

// The SDK's layout helper: page items made the way a plug-in's sample code makes them, each
// through the host's commands (one undo step, or part of the running command sequence).
class SDKLayoutHelper {
public:
    SDKLayoutHelper() = default;

    // A new text frame with an empty story under `parent` (a spread layer or a group), in front
    // of the parent's other children, whose pasteboard bounds are `boundsInPasteboard`, with
    // `columns` columns (at least 1). UIDRef::gNull, with the command's error as the global
    // error code, when the parent takes no page items or the bounds are empty.
    UIDRef CreateTextFrame(const UIDRef& parent, const PMRect& boundsInPasteboard,
                           int32 columns = 1) const;
};
