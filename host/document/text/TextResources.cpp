/*
 * Declares the text area's classes as static tables and registers them with the host through
 * HOST_REGISTER_AREA_RESOURCES. Each interface table pairs an interface ID with the implementation
 * ID that serves it. kTextClasses ties each new class to one of those tables. kTextAddIns instead
 * adds interfaces to the existing text frame and multi-column item classes rather than defining
 * new ones.
 */
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The stories area: stories with their text models and text commands, the story that each
// text frame shows, the text commands, the element commands over text, and the hook that keeps
// stories in step with text frames.

static constexpr InterfaceEntry kTextStoryInterfaces[] = {
    {IID_ITEXTMODEL, kTextModelImpl},
    {IID_ITEXTMODELCMDS, kTextModelCmdsImpl},
    {IID_IXMLREFERENCEDATA, kXMLReferenceDataImpl},
};
static constexpr InterfaceEntry kStoryPartInterfaces[] = {
    {IID_IXMLREFERENCEDATA, kStoryPartReferenceImpl},
};
static constexpr InterfaceEntry kReplaceTextCmdInterfaces[] = {
    {IID_ICOMMAND, kReplaceTextCmdImpl},
    {IID_ITEXTCMDDATA, kTextCmdDataImpl},
};
static constexpr InterfaceEntry kLinkTextFramesCmdInterfaces[] = {
    {IID_ICOMMAND, kLinkTextFramesCmdImpl},
};
static constexpr InterfaceEntry kCreateTextElementCmdInterfaces[] = {
    {IID_ICOMMAND, kCreateTextElementCmdImpl},
    {IID_IXMLELEMENTCMDDATA, kXMLElementCmdDataImpl},
};
static constexpr InterfaceEntry kDuplicateXMLElementCmdInterfaces[] = {
    {IID_ICOMMAND, kDuplicateXMLElementCmdImpl},
    {IID_IXMLDUPLICATECMDDATA, kXMLDuplicateCmdDataImpl},
};
// The hook class carries both the service-provider interface and the page-item hook it provides,
// so the service and its implementation live on the same boss.
static constexpr InterfaceEntry kTextPageItemHookInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kTextPageItemHookProviderImpl},
    {IID_IPAGEITEMHOOK, kTextPageItemHookImpl},
};
static constexpr InterfaceEntry kTextFrameStoryInterfaces[] = {
    {IID_ITEXTFRAMESTORY, kTextFrameStoryImpl},
};
static constexpr InterfaceEntry kFrameTextModelInterfaces[] = {
    {IID_IFRAMETEXTMODEL, kFrameTextModelImpl},
};

// Seven new classes, each with kInvalidClass in the second field and its interface table. The
// replace-text, create-element and duplicate commands carry a data interface beside ICOMMAND.
static constexpr ClassDefinition kTextClasses[] = {
    {kTextStoryBoss, kInvalidClass, kTextStoryInterfaces},
    {kStoryPartBoss, kInvalidClass, kStoryPartInterfaces},
    {kReplaceTextCmdBoss, kInvalidClass, kReplaceTextCmdInterfaces},
    {kLinkTextFramesCmdBoss, kInvalidClass, kLinkTextFramesCmdInterfaces},
    {kCreateTextElementCmdBoss, kInvalidClass, kCreateTextElementCmdInterfaces},
    {kDuplicateXMLElementCmdBoss, kInvalidClass, kDuplicateXMLElementCmdInterfaces},
    {kTextPageItemHookBoss, kInvalidClass, kTextPageItemHookInterfaces},
};
// Add-ins extend classes defined elsewhere: text frames gain ITextFrameStory and multi-column
// items gain IFrameTextModel, with no new class made for either.
static constexpr AddInDefinition kTextAddIns[] = {
    {kTextFrameBoss, kTextFrameStoryInterfaces},
    {kMultiColumnItemBoss, kFrameTextModelInterfaces},
};

// Classes and add-ins are chained into one resource value, which the registration below publishes
// under the area name Text.
static constexpr PluginResources kTextResources =
    PluginResources().Classes(kTextClasses).AddIns(kTextAddIns);

HOST_REGISTER_AREA_RESOURCES(Text, kTextResources);

}  // namespace host
