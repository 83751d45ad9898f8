/*
 * Lists the classes of binding/ once, as an X-macro, and passes that list to
 * VL_DEFINE_KEEP_FACTORY_RECORDS, which defines VLKeepBindingFactoryRecords from it. The list
 * holds forty entries, and its order is the order in which the defining macro sees them.
 */
#include "binding/BindingFactoryRecords.h"

#include "common/KeepFactoryRecords.h"

// Every implementation registered in binding/, once: one X(Class) per class (unqualified). A new
// class registered here joins this list.
#define VL_FOR_EACH_BINDING_FACTORY_RECORD(X)                                                      \
    X(VLDataField)                                                                                 \
    X(VLDataFieldPersist)                                                                          \
    X(VLFieldMapData)                                                                              \
    X(VLFieldMapDataPersist)                                                                       \
    X(VLFormatMapData)                                                                             \
    X(VLFormatMapDataPersist)                                                                      \
    X(VLSetFieldMapCmd)                                                                            \
    X(VLTmplFmtDefData)                                                                            \
    X(VLTFDSetDeleteBlankItemFlgCmd)                                                               \
    X(VLTFDSetDeleteBlankLineFlgCmd)                                                               \
    X(VLTFDSetAutoAppendLFCmd)                                                                     \
    X(VLTFDSetFrameResizeOptionCmd)                                                                \
    X(VLTFDSetImgScaleTypeCmd)                                                                     \
    X(VLTFDSetImgPlaceIndexCmd)                                                                    \
    X(VLTmplFmtDefCmds)                                                                            \
    X(VLOversetOptionItemListImpl)                                                                 \
    X(VLOversetOptionItemDataImpl)                                                                 \
    X(vlAddOversetOptionItemCmd)                                                                   \
    X(vlModifyOversetOptionItemCmd)                                                                \
    X(vlDeleteOversetOptionItemCmd)                                                                \
    X(VLDataFieldCommands)                                                                         \
    X(VLDataFieldUtils)                                                                            \
    X(VLDataFieldElementIndexKeeper)                                                               \
    X(VLSetDataFieldCmd)                                                                           \
    X(vlFacade)                                                                                    \
    X(vlSuiteASB)                                                                                  \
    X(vlSuiteDefaultsCSB)                                                                          \
    X(vlSuiteLayoutCSB)                                                                            \
    X(vlSuiteTextCSB)                                                                              \
    X(VLTmplFmtDefSuiteASB)                                                                        \
    X(VLTmplFmtDefSuiteCSB)                                                                        \
    X(VLDocServiceProvider)                                                                        \
    X(VLDocResponder)                                                                              \
    X(VLDocObserver)                                                                               \
    X(vlActionComponent)                                                                           \
    X(vlPreflightRuleService)                                                                      \
    X(vlPreflightRuleUI)                                                                           \
    X(vlPreflightRuleVisitor)                                                                      \
    X(vlScriptProvider)                                                                            \
    X(VLDtFldReferenceConverter)

// The list macro is passed by name and not expanded here, so VL_DEFINE_KEEP_FACTORY_RECORDS
// decides what each X(Class) becomes when it invokes the list with its own X. A class added to the
// list therefore reaches VLKeepBindingFactoryRecords without any change to this line.
VL_DEFINE_KEEP_FACTORY_RECORDS(VLKeepBindingFactoryRecords, VL_FOR_EACH_BINDING_FACTORY_RECORD)
