#pragma once

#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/DialogIDs.h"
#include "host/core/ids/PaletteIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "resources/VLDialogIDs.h"
#include "resources/VLID.h"
#include "resources/VLReportIDs.h"

// The plug-in's own boss classes.

// Command bosses of the session data: the format definition's commands, the not-difference
// map's commands and the command that stores a document's ignore-status text.
inline constexpr InterfaceEntry kVLSetFormatFileCmdInterfaces[] = {
    {IID_ICOMMAND, kSetFormatFileCmdImpl},
    {IID_ISTRINGDATA, kStringDataImpl},
};
inline constexpr InterfaceEntry kVLChangeFldCdFlgCmdInterfaces[] = {
    {IID_ICOMMAND, kChangeFldCdFlgCmdImpl},
};
inline constexpr InterfaceEntry kVLChangeIgnFmtFldEdtFlgCmdInterfaces[] = {
    {IID_ICOMMAND, kChangeIgnFmtFldEdtFlgCmdImpl},
};
inline constexpr InterfaceEntry kVLSetNotDiffFieldCmdInterfaces[] = {
    {IID_ICOMMAND, kVLSetNotDiffFieldCmdImpl},
    {IID_ISTRINGDATA, kStringDataImpl},
    {IID_IBOOLDATA, kBoolDataImpl},
};
inline constexpr InterfaceEntry kVLImportFileNotDiffFieldCmdInterfaces[] = {
    {IID_ICOMMAND, kVLImportFileNotDiffFieldCmdImpl},
    {IID_ISTRINGDATA, kStringDataImpl},
};
inline constexpr InterfaceEntry kVLSetIgnoreDataCmdInterfaces[] = {
    {IID_ICOMMAND, kSetIgnoreDataCmdImpl},
    {IID_ISETIGNORECMDDATA, kSetIgnoreCmdDataImpl},
};

// Command bosses of the image list options and of the template list data and place options.
inline constexpr InterfaceEntry kSetImgLstPanelOptionCmdInterfaces[] = {
    {IID_ICOMMAND, kSetImgLstPanelOptionCmdImpl},
    {IID_IIMAGELISTOPTIONDATA, kVLImgLstOptionDataImpl},
};
inline constexpr InterfaceEntry kVLSetTmplFolderPathCmdInterfaces[] = {
    {IID_ICOMMAND, kSetTmplFolderPathCmdImpl},
    {IID_ISTRINGDATA, kStringDataImpl},
};
inline constexpr InterfaceEntry kVLChangeTmplPreviewFlagCmdInterfaces[] = {
    {IID_ICOMMAND, kChangeTmplPreviewFlagCmdImpl},
};
inline constexpr InterfaceEntry kVLSetTmplPlaceOptionCmdInterfaces[] = {
    {IID_ICOMMAND, kSetTmplPlaceOptionCmdImpl},
    {IID_IVLTMPLPLACEOPTIONDATA, kVLTmplPlaceOptionDataImpl},
};
inline constexpr InterfaceEntry kVLSetTmplPlaceToolOptionCmdInterfaces[] = {
    {IID_ICOMMAND, kCSetTmplPlaceToolOptionCmdImpl},
    {IID_IINTDATA, kIntDataImpl},
};

