/*
 * Keeps the factory record of every registered implementation class referenced so it stays in a
 * static link. A single X-macro list names each class and is expanded twice: first at file scope,
 * to declare each class's record, then inside VLKeepFactoryRecords, to hand each record to
 * host::KeepFactoryRecord. The keep calls sit behind a volatile flag that stays zero, so they are
 * skipped at run time. Because the flag is volatile, its value must be read on every call, so the
 * branch cannot be dropped, and the references to the records remain. Adding a class takes one
 * X(Class) line, and both expansions pick it up.
 */
#include "binding/VLFactoryList.h"

// Every registered implementation, once: one X(Class) per class (unqualified).
#define VL_FOR_EACH_FACTORY_RECORD(X)                                                           \
    X(VLConfigDataImpl)                                                                             \
    X(CDataRecordSetContena)                                                                        \
    X(VLDataDiff)                                                                                   \
    X(CvlModelUtils)                                                                                \
    X(VLMapData)                                                                                    \
    X(VLOutputDifferReportDialogController)                                                         \
    X(VLOutReportActionComponent)                                                                   \
    X(VLDocDiffDialogData)                                                                          \
    X(VLDocDiffDialogController)                                                                    \
    X(VLDocDiffDialogObserver)                                                                      \
    X(VLFormatDefDataImpl)                                                                          \
    X(SetFormatFileCmdImpl)                                                                         \
    X(ChangeFldCdFlgCmd)                                                                            \
    X(ChangeIgnFmtFldEdtFlgCmd)                                                                     \
    X(VLIgnoreFieldMapData)                                                                         \
    X(VLIgnoreFieldMapDataPersist)                                                                  \
    X(VLSetNotDiffFieldCmd)                                                                         \
    X(VLImportFileNotDiffFieldCmd)                                                                  \
    X(VLIgnoreDataPersist)                                                                          \
    X(SetIgnoreCmdData)                                                                             \
    X(SetIgnoreDataCmd)                                                                             \
    X(VLIgnoreDataUtils)                                                                            \
    X(VLImgLstOptionData)                                                                           \
    X(VLImgLstOptionDataPersist)                                                                    \
    X(VLImageDataImpl)                                                                              \
    X(VLImgEditAppLIstData)                                                                         \
    X(SetImgLstPanelOptionCmd)                                                                      \
    X(VLTmplFileListData)                                                                           \
    X(VLTmplPlaceOptionDataImpl)                                                                    \
    X(VLTmplPlaceOptionDataPersistImpl)                                                             \
    X(SetTmplFolderPathCmd)                                                                         \
    X(ChangeTmplPreviewFlagCmd)                                                                     \
    X(SetTmplPlaceOptionCmd)                                                                        \
    X(CSetTmplPlaceToolOptionCmd)                                                                   \
    X(VLDataField)                                                                                  \
    X(VLDataFieldPersist)                                                                           \
    X(VLFieldMapData)                                                                               \
    X(VLFieldMapDataPersist)                                                                        \
    X(VLFormatMapData)                                                                              \
    X(VLFormatMapDataPersist)                                                                       \
    X(VLSetFieldMapCmd)                                                                             \
    X(VLTmplFmtDefData)                                                                             \
    X(VLTFDSetDeleteBlankItemFlgCmd)                                                                \
    X(VLTFDSetDeleteBlankLineFlgCmd)                                                                \
    X(VLTFDSetAutoAppendLFCmd)                                                                      \
    X(VLTFDSetFrameResizeOptionCmd)                                                                 \
    X(VLTFDSetImgScaleTypeCmd)                                                                      \
    X(VLTFDSetImgPlaceIndexCmd)                                                                     \
    X(VLTmplFmtDefCmds)                                                                             \
    X(VLOversetOptionItemListImpl)                                                                  \
    X(VLOversetOptionItemDataImpl)                                                                  \
    X(vlAddOversetOptionItemCmd)                                                                    \
    X(vlModifyOversetOptionItemCmd)                                                                 \
    X(vlDeleteOversetOptionItemCmd)                                                                 \
    X(VLDataFieldCommands)                                                                          \
    X(VLDataFieldUtils)                                                                             \
    X(VLSetDataFieldCmd)                                                                            \
    X(vlFacade)                                                                                     \
    X(vlSuiteASB)                                                                                   \
    X(vlSuiteDefaultsCSB)                                                                           \
    X(vlSuiteLayoutCSB)                                                                             \
    X(vlSuiteTextCSB)                                                                               \
    X(VLTmplFmtDefSuiteASB)                                                                         \
    X(VLTmplFmtDefSuiteCSB)                                                                         \
    X(VLDocServiceProvider)                                                                         \
    X(VLDocResponder)                                                                               \
    X(VLDocObserver)                                                                                \
    X(CvlImageThumbnailControlView)                                                                 \
    X(CvlTmplPreviewImgControlView)                                                                 \
    X(CvlInfoStaticColorTextControlView)                                                            \
    X(DataRcLstPanel)                                                                               \
    X(DataRcLstPanelWidgetObserver)                                                                 \
    X(DataRecordListPanelView)                                                                      \
    X(DataRecordListViewDataModel)                                                                  \
    X(DataRecordListViewHierarchyAdapter)                                                           \
    X(DataRecordListViewWidgetMgr)                                                                  \
    X(SetDataFolderCmdImpl)                                                                         \
    X(VLDtRcLstPnlActionComponent)                                                                  \
    X(vlDialogController)                                                                           \
    X(vlDialogObserver)                                                                             \
    X(VLTextFieldDefPanelView)                                                                      \
    X(VLTextFrmDefPanelView)                                                                        \
    X(VLImgFrmDefPanelView)                                                                         \
    X(VLFrameResizeOptPanelView)                                                                    \
    X(VLTextFieldDefPanelWidgetObserver)                                                            \
    X(VLTextFrmDefPanelWidgetObserver)                                                              \
    X(VLImgFrmDefPanelWidgetObserver)                                                               \
    X(VLFrameResizeOptPanelWidgetObserver)                                                          \
    X(DataFileListPanel)                                                                            \
    X(DataFileListPanelView)                                                                        \
    X(DataFileListPanelWidgetObserver)                                                              \
    X(SaleInfoListPanel)                                                                            \
    X(SaleInfoListPanelView)                                                                        \
    X(SaleInfoLstPanelWidgetObserver)                                                               \
    X(SaleInfoListViewDataModel)                                                                    \
    X(SaleInfoListViewHierarchyAdapter)                                                             \
    X(SaleInfoListViewWidgetMgr)                                                                    \
    X(CSortOrderDialogController)                                                                   \
    X(CSortOrderDialogObserver)                                                                     \
    X(VLDataFilterDialog)                                                                           \
    X(VLDataFilterDialogController)                                                                 \
    X(VLDataFilterDialogObserver)                                                                   \
    X(vlActionComponent)                                                                            \
    X(VLTrackerRegister)                                                                            \
    X(vlPreflightRuleService)                                                                       \
    X(vlPreflightRuleUI)                                                                            \
    X(vlPreflightRuleVisitor)                                                                       \
    X(vlScriptProvider)                                                                             \
    X(VLDtFldReferenceConverter)                                                                    \
    X(CvlIconCheckBoxControlEH)                                                                     \
    X(DataFieldListViewDataModel)                                                                   \
    X(DataFieldListViewHierarchyAdapter)                                                            \
    X(DataFieldListViewWidgetMgr)                                                                   \
    X(DataFldLstPanelView)                                                                          \
    X(DataFldLstPanelWidgetObserver)                                                                \
    X(VLDataFldActionComponent)                                                                     \
    X(VLDataFldNodeEH)                                                                              \
    X(LayoutFrameDataImpl)                                                                          \
    X(LayoutFrameManager)                                                                           \
    X(SetLayoutFrameDataCmd)                                                                        \
    X(MakeLayoutFrameTool)                                                                          \
    X(MakeLayoutFrameTracker)                                                                       \
    X(VLRectangleCursorProvider)                                                                    \
    X(VLRectangleDialogController)                                                                  \
    X(LayoutFrmLstPanel)                                                                            \
    X(LayoutFrmLstPanelView)                                                                        \
    X(LayoutFrmLstPanelWidgetObserver)                                                              \
    X(LayoutFrmSelectionObserver)                                                                   \
    X(LayoutFrmLstViewHierarchyAdapter)                                                             \
    X(LayoutFrmLstViewWidgetMgr)                                                                    \
    X(CTmplFileFacade)                                                                              \
    X(TmplFileLstTool)                                                                              \
    X(VLTmplCursorProvider)                                                                         \
    X(VLTmplLstTracker)                                                                             \
    X(TmplFileLstViewDataModel)                                                                     \
    X(TmplFileLstViewHierarchyAdapter)                                                              \
    X(TmplFileLstViewWidgetMgr)                                                                     \
    X(TmplFileLstPanel)                                                                             \
    X(TmplFileLstPanelView)                                                                         \
    X(TmplFileLstPanelWidgetObserver)                                                               \
    X(VLTmplFileLstActionComponent)                                                                 \
    X(VLTmplPlaceOptionDialogController)                                                            \
    X(VLTmplPlaceOptionDialogObserver)                                                              \
    X(CTmplPlaceToolOptionDialogController)                                                         \
    X(CTmplPlaceToolOptionDialogObserver)                                                           \
    X(VLOversetOptionListViewDataModel)                                                             \
    X(VLOversetOptionListViewHierarchyAdapter)                                                      \
    X(VLOversetOptionListViewWidgetMgr)                                                             \
    X(vlOversetOptionNodeEH)                                                                        \
    X(VLOverSetOptionPanelView)                                                                     \
    X(VLOverSetOptionPanelWidgetObserver)                                                           \
    X(VLOverSetOptionDialogController)                                                              \
    X(VLOverSetOptionDialogObserver)                                                                \
    X(VLOffsetOptionDataImpl)                                                                       \
    X(VLSetOffsetDialogController)                                                                  \
    X(VLSetOffsetDialogObserver)                                                                    \
    X(VLItemListDialogController)                                                                   \
    X(VLItemListDialogData)                                                                         \
    X(VLItemLstViewWidgetMgr)                                                                       \
    X(VLItemLstViewHierarchyAdapter)                                                                \
    X(VLItemLstViewDataModel)                                                                       \
    X(ItemListOrderDragDropTarget)                                                                  \
    X(VLItemListNodeObserver)                                                                       \
    X(ItemListOrderDragDropSource)

