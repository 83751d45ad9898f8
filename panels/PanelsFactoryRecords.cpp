/*
 * Lists every implementation class in panels/ as an X-macro, one X(Class) per class. The list is
 * handed to VL_DEFINE_KEEP_FACTORY_RECORDS, which defines VLKeepPanelsFactoryRecords from it.
 */
#include "panels/PanelsFactoryRecords.h"

#include "common/KeepFactoryRecords.h"

// Every implementation registered in panels/, once: one X(Class) per class (unqualified). A new
// class registered here joins this list.
#define VL_FOR_EACH_PANELS_FACTORY_RECORD(X)                                                       \
    X(CvlImageThumbnailControlView)                                                                \
    X(CvlTmplPreviewImgControlView)                                                                \
    X(CvlInfoStaticColorTextControlView)                                                           \
    X(DataRcLstPanel)                                                                              \
    X(DataRcLstPanelWidgetObserver)                                                                \
    X(DataRecordListPanelView)                                                                     \
    X(DataRecordListViewDataModel)                                                                 \
    X(DataRecordListViewHierarchyAdapter)                                                          \
    X(DataRecordListViewWidgetMgr)                                                                 \
    X(SetDataFolderCmdImpl)                                                                        \
    X(VLDtRcLstPnlActionComponent)                                                                 \
    X(VLTextFieldDefPanelView)                                                                     \
    X(VLTextFrmDefPanelView)                                                                       \
    X(VLImgFrmDefPanelView)                                                                        \
    X(VLFrameResizeOptPanelView)                                                                   \
    X(VLTextFieldDefPanelWidgetObserver)                                                           \
    X(VLTextFrmDefPanelWidgetObserver)                                                             \
    X(VLImgFrmDefPanelWidgetObserver)                                                              \
    X(VLFrameResizeOptPanelWidgetObserver)                                                         \
    X(DataFileListPanel)                                                                           \
    X(DataFileListPanelView)                                                                       \
    X(DataFileListPanelWidgetObserver)                                                             \
    X(SaleInfoListPanel)                                                                           \
    X(SaleInfoListPanelView)                                                                       \
    X(SaleInfoLstPanelWidgetObserver)                                                              \
    X(SaleInfoListViewDataModel)                                                                   \
    X(SaleInfoListViewHierarchyAdapter)                                                            \
    X(SaleInfoListViewWidgetMgr)                                                                   \
    X(CSortOrderDialogController)                                                                  \
    X(CSortOrderDialogObserver)                                                                    \
    X(VLDataFilterDialog)                                                                          \
    X(VLDataFilterDialogController)                                                                \
    X(VLDataFilterDialogObserver)                                                                  \
    X(CvlIconCheckBoxControlEH)                                                                    \
    X(DataFieldListViewDataModel)                                                                  \
    X(DataFieldListViewHierarchyAdapter)                                                           \
    X(DataFieldListViewWidgetMgr)                                                                  \
    X(DataFldLstPanelView)                                                                         \
    X(DataFldLstPanelWidgetObserver)                                                               \
    X(VLDataFldActionComponent)                                                                    \
    X(VLDataFldNodeEH)                                                                             \
    X(VLOffsetOptionDataImpl)                                                                      \
    X(VLSetOffsetDialogController)                                                                 \
    X(VLSetOffsetDialogObserver)                                                                   \
    X(VLItemListDialogController)                                                                  \
    X(VLItemListDialogData)                                                                        \
    X(VLItemLstViewWidgetMgr)                                                                      \
    X(VLItemLstViewHierarchyAdapter)                                                               \
    X(VLItemLstViewDataModel)                                                                      \
    X(ItemListOrderDragDropTarget)                                                                 \
    X(VLItemListNodeObserver)                                                                      \
    X(ItemListOrderDragDropSource)                                                                 \
    X(VLFmtFldLstViewDataModel)                                                                    \
    X(VLFmtFldLstViewHierarchyAdapter)                                                             \
    X(VLFmtFldLstViewWidgetMgr)                                                                    \
    X(VLFmtFldPanelView)                                                                           \
    X(VLFmtFldPanelObserver)                                                                       \
    X(VLFmtFldSelectionObserver)                                                                   \
    X(VLFmtFldNodeEH)                                                                              \
    X(VLIgnFmtFldLstNodeObserver)                                                                  \
    X(VLFmtFldActionComponent)

// The list macro is passed unexpanded, so the record macro decides what each X(Class) expands to.
// Entries must be bare class names, without namespaces.
VL_DEFINE_KEEP_FACTORY_RECORDS(VLKeepPanelsFactoryRecords, VL_FOR_EACH_PANELS_FACTORY_RECORD)