// Command bosses of the data on data-field elements and frames: the field map's command, the
// frame-definition commands (each with the element link and its value) and the overset option
// commands.
inline constexpr InterfaceEntry kVLSetFieldMapCmdInterfaces[] = {
    {IID_ICOMMAND, kVLSetFieldMapCmdImpl},
    {IID_IVLDATAFIELD, kVLDataFieldImpl},
    {IID_IVLFIELDMAPDATA, kVLFieldMapDataImpl},
};
inline constexpr InterfaceEntry kVLTFDSetDeleteBlankItemFlgCmdInterfaces[] = {
    {IID_ICOMMAND, kVLTFDSetDeleteBlankItemFlgCmdImpl},
    {IID_IVLDATAFIELD, kVLDataFieldImpl},
    {IID_IBOOLDATA, kBoolDataImpl},
};
inline constexpr InterfaceEntry kVLTFDSetDeleteBlankLineFlgCmdInterfaces[] = {
    {IID_ICOMMAND, kVLTFDSetDeleteBlankLineFlgCmdImpl},
    {IID_IVLDATAFIELD, kVLDataFieldImpl},
    {IID_IBOOLDATA, kBoolDataImpl},
};
inline constexpr InterfaceEntry kVLTFDSetAutoAppendLFCmdInterfaces[] = {
    {IID_ICOMMAND, kVLTFDSetAutoAppendLFCmdImpl},
    {IID_IVLDATAFIELD, kVLDataFieldImpl},
    {IID_IBOOLDATA, kBoolDataImpl},
};
inline constexpr InterfaceEntry kVLTFDSetFrameResizeOptionCmdInterfaces[] = {
    {IID_ICOMMAND, kVLTFDSetFrameResizeOptionCmdImpl},
    {IID_IVLDATAFIELD, kVLDataFieldImpl},
    {IID_IINTDATA, kIntDataImpl},
};
inline constexpr InterfaceEntry kVLTFDSetImgPlaceIndexCmdInterfaces[] = {
    {IID_ICOMMAND, kVLTFDSetImgPlaceIndexCmdImpl},
    {IID_IVLDATAFIELD, kVLDataFieldImpl},
    {IID_IINTDATA, kIntDataImpl},
};
inline constexpr InterfaceEntry kVLTFDSetImgScaleTypeCmdInterfaces[] = {
    {IID_ICOMMAND, kVLTFDSetImgScaleTypeCmdImpl},
    {IID_IVLDATAFIELD, kVLDataFieldImpl},
    {IID_IINTDATA, kIntDataImpl},
};
inline constexpr InterfaceEntry kVLAddOversetOptionItemCmdInterfaces[] = {
    {IID_ICOMMAND, kVLAddOversetOptionItemCmdImpl},
    {IID_IVLOVERSETOPTIONITEMDATA, kVLOversetOptionItemDataImpl},
};
inline constexpr InterfaceEntry kVLModifyOversetOptionItemCmdInterfaces[] = {
    {IID_ICOMMAND, kVLModifyOversetOptionItemCmdImpl},
    {IID_IVLOVERSETOPTIONITEMDATA, kVLOversetOptionItemDataImpl},
};
inline constexpr InterfaceEntry kVLDeleteOversetOptionItemCmdInterfaces[] = {
    {IID_ICOMMAND, kVLDeleteOversetOptionItemCmdImpl},
    {IID_IVLOVERSETOPTIONITEMDATA, kVLOversetOptionItemDataImpl},
};

// The command that sets a data-field element's format map (and its frame's).
inline constexpr InterfaceEntry kVLSetDataFieldCmdInterfaces[] = {
    {IID_ICOMMAND, kVLSetDataFieldCmdImpl},
    {IID_IVLDATAFIELD, kVLDataFieldImpl},
    {IID_IVLFORMATMAPDATA, kVLFormatMapDataImpl},
};

// The responder boss: serves the document signals and attaches the document observer.
inline constexpr InterfaceEntry kVLDocResponderInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kVLDocServiceProviderImpl},
    {IID_IRESPONDER, kVLDocResponderImpl},
};

// The owner-drawn picture widgets: the host's owner-drawn widget (text, colour, font and file
// data) with the plug-in's view.
inline constexpr InterfaceEntry kVLImageThumbnailWidgetInterfaces[] = {
    {IID_ICONTROLVIEW, kCvlImageThumbnailControlViewImpl},
};
inline constexpr InterfaceEntry kVLTmplPreviewImgWidgetInterfaces[] = {
    {IID_ICONTROLVIEW, kCvlTmplPreviewImgControlViewImpl},
};

// The coloured text widget: the host's owner-drawn widget with the plug-in's view.
inline constexpr InterfaceEntry kVLInfoStaticColorTextWidgetInterfaces[] = {
    {IID_ICONTROLVIEW, kCvlInfoStaticColorTextControlViewImpl},
};

// The record list panel: the panel boss (its persistent view, its observer and its logic), the
// record tree (the list's model, the adapter the host walks and the widget manager that fills
// the rows), the panel's action component and the set-data-folder command.
inline constexpr InterfaceEntry kVLDataRecordListPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kDataRecordListPanelViewImpl},
    {IID_IOBSERVER, kDataRcLstPanelWidgetObserverImpl},
    {IID_IDATARCLSTPANEL, kDataRcLstPanelImpl},
};
inline constexpr InterfaceEntry kVLDataRecordTreeInterfaces[] = {
    {IID_IDATARECORDLISTVIEWDATAMODEL, kDataRecordListViewDataModelImpl},
    {IID_ITREEVIEWHIERARCHYADAPTER, kDataRecordListViewHierarchyAdapterImpl},
    {IID_ITREEVIEWWIDGETMGR, kDataRecordListViewWidgetMgrImpl},
};
inline constexpr InterfaceEntry kVLDtRcLstPnlActionComponentInterfaces[] = {
    {IID_IACTIONCOMPONENT, kVLDtRcLstPnlActionComponentImpl},
};
inline constexpr InterfaceEntry kVLSetDataFolderCmdInterfaces[] = {
    {IID_ICOMMAND, kSetDataFolderCmdImpl},
    {IID_ISTRINGDATA, kStringDataImpl},
};

