#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/ids/TreeViewIDs.h"

// The plug-in's ID prefix: every ID of the plug-in (boss, interface, implementation, action,
// widget, command, message, protocol, node type) is this prefix plus an offset, each in its
// own ID space.
constexpr uint32 kVLPrefix = 0x3B7C00;

constexpr PluginID kVLPluginID{kVLPrefix};

// The plug-in configuration on the session workspace (IConfigData, VLConfigDataImpl).
constexpr PMIID IID_ICONFIGDATA{kVLPrefix + 0x1C};
constexpr ImplementationID kVLConfigDataImpl{kVLPrefix + 0x22};

// The session's current data on the session workspace (IvlDataRecordSetContena,
// CDataRecordSetContena); the interface ID is also the protocol of its change messages.
constexpr PMIID IID_IVLDATARECORDSETCONTENA{kVLPrefix + 0x3C};
constexpr ImplementationID kCDataRecordSetContenaImpl{kVLPrefix + 0x3C};

// The difference model on the session workspace (IVLDataDiff, VLDataDiff); the interface ID is
// also the protocol of its change messages.
constexpr PMIID IID_IVLDATADIFF{kVLPrefix + 0xBF};
constexpr ImplementationID kVLDataDiffImpl{kVLPrefix + 0xC1};

// The output package operation on the utils boss (IvlModelUtils, CvlModelUtils).
constexpr PMIID IID_IVLMODELUTILS{kVLPrefix + 0x27};
constexpr ImplementationID kCvlModelUtilsImpl{kVLPrefix + 0x27};

// The format definition data on the session workspace (IFormatDefData, VLFormatDefDataImpl); the
// interface ID is also the protocol of its change messages. Its commands: set the format file,
// toggle the field-code flag, toggle the ignore-format-field-edit flag.
constexpr PMIID IID_IFORMATDEFDATA{kVLPrefix + 0x28};
constexpr ImplementationID kVLFormatDefDataImpl{kVLPrefix + 0x2B};
constexpr ImplementationID kSetFormatFileCmdImpl{kVLPrefix + 0x2A};
constexpr ImplementationID kChangeFldCdFlgCmdImpl{kVLPrefix + 0x32};
constexpr ImplementationID kChangeIgnFmtFldEdtFlgCmdImpl{kVLPrefix + 0x35};
constexpr ClassID kVLSetFormatFileCmdBoss{kVLPrefix + 0x2C};
constexpr ClassID kVLChangeFldCdFlgCmdBoss{kVLPrefix + 0x2D};
constexpr ClassID kVLChangeIgnFmtFldEdtFlgCmdBoss{kVLPrefix + 0x2F};

// The not-difference field map on the session workspace (IVLIgnoreFieldMapData; the workspace
// has the persistent implementation); the interface ID is also the protocol of its commands'
// messages. Its commands: set one field's flag, import a list file.
constexpr PMIID IID_IVLIGNOREFIELDMAPDATA{kVLPrefix + 0x2D};
constexpr ImplementationID kVLIgnoreFieldMapDataImpl{kVLPrefix + 0x34};
constexpr ImplementationID kVLIgnoreFieldMapDataPersistImpl{kVLPrefix + 0x37};
constexpr ImplementationID kVLSetNotDiffFieldCmdImpl{kVLPrefix + 0x36};
constexpr ImplementationID kVLImportFileNotDiffFieldCmdImpl{kVLPrefix + 0x38};
constexpr ClassID kVLSetNotDiffFieldCmdBoss{kVLPrefix + 0x30};
constexpr ClassID kVLImportFileNotDiffFieldCmdBoss{kVLPrefix + 0x31};

// The ignore-status text on each document's workspace (IVLIgnoreData, VLIgnoreDataPersist), the
// command that stores it (its data ISetIgnoreCmdData, whose interface number is ours) and the
// ignore-data service on the utils boss (IvlIgnoreDataUtils, VLIgnoreDataUtils).
constexpr PMIID IID_IVLIGNOREDATA{kVLPrefix + 0x1E};
constexpr PMIID IID_IVLIGNOREDATAUTILS{kVLPrefix + 0x1F};
constexpr PMIID IID_ISETIGNORECMDDATA{kVLPrefix + 0x24};
constexpr ImplementationID kVLIgnoreDataPersistImpl{kVLPrefix + 0x23};
constexpr ImplementationID kSetIgnoreCmdDataImpl{kVLPrefix + 0x24};
constexpr ImplementationID kSetIgnoreDataCmdImpl{kVLPrefix + 0x25};
constexpr ImplementationID kVLIgnoreDataUtilsImpl{kVLPrefix + 0x26};
constexpr ClassID kVLSetIgnoreDataCmdBoss{kVLPrefix + 0x1C};

// The image list's workspace data (layouttools/images): the list options (IImageListOptionData,
// persistent on the workspace; the interface ID is also the protocol of the option command's
// message), the image data (IvlImageData; also the protocol of its message), the editor
// application list (IvlImgEditAppListData) and the command that stores the list options.
constexpr PMIID IID_IIMAGELISTOPTIONDATA{kVLPrefix + 0x86};
constexpr PMIID IID_IVLIMAGEDATA{kVLPrefix + 0x87};
constexpr PMIID IID_IVLIMGEDITAPPLISTDATA{kVLPrefix + 0x88};
constexpr ImplementationID kVLImageDataImpl{kVLPrefix + 0x8B};
constexpr ImplementationID kVLImgLstOptionDataImpl{kVLPrefix + 0x8C};
constexpr ImplementationID kVLImgEditAppLIstDataImpl{kVLPrefix + 0x8F};
constexpr ImplementationID kVLImgLstOptionDataPersistImpl{kVLPrefix + 0x90};
constexpr ImplementationID kSetImgLstPanelOptionCmdImpl{kVLPrefix + 0x93};
constexpr ClassID kSetImgLstPanelOptionCmdBoss{kVLPrefix + 0x88};

// The template list's workspace data (layouttools/templates): the template folder, preview flag
// and selected file (ITmplFileListData, persistent) and the place options (IVLTmplPlaceOptionData;
// the workspace has the persistent implementation, the place-option command the plain one). Each
// interface ID is also the protocol of its messages. Their four commands follow.
constexpr PMIID IID_ITMPLFILELISTDATA{kVLPrefix + 0xA4};
constexpr PMIID IID_IVLTMPLPLACEOPTIONDATA{kVLPrefix + 0xA5};
constexpr ImplementationID kVLTmplFileListDataImpl{kVLPrefix + 0xB3};
constexpr ImplementationID kVLTmplPlaceOptionDataImpl{kVLPrefix + 0xAD};
constexpr ImplementationID kVLTmplPlaceOptionDataPersistImpl{kVLPrefix + 0x13C};
constexpr ImplementationID kSetTmplFolderPathCmdImpl{kVLPrefix + 0xAA};
constexpr ImplementationID kChangeTmplPreviewFlagCmdImpl{kVLPrefix + 0xAB};
constexpr ImplementationID kSetTmplPlaceOptionCmdImpl{kVLPrefix + 0xAC};
constexpr ImplementationID kCSetTmplPlaceToolOptionCmdImpl{kVLPrefix + 0x140};
constexpr ClassID kVLSetTmplFolderPathCmdBoss{kVLPrefix + 0xA5};
constexpr ClassID kVLChangeTmplPreviewFlagCmdBoss{kVLPrefix + 0xA6};
constexpr ClassID kVLSetTmplPlaceOptionCmdBoss{kVLPrefix + 0xA7};
constexpr ClassID kVLSetTmplPlaceToolOptionCmdBoss{kVLPrefix + 0x13D};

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

