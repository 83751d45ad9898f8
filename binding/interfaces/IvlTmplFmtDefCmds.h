#pragma once

#include "binding/interfaces/VLOversetOptionItem.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/xml/XMLReference.h"
#include "resources/VLID.h"

// The one place (on the utils boss) that creates and processes the commands that change a
// data-field element's frame definition and a frame's overset options. Each operation answers
// the processing's error code. The element operations answer 1 and create nothing for the nil
// element; every operation answers 1, leaving the command unprocessed, when the command boss
// lacks its data.
class IvlTmplFmtDefCmds : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLTMPLFMTDEFCMDS;

    // The same command under three names, one per kind of target of the selection suite (the
    // element of a text selection, of a text frame, of a graphic frame).
    [[nodiscard]] virtual ErrorCode SetTextFieldDeleteBlankItemFlag(const XMLReference& element,
                                                                    bool16 flag) = 0;
    [[nodiscard]] virtual ErrorCode SetTextFrmDeleteBlankItemFlag(const XMLReference& element,
                                                                  bool16 flag) = 0;
    [[nodiscard]] virtual ErrorCode SetImgFrmDeleteBlankItemFlag(const XMLReference& element,
                                                                 bool16 flag) = 0;
    [[nodiscard]] virtual ErrorCode SetDeleteBlankLineFlag(const XMLReference& element,
                                                           bool16 flag) = 0;
    [[nodiscard]] virtual ErrorCode SetAutoAppendLF(const XMLReference& element, bool16 flag) = 0;
    [[nodiscard]] virtual ErrorCode SetImgPlaceIndex(const XMLReference& element,
                                                     PMRect::PointIndex index) = 0;
    [[nodiscard]] virtual ErrorCode SetImgScaleType(const XMLReference& element, int32 type) = 0;
    [[nodiscard]] virtual ErrorCode SetFrameResizeOption(const XMLReference& element,
                                                         int32 option) = 0;
    // The frame is not tested: the command decides (a frame without a database fails there).
    [[nodiscard]] virtual ErrorCode AddOversetOptionItem(const UIDRef& frame,
                                                         const VLOversetOptionItem& item) = 0;
    [[nodiscard]] virtual ErrorCode ModifyOversetOptionItem(const UIDRef& frame, int32 index,
                                                            const VLOversetOptionItem& item) = 0;
    [[nodiscard]] virtual ErrorCode DeleteOversetOptionItem(const UIDRef& frame,
                                                            const VLOversetOptionItem& item) = 0;
};