// The plug-in shell: the main menu's action component, the tracker registration, the preflight
// rule's service and its rule objects (the host's rule data with the rule's UI and visitor), the
// script provider and the reference converter. The host's own providers announce the services.
inline constexpr InterfaceEntry kVLActionComponentInterfaces[] = {
    {IID_IACTIONCOMPONENT, kvlActionComponentImpl},
};
inline constexpr InterfaceEntry kVLTrackerRegisterInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kTrackerRegisterProviderImpl},
    {IID_ITRACKERREGISTER, kVLTrackerRegisterImpl},
};
inline constexpr InterfaceEntry kVLPreflightRuleServiceInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kPreflightRuleServiceProviderImpl},
    {IID_IPREFLIGHTRULESERVICE, kvlPreflightRuleServiceImpl},
};
inline constexpr InterfaceEntry kVLPreflightRuleInterfaces[] = {
    {IID_IPREFLIGHTRULEDATA, kPreflightRuleDataImpl},
    {IID_IPREFLIGHTRULEDEFAULTS, kPreflightRuleDefaultsImpl},
    {IID_IPREFLIGHTPARAMLIST, kPreflightParamListImpl},
    {IID_IPREFLIGHTRULEUI, kvlPreflightRuleUIImpl},
    {IID_IPREFLIGHTRULEVISITOR, kvlPreflightRuleVisitorImpl},
};
inline constexpr InterfaceEntry kVLScriptProviderInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kScriptProviderServiceProviderImpl},
    {IID_ISCRIPTPROVIDER, kvlScriptProviderImpl},
};
inline constexpr InterfaceEntry kVLDtFldReferenceConverterInterfaces[] = {
    {IID_IREFERENCECONVERTER, kVLDtFldReferenceConverterImpl},
};
inline constexpr InterfaceEntry kVLDataFileListPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kDataFileListPanelViewImpl},
    {IID_IOBSERVER, kDataFileListPanelWidgetObserverImpl},
    {IID_IDATAFILELISTPANEL, kDataFileListPanelImpl},
};
inline constexpr InterfaceEntry kVLSaleInfoListPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kSaleInfoListPanelViewImpl},
    {IID_IOBSERVER, kSaleInfoLstPanelWidgetObserverImpl},
    {IID_ISALEINFOLISTPANEL, kSaleInfoListPanelImpl},
};
inline constexpr InterfaceEntry kVLSaleInfoTreeInterfaces[] = {
    {IID_ISALEINFOLISTVIEWDATAMODEL, kSaleInfoListViewDataModelImpl},
    {IID_ITREEVIEWHIERARCHYADAPTER, kSaleInfoListViewHierarchyAdapterImpl},
    {IID_ITREEVIEWWIDGETMGR, kSaleInfoListViewWidgetMgrImpl},
};

// The icon check box: the host's icon check box with the plug-in's event handler.
inline constexpr InterfaceEntry kVLIconCheckBoxWidgetInterfaces[] = {
    {IID_IEVENTHANDLER, kCvlIconCheckBoxControlEHImpl},
};
// The template placement tool (a tool with its own cursor) and its tracker; the template list
// panel, its tree and its menu's action component; the two template option dialogs.
inline constexpr InterfaceEntry kVLTmplPlaceToolInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kToolServiceProviderImpl},
    {IID_ITOOL, kTmplFileLstToolImpl},
    {IID_ICURSORPROVIDER, kVLTmplCursorProviderImpl},
};
inline constexpr InterfaceEntry kVLTmplPlaceTrackerInterfaces[] = {
    {IID_ITRACKER, kVLTmplLstTrackerImpl},
};
inline constexpr InterfaceEntry kVLTmplFileLstPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kTmplFileLstPanelViewImpl},
    {IID_IOBSERVER, kTmplFileLstPanelWidgetObserverImpl},
    {IID_ITMPLFILELSTPANEL, kTmplFileLstPanelImpl},
};
inline constexpr InterfaceEntry kVLTmplFileLstTreeInterfaces[] = {
    {IID_ITMPLFILELSTVIEWDATAMODEL, kTmplFileLstViewDataModelImpl},
    {IID_ITREEVIEWHIERARCHYADAPTER, kTmplFileLstViewHierarchyAdapterImpl},
    {IID_ITREEVIEWWIDGETMGR, kTmplFileLstViewWidgetMgrImpl},
};
inline constexpr InterfaceEntry kVLTmplFileLstActionComponentInterfaces[] = {
    {IID_IACTIONCOMPONENT, kVLTmplFileLstActionComponentImpl},
};
inline constexpr InterfaceEntry kVLTmplPlaceOptionDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kVLTmplPlaceOptionDialogControllerImpl},
    {IID_IOBSERVER, kVLTmplPlaceOptionDialogObserverImpl},
};
inline constexpr InterfaceEntry kVLTmplPlaceToolOptionDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kCTmplPlaceToolOptionDialogControllerImpl},
    {IID_IOBSERVER, kCTmplPlaceToolOptionDialogObserverImpl},
};