// Adapts the record-declaring macro to the one-argument X shape and supplies the semicolon itself,
// so list entries carry none; the trailing backslashes make the whole list one macro, which is why
// it must stay free of comments between entries.
#define VL_DECLARE_ONE_FACTORY_RECORD(Class) VL_DECLARE_FACTORY_RECORD(Class);
// Expands to one VL_DECLARE_FACTORY_RECORD per listed class at namespace scope, so every name
// VL_FACTORY_RECORD_NAME builds below is already declared when the function refers to it.
VL_FOR_EACH_FACTORY_RECORD(VL_DECLARE_ONE_FACTORY_RECORD)

// Nothing ever sets it: the references below only keep the records in a static link.
static volatile int16 sKeepFlag = 0;

// A call costs one volatile read and returns at once while the flag is zero; the point of the
// function is that its body, and every record it names, stays referenced.
void VLKeepFactoryRecords()
{
    // Being volatile, the flag is read afresh on every call and cannot be treated as a constant,
    // so the keep calls below count as reachable code.
    if (sKeepFlag == 0) {
        return;
    }
// Defined inside the function only for the expansion on the next line; with no #undef following,
// it stays defined to the end of the file.
#define VL_KEEP_ONE_FACTORY_RECORD(Class) host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(Class));
    // Expands to one host::KeepFactoryRecord call per listed class, in list order, each given the
    // record name that VL_FACTORY_RECORD_NAME builds from the class.
    VL_FOR_EACH_FACTORY_RECORD(VL_KEEP_ONE_FACTORY_RECORD)
}