// The layout-frame number of a page item (ILayoutFrameData, the layout-frame tools'). The frame
// growths only ask whether an item carries it: the spread is their limit then.
constexpr PMIID IID_ILAYOUTFRAMEDATA{kVLPrefix + 0xC8};
// The facade on the utils boss (IvlFacade, vlFacade): the plug-in's stateless document
// operations on data fields.
constexpr PMIID IID_IVLFACADE{kVLPrefix + 0x01};
// The data-field selection suite (IvlSuite) on the host's selection bosses: what is selected
// and the data fields and formats applied to it.
constexpr PMIID IID_IVLSUITE{kVLPrefix + 0x00};
// Its abstract suite (vlSuiteASB, on the abstract selection boss) and its concrete suites on
// the host's layout, text and empty-selection bosses.
constexpr ImplementationID kvlSuiteASBImpl{kVLPrefix + 0x04};
constexpr ImplementationID kvlSuiteLayoutCSBImpl{kVLPrefix + 0x05};
constexpr ImplementationID kvlSuiteTextCSBImpl{kVLPrefix + 0x06};
constexpr ImplementationID kvlSuiteDefaultsCSBImpl{kVLPrefix + 0x07};
// The frame-definition selection suite (IvlTmplFmtDefSuite): its abstract suite and its
// concrete suite (on the layout and text selection bosses).
constexpr PMIID IID_IVLTMPLFMTDEFSUITE{kVLPrefix + 0x150};
constexpr ImplementationID kVLTmplFmtDefSuiteASBImpl{kVLPrefix + 0x151};
constexpr ImplementationID kVLTmplFmtDefSuiteCSBImpl{kVLPrefix + 0x152};
constexpr ImplementationID kvlFacadeImpl{kVLPrefix + 0x08};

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

// The document life cycle: the service provider and responder of the document signals (on the
// plug-in's responder boss) and the observer on every document boss that takes data-field
// elements out of the structure when host commands act on their page items.
constexpr PMIID IID_IVLDOCOBSERVER{kVLPrefix + 0x1A};
constexpr ImplementationID kVLDocServiceProviderImpl{kVLPrefix + 0x1E};
constexpr ImplementationID kVLDocResponderImpl{kVLPrefix + 0x1F};
constexpr ImplementationID kVLDocObserverImpl{kVLPrefix + 0x20};
constexpr ClassID kVLDocResponderBoss{kVLPrefix + 0x19};

// The owner-drawn picture controls (panels/controls): the views of an image file's thumbnail
// (the widget's text is the file's path) and of a template document's preview (the widget's
// file data), and the widget classes that carry them (the host's owner-drawn widget with the
// view replaced), for the image and template lists' rows.
constexpr ImplementationID kCvlImageThumbnailControlViewImpl{kVLPrefix + 0x86};
constexpr ImplementationID kCvlTmplPreviewImgControlViewImpl{kVLPrefix + 0xA6};
constexpr ClassID kVLImageThumbnailWidgetBoss{kVLPrefix + 0x1F0};
constexpr ClassID kVLTmplPreviewImgWidgetBoss{kVLPrefix + 0x1F1};
// The plug-in shell: the main menu's action component (its boss performs the actions below),
// the tracker registration (a tracker-register service) with the two tool and tracker pairs it
// installs, the preflight rule (its service, and the rule object's boss with the rule's UI and
// visitor), the script provider and the data-field reference converter, with the ID it claims.
constexpr ImplementationID kvlActionComponentImpl{kVLPrefix + 0x00};
constexpr ImplementationID kvlScriptProviderImpl{kVLPrefix + 0x03};
constexpr ImplementationID kvlPreflightRuleServiceImpl{kVLPrefix + 0x09};
constexpr ImplementationID kvlPreflightRuleUIImpl{kVLPrefix + 0x0A};
constexpr ImplementationID kvlPreflightRuleVisitorImpl{kVLPrefix + 0x0B};
constexpr ImplementationID kVLTrackerRegisterImpl{kVLPrefix + 0x0F};
constexpr ImplementationID kVLDtFldReferenceConverterImpl{kVLPrefix + 0x19};
constexpr ClassID kVLActionComponentBoss{kVLPrefix + 0x00};
constexpr ClassID kVLScriptProviderBoss{kVLPrefix + 0x03};
constexpr ClassID kVLPreflightRuleBoss{kVLPrefix + 0x04};
constexpr ClassID kVLPreflightRuleServiceBoss{kVLPrefix + 0x09};
constexpr ClassID kVLDtFldReferenceConverterBoss{kVLPrefix + 0x0B};
constexpr ClassID kVLTrackerRegisterBoss{kVLPrefix + 0x0F};
constexpr ClassID kVLTmplPlaceToolBoss{kVLPrefix + 0xA9};
constexpr ClassID kVLTmplPlaceTrackerBoss{kVLPrefix + 0xAA};
constexpr ClassID kVLLayoutFrameToolBoss{kVLPrefix + 0xCA};
constexpr ClassID kVLLayoutFrameTrackerBoss{kVLPrefix + 0xCB};
constexpr uint32 kVLDtFldReferenceID{kVLPrefix + 0x17};

// The data-file list panel (its widget ID) and the interface it carries (IDataFileListPanel).
constexpr WidgetID kVLDataFileListPanelWidgetID{kVLPrefix + 0xBE};
constexpr PMIID IID_IDATAFILELISTPANEL{kVLPrefix + 0xBE};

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

// The coloured text control (panels/controls): the view that draws one line of text in a chosen
// colour, and the widget class that carries it (the host's owner-drawn widget with the view
// replaced): the name widget of the record list's rows.
constexpr ImplementationID kCvlInfoStaticColorTextControlViewImpl{kVLPrefix + 0x0E};
constexpr ClassID kVLInfoStaticColorTextWidgetBoss{kVLPrefix + 0x1F8};

// The record list panel (panels/records): its view, observer and logic on the panel boss; the
// model, hierarchy adapter and widget manager on the boss of its record tree; the panel's
// action component and the set-data-folder command it processes; the node type of the rows;
// the panel's view and the rows' view.
constexpr PMIID IID_IDATARECORDLISTVIEWDATAMODEL{kVLPrefix + 0x3D};
constexpr PMIID IID_IDATARCLSTPANEL{kVLPrefix + 0x3E};
constexpr ImplementationID kDataRcLstPanelWidgetObserverImpl{kVLPrefix + 0x3D};
constexpr ImplementationID kDataRecordListViewDataModelImpl{kVLPrefix + 0x3E};
constexpr ImplementationID kDataRecordListViewWidgetMgrImpl{kVLPrefix + 0x3F};
constexpr ImplementationID kDataRecordListViewHierarchyAdapterImpl{kVLPrefix + 0x40};
constexpr ImplementationID kDataRecordListPanelViewImpl{kVLPrefix + 0x42};
constexpr ImplementationID kVLDtRcLstPnlActionComponentImpl{kVLPrefix + 0x43};
constexpr ImplementationID kSetDataFolderCmdImpl{kVLPrefix + 0x44};
constexpr ImplementationID kDataRcLstPanelImpl{kVLPrefix + 0x45};
constexpr ClassID kVLSetDataFolderCmdBoss{kVLPrefix + 0x3F};
constexpr ClassID kVLDataRecordListPanelBoss{kVLPrefix + 0x1F9};
constexpr ClassID kVLDataRecordTreeBoss{kVLPrefix + 0x1FA};
constexpr ClassID kVLDtRcLstPnlActionComponentBoss{kVLPrefix + 0x1FB};
constexpr NodeType kDataRecordNodeType{kVLPrefix + 0x3D};
constexpr RsrcID kVLDataRecordListPanelViewRsrcID{1100};
constexpr RsrcID kVLDataRecordRowViewRsrcID{1200};
constexpr int32 kVLDataRecordRowStyle = 2;