// The four frame-definition panels: each panel boss carries its persistent view and its
// observer.
inline constexpr InterfaceEntry kVLTextFrmDefPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kVLTextFrmDefPanelViewImpl},
    {IID_IOBSERVER, kVLTextFrmDefPanelWidgetObserverImpl},
};
inline constexpr InterfaceEntry kVLImgFrmDefPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kVLImgFrmDefPanelViewImpl},
    {IID_IOBSERVER, kVLImgFrmDefPanelWidgetObserverImpl},
};
inline constexpr InterfaceEntry kVLTextFieldDefPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kVLTextFieldDefPanelViewImpl},
    {IID_IOBSERVER, kVLTextFieldDefPanelWidgetObserverImpl},
};
inline constexpr InterfaceEntry kVLFrameResizeOptPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kVLFrameResizeOptPanelViewImpl},
    {IID_IOBSERVER, kVLFrameResizeOptPanelWidgetObserverImpl},
};

// The data field list panel: the panel boss (its persistent view and its observer), the field
// tree (the list's model, the adapter the host walks and the widget manager that fills the
// rows), the rows (the plug-in's handler in front of the host's ordinary one) and the panel's
// action component.
inline constexpr InterfaceEntry kVLDataFieldListPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kDataFldLstPanelViewImpl},
    {IID_IOBSERVER, kDataFldLstPanelWidgetObserverImpl},
};
inline constexpr InterfaceEntry kVLDataFieldTreeInterfaces[] = {
    {IID_IDATAFIELDLISTVIEWDATAMODEL, kDataFieldListViewDataModelImpl},
    {IID_ITREEVIEWHIERARCHYADAPTER, kDataFieldListViewHierarchyAdapterImpl},
    {IID_ITREEVIEWWIDGETMGR, kDataFieldListViewWidgetMgrImpl},
};
inline constexpr InterfaceEntry kVLDataFieldRowInterfaces[] = {
    {IID_IEVENTHANDLER, kVLDataFldNodeEHImpl},
    {IID_IVLDATAFIELDROWEVENTHANDLER, kTreeNodeEventHandlerImpl},
};
inline constexpr InterfaceEntry kVLDataFldActionComponentInterfaces[] = {
    {IID_IACTIONCOMPONENT, kVLDataFldActionComponentImpl},
};

// The record list's dialogs: the host's dialog class with the plug-in's controller and observer,
// and for the record filter dialog its editor.
inline constexpr InterfaceEntry kVLSortOrderDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kCSortOrderDialogControllerImpl},
    {IID_IOBSERVER, kCSortOrderDialogObserverImpl},
};
inline constexpr InterfaceEntry kVLDataFilterDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kVLDataFilterDialogControllerImpl},
    {IID_IOBSERVER, kVLDataFilterDialogObserverImpl},
    {IID_IVLDATAFILTERDIALOG, kVLDataFilterDialogImpl},
};

// Layout frames: the number command, the layout frame tool (announced by the host's tool
// service provider) with its cursor, its tracker, and the rectangle dialog.
inline constexpr InterfaceEntry kSetLayoutFrameDataCmdInterfaces[] = {
    {IID_ICOMMAND, kSetLayoutFrameDataCmdImpl},
    {IID_ISTRINGDATA, kStringDataImpl},
};
inline constexpr InterfaceEntry kVLLayoutFrameToolInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kToolServiceProviderImpl},
    {IID_ITOOL, kMakeLayoutFrameToolImpl},
    {IID_ICURSORPROVIDER, kVLRectangleCursorProviderImpl},
};
inline constexpr InterfaceEntry kVLLayoutFrameTrackerInterfaces[] = {
    {IID_ITRACKER, kMakeLayoutFrameTrackerImpl},
};
inline constexpr InterfaceEntry kVLRectangleDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kVLRectangleDialogControllerImpl},
};
// The layout frame list panel: the panel boss (persistent view, panel logic, widget observer,
// selection observer) and its tree (the adapter over the manager's frames, the rows' manager).
inline constexpr InterfaceEntry kVLLayoutFrameListPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kLayoutFrmLstPanelViewImpl},
    {IID_ILAYOUTFRMLSTPANEL, kLayoutFrmLstPanelImpl},
    {IID_ILAYOUTFRMLSTPANELOBSERVER, kLayoutFrmLstPanelWidgetObserverImpl},
    {IID_ILAYOUTFRMSELECTIONOBSERVER, kLayoutFrmSelectionObserverImpl},
};
inline constexpr InterfaceEntry kVLLayoutFrameTreeInterfaces[] = {
    {IID_ITREEVIEWHIERARCHYADAPTER, kLayoutFrmLstViewHierarchyAdapterImpl},
    {IID_ITREEVIEWWIDGETMGR, kLayoutFrmLstViewWidgetMgrImpl},
};

