/*
 * Implements the concrete IvlTmplFmtDefSuite for one selection. Setters find their targets and
 * hand them to the frame-definition commands from the utilities boss. The targets are the
 * selection's text element, the selected frames of one kind, or the page item that holds the
 * element's content. Frame getters read the frame-definition data on the elements of the selected
 * frames. Frames come from the layout target and are filtered by IsOfKind. A frame's element comes
 * from the facade, and the text selection's element comes from the IvlSuite on the same boss.
 */
#include "binding/interfaces/IvlFacade.h"
#include "binding/interfaces/IvlSuite.h"
#include "binding/interfaces/IvlTmplFmtDefCmds.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IFrameType.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLUtils.h"
#include "host/selection/ISelectionTargets.h"

namespace {

// Which selected page items an operation works on.
enum class FrameKind { kText, kGraphic, kTextOrGraphic };

bool IsOfKind(const UIDRef& item, FrameKind kind)
{
    // A reference without a database can't be queried for IFrameType, so it counts as no frame of
    // any kind.
    if (item.GetDataBase() == nullptr) {
        return false;
    }
    InterfacePtr<IFrameType> type(item, UseDefaultIID());
    if (!type) {
        return false;
    }
    switch (kind) {
    case FrameKind::kText:
        return type->IsTextFrame() != kFalse;
    case FrameKind::kGraphic:
        return type->IsGraphicFrame() != kFalse;
    case FrameKind::kTextOrGraphic:
        // A frame that answers neither test is skipped for every kind.
        return type->IsTextFrame() != kFalse || type->IsGraphicFrame() != kFalse;
    }
    return false;
}

}  // namespace

// The concrete IvlTmplFmtDefSuite, on the layout and text selection bosses. Changes go through
// the frame-definition commands (IvlTmplFmtDefCmds); several frames changed by one setter are
// one step, in the abstract suite's sequence.
class VLTmplFmtDefSuiteCSB final : public CPMUnknown<IvlTmplFmtDefSuite> {
public:
    explicit VLTmplFmtDefSuiteCSB(IPMUnknown* boss) : CPMUnknown<IvlTmplFmtDefSuite>(boss) {}

    ErrorCode SetTextFieldDeleteBlankItemFlag(bool16 flag) override
    {
        // Runs only where this boss answers ITextTarget, and passes the selection's element
        // instead of any frame's element.
        return OnTextElement([&](IvlTmplFmtDefCmds& cmds, const XMLReference& element) {
            return cmds.SetTextFieldDeleteBlankItemFlag(element, flag);
        });
    }
    bool16 GetTextFieldDeleteBlankItemFlag() const override { return kFalse; }
    ErrorCode SetTextFieldAutoAppendLF(bool16 flag) override
    {
        return OnTextElement([&](IvlTmplFmtDefCmds& cmds, const XMLReference& element) {
            return cmds.SetAutoAppendLF(element, flag);
        });
    }
    bool16 GetTextFieldAutoAppendLF() const override { return kFalse; }