// The record list panel's widgets.
constexpr WidgetID kVLDataRecordListPanelWidgetID{kVLPrefix + 0x3C};
constexpr WidgetID kVLRcLstDataFileWidgetID{kVLPrefix + 0x3D};
constexpr WidgetID kVLRcLstDataFolderButtonWidgetID{kVLPrefix + 0x3E};
constexpr WidgetID kVLRcLstCheckButtonWidgetID{kVLPrefix + 0x3F};
constexpr WidgetID kVLRcLstFormatWidgetID{kVLPrefix + 0x40};
constexpr WidgetID kVLRcLstFilterGroupAWidgetID{kVLPrefix + 0x41};
constexpr WidgetID kVLRcLstFilterGroupBWidgetID{kVLPrefix + 0x42};
constexpr WidgetID kVLRcLstEqualBoxWidgetID{kVLPrefix + 0x43};
constexpr WidgetID kVLRcLstDataOnlyBoxWidgetID{kVLPrefix + 0x44};
constexpr WidgetID kVLRcLstDifferBoxWidgetID{kVLPrefix + 0x45};
constexpr WidgetID kVLRcLstDocumentOnlyBoxWidgetID{kVLPrefix + 0x46};
constexpr WidgetID kVLRcLstIgnoreMarkBoxWidgetID{kVLPrefix + 0x47};
constexpr WidgetID kVLRcLstFilterButtonWidgetID{kVLPrefix + 0x48};
constexpr WidgetID kVLRcLstMarkUnlistedBoxWidgetID{kVLPrefix + 0x49};
constexpr WidgetID kVLRcLstSearchTextWidgetID{kVLPrefix + 0x4A};
constexpr WidgetID kVLRcLstFindNextButtonWidgetID{kVLPrefix + 0x4B};
constexpr WidgetID kVLRcLstTreeWidgetID{kVLPrefix + 0x4C};
constexpr WidgetID kVLRcLstPlaceButtonWidgetID{kVLPrefix + 0x50};
constexpr WidgetID kVLRcLstUpdateButtonWidgetID{kVLPrefix + 0x51};
constexpr WidgetID kVLRcLstSelectItemsButtonWidgetID{kVLPrefix + 0x52};
constexpr WidgetID kVLRcLstSelectAllButtonWidgetID{kVLPrefix + 0x53};
constexpr WidgetID kVLRcLstSelectOfFieldsButtonWidgetID{kVLPrefix + 0x54};
constexpr WidgetID kVLRcLstToggleIgnoreButtonWidgetID{kVLPrefix + 0x55};
// The root widget of each row of the list.
constexpr WidgetID kVLDataRecordRowWidgetID{kVLPrefix + 0x56};

// The record list panel's actions (VLDtRcLstPnlActionComponent).
constexpr ActionID kVLOpenDataFileActionID{kVLPrefix + 0x3D};
constexpr ActionID kVLChooseDataFolderActionID{kVLPrefix + 0x3E};
constexpr ActionID kVLExportIgnoreFileActionID{kVLPrefix + 0x40};
constexpr ActionID kVLImportIgnoreFileActionID{kVLPrefix + 0x41};
constexpr ActionID kVLDifferenceCheckActionID{kVLPrefix + 0x46};
constexpr ActionID kVLRecordFilterActionID{kVLPrefix + 0x47};
constexpr ActionID kVLPlaceRecordsActionID{kVLPrefix + 0x48};
constexpr ActionID kVLUpdateRecordFieldsActionID{kVLPrefix + 0x49};
constexpr ActionID kVLSelectLinkedItemsActionID{kVLPrefix + 0x4A};
constexpr ActionID kVLSelectRecordsOfSelectionActionID{kVLPrefix + 0x4B};
constexpr ActionID kVLToggleRecordIgnoreActionID{kVLPrefix + 0x4C};
constexpr ActionID kVLFindNextRecordActionID{kVLPrefix + 0x4D};
constexpr ActionID kVLToggleSelectAllRecordsActionID{kVLPrefix + 0x4E};
constexpr ActionID kVLSortOrderActionID{kVLPrefix + 0x4F};
constexpr RsrcID kVLRecordFilterDialogRsrcID{3200};
constexpr RsrcID kVLSortOrderDialogRsrcID{4400};

// The icon check box (panels/controls): its event handler, which flips the box on each click,
// and the widget class that carries it (the host's icon check box with the handler added), for
// check boxes inside list rows.
constexpr ImplementationID kCvlIconCheckBoxControlEHImpl{kVLPrefix + 0x0D};
constexpr ClassID kVLIconCheckBoxWidgetBoss{kVLPrefix + 0x240};