// The overset option panel (its view and observer), its list (model, adapter, widget manager),
// its rows (the wrapping event handler, with the row's ordinary handler kept under an ID of its
// own) and the overset option dialog (controller, observer and the option it edits).
inline constexpr InterfaceEntry kVLOverSetOptionPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kVLOverSetOptionPanelViewImpl},
    {IID_IOBSERVER, kVLOverSetOptionPanelWidgetObserverImpl},
};
inline constexpr InterfaceEntry kVLOversetOptionTreeInterfaces[] = {
    {IID_IVLOVERSETOPTIONLISTVIEWDATAMODEL, kVLOversetOptionListViewDataModelImpl},
    {IID_ITREEVIEWHIERARCHYADAPTER, kVLOversetOptionListViewHierarchyAdapterImpl},
    {IID_ITREEVIEWWIDGETMGR, kVLOversetOptionListViewWidgetMgrImpl},
};
inline constexpr InterfaceEntry kVLOversetOptionRowInterfaces[] = {
    {IID_IEVENTHANDLER, kvlOversetOptionNodeEHImpl},
    {IID_IVLOVERSETOPTIONNODEORDINARYEH, kTreeNodeEventHandlerImpl},
};
inline constexpr InterfaceEntry kVLOverSetOptionDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kVLOverSetOptionDialogControllerImpl},
    {IID_IOBSERVER, kVLOverSetOptionDialogObserverImpl},
    {IID_IVLOVERSETOPTIONITEMDATA, kVLOversetOptionItemDataImpl},
};

// The report menu's action component, and the report dialogs: the host's dialog class with the
// plug-in's controller and the data the dialog hands back (the difference check dialog with its
// observer too).
inline constexpr InterfaceEntry kVLOutReportActionComponentInterfaces[] = {
    {IID_IACTIONCOMPONENT, kVLOutReportActionComponentImpl},
};
inline constexpr InterfaceEntry kVLOutputDifferReportDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kVLOutputDifferReportDialogControllerImpl},
    {IID_IVLMAPDATA, kVLMapDataImpl},
};
inline constexpr InterfaceEntry kVLDocDiffDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kVLDocDiffDialogControllerImpl},
    {IID_IOBSERVER, kVLDocDiffDialogObserverImpl},
    {IID_IVLDOCDIFFDIALOGDATA, kVLDocDiffDialogDataImpl},
};

// Placing records: the offset options dialog (its controller, observer and the options it hands
// back) and the item list dialog (its controller and pairs; on its list the rows' model,
// adapter, widget manager and drop target; on each row the check box's observer and the drag
// source).
inline constexpr InterfaceEntry kVLOffsetOptionDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kVLSetOffsetDialogControllerImpl},
    {IID_IOBSERVER, kVLSetOffsetDialogObserverImpl},
    {IID_IVLOFFSETOPTIONDATA, kVLOffsetOptionDataImpl},
};
inline constexpr InterfaceEntry kVLItemListDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kVLItemListDialogControllerImpl},
    {IID_IVLITEMLISTDIALOGDATA, kVLItemListDialogDataImpl},
};
inline constexpr InterfaceEntry kVLItemListTreeInterfaces[] = {
    {IID_IVLITEMLSTVIEWDATAMODEL, kVLItemLstViewDataModelImpl},
    {IID_ITREEVIEWHIERARCHYADAPTER, kVLItemLstViewHierarchyAdapterImpl},
    {IID_ITREEVIEWWIDGETMGR, kVLItemLstViewWidgetMgrImpl},
    {IID_IDRAGDROPTARGET, kItemListOrderDragDropTargetImpl},
};
inline constexpr InterfaceEntry kVLItemListRowInterfaces[] = {
    {IID_IOBSERVER, kVLItemListNodeObserverImpl},
    {IID_IDRAGDROPSOURCE, kItemListOrderDragDropSourceImpl},
};
// The image list panel (its view, observer and logic), its tree (model, adapter, widget
// manager), its rows (the check box's observer), the boss of its menu and buttons (the action
// component, the dynamic menu of the editor entries and the editor-application list they
// share) and the image folder and option dialogs.
inline constexpr InterfaceEntry kVLImageListPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kImageListPanelViewImpl},
    {IID_IOBSERVER, kImgLstPanelWidgetObserverImpl},
    {IID_IIMAGELISTPANEL, kImageListPanelImpl},
};
inline constexpr InterfaceEntry kVLImgLstTreeInterfaces[] = {
    {IID_IIMGLSTVIEWDATAMODEL, kImgLstViewDataModelImpl},
    {IID_ITREEVIEWHIERARCHYADAPTER, kImgLstViewHierarchyAdapterImpl},
    {IID_ITREEVIEWWIDGETMGR, kImgLstViewWidgetMgrImpl},
};
inline constexpr InterfaceEntry kVLImgLstRowInterfaces[] = {
    {IID_IOBSERVER, kImgLstNodeObserverImpl},
};
inline constexpr InterfaceEntry kVLImgLstActionComponentInterfaces[] = {
    {IID_IACTIONCOMPONENT, kVLImgLstActionComponentImpl},
    {IID_IDYNAMICMENU, kVLDynamicMenuImpl},
    {IID_IVLIMGEDITAPPLISTDATA, kVLImgEditAppLIstDataImpl},
};
inline constexpr InterfaceEntry kVLImgFolderDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kVLImgFolderDlgCtrlImpl},
    {IID_IOBSERVER, kVLImgFolderDlgObserverImpl},
};
inline constexpr InterfaceEntry kVLImgLstOptionDialogInterfaces[] = {
    {IID_IDIALOGCONTROLLER, kVLImgLstPanelOptionDialogControllerImpl},
    {IID_IOBSERVER, kVLImgLstPanelOptionDialogObserverImpl},
};

