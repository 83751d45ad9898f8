#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "resources/VLPrefix.h"

// The plug-in's IDs of the layout tools (layouttools/): the image list and template list data and
// panels, the layout frames and their list, the template tool and dialogs and the overset options.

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