// The four frame-definition panels (panels/framedefs): each panel boss carries its view and
// its observer; the panels' widget IDs and views; the widgets inside them. The text frame and
// image frame panels both have a delete-blank-item box 0x165 (a search stays inside its panel).
constexpr ImplementationID kVLTextFrmDefPanelViewImpl{kVLPrefix + 0x164};
constexpr ImplementationID kVLImgFrmDefPanelViewImpl{kVLPrefix + 0x165};
constexpr ImplementationID kVLTextFieldDefPanelViewImpl{kVLPrefix + 0x166};
constexpr ImplementationID kVLFrameResizeOptPanelViewImpl{kVLPrefix + 0x168};
constexpr ImplementationID kVLTextFrmDefPanelWidgetObserverImpl{kVLPrefix + 0x169};
constexpr ImplementationID kVLImgFrmDefPanelWidgetObserverImpl{kVLPrefix + 0x16A};
constexpr ImplementationID kVLTextFieldDefPanelWidgetObserverImpl{kVLPrefix + 0x16B};
constexpr ImplementationID kVLFrameResizeOptPanelWidgetObserverImpl{kVLPrefix + 0x16D};
constexpr ClassID kVLTextFrmDefPanelBoss{kVLPrefix + 0x230};
constexpr ClassID kVLImgFrmDefPanelBoss{kVLPrefix + 0x231};
constexpr ClassID kVLTextFieldDefPanelBoss{kVLPrefix + 0x232};
constexpr ClassID kVLFrameResizeOptPanelBoss{kVLPrefix + 0x233};
constexpr WidgetID kVLTextFrmDefPanelWidgetID{kVLPrefix + 0x160};
constexpr WidgetID kVLImgFrmDefPanelWidgetID{kVLPrefix + 0x161};
constexpr WidgetID kVLTextFieldDefPanelWidgetID{kVLPrefix + 0x162};
constexpr WidgetID kVLFrameResizeOptPanelWidgetID{kVLPrefix + 0x163};
constexpr RsrcID kVLTextFrmDefPanelViewRsrcID{2100};
constexpr RsrcID kVLImgFrmDefPanelViewRsrcID{2200};
constexpr RsrcID kVLTextFieldDefPanelViewRsrcID{2300};
constexpr RsrcID kVLFrameResizeOptPanelViewRsrcID{2400};
// Text field panel: the text element's delete-blank-item and append-line-feed boxes.
constexpr WidgetID kVLTextFieldDeleteBlankItemWidgetID{kVLPrefix + 0x16B};
constexpr WidgetID kVLTextFieldAutoAppendLFWidgetID{kVLPrefix + 0x16C};
// Text frame panel: delete blank item, delete blank line (hidden while the panel shows).
constexpr WidgetID kVLFrmDefDeleteBlankItemWidgetID{kVLPrefix + 0x165};
constexpr WidgetID kVLTextFrmDeleteBlankLineWidgetID{kVLPrefix + 0x166};
// Image frame panel: delete blank item (kVLFrmDefDeleteBlankItemWidgetID), the place index and
// the scale type drop-downs.
constexpr WidgetID kVLImgFrmPlaceIndexWidgetID{kVLPrefix + 0x168};
constexpr WidgetID kVLImgFrmScaleTypeWidgetID{kVLPrefix + 0x169};
// Frame resize panel: each group's box and its four options.
constexpr WidgetID kVLResizeGroup1WidgetID{kVLPrefix + 0x172};
constexpr WidgetID kVLResizeGroup1Option3WidgetID{kVLPrefix + 0x173};
constexpr WidgetID kVLResizeGroup1Option4WidgetID{kVLPrefix + 0x174};
constexpr WidgetID kVLResizeGroup1Option1WidgetID{kVLPrefix + 0x175};
constexpr WidgetID kVLResizeGroup1Option2WidgetID{kVLPrefix + 0x176};
constexpr WidgetID kVLResizeGroup2WidgetID{kVLPrefix + 0x177};
constexpr WidgetID kVLResizeGroup2Option3WidgetID{kVLPrefix + 0x178};
constexpr WidgetID kVLResizeGroup2Option4WidgetID{kVLPrefix + 0x179};
constexpr WidgetID kVLResizeGroup2Option1WidgetID{kVLPrefix + 0x17A};
constexpr WidgetID kVLResizeGroup2Option2WidgetID{kVLPrefix + 0x17B};
// The data field list panel (panels/fields): its view and observer on the panel boss; the
// model, hierarchy adapter and widget manager on the boss of its field tree; the rows' event
// handler, which wraps the host's ordinary row handler (kept on the row boss under its own
// interface ID); the panel's action component; the node type of the rows; the panel's view and
// the rows' view.
constexpr PMIID IID_IDATAFIELDLISTVIEWDATAMODEL{kVLPrefix + 0x7A};
constexpr PMIID IID_IVLDATAFIELDROWEVENTHANDLER{kVLPrefix + 0x7D};
constexpr ImplementationID kDataFieldListViewDataModelImpl{kVLPrefix + 0x78};
constexpr ImplementationID kDataFieldListViewWidgetMgrImpl{kVLPrefix + 0x79};
constexpr ImplementationID kDataFieldListViewHierarchyAdapterImpl{kVLPrefix + 0x7A};
constexpr ImplementationID kDataFldLstPanelWidgetObserverImpl{kVLPrefix + 0x7B};
constexpr ImplementationID kDataFldLstPanelViewImpl{kVLPrefix + 0x7D};
constexpr ImplementationID kVLDataFldActionComponentImpl{kVLPrefix + 0x7E};
constexpr ImplementationID kVLDataFldNodeEHImpl{kVLPrefix + 0x7F};
constexpr ClassID kVLDataFieldListPanelBoss{kVLPrefix + 0x241};
constexpr ClassID kVLDataFieldTreeBoss{kVLPrefix + 0x242};
constexpr ClassID kVLDataFieldRowBoss{kVLPrefix + 0x243};
constexpr ClassID kVLDataFldActionComponentBoss{kVLPrefix + 0x244};
constexpr NodeType kDataFieldNodeType{kVLPrefix + 0x79};
constexpr RsrcID kVLDataFieldListPanelViewRsrcID{1350};
constexpr RsrcID kVLDataFieldRowViewRsrcID{1300};
constexpr int32 kVLDataFieldRowStyle = 2;

// The data field list panel's widgets.
constexpr WidgetID kVLDataFieldListPanelWidgetID{kVLPrefix + 0x78};
constexpr WidgetID kVLDtFldLstTreeWidgetID{kVLPrefix + 0x79};
constexpr WidgetID kVLDtFldLstApplyButtonWidgetID{kVLPrefix + 0x50};
constexpr WidgetID kVLDtFldLstUpdateButtonWidgetID{kVLPrefix + 0x51};
constexpr WidgetID kVLDtFldLstNextPlaceButtonWidgetID{kVLPrefix + 0x52};
constexpr WidgetID kVLDtFldLstShowSelectionButtonWidgetID{kVLPrefix + 0x54};
constexpr WidgetID kVLDtFldLstToggleIgnoreButtonWidgetID{kVLPrefix + 0x55};
// The root widget of each row of the list.
constexpr WidgetID kVLDataFieldRowWidgetID{kVLPrefix + 0x7A};

// The data field list panel's actions (VLDataFldActionComponent).
constexpr ActionID kVLApplyDataFieldsActionID{kVLPrefix + 0x7A};
constexpr ActionID kVLUpdateDataFieldValuesActionID{kVLPrefix + 0x7B};
constexpr ActionID kVLSelectNextFieldPlaceActionID{kVLPrefix + 0x7C};
constexpr ActionID kVLShowSelectionDataActionID{kVLPrefix + 0x7D};
constexpr ActionID kVLToggleFieldIgnoreActionID{kVLPrefix + 0x7E};
// The data file list panel (panels/datafiles): its logic (IDataFileListPanel), view and
// observer on the panel boss, the panel's view, and its widgets: the comparison check box, the
// comparison folder's files, button and path, the session folder's files, button and path, and
// the difference model's two option words.
constexpr ImplementationID kDataFileListPanelViewImpl{kVLPrefix + 0xBE};
constexpr ImplementationID kDataFileListPanelImpl{kVLPrefix + 0xBF};
constexpr ImplementationID kDataFileListPanelWidgetObserverImpl{kVLPrefix + 0xC0};
constexpr ClassID kVLDataFileListPanelBoss{kVLPrefix + 0x245};
constexpr RsrcID kVLDataFileListPanelViewRsrcID{1050};
constexpr WidgetID kVLDtFlLstCompareBoxWidgetID{kVLPrefix + 0xBF};
constexpr WidgetID kVLDtFlLstCompareFileWidgetID{kVLPrefix + 0xC0};
constexpr WidgetID kVLDtFlLstCompareFolderButtonWidgetID{kVLPrefix + 0xC1};
constexpr WidgetID kVLDtFlLstCompareFolderTextWidgetID{kVLPrefix + 0xC2};
constexpr WidgetID kVLDtFlLstDataFileWidgetID{kVLPrefix + 0xC3};
constexpr WidgetID kVLDtFlLstDataFolderButtonWidgetID{kVLPrefix + 0xC4};
constexpr WidgetID kVLDtFlLstDataFolderTextWidgetID{kVLPrefix + 0xC5};
constexpr WidgetID kVLDtFlLstDataSideWidgetID{kVLPrefix + 0xC6};
constexpr WidgetID kVLDtFlLstStateFilterWidgetID{kVLPrefix + 0xC7};

