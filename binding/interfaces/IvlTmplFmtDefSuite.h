#pragma once

#include "binding/interfaces/VLOversetOptionItem.h"
#include "host/core/base/Types.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

// The selection suite through which the frame-definition panels read and change the frame
// definition (IvlTmplFmtDefData) of what is selected, and the overset options of the frame that
// holds the selection's data-field element. Its abstract suite joins the concrete suites of the
// selection as IvlSuite's does (setters: one sequence, stopping at the first failure; 0 for
// nothing selected; flag getters: the first true; reference getters: every suite writes in
// turn). The concrete suite acts on three kinds of target: the element of a text selection
// ("text field"), the elements of selected text frames and those of selected graphic frames.
// Setters over frames answer 1 when no frame of their kind is selected and stop at the first
// failing frame (a frame without an element fails); getters over frames answer the last frame
// read, stopping at a frame without an element.
class IvlTmplFmtDefSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLTMPLFMTDEFSUITE;

    // The text field's flags: the setters change the element of the text selection; the
    // getters always answer false (the panels read the element's data themselves).
    [[nodiscard]] virtual ErrorCode SetTextFieldDeleteBlankItemFlag(bool16 flag) = 0;
    virtual bool16 GetTextFieldDeleteBlankItemFlag() const = 0;
    [[nodiscard]] virtual ErrorCode SetTextFieldAutoAppendLF(bool16 flag) = 0;
    virtual bool16 GetTextFieldAutoAppendLF() const = 0;
    // Text frames: the delete-blank-item flag (read back with GetAutoAppendLF, under that
    // name) and the delete-blank-line flag.
    [[nodiscard]] virtual ErrorCode SetTextFrmDeleteBlankItemFlag(bool16 flag) = 0;
    virtual bool16 GetAutoAppendLF() const = 0;
    [[nodiscard]] virtual ErrorCode SetDeleteBlankLineFlag(bool16 flag) = 0;
    virtual bool16 GetDeleteBlankLineFlag() const = 0;
    // Graphic frames: the delete-blank-item flag, the image's place index (-1 when no frame
    // answers) and scale type (-1 likewise).
    [[nodiscard]] virtual ErrorCode SetImgFrmDeleteBlankItemFlag(bool16 flag) = 0;
    virtual bool16 GetDeleteBlankItemFlag2() const = 0;
    [[nodiscard]] virtual ErrorCode SetImgPlaceIndex(PMRect::PointIndex index) = 0;
    virtual void GetImgPlaceIndex(PMRect::PointIndex& index) const = 0;
    [[nodiscard]] virtual ErrorCode SetImgScaleType(int32 type) = 0;
    virtual void GetImgScaleType(int32& type) const = 0;
    // Text and graphic frames: the resize word (0 when no frame answers).
    [[nodiscard]] virtual ErrorCode SetFrameResizeOption(int32 option) = 0;
    virtual void GetFrameResizeOption(int32& option) const = 0;
    // The overset options of the frame that holds the selection's element (1 without one).
    [[nodiscard]] virtual ErrorCode AddOversetOptionItem(const VLOversetOptionItem& item) = 0;
    [[nodiscard]] virtual ErrorCode ModifyOversetOptionItem(int32 index,
                                                            const VLOversetOptionItem& item) = 0;
    [[nodiscard]] virtual ErrorCode DeleteOversetOptionItem(const VLOversetOptionItem& item) = 0;
};
