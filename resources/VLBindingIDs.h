#pragma once

#include "resources/VLPrefix.h"

// The plug-in's IDs of the document binding (binding/): the data-field elements and their data, the
// frame definitions, the overset options, the data-field commands, the document life cycle and the
// main menu.

// Data on data-field elements and the frames that hold them. The data-field link (IVLDataField:
// the plain implementation on command bosses, the persistent one registered for the document),
// the field map and the format map (each with a plain implementation for command bosses and a
// persistent one on elements and page items) and the command that sets the field map; the
// field map's interface ID is also the protocol of that command's message.
constexpr PMIID IID_IVLDATAFIELD{kVLPrefix + 0x15};
constexpr PMIID IID_IVLFIELDMAPDATA{kVLPrefix + 0x16};
constexpr PMIID IID_IVLFORMATMAPDATA{kVLPrefix + 0x17};
constexpr ImplementationID kVLDataFieldImpl{kVLPrefix + 0x14};
constexpr ImplementationID kVLDataFieldPersistImpl{kVLPrefix + 0x15};
constexpr ImplementationID kVLFieldMapDataImpl{kVLPrefix + 0x17};
constexpr ImplementationID kVLFieldMapDataPersistImpl{kVLPrefix + 0x18};
constexpr ImplementationID kVLFormatMapDataImpl{kVLPrefix + 0x1B};
constexpr ImplementationID kVLFormatMapDataPersistImpl{kVLPrefix + 0x1C};
constexpr ImplementationID kVLSetFieldMapCmdImpl{kVLPrefix + 0x1D};
constexpr ClassID kVLSetFieldMapCmdBoss{kVLPrefix + 0x1A};
constexpr ClassID kVLFieldMapChangedMessage{kVLPrefix + 0x1A};

// The frame definition on data-field elements and page items (IvlTmplFmtDefData; its interface
// ID is also the protocol of its commands, whose message is each command's boss ID), the
// command wrappers on the utils boss (IvlTmplFmtDefCmds) and the six frame-definition commands.
constexpr PMIID IID_IVLTMPLFMTDEFDATA{kVLPrefix + 0x20};
constexpr PMIID IID_IVLTMPLFMTDEFCMDS{kVLPrefix + 0x151};
constexpr ImplementationID kVLTmplFmtDefDataImpl{kVLPrefix + 0x150};
constexpr ImplementationID kVLTFDSetDeleteBlankItemFlgCmdImpl{kVLPrefix + 0x153};
constexpr ImplementationID kVLTFDSetDeleteBlankLineFlgCmdImpl{kVLPrefix + 0x154};
constexpr ImplementationID kVLTFDSetAutoAppendLFCmdImpl{kVLPrefix + 0x155};
constexpr ImplementationID kVLTFDSetFrameResizeOptionCmdImpl{kVLPrefix + 0x156};
constexpr ImplementationID kVLTFDSetImgPlaceIndexCmdImpl{kVLPrefix + 0x157};
constexpr ImplementationID kVLTFDSetImgScaleTypeCmdImpl{kVLPrefix + 0x158};
constexpr ImplementationID kVLTmplFmtDefCmdsImpl{kVLPrefix + 0x159};
constexpr ClassID kVLTFDSetDeleteBlankItemFlgCmdBoss{kVLPrefix + 0x150};
constexpr ClassID kVLTFDSetDeleteBlankLineFlgCmdBoss{kVLPrefix + 0x151};
constexpr ClassID kVLTFDSetAutoAppendLFCmdBoss{kVLPrefix + 0x152};
constexpr ClassID kVLTFDSetFrameResizeOptionCmdBoss{kVLPrefix + 0x153};
constexpr ClassID kVLTFDSetImgPlaceIndexCmdBoss{kVLPrefix + 0x154};
constexpr ClassID kVLTFDSetImgScaleTypeCmdBoss{kVLPrefix + 0x155};

// The overset options of a frame: the persistent list on page items (its interface ID is also
// the protocol of the three commands, whose message is each command's boss ID), the command
// data and the add, modify and delete commands.
constexpr PMIID IID_IVLOVERSETOPTIONITEMDATA{kVLPrefix + 0x152};
constexpr PMIID IID_IVLOVERSETOPTIONITEMLIST{kVLPrefix + 0x153};
constexpr ImplementationID kVLOversetOptionItemDataImpl{kVLPrefix + 0x15A};
constexpr ImplementationID kVLOversetOptionItemListImpl{kVLPrefix + 0x15B};
constexpr ImplementationID kVLAddOversetOptionItemCmdImpl{kVLPrefix + 0x15C};
constexpr ImplementationID kVLModifyOversetOptionItemCmdImpl{kVLPrefix + 0x15D};
constexpr ImplementationID kVLDeleteOversetOptionItemCmdImpl{kVLPrefix + 0x15E};
constexpr ClassID kVLAddOversetOptionItemCmdBoss{kVLPrefix + 0x156};
constexpr ClassID kVLModifyOversetOptionItemCmdBoss{kVLPrefix + 0x157};
constexpr ClassID kVLDeleteOversetOptionItemCmdBoss{kVLPrefix + 0x158};

