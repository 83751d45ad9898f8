#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "resources/VLPrefix.h"

// The plug-in's IDs of the panels (panels/): the owner-drawn controls, the data file, record, data
// field, sale information and format field lists and the frame-definition panels.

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
