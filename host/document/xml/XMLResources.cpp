#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The XML structure area: elements, the XML references that page items and documents hold,
// the XML utilities and element commands on the utils boss, the element commands, and the
// hooks that give new documents their root element and keep the structure in step with the
// layout.

// Every element; the plug-in adds its data interfaces to this class.
static constexpr InterfaceEntry kXMLElementInterfaces[] = {
    {IID_IIDXMLELEMENT, kXMLElementImpl},
};
// Page items name the element whose content they are; documents name their root element.
static constexpr InterfaceEntry kXMLReferenceInterfaces[] = {
    {IID_IXMLREFERENCEDATA, kXMLReferenceDataImpl},
};
static constexpr InterfaceEntry kXMLUtilsInterfaces[] = {
    {IID_IXMLUTILS, kXMLUtilsImpl},
    {IID_IXMLELEMENTCOMMANDS, kXMLElementCommandsImpl},
};

static constexpr InterfaceEntry kCreateElementCmdInterfaces[] = {
    {IID_ICOMMAND, kCreateElementCmdImpl},
    {IID_IXMLELEMENTCMDDATA, kXMLElementCmdDataImpl},
};
static constexpr InterfaceEntry kSetElementTagCmdInterfaces[] = {
    {IID_ICOMMAND, kSetElementTagCmdImpl},
    {IID_IXMLELEMENTCMDDATA, kXMLElementCmdDataImpl},
};
static constexpr InterfaceEntry kSetElementAttributeCmdInterfaces[] = {
    {IID_ICOMMAND, kSetElementAttributeCmdImpl},
    {IID_IXMLELEMENTCMDDATA, kXMLElementCmdDataImpl},
};
static constexpr InterfaceEntry kRemoveElementCmdInterfaces[] = {
    {IID_ICOMMAND, kRemoveElementCmdImpl},
    {IID_IXMLELEMENTCMDDATA, kXMLElementCmdDataImpl},
};
static constexpr InterfaceEntry kXMLDocumentSetupInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kXMLDocumentSetupProviderImpl},
    {IID_IDOCUMENTSETUP, kXMLDocumentSetupImpl},
};
static constexpr InterfaceEntry kXMLPageItemHookInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kXMLPageItemHookProviderImpl},
    {IID_IPAGEITEMHOOK, kXMLPageItemHookImpl},
};

static constexpr ClassDefinition kXMLClasses[] = {
    {kXMLElementBoss, kInvalidClass, kXMLElementInterfaces},
    {kCreateElementCmdBoss, kInvalidClass, kCreateElementCmdInterfaces},
    {kSetElementTagCmdBoss, kInvalidClass, kSetElementTagCmdInterfaces},
    {kSetElementAttributeCmdBoss, kInvalidClass, kSetElementAttributeCmdInterfaces},
    {kRemoveElementCmdBoss, kInvalidClass, kRemoveElementCmdInterfaces},
    {kXMLDocumentSetupBoss, kInvalidClass, kXMLDocumentSetupInterfaces},
    {kXMLPageItemHookBoss, kInvalidClass, kXMLPageItemHookInterfaces},
};
static constexpr AddInDefinition kXMLAddIns[] = {
    {kPageItemBoss, kXMLReferenceInterfaces},
    {kDocBoss, kXMLReferenceInterfaces},
    {kUtilsBoss, kXMLUtilsInterfaces},
};

static constexpr PluginResources kXMLResources =
    PluginResources().Classes(kXMLClasses).AddIns(kXMLAddIns);

HOST_REGISTER_AREA_RESOURCES(XML, kXMLResources);

}  // namespace host
