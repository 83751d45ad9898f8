#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/document/graphics/GraphicAttributeValue.h"

#include <string>

class IDocument;

namespace host {

class TestHost;

// What the plug-in and a user do with swatches, graphic attributes and placed files, each as
// one call into the host, with the host's commands in the order the plug-in uses them. Each
// answers the error code of the last command processed (kFailure when a command cannot be
// made).
namespace GraphicsActions {

// The swatch of that name in the document, found by name or made: the new-colour command
// (colour space 5 with the three components, not added at once) and then the add-swatch
// command. `swatch` is the swatch's UID (kInvalidUID when none was found or made). An existing
// swatch is used as it is, whatever its colour.
ErrorCode CreateSwatch(TestHost& host, IDocument* document, const std::string& name, PMReal c1,
                       PMReal c2, PMReal c3, UID& swatch);
// Sets one graphic attribute on the items, with the apply-attributes command (0x6E4D).
ErrorCode ApplyAttribute(TestHost& host, const UIDList& items, ClassID attribute,
                         const GraphicAttributeValue& value);
// Places the file into the graphic frame: the URI utility, the place-file command with the
// frame as its item list and a link, then the place-in-frame command with the loaded item.
// A path without a file name does nothing and answers kSuccess; a file that does not exist
// runs the place-file command with unset data (which refuses it).
ErrorCode PlaceFile(TestHost& host, const UIDRef& frame, const std::string& posixPath);
// The update-link command (0x170F) on the frame's content (child 0).
ErrorCode UpdateLink(TestHost& host, const UIDRef& frame);

}  // namespace GraphicsActions
}  // namespace host
