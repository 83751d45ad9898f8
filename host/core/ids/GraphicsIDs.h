#pragma once

#include "host/core/base/TypedID.h"

// IDs of the graphics area (host/document/graphics): swatches, graphic attributes of page
// items, placing files into frames, and the links that placed files leave. Numbers of the
// stand-in's own are 0x3C00 to 0x3C3F in every ID space; no number that the plug-in uses lies
// in that block.

// Interfaces the plug-in names by number.
// A name as string data (IStringData), on the new-colour command.
constexpr PMIID IID_ISWATCHNAMEDATA{0x14C};
// A UIDRef as command data (IUIDData): the swatch list on the swatch commands.
constexpr PMIID IID_IUIDDATA{0x1004};
constexpr PMIID IID_ICOLORDATA{0x1F01};
constexpr PMIID IID_ISWATCHLIST{0x1F02};
// On the new-colour command (IBoolData): whether the new colour goes into the swatch list at
// once (else the add-swatch command puts it there).
constexpr PMIID IID_IADDTOSWATCHLISTDATA{0x1F04};
constexpr PMIID IID_IATTRIBUTELISTDATA{0x6E30};
constexpr PMIID IID_ILOADEDITEM{0x7302};
constexpr PMIID IID_IPLACEFILECMDDATA{0x7307};
constexpr PMIID IID_IPLACEINFRAMECMDDATA{0x730A};
constexpr PMIID IID_ILINK{0x8C3C};
constexpr PMIID IID_ILINKRESOURCE{0x8C3D};
constexpr PMIID IID_ILINKMANAGER{0x8C41};
constexpr PMIID IID_IGRAPHICATTRIBUTEUTILS{0x16D9};
constexpr PMIID IID_IATTRIBUTEUTILS{0x10818};
constexpr PMIID IID_IURIUTILS{0x16204};

// Interfaces of the stand-in's own.
constexpr PMIID IID_ISWATCH{0x3C00};
constexpr PMIID IID_IGRAPHICATTRIBUTES{0x3C01};
constexpr PMIID IID_IGRAPHICATTRIBUTEVALUE{0x3C02};
constexpr PMIID IID_ILINKEDOBJECT{0x3C03};
constexpr PMIID IID_ILINKRESOURCESTAMP{0x3C04};

// Commands the plug-in creates by number.
constexpr ClassID kUpdateLinkCmdBoss{0x170F};
constexpr ClassID kNewColorSwatchCmdBoss{0x1F03};
constexpr ClassID kAddSwatchCmdBoss{0x1F1A};
constexpr ClassID kApplyAttributesCmdBoss{0x6E4D};
constexpr ClassID kPlaceFileCmdBoss{0x7310};
constexpr ClassID kPlaceInFrameCmdBoss{0x7313};

// Classes of the stand-in's own.
constexpr ClassID kColorSwatchBoss{0x3C00};
constexpr ClassID kLinkBoss{0x3C01};
constexpr ClassID kLinkResourceBoss{0x3C02};
// Keeps links in step with deleted and duplicated page items (kPageItemHookService).
constexpr ClassID kGraphicsPageItemHookBoss{0x3C03};
// Graphic attributes (non-persistent bosses carrying IGraphicAttributeValue); their class is
// the attribute's key in a page item's IGraphicAttributes.
constexpr ClassID kFillSwatchAttrBoss{0x3C10};
constexpr ClassID kStrokeSwatchAttrBoss{0x3C11};
constexpr ClassID kStrokeWeightAttrBoss{0x3C12};
constexpr ClassID kOpacityAttrBoss{0x3C13};
constexpr ClassID kNonprintingAttrBoss{0x3C14};

// Implementations.
constexpr ImplementationID kUIDDataImpl{0x3C00};
constexpr ImplementationID kColorDataImpl{0x3C01};
constexpr ImplementationID kSwatchListImpl{0x3C02};
constexpr ImplementationID kSwatchImpl{0x3C03};
constexpr ImplementationID kNewColorSwatchCmdImpl{0x3C04};
constexpr ImplementationID kAddSwatchCmdImpl{0x3C05};
constexpr ImplementationID kGraphicAttributesImpl{0x3C06};
constexpr ImplementationID kGraphicAttributeValueImpl{0x3C07};
constexpr ImplementationID kAttributeListDataImpl{0x3C08};
constexpr ImplementationID kApplyAttributesCmdImpl{0x3C09};
constexpr ImplementationID kGraphicAttributeUtilsImpl{0x3C0A};
constexpr ImplementationID kAttributeUtilsImpl{0x3C0B};
constexpr ImplementationID kURIUtilsImpl{0x3C0C};
constexpr ImplementationID kPlaceFileCmdDataImpl{0x3C0D};
constexpr ImplementationID kPlaceInFrameCmdDataImpl{0x3C0E};
constexpr ImplementationID kLoadedItemImpl{0x3C0F};
constexpr ImplementationID kPlaceFileCmdImpl{0x3C10};
constexpr ImplementationID kPlaceInFrameCmdImpl{0x3C11};
constexpr ImplementationID kLinkManagerImpl{0x3C12};
constexpr ImplementationID kLinkImpl{0x3C13};
constexpr ImplementationID kLinkResourceImpl{0x3C14};
constexpr ImplementationID kLinkedObjectImpl{0x3C15};
constexpr ImplementationID kUpdateLinkCmdImpl{0x3C16};
constexpr ImplementationID kGraphicsPageItemHookImpl{0x3C17};
constexpr ImplementationID kGraphicsPageItemHookProviderImpl{0x3C18};
constexpr ImplementationID kLinkResourceStampImpl{0x3C19};