// The sale information list panel (panels/saleinfo): its logic (ISaleInfoListPanel), view and
// observer on the panel boss; the model, hierarchy adapter and widget manager on the boss of its
// tree; the node type of the rows; the panel's view and the rows' view; its widgets (the panel,
// the data file name, the tree) and the rows' widgets (the row, the value text).
constexpr PMIID IID_ISALEINFOLISTPANEL{kVLPrefix + 0xB4};
constexpr PMIID IID_ISALEINFOLISTVIEWDATAMODEL{kVLPrefix + 0xB5};
constexpr ImplementationID kSaleInfoListViewDataModelImpl{kVLPrefix + 0xB4};
constexpr ImplementationID kSaleInfoListViewWidgetMgrImpl{kVLPrefix + 0xB5};
constexpr ImplementationID kSaleInfoListViewHierarchyAdapterImpl{kVLPrefix + 0xB6};
constexpr ImplementationID kSaleInfoLstPanelWidgetObserverImpl{kVLPrefix + 0xB7};
constexpr ImplementationID kSaleInfoListPanelViewImpl{kVLPrefix + 0xB8};
constexpr ImplementationID kSaleInfoListPanelImpl{kVLPrefix + 0xB9};
constexpr ClassID kVLSaleInfoListPanelBoss{kVLPrefix + 0x246};
constexpr ClassID kVLSaleInfoTreeBoss{kVLPrefix + 0x247};
constexpr NodeType kSaleInfoNodeType{kVLPrefix + 0xB5};
constexpr RsrcID kVLSaleInfoListPanelViewRsrcID{1750};
constexpr RsrcID kVLSaleInfoRowViewRsrcID{1700};
constexpr int32 kVLSaleInfoRowStyle = 2;
constexpr WidgetID kVLSaleInfoListPanelWidgetID{kVLPrefix + 0xB4};
constexpr WidgetID kVLSaleInfoDataFileWidgetID{kVLPrefix + 0xB5};
constexpr WidgetID kVLSaleInfoTreeWidgetID{kVLPrefix + 0xB6};
constexpr WidgetID kVLSaleInfoRowWidgetID{kVLPrefix + 0xB7};
constexpr WidgetID kVLSaleInfoRowValueWidgetID{kVLPrefix + 0xB9};
// Layout frames (layouttools/frames): the frame numbers' data (IID_ILAYOUTFRAMEDATA above; its
// ID is also the protocol of the number command's message), the manager on the utils boss, the
// number command, the layout frame tool with its tracker and cursor (bosses above), the
// rectangle dialog and the tool's widget in the tool box.
constexpr PMIID IID_ILAYOUTFRAMEMANAGER{kVLPrefix + 0xCC};
constexpr ImplementationID kLayoutFrameDataImpl{kVLPrefix + 0xCC};
constexpr ImplementationID kLayoutFrameManagerImpl{kVLPrefix + 0xD5};
constexpr ImplementationID kSetLayoutFrameDataCmdImpl{kVLPrefix + 0xCB};
constexpr ImplementationID kMakeLayoutFrameToolImpl{kVLPrefix + 0xC8};
constexpr ImplementationID kMakeLayoutFrameTrackerImpl{kVLPrefix + 0xC9};
constexpr ImplementationID kVLRectangleCursorProviderImpl{kVLPrefix + 0xCA};
constexpr ImplementationID kVLRectangleDialogControllerImpl{kVLPrefix + 0xD3};
constexpr ClassID kSetLayoutFrameDataCmdBoss{kVLPrefix + 0xD2};
constexpr ClassID kVLLayoutFrameDataChangedMessage{kVLPrefix + 0xD2};
constexpr ClassID kVLRectangleDialogBoss{kVLPrefix + 0x2C8};
constexpr WidgetID kVLLayoutFrameToolWidgetID{kVLPrefix + 0xD1};
constexpr RsrcID kVLRectangleDialogRsrcID{3800};
constexpr WidgetID kVLRectangleDialogWidgetID{kVLPrefix + 0xD2};
constexpr WidgetID kRectWidthWidgetID{kVLPrefix + 0xD3};
constexpr WidgetID kRectHeightWidgetID{kVLPrefix + 0xD4};
constexpr int16 kVLRectangleCursorRsrcID = 20;

// The layout frame list panel (layouttools/framelist): its logic (ILayoutFrmLstPanel), view,
// widget observer and selection observer (each with its attach IID) on the panel boss, the
// hierarchy adapter and widget manager on its tree, the panel's widgets and views.
constexpr PMIID IID_ILAYOUTFRMLSTPANEL{kVLPrefix + 0xCB};
constexpr PMIID IID_ILAYOUTFRMSELECTIONOBSERVER{kVLPrefix + 0xC9};
constexpr PMIID IID_ILAYOUTFRMLSTPANELOBSERVER{kVLPrefix + 0xCA};
constexpr ImplementationID kLayoutFrmLstPanelImpl{kVLPrefix + 0xD0};
constexpr ImplementationID kLayoutFrmLstPanelViewImpl{kVLPrefix + 0xCD};
constexpr ImplementationID kLayoutFrmLstPanelWidgetObserverImpl{kVLPrefix + 0xCF};
constexpr ImplementationID kLayoutFrmSelectionObserverImpl{kVLPrefix + 0xCE};
constexpr ImplementationID kLayoutFrmLstViewHierarchyAdapterImpl{kVLPrefix + 0xD1};
constexpr ImplementationID kLayoutFrmLstViewWidgetMgrImpl{kVLPrefix + 0xD2};
constexpr ClassID kVLLayoutFrameListPanelBoss{kVLPrefix + 0x2C9};
constexpr ClassID kVLLayoutFrameTreeBoss{kVLPrefix + 0x2CA};
constexpr RsrcID kVLLayoutFrameListPanelViewRsrcID{1890};
constexpr RsrcID kVLLayoutFrameRowViewRsrcID{1900};
constexpr int32 kVLLayoutFrameRowStyle = 2;
constexpr WidgetID kVLLayoutFrameListPanelWidgetID{kVLPrefix + 0xC8};
constexpr WidgetID kVLLayoutFrmLeftWidgetID{kVLPrefix + 0xC9};
constexpr WidgetID kVLLayoutFrmTopWidgetID{kVLPrefix + 0xCA};
constexpr WidgetID kVLLayoutFrmWidthWidgetID{kVLPrefix + 0xCB};
constexpr WidgetID kVLLayoutFrmHeightWidgetID{kVLPrefix + 0xCC};
constexpr WidgetID kVLLayoutFrmNumberWidgetID{kVLPrefix + 0xCD};
constexpr WidgetID kVLLayoutFrmApplyButtonWidgetID{kVLPrefix + 0xCE};
constexpr WidgetID kVLLayoutFrmShowHideButtonWidgetID{kVLPrefix + 0xCF};
constexpr WidgetID kVLLayoutFrmTreeWidgetID{kVLPrefix + 0xD0};
constexpr WidgetID kVLLayoutFrameRowWidgetID{kVLPrefix + 0xD5};
// The template facade on the utils boss (IvlTmplFileFacade, CTmplFileFacade): placing a
// template at a point or into a layout frame, the template of a record, the option commands.
constexpr PMIID IID_IVLTMPLFILEFACADE{kVLPrefix + 0x13C};
constexpr ImplementationID kCTmplFileFacadeImpl{kVLPrefix + 0x13D};