// The format field list panel: the panel boss (its persistent view, its observer and the
// observer that follows the layout selection, each under its own IID), the tree (the list's
// model, the adapter the host walks and the widget manager that fills the rows), the rows (the
// plug-in's handler in front of the host's ordinary one, and the observer of the row's check
// box) and the panel's action component.
inline constexpr InterfaceEntry kVLFmtFldPanelInterfaces[] = {
    {IID_ICONTROLVIEW, kVLFmtFldPanelViewImpl},
    {IID_IVLFMTFLDPANELOBSERVER, kVLFmtFldPanelObserverImpl},
    {IID_IVLFMTFLDSELECTIONOBSERVER, kVLFmtFldSelectionObserverImpl},
};
inline constexpr InterfaceEntry kVLFmtFldTreeInterfaces[] = {
    {IID_IFMTFLDLSTVIEWDATAMODEL, kVLFmtFldLstViewDataModelImpl},
    {IID_ITREEVIEWHIERARCHYADAPTER, kVLFmtFldLstViewHierarchyAdapterImpl},
    {IID_ITREEVIEWWIDGETMGR, kVLFmtFldLstViewWidgetMgrImpl},
};
inline constexpr InterfaceEntry kVLFmtFldRowInterfaces[] = {
    {IID_IEVENTHANDLER, kVLFmtFldNodeEHImpl},
    {IID_IVLFMTFLDROWEVENTHANDLER, kTreeNodeEventHandlerImpl},
    {IID_IOBSERVER, kVLIgnFmtFldLstNodeObserverImpl},
};
inline constexpr InterfaceEntry kVLFmtFldActionComponentInterfaces[] = {
    {IID_IACTIONCOMPONENT, kVLFmtFldActionComponentImpl},
};

