/*
 * Holds the arguments a caller sets for one element command, plus the element that command
 * created. The create commands store that element with SetCreated only after a successful change.
 * XMLElementCommands reads it back with GetCreated.
 */
#include "host/document/xml/IXMLElementCmdData.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// The data of the element commands (kXMLElementCmdDataImpl): what the caller sets.
class XMLElementCmdData final : public CPMUnknown<IXMLElementCmdData> {
public:
    explicit XMLElementCmdData(IPMUnknown* boss) : CPMUnknown<IXMLElementCmdData>(boss) {}

    void Set(const XMLElementCmdArguments& arguments) override { mArguments = arguments; }
    const XMLElementCmdArguments& Get() const override { return mArguments; }
    void SetCreated(const XMLReference& element) override { mCreated = element; }
    const XMLReference& GetCreated() const override { return mCreated; }

private:
    XMLElementCmdArguments mArguments;
    // An empty reference until a create command succeeds.
    XMLReference mCreated;
};

HOST_REGISTER_IMPLEMENTATION(XMLElementCmdData, kXMLElementCmdDataImpl);

}  // namespace host
