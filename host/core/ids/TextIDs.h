#pragma once

#include "host/core/base/TypedID.h"

// IDs of the stories area (host/document/text): stories and their text models, the text of
// text frames, the text commands, and the XML elements over text. Numbers of the stand-in's own
// are 0x3FF0 to 0x3FFF in every ID space; no number that the plug-in uses lies in that block.

// Interfaces the plug-in names by number.
// The text commands of a story (ITextModelCmds).
constexpr PMIID IID_ITEXTMODELCMDS{0x2FE};
// On a text frame: the UID of its story (ITextFrameStory).
constexpr PMIID IID_ITEXTFRAMESTORY{0xB301};
// On a text frame's multi-column item: its story's text model (IFrameTextModel).
constexpr PMIID IID_IFRAMETEXTMODEL{0xCA12};
// The data of the element duplication command (IXMLDuplicateCmdData).
constexpr PMIID IID_IXMLDUPLICATECMDDATA{0xBF32};

// Interfaces of the stand-in's own. 0x202 stays the presence interface of persistent bosses.
constexpr PMIID IID_ITEXTMODEL{0x3FF0};
constexpr PMIID IID_ITEXTCMDDATA{0x3FF1};

// Commands the plug-in creates by number.
constexpr ClassID kDuplicateXMLElementCmdBoss{0xBF60};

// Classes of the stand-in's own.
constexpr ClassID kTextStoryBoss{0x3FF0};
// What a text model answers for "the part of the story holding an index" (not persistent).
constexpr ClassID kStoryPartBoss{0x3FF1};
constexpr ClassID kReplaceTextCmdBoss{0x3FF2};
constexpr ClassID kCreateTextElementCmdBoss{0x3FF3};
constexpr ClassID kLinkTextFramesCmdBoss{0x3FF4};
// Keeps stories in step with created, deleted and duplicated text frames.
constexpr ClassID kTextPageItemHookBoss{0x3FF8};

// Implementations.
constexpr ImplementationID kTextModelImpl{0x3FF0};
constexpr ImplementationID kTextModelCmdsImpl{0x3FF1};
constexpr ImplementationID kTextFrameStoryImpl{0x3FF2};
constexpr ImplementationID kFrameTextModelImpl{0x3FF3};
constexpr ImplementationID kStoryPartReferenceImpl{0x3FF4};
constexpr ImplementationID kTextCmdDataImpl{0x3FF5};
constexpr ImplementationID kReplaceTextCmdImpl{0x3FF6};
constexpr ImplementationID kCreateTextElementCmdImpl{0x3FF7};
constexpr ImplementationID kLinkTextFramesCmdImpl{0x3FF8};
constexpr ImplementationID kXMLDuplicateCmdDataImpl{0x3FF9};
constexpr ImplementationID kDuplicateXMLElementCmdImpl{0x3FFA};
constexpr ImplementationID kTextPageItemHookImpl{0x3FFB};
constexpr ImplementationID kTextPageItemHookProviderImpl{0x3FFC};