// The template placement tool (on kVLTmplPlaceToolBoss, with its cursor) and its tracker (on
// kVLTmplPlaceTrackerBoss); the tool-box widget's action and the tool's cursor resource.
constexpr ImplementationID kTmplFileLstToolImpl{kVLPrefix + 0xB0};
constexpr ImplementationID kVLTmplCursorProviderImpl{kVLPrefix + 0xB1};
constexpr ImplementationID kVLTmplLstTrackerImpl{kVLPrefix + 0xB2};
constexpr ActionID kVLTmplPlaceToolActionID{kVLPrefix + 0xA7};
constexpr int16 kVLTmplPlaceToolCursorRsrcID = 10;

// The template list panel (layouttools/templates): its logic, view and observer on the panel
// boss; the model, hierarchy adapter and widget manager on the boss of its tree; the panel
// menu's action component; the node type of the rows; the panel's view and the two row styles
// (the name; the name with a preview).
constexpr PMIID IID_ITMPLFILELSTPANEL{kVLPrefix + 0xA0};
constexpr PMIID IID_ITMPLFILELSTVIEWDATAMODEL{kVLPrefix + 0xA2};
constexpr ImplementationID kTmplFileLstPanelWidgetObserverImpl{kVLPrefix + 0xA0};
constexpr ImplementationID kTmplFileLstViewDataModelImpl{kVLPrefix + 0xA1};
constexpr ImplementationID kTmplFileLstViewWidgetMgrImpl{kVLPrefix + 0xA2};
constexpr ImplementationID kTmplFileLstViewHierarchyAdapterImpl{kVLPrefix + 0xA3};
constexpr ImplementationID kTmplFileLstPanelViewImpl{kVLPrefix + 0xA4};
constexpr ImplementationID kTmplFileLstPanelImpl{kVLPrefix + 0xA5};
constexpr ImplementationID kVLTmplFileLstActionComponentImpl{kVLPrefix + 0xA7};
constexpr ClassID kVLTmplFileLstPanelBoss{kVLPrefix + 0x2A0};
constexpr ClassID kVLTmplFileLstTreeBoss{kVLPrefix + 0x2A1};
constexpr ClassID kVLTmplFileLstActionComponentBoss{kVLPrefix + 0x2A2};
constexpr NodeType kTmplFileNodeType{kVLPrefix + 0xA2};
constexpr RsrcID kVLTmplFileLstPanelViewRsrcID{1400};
constexpr RsrcID kVLTmplFileRowViewRsrcID{1500};
constexpr RsrcID kVLTmplFilePreviewRowViewRsrcID{1600};
constexpr int32 kVLTmplFileRowStyle = 1;
constexpr int32 kVLTmplFilePreviewRowStyle = 2;

// The template list panel's widgets: the panel, the folder's path, the folder button, the list,
// the root of a row and a row's preview.
constexpr WidgetID kVLTmplFileLstPanelWidgetID{kVLPrefix + 0xA0};
constexpr WidgetID kVLTmplFolderTextWidgetID{kVLPrefix + 0xA1};
constexpr WidgetID kVLTmplFolderButtonWidgetID{kVLPrefix + 0xA2};
constexpr WidgetID kVLTmplFileTreeWidgetID{kVLPrefix + 0xA3};
constexpr WidgetID kVLTmplFileRowWidgetID{kVLPrefix + 0xA4};
constexpr WidgetID kVLTmplFilePreviewWidgetID{kVLPrefix + 0xA5};

// The template list panel's actions (VLTmplFileLstActionComponent): choose the folder, read the
// list again, preview on or off, the place option dialog.
constexpr ActionID kVLTmplSetFolderActionID{kVLPrefix + 0xA1};
constexpr ActionID kVLTmplRefreshActionID{kVLPrefix + 0xA2};
constexpr ActionID kVLTmplPreviewActionID{kVLPrefix + 0xA3};
constexpr ActionID kVLTmplPlaceOptionsActionID{kVLPrefix + 0xA4};