    ErrorCode SetTextFrmDeleteBlankItemFlag(bool16 flag) override
    {
        // Only text frames among the selected items are changed; graphic frames in the same
        // selection are skipped.
        return OnFrames(FrameKind::kText, [&](IvlTmplFmtDefCmds& cmds, const XMLReference& e) {
            return cmds.SetTextFrmDeleteBlankItemFlag(e, flag);
        });
    }
    // Under this name the text frames' delete-blank-item flag is read.
    bool16 GetAutoAppendLF() const override
    {
        // Answers kFalse when no text frame is selected or when the target or facade lookup fails.
        return ReadFrames<bool16>(FrameKind::kText, kFalse, [](const IvlTmplFmtDefData& data) {
            return data.GetDeleteBlankItemFlag();
        });
    }
    ErrorCode SetDeleteBlankLineFlag(bool16 flag) override
    {
        return OnFrames(FrameKind::kText, [&](IvlTmplFmtDefCmds& cmds, const XMLReference& e) {
            return cmds.SetDeleteBlankLineFlag(e, flag);
        });
    }
    bool16 GetDeleteBlankLineFlag() const override
    {
        return ReadFrames<bool16>(FrameKind::kText, kFalse, [](const IvlTmplFmtDefData& data) {
            return data.GetDeleteBlankLineFlag();
        });
    }
    ErrorCode SetImgFrmDeleteBlankItemFlag(bool16 flag) override
    {
        // Graphic frames only. If one frame fails, the frames before it are already changed and
        // the frames after it are not tried.
        return OnFrames(FrameKind::kGraphic, [&](IvlTmplFmtDefCmds& cmds, const XMLReference& e) {
            return cmds.SetImgFrmDeleteBlankItemFlag(e, flag);
        });
    }
    bool16 GetDeleteBlankItemFlag2() const override
    {
        // Reads the same GetDeleteBlankItemFlag as GetAutoAppendLF, but on graphic frames, so the
        // two getters differ only in which frames are walked.
        return ReadFrames<bool16>(FrameKind::kGraphic, kFalse, [](const IvlTmplFmtDefData& data) {
            return data.GetDeleteBlankItemFlag();
        });
    }
    ErrorCode SetImgPlaceIndex(PMRect::PointIndex index) override
    {
        return OnFrames(FrameKind::kGraphic, [&](IvlTmplFmtDefCmds& cmds, const XMLReference& e) {
            return cmds.SetImgPlaceIndex(e, index);
        });
    }
    void GetImgPlaceIndex(PMRect::PointIndex& index) const override
    {
        // With no graphic frame selected, index is set to -1 cast to PointIndex instead of being
        // left as the caller passed it.
        index = ReadFrames<PMRect::PointIndex>(
            FrameKind::kGraphic, static_cast<PMRect::PointIndex>(-1),
            [](const IvlTmplFmtDefData& data) { return data.GetImgPlaceIndex(); });
    }
    ErrorCode SetImgScaleType(int32 type) override
    {
        return OnFrames(FrameKind::kGraphic, [&](IvlTmplFmtDefCmds& cmds, const XMLReference& e) {
            return cmds.SetImgScaleType(e, type);
        });
    }
    void GetImgScaleType(int32& type) const override
    {
        // Also -1 without a graphic frame. With two graphic frames whose scale types are 1 and
        // then 2 in list order, the answer is 2.
        type = ReadFrames<int32>(FrameKind::kGraphic, -1, [](const IvlTmplFmtDefData& data) {
            return data.GetImgScaleType();
        });
    }
    // The resize word drives graphic frames too (their content fit and shrink flags), so both
    // kinds of frame are walked.
    ErrorCode SetFrameResizeOption(int32 option) override
    {
        return OnFrames(FrameKind::kTextOrGraphic,
                        [&](IvlTmplFmtDefCmds& cmds, const XMLReference& e) {
                            return cmds.SetFrameResizeOption(e, option);
                        });
    }
    void GetFrameResizeOption(int32& option) const override
    {
        // Starts at 0 instead of -1, so a selection with no frames reads the same as a stored 0.
        option = ReadFrames<int32>(FrameKind::kTextOrGraphic, 0, [](const IvlTmplFmtDefData& data) {
            return data.GetFrameResizeOption();
        });
    }

    ErrorCode AddOversetOptionItem(const VLOversetOptionItem& item) override
    {
        // Each overset operation works on the single frame found from the selection's element, not
        // on every selected frame.
        return OnElementFrame([&](IvlTmplFmtDefCmds& cmds, const UIDRef& frame) {
            return cmds.AddOversetOptionItem(frame, item);
        });
    }
    ErrorCode ModifyOversetOptionItem(int32 index, const VLOversetOptionItem& item) override
    {
        return OnElementFrame([&](IvlTmplFmtDefCmds& cmds, const UIDRef& frame) {
            return cmds.ModifyOversetOptionItem(frame, index, item);
        });
    }
    ErrorCode DeleteOversetOptionItem(const VLOversetOptionItem& item) override
    {
        return OnElementFrame([&](IvlTmplFmtDefCmds& cmds, const UIDRef& frame) {
            return cmds.DeleteOversetOptionItem(frame, item);
        });
    }

private:
    // The selection's element as the IvlSuite on the same boss answers it; nil without one.
    XMLReference SelectionElement() const
    {
        // A default XMLReference is the nil value that callers compare against when the suite is
        // missing or finds no element.
        XMLReference element;
        InterfacePtr<IvlSuite> suite(this, UseDefaultIID());
        if (suite) {
            suite->GetSelectionXMLElement(element);
        }
        return element;
    }