inline constexpr ClassDefinition kVLClasses[] = {
    {kVLSetFormatFileCmdBoss, kInvalidClass, kVLSetFormatFileCmdInterfaces},
    {kVLChangeFldCdFlgCmdBoss, kInvalidClass, kVLChangeFldCdFlgCmdInterfaces},
    {kVLChangeIgnFmtFldEdtFlgCmdBoss, kInvalidClass, kVLChangeIgnFmtFldEdtFlgCmdInterfaces},
    {kVLSetNotDiffFieldCmdBoss, kInvalidClass, kVLSetNotDiffFieldCmdInterfaces},
    {kVLImportFileNotDiffFieldCmdBoss, kInvalidClass, kVLImportFileNotDiffFieldCmdInterfaces},
    {kVLSetIgnoreDataCmdBoss, kInvalidClass, kVLSetIgnoreDataCmdInterfaces},
    {kSetImgLstPanelOptionCmdBoss, kInvalidClass, kSetImgLstPanelOptionCmdInterfaces},
    {kVLSetTmplFolderPathCmdBoss, kInvalidClass, kVLSetTmplFolderPathCmdInterfaces},
    {kVLChangeTmplPreviewFlagCmdBoss, kInvalidClass, kVLChangeTmplPreviewFlagCmdInterfaces},
    {kVLSetTmplPlaceOptionCmdBoss, kInvalidClass, kVLSetTmplPlaceOptionCmdInterfaces},
    {kVLSetTmplPlaceToolOptionCmdBoss, kInvalidClass, kVLSetTmplPlaceToolOptionCmdInterfaces},
    {kVLSetFieldMapCmdBoss, kInvalidClass, kVLSetFieldMapCmdInterfaces},
    {kVLTFDSetDeleteBlankItemFlgCmdBoss, kInvalidClass, kVLTFDSetDeleteBlankItemFlgCmdInterfaces},
    {kVLTFDSetDeleteBlankLineFlgCmdBoss, kInvalidClass, kVLTFDSetDeleteBlankLineFlgCmdInterfaces},
    {kVLTFDSetAutoAppendLFCmdBoss, kInvalidClass, kVLTFDSetAutoAppendLFCmdInterfaces},
    {kVLTFDSetFrameResizeOptionCmdBoss, kInvalidClass, kVLTFDSetFrameResizeOptionCmdInterfaces},
    {kVLTFDSetImgPlaceIndexCmdBoss, kInvalidClass, kVLTFDSetImgPlaceIndexCmdInterfaces},
    {kVLTFDSetImgScaleTypeCmdBoss, kInvalidClass, kVLTFDSetImgScaleTypeCmdInterfaces},
    {kVLAddOversetOptionItemCmdBoss, kInvalidClass, kVLAddOversetOptionItemCmdInterfaces},
    {kVLModifyOversetOptionItemCmdBoss, kInvalidClass, kVLModifyOversetOptionItemCmdInterfaces},
    {kVLDeleteOversetOptionItemCmdBoss, kInvalidClass, kVLDeleteOversetOptionItemCmdInterfaces},
    {kVLSetDataFieldCmdBoss, kInvalidClass, kVLSetDataFieldCmdInterfaces},
    {kVLDocResponderBoss, kInvalidClass, kVLDocResponderInterfaces},
    {kVLImageThumbnailWidgetBoss, kHostedWidgetBoss, kVLImageThumbnailWidgetInterfaces},
    {kVLTmplPreviewImgWidgetBoss, kHostedWidgetBoss, kVLTmplPreviewImgWidgetInterfaces},
    {kVLInfoStaticColorTextWidgetBoss, kHostedWidgetBoss, kVLInfoStaticColorTextWidgetInterfaces},
    {kVLDataRecordListPanelBoss, kPalettePanelBoss, kVLDataRecordListPanelInterfaces},
    {kVLDataRecordTreeBoss, kTreeViewWidgetBoss, kVLDataRecordTreeInterfaces},
    {kVLDtRcLstPnlActionComponentBoss, kInvalidClass, kVLDtRcLstPnlActionComponentInterfaces},
    {kVLSetDataFolderCmdBoss, kInvalidClass, kVLSetDataFolderCmdInterfaces},
    {kVLDataFileListPanelBoss, kPalettePanelBoss, kVLDataFileListPanelInterfaces},
    {kVLSaleInfoListPanelBoss, kPalettePanelBoss, kVLSaleInfoListPanelInterfaces},
    {kVLSaleInfoTreeBoss, kTreeViewWidgetBoss, kVLSaleInfoTreeInterfaces},
    {kVLActionComponentBoss, kInvalidClass, kVLActionComponentInterfaces},
    {kVLTrackerRegisterBoss, kInvalidClass, kVLTrackerRegisterInterfaces},
    {kVLPreflightRuleServiceBoss, kInvalidClass, kVLPreflightRuleServiceInterfaces},
    {kVLPreflightRuleBoss, kInvalidClass, kVLPreflightRuleInterfaces},
    {kVLScriptProviderBoss, kInvalidClass, kVLScriptProviderInterfaces},
    {kVLDtFldReferenceConverterBoss, kInvalidClass, kVLDtFldReferenceConverterInterfaces},
    {kVLIconCheckBoxWidgetBoss, kIconCheckBoxWidgetBoss, kVLIconCheckBoxWidgetInterfaces},
    {kVLTextFrmDefPanelBoss, kPalettePanelBoss, kVLTextFrmDefPanelInterfaces},
    {kVLImgFrmDefPanelBoss, kPalettePanelBoss, kVLImgFrmDefPanelInterfaces},
    {kVLTextFieldDefPanelBoss, kPalettePanelBoss, kVLTextFieldDefPanelInterfaces},
    {kVLFrameResizeOptPanelBoss, kPalettePanelBoss, kVLFrameResizeOptPanelInterfaces},
    {kVLDataFieldListPanelBoss, kPalettePanelBoss, kVLDataFieldListPanelInterfaces},
    {kVLDataFieldTreeBoss, kTreeViewWidgetBoss, kVLDataFieldTreeInterfaces},
    {kVLDataFieldRowBoss, kTreeNodeWidgetBoss, kVLDataFieldRowInterfaces},
    {kVLDataFldActionComponentBoss, kInvalidClass, kVLDataFldActionComponentInterfaces},
    {kVLSortOrderDialogBoss, kDialogBoss, kVLSortOrderDialogInterfaces},
    {kVLDataFilterDialogBoss, kDialogBoss, kVLDataFilterDialogInterfaces},
    {kSetLayoutFrameDataCmdBoss, kInvalidClass, kSetLayoutFrameDataCmdInterfaces},
    {kVLLayoutFrameToolBoss, kToolBoss, kVLLayoutFrameToolInterfaces},
    {kVLLayoutFrameTrackerBoss, kLayoutTrackerBoss, kVLLayoutFrameTrackerInterfaces},
    {kVLRectangleDialogBoss, kDialogBoss, kVLRectangleDialogInterfaces},
    {kVLLayoutFrameListPanelBoss, kPalettePanelBoss, kVLLayoutFrameListPanelInterfaces},
    {kVLLayoutFrameTreeBoss, kTreeViewWidgetBoss, kVLLayoutFrameTreeInterfaces},
    {kVLTmplPlaceToolBoss, kToolBoss, kVLTmplPlaceToolInterfaces},
    {kVLTmplPlaceTrackerBoss, kLayoutTrackerBoss, kVLTmplPlaceTrackerInterfaces},
    {kVLTmplFileLstPanelBoss, kPalettePanelBoss, kVLTmplFileLstPanelInterfaces},
    {kVLTmplFileLstTreeBoss, kTreeViewWidgetBoss, kVLTmplFileLstTreeInterfaces},
    {kVLTmplFileLstActionComponentBoss, kInvalidClass, kVLTmplFileLstActionComponentInterfaces},
    {kVLTmplPlaceOptionDialogBoss, kDialogBoss, kVLTmplPlaceOptionDialogInterfaces},
    {kVLTmplPlaceToolOptionDialogBoss, kDialogBoss, kVLTmplPlaceToolOptionDialogInterfaces},
    {kVLOutReportActionComponentBoss, kInvalidClass, kVLOutReportActionComponentInterfaces},
    {kVLOutputDifferReportDialogBoss, kDialogBoss, kVLOutputDifferReportDialogInterfaces},
    {kVLDocDiffDialogBoss, kDialogBoss, kVLDocDiffDialogInterfaces},
    {kVLOverSetOptionPanelBoss, kPalettePanelBoss, kVLOverSetOptionPanelInterfaces},
    {kVLOversetOptionTreeBoss, kTreeViewWidgetBoss, kVLOversetOptionTreeInterfaces},
    {kVLOversetOptionRowBoss, kTreeNodeWidgetBoss, kVLOversetOptionRowInterfaces},
    {kVLOverSetOptionDialogBoss, kDialogBoss, kVLOverSetOptionDialogInterfaces},
    {kVLOffsetOptionDialogBoss, kDialogBoss, kVLOffsetOptionDialogInterfaces},
    {kVLItemListDialogBoss, kDialogBoss, kVLItemListDialogInterfaces},
    {kVLItemListTreeBoss, kTreeViewWidgetBoss, kVLItemListTreeInterfaces},
    {kVLItemListRowBoss, kTreeNodeWidgetBoss, kVLItemListRowInterfaces},
    {kVLImageListPanelBoss, kPalettePanelBoss, kVLImageListPanelInterfaces},
    {kVLImgLstTreeBoss, kTreeViewWidgetBoss, kVLImgLstTreeInterfaces},
    {kVLImgLstRowBoss, kTreeNodeWidgetBoss, kVLImgLstRowInterfaces},
    {kVLImgLstActionComponentBoss, kInvalidClass, kVLImgLstActionComponentInterfaces},
    {kVLImgFolderDialogBoss, kDialogBoss, kVLImgFolderDialogInterfaces},
    {kVLImgLstOptionDialogBoss, kDialogBoss, kVLImgLstOptionDialogInterfaces},
    {kVLFmtFldPanelBoss, kPalettePanelBoss, kVLFmtFldPanelInterfaces},
    {kVLFmtFldTreeBoss, kTreeViewWidgetBoss, kVLFmtFldTreeInterfaces},
    {kVLFmtFldRowBoss, kTreeNodeWidgetBoss, kVLFmtFldRowInterfaces},
    {kVLFmtFldActionComponentBoss, kInvalidClass, kVLFmtFldActionComponentInterfaces},
};
