/*
 * Declares the object-model resources of the graphics area and registers them under the name
 * Graphics. Small constant tables pair interface IDs with implementation IDs. Class definitions
 * then give this area's own bosses (swatch, link, link resource, page-item hook, five attribute
 * classes and six commands) their tables. Add-in definitions attach further tables to bosses
 * defined elsewhere (document workspace, document, page item, placed content, utils). Everything
 * is constexpr, so the whole set is fixed at compile time and registration only hands over the
 * bundle built at the end.
 */
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The graphics area: swatches, graphic attributes of page items, placing files and links.

static constexpr InterfaceEntry kSwatchInterfaces[] = {
    {IID_ISWATCH, kSwatchImpl},
};
// A link boss carries just its ILink implementation.
static constexpr InterfaceEntry kLinkInterfaces[] = {
    {IID_ILINK, kLinkImpl},
};
// The stamp lives on the same boss as the resource, so the recorded file state is stored and found
// together with the URI it describes.
static constexpr InterfaceEntry kLinkResourceInterfaces[] = {
    {IID_ILINKRESOURCE, kLinkResourceImpl},
    {IID_ILINKRESOURCESTAMP, kLinkResourceStampImpl},
};
// Shared by all five attribute bosses below: they differ only in class ID, and every one of them
// uses the same value implementation.
static constexpr InterfaceEntry kAttributeInterfaces[] = {
    {IID_IGRAPHICATTRIBUTEVALUE, kGraphicAttributeValueImpl},
};
// The hook boss also exposes a service provider.
static constexpr InterfaceEntry kPageItemHookInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kGraphicsPageItemHookProviderImpl},
    {IID_IPAGEITEMHOOK, kGraphicsPageItemHookImpl},
};

// Commands: each its implementation and data.
static constexpr InterfaceEntry kNewColorSwatchCmdInterfaces[] = {
    {IID_ICOMMAND, kNewColorSwatchCmdImpl},    {IID_IUIDDATA, kUIDDataImpl},
    {IID_ISWATCHNAMEDATA, kStringDataImpl},    {IID_ICOLORDATA, kColorDataImpl},
    {IID_IADDTOSWATCHLISTDATA, kBoolDataImpl},
};
// The add-swatch command has only the swatch-list reference as data, unlike the new-colour
// command, which also carries name, colour and an add-to-list flag.
static constexpr InterfaceEntry kAddSwatchCmdInterfaces[] = {
    {IID_ICOMMAND, kAddSwatchCmdImpl},
    {IID_IUIDDATA, kUIDDataImpl},
};
// The attribute list and its options are the command's whole data.
static constexpr InterfaceEntry kApplyAttributesCmdInterfaces[] = {
    {IID_ICOMMAND, kApplyAttributesCmdImpl},
    {IID_IATTRIBUTELISTDATA, kAttributeListDataImpl},
};
static constexpr InterfaceEntry kPlaceFileCmdInterfaces[] = {
    {IID_ICOMMAND, kPlaceFileCmdImpl},
    {IID_IPLACEFILECMDDATA, kPlaceFileCmdDataImpl},
};
static constexpr InterfaceEntry kPlaceInFrameCmdInterfaces[] = {
    {IID_ICOMMAND, kPlaceInFrameCmdImpl},
    {IID_IPLACEINFRAMECMDDATA, kPlaceInFrameCmdDataImpl},
};
// No data interface: the update-link command works only from its item list.
static constexpr InterfaceEntry kUpdateLinkCmdInterfaces[] = {
    {IID_ICOMMAND, kUpdateLinkCmdImpl},
};

// What the area adds to others' bosses.
static constexpr InterfaceEntry kDocWorkspaceGraphicsInterfaces[] = {
    {IID_ISWATCHLIST, kSwatchListImpl},
};
// The link manager and the last loaded item are per document.
static constexpr InterfaceEntry kDocGraphicsInterfaces[] = {
    {IID_ILINKMANAGER, kLinkManagerImpl},
    {IID_ILOADEDITEM, kLoadedItemImpl},
};
// Every page item gets its own attribute map through this add-in.
static constexpr InterfaceEntry kPageItemGraphicsInterfaces[] = {
    {IID_IGRAPHICATTRIBUTES, kGraphicAttributesImpl},
};
static constexpr InterfaceEntry kPlacedContentGraphicsInterfaces[] = {
    {IID_ILINKEDOBJECT, kLinkedObjectImpl},
};
// Three utility interfaces added to the shared utils boss.
static constexpr InterfaceEntry kGraphicsUtilsInterfaces[] = {
    {IID_IGRAPHICATTRIBUTEUTILS, kGraphicAttributeUtilsImpl},
    {IID_IATTRIBUTEUTILS, kAttributeUtilsImpl},
    {IID_IURIUTILS, kURIUtilsImpl},
};

// Every entry passes kInvalidClass as its second field.
static constexpr ClassDefinition kGraphicsClasses[] = {
    {kColorSwatchBoss, kInvalidClass, kSwatchInterfaces},
    {kLinkBoss, kInvalidClass, kLinkInterfaces},
    {kLinkResourceBoss, kInvalidClass, kLinkResourceInterfaces},
    {kGraphicsPageItemHookBoss, kInvalidClass, kPageItemHookInterfaces},
    {kFillSwatchAttrBoss, kInvalidClass, kAttributeInterfaces},
    {kStrokeSwatchAttrBoss, kInvalidClass, kAttributeInterfaces},
    {kStrokeWeightAttrBoss, kInvalidClass, kAttributeInterfaces},
    {kOpacityAttrBoss, kInvalidClass, kAttributeInterfaces},
    {kNonprintingAttrBoss, kInvalidClass, kAttributeInterfaces},
    {kNewColorSwatchCmdBoss, kInvalidClass, kNewColorSwatchCmdInterfaces},
    {kAddSwatchCmdBoss, kInvalidClass, kAddSwatchCmdInterfaces},
    {kApplyAttributesCmdBoss, kInvalidClass, kApplyAttributesCmdInterfaces},
    {kPlaceFileCmdBoss, kInvalidClass, kPlaceFileCmdInterfaces},
    {kPlaceInFrameCmdBoss, kInvalidClass, kPlaceInFrameCmdInterfaces},
    {kUpdateLinkCmdBoss, kInvalidClass, kUpdateLinkCmdInterfaces},
};
// Each entry adds a table to a boss another area defines.
static constexpr AddInDefinition kGraphicsAddIns[] = {
    {kDocWorkspaceBoss, kDocWorkspaceGraphicsInterfaces},
    {kDocBoss, kDocGraphicsInterfaces},
    {kPageItemBoss, kPageItemGraphicsInterfaces},
    {kPlacedContentBoss, kPlacedContentGraphicsInterfaces},
    {kUtilsBoss, kGraphicsUtilsInterfaces},
};

// Builds the bundle by chaining the class and add-in tables onto an empty PluginResources.
static constexpr PluginResources kGraphicsResources =
    PluginResources().Classes(kGraphicsClasses).AddIns(kGraphicsAddIns);

HOST_REGISTER_AREA_RESOURCES(Graphics, kGraphicsResources);

}  // namespace host