// The data-field commands on the utils boss (IVLDataFieldCommands, VLDataFieldCommands) and the
// command that sets an element's format map (its boss carries the element link and the new
// format map). That command announces itself with the message kVLDataFieldChangedMessage on the
// format map's interface ID.
constexpr PMIID IID_IVLDATAFIELDCOMMANDS{kVLPrefix + 0x19};
constexpr ImplementationID kVLDataFieldCommandsImpl{kVLPrefix + 0x1A};
constexpr ImplementationID kVLSetDataFieldCmdImpl{kVLPrefix + 0x16};
constexpr ClassID kVLSetDataFieldCmdBoss{kVLPrefix + 0x18};
constexpr ClassID kVLDataFieldChangedMessage{kVLPrefix + 0x18};
// The text data-field utilities on the utils boss (IVLDataFieldUtils, VLDataFieldUtils).
constexpr PMIID IID_IVLDATAFIELDUTILS{kVLPrefix + 0x1B};
constexpr ImplementationID kVLDataFieldUtilsImpl{kVLPrefix + 0x21};
// The session's index of its front document's data-field elements and its count of field-map
// changes, on the utils boss (IVLDataFieldElementIndexKeeper, VLDataFieldElementIndexKeeper).
constexpr PMIID IID_IVLDATAFIELDELEMENTINDEXKEEPER{kVLPrefix + 0x39};
constexpr ImplementationID kVLDataFieldElementIndexKeeperImpl{kVLPrefix + 0x39};

// The document life cycle: the service provider and responder of the document signals (on the
// plug-in's responder boss) and the observer on every document boss that takes data-field
// elements out of the structure when host commands act on their page items.
constexpr PMIID IID_IVLDOCOBSERVER{kVLPrefix + 0x1A};
constexpr ImplementationID kVLDocServiceProviderImpl{kVLPrefix + 0x1E};
constexpr ImplementationID kVLDocResponderImpl{kVLPrefix + 0x1F};
constexpr ImplementationID kVLDocObserverImpl{kVLPrefix + 0x20};
constexpr ClassID kVLDocResponderBoss{kVLPrefix + 0x19};

// The main menu's actions (vlActionComponent): the about box (from the menu and from elsewhere),
// three dialogs by their view resources, six paste actions, three debug alerts and the
// data-folder chooser.
constexpr ActionID kvlAboutActionID{kVLPrefix + 0x00};
constexpr ActionID kvlAbout2ActionID{kVLPrefix + 0x03};
constexpr ActionID kvlDialog250ActionID{kVLPrefix + 0x04};
constexpr ActionID kvlDialog4100ActionID{kVLPrefix + 0x0C};
constexpr ActionID kvlDialog3400ActionID{kVLPrefix + 0x0D};
// The six paste actions that drop the data links of what they pasted: the record links (the
// elements stay, their field maps emptied) or the mapping links (the elements removed), after
// a paste, a paste in place, or a paste in place sent to the back of its layer.
constexpr ActionID kvlPasteDropRecordLinksActionID{kVLPrefix + 0x0E};
constexpr ActionID kvlPasteInPlaceDropRecordLinksActionID{kVLPrefix + 0x0F};
constexpr ActionID kvlPasteToBackDropRecordLinksActionID{kVLPrefix + 0x10};
constexpr ActionID kvlPasteDropMappingLinksActionID{kVLPrefix + 0x11};
constexpr ActionID kvlPasteInPlaceDropMappingLinksActionID{kVLPrefix + 0x12};
constexpr ActionID kvlPasteToBackDropMappingLinksActionID{kVLPrefix + 0x13};
constexpr ActionID kvlDebugCmd01ActionID{kVLPrefix + 0x14};
constexpr ActionID kvlDebugCmd02ActionID{kVLPrefix + 0x15};
constexpr ActionID kvlDebugCmd03ActionID{kVLPrefix + 0x16};
constexpr ActionID kvlChooseDataFolderActionID{kVLPrefix + 0xC0};
constexpr RsrcID kvlDialog250ViewRsrcID{250};
constexpr RsrcID kvlDialog4100ViewRsrcID{4100};
constexpr RsrcID kvlDialog3400ViewRsrcID{3400};