// The template option dialogs: the place options (five check boxes) and the tool's reference
// point (nine radio buttons, one cluster); their controllers, observers, bosses and views.
constexpr ImplementationID kVLTmplPlaceOptionDialogControllerImpl{kVLPrefix + 0xAE};
constexpr ImplementationID kVLTmplPlaceOptionDialogObserverImpl{kVLPrefix + 0xAF};
constexpr ImplementationID kCTmplPlaceToolOptionDialogControllerImpl{kVLPrefix + 0x13E};
constexpr ImplementationID kCTmplPlaceToolOptionDialogObserverImpl{kVLPrefix + 0x13F};
constexpr ClassID kVLTmplPlaceOptionDialogBoss{kVLPrefix + 0x2A3};
constexpr ClassID kVLTmplPlaceToolOptionDialogBoss{kVLPrefix + 0x2A4};
constexpr RsrcID kVLTmplPlaceOptionDialogRsrcID{3700};
constexpr RsrcID kVLTmplPlaceToolOptionDialogRsrcID{4300};
constexpr WidgetID kVLTmplPlaceOptionDialogWidgetID{kVLPrefix + 0xA8};
constexpr WidgetID kVLTmplFitToFrameBoxWidgetID{kVLPrefix + 0xA9};
constexpr WidgetID kVLTmplKeepProportionsBoxWidgetID{kVLPrefix + 0xAA};
constexpr WidgetID kVLTmplKeepTextFrameBoxWidgetID{kVLPrefix + 0xAB};
constexpr WidgetID kVLTmplKeepSecondKindBoxWidgetID{kVLPrefix + 0xAC};
constexpr WidgetID kVLTmplKeepThirdKindBoxWidgetID{kVLPrefix + 0xAD};
constexpr WidgetID kVLTmplPlaceToolOptionDialogWidgetID{kVLPrefix + 0x13C};
// The nine reference-point buttons, row by row across the bounds, each left to right.
constexpr WidgetID kVLTmplPointTopLeftWidgetID{kVLPrefix + 0x13D};
constexpr WidgetID kVLTmplPointTopWidgetID{kVLPrefix + 0x13E};
constexpr WidgetID kVLTmplPointTopRightWidgetID{kVLPrefix + 0x13F};
constexpr WidgetID kVLTmplPointLeftWidgetID{kVLPrefix + 0x140};
constexpr WidgetID kVLTmplPointCenterWidgetID{kVLPrefix + 0x141};
constexpr WidgetID kVLTmplPointRightWidgetID{kVLPrefix + 0x142};
constexpr WidgetID kVLTmplPointBottomLeftWidgetID{kVLPrefix + 0x143};
constexpr WidgetID kVLTmplPointBottomWidgetID{kVLPrefix + 0x144};
constexpr WidgetID kVLTmplPointBottomRightWidgetID{kVLPrefix + 0x145};
// The overset option dialog and list panel (layouttools/overset). The dialog (view 0x1068): its
// controller, observer and widgets (the kind, one group of limit and step per kind, rollback).
// The panel: its view, observer, list (model interface and implementation, adapter, widget
// manager), the row's event handler, which keeps the row's ordinary handler under its own
// interface ID, the rows' node type and the panel's widgets. Rows are view 0x1838 (6200).
constexpr ImplementationID kVLOverSetOptionDialogObserverImpl{kVLPrefix + 0x16E};
constexpr ImplementationID kVLOverSetOptionDialogControllerImpl{kVLPrefix + 0x16F};
constexpr ClassID kVLOverSetOptionDialogBoss{kVLPrefix + 0x268};
constexpr RsrcID kVLOverSetOptionDialogRsrcID{0x1068};
constexpr WidgetID kVLOverSetOptionDialogWidgetID{kVLPrefix + 0x17C};
constexpr WidgetID kVLOverSetKindWidgetID{kVLPrefix + 0x17D};
constexpr WidgetID kVLOverSetPointSizeGroupWidgetID{kVLPrefix + 0x17E};
constexpr WidgetID kVLOverSetPointSizeLimitWidgetID{kVLPrefix + 0x180};
constexpr WidgetID kVLOverSetPointSizeStepWidgetID{kVLPrefix + 0x182};
constexpr WidgetID kVLOverSetScaleGroupWidgetID{kVLPrefix + 0x183};
constexpr WidgetID kVLOverSetScaleLimitWidgetID{kVLPrefix + 0x185};
constexpr WidgetID kVLOverSetScaleStepWidgetID{kVLPrefix + 0x187};
constexpr WidgetID kVLOverSetLeadingGroupWidgetID{kVLPrefix + 0x188};
constexpr WidgetID kVLOverSetLeadingLimitWidgetID{kVLPrefix + 0x18A};
constexpr WidgetID kVLOverSetLeadingStepWidgetID{kVLPrefix + 0x18C};
constexpr WidgetID kVLOverSetTrackingGroupWidgetID{kVLPrefix + 0x18D};
constexpr WidgetID kVLOverSetTrackingLimitWidgetID{kVLPrefix + 0x18F};
constexpr WidgetID kVLOverSetTrackingStepWidgetID{kVLPrefix + 0x191};
constexpr WidgetID kVLOverSetRollbackWidgetID{kVLPrefix + 0x192};
constexpr PMIID IID_IVLOVERSETOPTIONLISTVIEWDATAMODEL{kVLPrefix + 0x164};
constexpr PMIID IID_IVLOVERSETOPTIONNODEORDINARYEH{kVLPrefix + 0x165};
constexpr ImplementationID kVLOverSetOptionPanelViewImpl{kVLPrefix + 0x167};
constexpr ImplementationID kVLOverSetOptionPanelWidgetObserverImpl{kVLPrefix + 0x16C};
constexpr ImplementationID kVLOversetOptionListViewWidgetMgrImpl{kVLPrefix + 0x170};
constexpr ImplementationID kVLOversetOptionListViewHierarchyAdapterImpl{kVLPrefix + 0x171};
constexpr ImplementationID kVLOversetOptionListViewDataModelImpl{kVLPrefix + 0x172};
constexpr ImplementationID kvlOversetOptionNodeEHImpl{kVLPrefix + 0x173};
constexpr ClassID kVLOverSetOptionPanelBoss{kVLPrefix + 0x269};
constexpr ClassID kVLOversetOptionTreeBoss{kVLPrefix + 0x26A};
constexpr ClassID kVLOversetOptionRowBoss{kVLPrefix + 0x26B};
constexpr NodeType kVLOversetOptionNodeType{kVLPrefix + 0x168};
constexpr RsrcID kVLOverSetOptionPanelViewRsrcID{0x1837};
constexpr RsrcID kVLOversetOptionRowViewRsrcID{0x1838};
constexpr int32 kVLOversetOptionRowStyle = 2;
constexpr WidgetID kVLOverSetOptionPanelWidgetID{kVLPrefix + 0x16D};
constexpr WidgetID kVLOverSetTreeWidgetID{kVLPrefix + 0x16E};
constexpr WidgetID kVLOverSetDeleteButtonWidgetID{kVLPrefix + 0x16F};
constexpr WidgetID kVLOverSetAddButtonWidgetID{kVLPrefix + 0x170};
constexpr WidgetID kVLOversetOptionRowWidgetID{kVLPrefix + 0x171};
// The image list panel (layouttools/images): its logic (IImageListPanel), view and observer on
// the panel boss; the list (model IImgLstViewDataModel, adapter, widget manager) on the tree's
// boss; the row boss with the check box's observer; the rows' node type. The panel's menu and
// buttons go to the action component, whose boss also rebuilds the menu's editor entries and
// holds the editor-application list. The image folder dialog (view 4000) and the option dialog
// (view 3600), with their controllers and observers.
constexpr PMIID IID_IIMAGELISTPANEL{kVLPrefix + 0x82};
constexpr PMIID IID_IIMGLSTVIEWDATAMODEL{kVLPrefix + 0x84};
constexpr ImplementationID kImgLstViewDataModelImpl{kVLPrefix + 0x82};
constexpr ImplementationID kImgLstViewWidgetMgrImpl{kVLPrefix + 0x83};
constexpr ImplementationID kImgLstViewHierarchyAdapterImpl{kVLPrefix + 0x84};
constexpr ImplementationID kImageListPanelImpl{kVLPrefix + 0x85};
constexpr ImplementationID kImgLstPanelWidgetObserverImpl{kVLPrefix + 0x87};
constexpr ImplementationID kImageListPanelViewImpl{kVLPrefix + 0x88};
constexpr ImplementationID kImgLstNodeObserverImpl{kVLPrefix + 0x8A};
constexpr ImplementationID kVLImgLstActionComponentImpl{kVLPrefix + 0x8D};
constexpr ImplementationID kVLDynamicMenuImpl{kVLPrefix + 0x8E};
constexpr ImplementationID kVLImgLstPanelOptionDialogControllerImpl{kVLPrefix + 0x91};
constexpr ImplementationID kVLImgLstPanelOptionDialogObserverImpl{kVLPrefix + 0x92};
constexpr ImplementationID kVLImgFolderDlgCtrlImpl{kVLPrefix + 0x94};
constexpr ImplementationID kVLImgFolderDlgObserverImpl{kVLPrefix + 0x95};
constexpr ClassID kVLImageListPanelBoss{kVLPrefix + 0x2E0};
constexpr ClassID kVLImgLstTreeBoss{kVLPrefix + 0x2E1};
constexpr ClassID kVLImgLstRowBoss{kVLPrefix + 0x2E2};
constexpr ClassID kVLImgLstActionComponentBoss{kVLPrefix + 0x2E3};
constexpr ClassID kVLImgFolderDialogBoss{kVLPrefix + 0x2E4};
constexpr ClassID kVLImgLstOptionDialogBoss{kVLPrefix + 0x2E5};
constexpr NodeType kImgLstNodeType{kVLPrefix + 0x83};
constexpr RsrcID kVLImageListPanelViewRsrcID{1410};
constexpr RsrcID kVLImgLstRowViewRsrcID{1420};
constexpr int32 kVLImgLstRowStyle = 2;
constexpr RsrcID kVLImgLstOptionDialogRsrcID{3600};
constexpr RsrcID kVLImgFolderDialogRsrcID{4000};
constexpr WidgetID kImageListPanelWidgetID{kVLPrefix + 0x82};
constexpr WidgetID kImgLstFormatDropDownWidgetID{kVLPrefix + 0x85};
constexpr WidgetID kImgLstFileNameDropDownWidgetID{kVLPrefix + 0x86};
constexpr WidgetID kImgLstFilterComboWidgetID{kVLPrefix + 0x87};
constexpr WidgetID kImgLstCountTextWidgetID{kVLPrefix + 0x88};
constexpr WidgetID kImgLstTreeViewWidgetID{kVLPrefix + 0x89};
constexpr WidgetID kImgLstApplyButtonWidgetID{kVLPrefix + 0x8A};
constexpr WidgetID kImgLstApplyAltButtonWidgetID{kVLPrefix + 0x8B};
constexpr WidgetID kImgLstRowWidgetID{kVLPrefix + 0x8C};
constexpr WidgetID kImgLstRowCheckBoxWidgetID{kVLPrefix + 0x8D};
constexpr WidgetID kImgLstRowThumbnailWidgetID{kVLPrefix + 0x8E};
constexpr WidgetID kImgLstRowPathWidgetID{kVLPrefix + 0x8F};
constexpr WidgetID kImgLstOptionDialogWidgetID{kVLPrefix + 0x90};
constexpr WidgetID kImgLstSize32WidgetID{kVLPrefix + 0x92};
constexpr WidgetID kImgLstSize64WidgetID{kVLPrefix + 0x93};
constexpr WidgetID kImgLstSize92WidgetID{kVLPrefix + 0x94};
constexpr WidgetID kImgLstSizeCustomWidgetID{kVLPrefix + 0x95};
constexpr WidgetID kImgLstSizeValueWidgetID{kVLPrefix + 0x96};
constexpr WidgetID kImgLstNoThumbnailWidgetID{kVLPrefix + 0x97};
constexpr WidgetID kImgLstEPSOnlyWidgetID{kVLPrefix + 0x98};
constexpr WidgetID kImgFolderDialogWidgetID{kVLPrefix + 0x99};
constexpr WidgetID kImgFolderUseDataFolderWidgetID{kVLPrefix + 0x9A};
constexpr WidgetID kImgFolderUseDocFolderWidgetID{kVLPrefix + 0x9B};
constexpr WidgetID kImgFolderUseFolderWidgetID{kVLPrefix + 0x9C};
constexpr WidgetID kImgFolderPathWidgetID{kVLPrefix + 0x9D};
constexpr WidgetID kImgFolderChooseButtonWidgetID{kVLPrefix + 0x9E};
// The image list's actions (VLImgLstActionComponent): apply the selected image (two buttons),
// the folder dialog, reset the image records, the option dialog, the menu's dynamic entry (it
// does nothing itself) and the editor applications' actions from +0xF5 up, one per
// application, added while the host runs.
constexpr ActionID kImgLstApplyImageActionID{kVLPrefix + 0x84};
constexpr ActionID kImgLstApplyImageAltActionID{kVLPrefix + 0x85};
constexpr ActionID kImgLstFolderDialogActionID{kVLPrefix + 0x87};
constexpr ActionID kImgLstRefreshActionID{kVLPrefix + 0x88};
constexpr ActionID kImgLstOptionDialogActionID{kVLPrefix + 0x89};
constexpr ActionID kImgLstEditorsActionID{kVLPrefix + 0x8B};
constexpr ActionID kImgLstFirstEditorActionID{kVLPrefix + 0xF5};

