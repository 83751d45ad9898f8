#pragma once

#include "host/core/base/TypedID.h"

// IDs of the XML structure area (host/document/xml): elements, XML references on their content,
// the XML utilities and the element commands. Numbers of the stand-in's own are 0x3FE0 to
// 0x3FEF in every ID space; no number that the plug-in uses lies in that block.

// Interfaces the plug-in names by number.
// An element of a document's XML structure (IIDXMLElement).
constexpr PMIID IID_IIDXMLELEMENT{0xBF07};
// The XML reference held by the content of an element (page items, later stories and story
// parts), and by a document for its root element.
constexpr PMIID IID_IXMLREFERENCEDATA{0xBF08};
constexpr PMIID IID_IXMLUTILS{0xBF1D};
constexpr PMIID IID_IXMLELEMENTCOMMANDS{0xBF30};

// Interfaces of the stand-in's own.
constexpr PMIID IID_IXMLELEMENTCMDDATA{0x3FE0};

// Classes of the stand-in's own. One class for every element; the plug-in adds its data
// interfaces to it.
constexpr ClassID kXMLElementBoss{0x3FE0};
constexpr ClassID kCreateElementCmdBoss{0x3FE1};
constexpr ClassID kSetElementTagCmdBoss{0x3FE2};
constexpr ClassID kSetElementAttributeCmdBoss{0x3FE3};
constexpr ClassID kRemoveElementCmdBoss{0x3FE4};
// Gives every new document its root element (a service of kDocumentSetupService).
constexpr ClassID kXMLDocumentSetupBoss{0x3FE8};
// Keeps the structure in step with deleted and duplicated page items (kPageItemHookService).
constexpr ClassID kXMLPageItemHookBoss{0x3FE9};

// Implementations.
constexpr ImplementationID kXMLElementImpl{0x3FE0};
constexpr ImplementationID kXMLReferenceDataImpl{0x3FE1};
constexpr ImplementationID kXMLUtilsImpl{0x3FE2};
constexpr ImplementationID kXMLElementCommandsImpl{0x3FE3};
constexpr ImplementationID kXMLElementCmdDataImpl{0x3FE4};
constexpr ImplementationID kCreateElementCmdImpl{0x3FE5};
constexpr ImplementationID kSetElementTagCmdImpl{0x3FE6};
constexpr ImplementationID kSetElementAttributeCmdImpl{0x3FE7};
constexpr ImplementationID kRemoveElementCmdImpl{0x3FE8};
constexpr ImplementationID kXMLDocumentSetupImpl{0x3FE9};
constexpr ImplementationID kXMLDocumentSetupProviderImpl{0x3FEA};
constexpr ImplementationID kXMLPageItemHookImpl{0x3FEB};
constexpr ImplementationID kXMLPageItemHookProviderImpl{0x3FEC};
