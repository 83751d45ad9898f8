/*
 * Changes a document's XML structure through the host's XML element commands and reads its root
 * element and the element over a page item. Every change goes through WithCommands, so the
 * commands are looked up and run inside a single host.Call, and a missing command interface
 * answers kFailure. Tag and AddElement share Create, which turns an index of -1 into an append
 * position. RootOf and ElementOf only read, and so they do not go through the host call.
 */
#include "host/testkit/XMLActions.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/IDocument.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLElementCommands.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/IXMLUtils.h"
#include "host/testkit/TestHost.h"

namespace host {
namespace XMLActions {

static WideString Wide(const std::string& utf8)
{
    return StringUtils::ConvertUTF8ToWideString(utf8);
}

// Answers a nil reference when the XML utilities are not available.
static XMLReference RootOf(IDataBase* db)
{
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    return utils ? utils->GetRootElement(db) : XMLReference();
}

XMLReference RootOf(const IDocument* document)
{
    return RootOf(::GetDataBase(document));
}

XMLReference ElementOf(const UIDRef& item)
{
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    // Either a missing utilities interface or an item without XML reference data gives a nil
    // reference.
    InterfacePtr<IXMLReferenceData> data(utils ? utils->QueryXMLReferenceData(item) : nullptr);
    return data ? data->GetReference() : XMLReference();
}

// Runs `change` with the element commands as one call into the host.
template <class Change>
static ErrorCode WithCommands(TestHost& host, Change&& change)
{
    return host.Call([&] {
        // The command interface is looked up inside the host call, so the lookup and the change
        // run together in that one call.
        InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
        return commands ? change(*commands) : kFailure;
    });
}

// Creates the element with the element commands, at the end of the parent for index -1.
static ErrorCode Create(TestHost& host, UID content, const std::string& tag,
                        const XMLReference& parent, int32 index, XMLReference& created)
{
    // A negative index becomes the parent's current child count, e.g. a parent with 3 children
    // gives index 3, the last position; a parent that cannot be instantiated gives 0.
    if (index < 0) {
        InterfacePtr<IIDXMLElement> parentElement(parent.Instantiate());
        index = parentElement ? parentElement->GetChildCount() : 0;
    }
    return WithCommands(host, [&](IXMLElementCommands& commands) {
        return commands.CreateElement(Wide(tag), content, parent, index, kTrue, &created);
    });
}

ErrorCode Tag(TestHost& host, const UIDRef& item, const std::string& tag,
              const XMLReference& parent, int32 index, XMLReference& created)
{
    // A parent with an invalid UID stands for the root element of the item's own database.
    const XMLReference under = parent.GetUID().IsValid() ? parent : RootOf(item.GetDataBase());
    return Create(host, item.GetUID(), tag, under, index, created);
}

ErrorCode AddElement(TestHost& host, const XMLReference& parent, const std::string& tag,
                     XMLReference& created)
{
    // kInvalidUID as content makes an element over no page item, and -1 appends it after the
    // parent's existing children.
    return Create(host, kInvalidUID, tag, parent, -1, created);
}

ErrorCode Retag(TestHost& host, const XMLReference& element, const std::string& tag)
{
    return WithCommands(host, [&](IXMLElementCommands& commands) {
        return commands.SetElementTag(element, Wide(tag));
    });
}

ErrorCode SetAttribute(TestHost& host, const XMLReference& element, const std::string& name,
                       const std::string& value)
{
    return WithCommands(host, [&](IXMLElementCommands& commands) {
        return commands.SetAttributeValue(element, Wide(name), Wide(value));
    });
}

ErrorCode Untag(TestHost& host, const XMLReference& element)
{
    return WithCommands(host, [&](IXMLElementCommands& commands) {
        return commands.RemoveElement(element, kTrue, kFalse, kFalse, kTrue);
    });
}

}  // namespace XMLActions
}  // namespace host
