/*
 * Lists the layouttools implementation classes in one X-macro and passes it to
 * VL_DEFINE_KEEP_FACTORY_RECORDS to define VLKeepLayoutToolsFactoryRecords. The list applies its
 * argument X to each class name in turn, so the macro that receives it decides what each entry
 * expands to.
 */
#include "layouttools/LayoutToolsFactoryRecords.h"

#include "common/KeepFactoryRecords.h"

// Every implementation registered in layouttools/, once: one X(Class) per class (unqualified). A new
// class registered here joins this list.
#define VL_FOR_EACH_LAYOUTTOOLS_FACTORY_RECORD(X)                                                  \
    X(VLImgLstOptionData)                                                                          \
    X(VLImgLstOptionDataPersist)                                                                   \
    X(VLImageDataImpl)                                                                             \
    X(VLImgEditAppLIstData)                                                                        \
    X(SetImgLstPanelOptionCmd)                                                                     \
    X(VLTmplFileListData)                                                                          \
    X(VLTmplPlaceOptionDataImpl)                                                                   \
    X(VLTmplPlaceOptionDataPersistImpl)                                                            \
    X(SetTmplFolderPathCmd)                                                                        \
    X(ChangeTmplPreviewFlagCmd)                                                                    \
    X(SetTmplPlaceOptionCmd)                                                                       \
    X(CSetTmplPlaceToolOptionCmd)                                                                  \
    X(LayoutFrameDataImpl)                                                                         \
    X(LayoutFrameManager)                                                                          \
    X(SetLayoutFrameDataCmd)                                                                       \
    X(MakeLayoutFrameTool)                                                                         \
    X(MakeLayoutFrameTracker)                                                                      \
    X(VLRectangleCursorProvider)                                                                   \
    X(VLRectangleDialogController)                                                                 \
    X(LayoutFrmLstPanel)                                                                           \
    X(LayoutFrmLstPanelView)                                                                       \
    X(LayoutFrmLstPanelWidgetObserver)                                                             \
    X(LayoutFrmSelectionObserver)                                                                  \
    X(LayoutFrmLstViewHierarchyAdapter)                                                            \
    X(LayoutFrmLstViewWidgetMgr)                                                                   \
    X(CTmplFileFacade)                                                                             \
    X(TmplFileLstTool)                                                                             \
    X(VLTmplCursorProvider)                                                                        \
    X(VLTmplLstTracker)                                                                            \
    X(TmplFileLstViewDataModel)                                                                    \
    X(TmplFileLstViewHierarchyAdapter)                                                             \
    X(TmplFileLstViewWidgetMgr)                                                                    \
    X(TmplFileLstPanel)                                                                            \
    X(TmplFileLstPanelView)                                                                        \
    X(TmplFileLstPanelWidgetObserver)                                                              \
    X(VLTmplFileLstActionComponent)                                                                \
    X(VLTmplPlaceOptionDialogController)                                                           \
    X(VLTmplPlaceOptionDialogObserver)                                                             \
    X(CTmplPlaceToolOptionDialogController)                                                        \
    X(CTmplPlaceToolOptionDialogObserver)                                                          \
    X(VLOversetOptionListViewDataModel)                                                            \
    X(VLOversetOptionListViewHierarchyAdapter)                                                     \
    X(VLOversetOptionListViewWidgetMgr)                                                            \
    X(vlOversetOptionNodeEH)                                                                       \
    X(VLOverSetOptionPanelView)                                                                    \
    X(VLOverSetOptionPanelWidgetObserver)                                                          \
    X(VLOverSetOptionDialogController)                                                             \
    X(VLOverSetOptionDialogObserver)                                                               \
    X(ImageListPanel)                                                                              \
    X(ImageListPanelView)                                                                          \
    X(ImgLstPanelWidgetObserver)                                                                   \
    X(ImgLstNodeObserver)                                                                          \
    X(ImgLstViewDataModel)                                                                         \
    X(ImgLstViewHierarchyAdapter)                                                                  \
    X(ImgLstViewWidgetMgr)                                                                         \
    X(VLImgLstActionComponent)                                                                     \
    X(VLDynamicMenu)                                                                               \
    X(VLImgFolderDlgCtrl)                                                                          \
    X(VLImgFolderDlgObserver)                                                                      \
    X(VLImgLstPanelOptionDialogController)                                                         \
    X(VLImgLstPanelOptionDialogObserver)

// The list is passed by name, without arguments, so that VL_DEFINE_KEEP_FACTORY_RECORDS can invoke
// it with its own X. A class missing from the list gets nothing from this definition.
VL_DEFINE_KEEP_FACTORY_RECORDS(VLKeepLayoutToolsFactoryRecords,
                               VL_FOR_EACH_LAYOUTTOOLS_FACTORY_RECORD)