    // The text-element setters: 1 without a text target, an IvlSuite or an element.
    template <class Operation>
    ErrorCode OnTextElement(Operation&& operation)
    {
        InterfacePtr<ITextTarget> target(this, UseDefaultIID());
        InterfacePtr<IvlSuite> suite(this, UseDefaultIID());
        InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
        if (!target || !suite || !cmds) {
            return kFailure;
        }
        const XMLReference element = SelectionElement();
        return element == XMLReference() ? kFailure : operation(*cmds, element);
    }

    // The frame setters: each selected frame of the kind in order, up to the first failure (a
    // frame without an element fails in the command); 1 when no frame is of the kind.
    template <class Operation>
    ErrorCode OnFrames(FrameKind kind, Operation&& operation)
    {
        InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
        InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
        InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
        if (!target || !facade || !cmds) {
            return kFailure;
        }
        // Starts at kFailure, so a selection without a frame of the kind answers failure; after
        // any frame it holds that frame's kSuccess.
        ErrorCode result = kFailure;
        // kAddStandoffs widens the list with standoff items; IsOfKind then drops any entry that is
        // not a frame of the kind.
        const UIDList items = target->GetUIDList(ILayoutTarget::kAddStandoffs, 0);
        for (int32 i = 0; i < items.Length(); ++i) {
            if (!IsOfKind(items.GetRef(i), kind)) {
                continue;
            }
            // The facade maps the frame to its element, and the command receives that element, not
            // the frame.
            result = operation(*cmds, facade->GetItemElement(items.GetRef(i)));
            if (result != kSuccess) {
                // Returning at once leaves later frames untouched: with frames A, B and C where B
                // fails, A is changed, C is not tried, and B's code is answered.
                return result;
            }
        }
        return result;
    }

    // The frame getters: the last frame of the kind read decides; a frame without an element
    // (or its frame definition) ends the walk; `start` without frames.
    template <class Value, class Getter>
    Value ReadFrames(FrameKind kind, Value start, Getter&& getter) const
    {
        InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
        InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
        if (!target || !facade) {
            return start;
        }
        // value carries the last frame's answer, so an early return hands back what was read so
        // far.
        Value value = start;
        const UIDList items = target->GetUIDList(ILayoutTarget::kAddStandoffs, 0);
        for (int32 i = 0; i < items.Length(); ++i) {
            if (!IsOfKind(items.GetRef(i), kind)) {
                continue;
            }
            const XMLReference element = facade->GetItemElement(items.GetRef(i));
            // When the element's instance has no frame-definition data, data is nil and the walk
            // ends. With frames A (reads 1), B (no data) and C, the answer is 1.
            InterfacePtr<IIDXMLElement> instance(element.Instantiate());
            InterfacePtr<IvlTmplFmtDefData> data(instance, UseDefaultIID());
            if (!data) {
                return value;
            }
            value = getter(*data);
        }
        return value;
    }

    // The overset operations: on the page item that holds the selection's element's content.
    template <class Operation>
    ErrorCode OnElementFrame(Operation&& operation)
    {
        InterfacePtr<IvlSuite> suite(this, UseDefaultIID());
        InterfacePtr<IXMLUtils> xml(UtilsBoss::QueryUtils<IXMLUtils>());
        InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
        if (!suite || !xml || !cmds) {
            return kFailure;
        }
        const XMLReference element = SelectionElement();
        InterfacePtr<IIDXMLElement> instance(element.Instantiate());
        // An element without a valid content item has no page item to look up, so the call fails
        // before the XML utilities are asked.
        if (!instance || !instance->GetContentItem().IsValid()) {
            return kFailure;
        }
        IDataBase* db = element.GetDataBase();
        // GetContentPageItem maps the content item to the page item that holds it, and that page
        // item, paired with the element's database, is the frame the command receives.
        const UID frame = xml->GetContentPageItem(UIDRef(db, instance->GetContentItem()));
        return operation(*cmds, UIDRef(db, frame));
    }
};

CREATE_PMINTERFACE(VLTmplFmtDefSuiteCSB, kVLTmplFmtDefSuiteCSBImpl);
