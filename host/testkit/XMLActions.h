#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/document/xml/XMLReference.h"

#include <string>

class IDocument;

namespace host {

class TestHost;

// What tests and the runner do to a document's XML structure, each through the host's element
// commands (IXMLElementCommands on the utils boss, as the plug-in calls them) as one call into
// the host. Texts are UTF-8. Each answers the command's error code.
namespace XMLActions {

// The document's root element (nil when it has none).
XMLReference RootOf(const IDocument* document);
// The element whose content is the item (nil when it is untagged).
XMLReference ElementOf(const UIDRef& item);

// A new element tagged `tag` over the page item `item`, the child of `parent` (nil: the root
// of the item's document) at `index` (-1: appended). `created` receives it.
ErrorCode Tag(TestHost& host, const UIDRef& item, const std::string& tag,
              const XMLReference& parent, int32 index, XMLReference& created);
// A new element without content, appended to `parent`.
ErrorCode AddElement(TestHost& host, const XMLReference& parent, const std::string& tag,
                     XMLReference& created);
ErrorCode Retag(TestHost& host, const XMLReference& element, const std::string& tag);
ErrorCode SetAttribute(TestHost& host, const XMLReference& element, const std::string& name,
                       const std::string& value);
// Removes the element as the plug-in does: keeping its content, its children moved up.
ErrorCode Untag(TestHost& host, const XMLReference& element);

}  // namespace XMLActions
}  // namespace host
