#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"

// The difference check of the front document against the session's data, and the marks that
// show its result in the document.

// Collects the managed data fields of the front document and runs the check over them on the
// session's data (which announces that its data was processed). kFailure when no session data
// is loaded; the front document may have no fields (every record is then data only).
[[nodiscard]] ErrorCode CheckFrontDocument();

// Re-creates the marker layer of the front document (named by the translated marker-layer
// key) and draws the difference marks of every managed data-field element on it, each in the
// mark state of the flag word the last check recorded for the element's data path. The marker
// layer, UIDRef::gNull when there is no front document or it could not be made (nothing drawn
// then).
UIDRef DrawDocumentDifferenceMarks();