// The format field list panel (panels/formats): its view, observer and selection observer (each
// observer with its attach IID) on the panel boss; the model, hierarchy adapter and widget
// manager on the boss of its tree; the rows' event handler, which wraps the host's ordinary row
// handler (kept on the row boss under its own interface ID), and the observer of a row's check
// box; the panel's action component; the node type of the rows; the panel's view and the rows'
// view (the check box shows the pictures of VLDialogIDs.h).
constexpr PMIID IID_IFMTFLDLSTVIEWDATAMODEL{kVLPrefix + 0x29};
constexpr PMIID IID_IVLFMTFLDROWEVENTHANDLER{kVLPrefix + 0x2A};
constexpr PMIID IID_IVLFMTFLDPANELOBSERVER{kVLPrefix + 0x2B};
constexpr PMIID IID_IVLFMTFLDSELECTIONOBSERVER{kVLPrefix + 0x2C};
constexpr ImplementationID kVLFmtFldActionComponentImpl{kVLPrefix + 0x28};
constexpr ImplementationID kVLFmtFldPanelViewImpl{kVLPrefix + 0x29};
constexpr ImplementationID kVLFmtFldPanelObserverImpl{kVLPrefix + 0x2C};
constexpr ImplementationID kVLFmtFldSelectionObserverImpl{kVLPrefix + 0x2D};
constexpr ImplementationID kVLFmtFldLstViewWidgetMgrImpl{kVLPrefix + 0x2E};
constexpr ImplementationID kVLFmtFldLstViewHierarchyAdapterImpl{kVLPrefix + 0x2F};
constexpr ImplementationID kVLFmtFldLstViewDataModelImpl{kVLPrefix + 0x30};
constexpr ImplementationID kVLFmtFldNodeEHImpl{kVLPrefix + 0x31};
constexpr ImplementationID kVLIgnFmtFldLstNodeObserverImpl{kVLPrefix + 0x33};
constexpr ClassID kVLFmtFldPanelBoss{kVLPrefix + 0x250};
constexpr ClassID kVLFmtFldTreeBoss{kVLPrefix + 0x251};
constexpr ClassID kVLFmtFldRowBoss{kVLPrefix + 0x252};
constexpr ClassID kVLFmtFldActionComponentBoss{kVLPrefix + 0x253};
constexpr NodeType kVLFmtFldNodeType{kVLPrefix + 0x2A};
constexpr RsrcID kVLFmtFldPanelViewRsrcID{1850};
constexpr RsrcID kVLFmtFldRowViewRsrcID{1800};
constexpr int32 kVLFmtFldRowStyle = 2;

// The format field list panel's widgets: the panel, the forms, the tree, the pair of buttons
// that tells whether the selection carries a data field, the update button, the root of a row
// and a row's not-difference check box.
constexpr WidgetID kVLFmtFldPanelWidgetID{kVLPrefix + 0x28};
constexpr WidgetID kVLFmtFldFormListWidgetID{kVLPrefix + 0x29};
constexpr WidgetID kVLFmtFldTreeWidgetID{kVLPrefix + 0x2A};
constexpr WidgetID kVLFmtFldNoFieldButtonWidgetID{kVLPrefix + 0x2C};
constexpr WidgetID kVLFmtFldFieldButtonWidgetID{kVLPrefix + 0x2D};
constexpr WidgetID kVLFmtFldUpdateButtonWidgetID{kVLPrefix + 0x2E};
constexpr WidgetID kVLFmtFldRowWidgetID{kVLPrefix + 0x2F};
constexpr WidgetID kVLFmtFldRowBoxWidgetID{kVLPrefix + 0x30};

// The format field list panel's actions (VLFmtFldActionComponent): choose the format file,
// switch the code flag, switch not-difference editing, update the selected text's data fields,
// import and export a not-difference list.
constexpr ActionID kVLChooseFormatFileActionID{kVLPrefix + 0x29};
constexpr ActionID kVLSwitchFieldCodeActionID{kVLPrefix + 0x2B};
constexpr ActionID kVLSwitchNotDiffEditingActionID{kVLPrefix + 0x2D};
constexpr ActionID kVLUpdateTextDataFieldsActionID{kVLPrefix + 0x2E};
constexpr ActionID kVLImportNotDiffListActionID{kVLPrefix + 0x2F};
constexpr ActionID kVLExportNotDiffListActionID{kVLPrefix + 0x30};
