/*
 * Reads and lowers one real-valued character attribute across a frame's whole story.
 * GetRangeRealAttribute asks the story's attribute report for the value over a range, and both
 * GetStoryRealAttribute and Shrink read over StoryRange. Shrink reads a starting value, then
 * repeatedly builds an apply command with a lower value through CreateApplyCommand and runs it,
 * testing overset after each pass. Its abortable sequence is aborted or ended at the end. The five
 * public shrink functions only forward to Shrink.
 */
#include "binding/frames/TextAttributeHelpers.h"

#include "binding/frames/FrameOverset.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/commands/ICommandSequence.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/ITextModelCmds.h"
#include "host/document/text/TextRange.h"
#include "host/document/text/attributes/AttributeBossList.h"
#include "host/document/text/attributes/ITextAttribute.h"
#include "host/document/text/attributes/ITextAttributeReport.h"

#include <memory>
#include <optional>

namespace VL {

// The whole story but its end-of-story character.
static InDesign::TextRange StoryRange(const ITextModel* model)
{
    // A story holding only its end-of-story character gives an empty range.
    return InDesign::TextRange(model, 0, model->TotalLength() - 1);
}

bool16 GetRangeRealAttribute(const InDesign::TextRange& range, ClassID attributeClass,
                             PMReal& value)
{
    const UIDRef story = range.GetStoryRef();
    // On these early answers `value` is left as the caller passed it.
    if (!range.IsValid() || story.GetDataBase() == nullptr || story.GetUID() == kInvalidUID) {
        return kTrue;
    }
    InterfacePtr<ITextModel> model(range.QueryModel());
    InterfacePtr<ITextAttributeReport> report(model, UseDefaultIID());
    if (!report) {
        return kTrue;
    }
    int32 valueCount = 0;
    // uniformOnly is false, so a mixed range still yields a value; the value count is not used.
    InterfacePtr<IPMUnknown> attribute(report->QueryAttributeAt(
        range.Start(), range.End(), range.GetLean(), attributeClass, valueCount,
        /*uniformOnly=*/kFalse));
    InterfacePtr<ITextAttrRealNumber> number(attribute, UseDefaultIID());
    if (!number) {
        return kTrue;
    }
    value = number->Get();
    // The flag is inverted: 0 means the value was read.
    return kFalse;
}

PMReal GetStoryRealAttribute(ClassID attributeClass, const UIDRef& frame)
{
    InterfacePtr<ITextModel> model(QueryFrameStory(frame));
    PMReal value = 0.0;
    // A failed read and a stored value of 0 both come back as 0.0.
    if (!model || GetRangeRealAttribute(StoryRange(model.get()), attributeClass, value) != 0) {
        return 0.0;
    }
    return value;
}

// The apply command that gives the story range `value` of the class; null when a part of it
// cannot be had.
static ICommand* CreateApplyCommand(const ITextModel* model, ClassID attributeClass, PMReal value)
{
    auto list = std::make_shared<AttributeBossList>();
    // The attribute class must expose a real number; otherwise there is no command.
    InterfacePtr<ITextAttrRealNumber> number(
        CreateObject2<ITextAttrRealNumber>(GetObjectModelInstance(), attributeClass));
    if (!number) {
        return nullptr;
    }
    number->Set(value);
    InterfacePtr<ITextAttribute> attribute(number, UseDefaultIID());
    if (!attribute) {
        return nullptr;
    }
    list->ApplyAttribute(attribute.get(), ClassID());
    InterfacePtr<ITextModelCmds> commands(model, UseDefaultIID());
    if (!commands) {
        return nullptr;
    }
    const InDesign::TextRange range = StoryRange(model);
    // The value is applied as a character attribute over the story range. The caller receives the
    // command and holds its reference.
    return commands->ApplyCmd(range.Start(), range.Length(), list, kCharAttrStrandBoss);
}

// Both shrink forms; `defaultValue` set for the form with a default.
static ErrorCode Shrink(ClassID attributeClass, const UIDRef& frame,
                        std::optional<PMReal> defaultValue, PMReal step, PMReal limit,
                        bool16 rollback)
{
    InterfacePtr<ITextModel> model(QueryFrameStory(frame));
    if (!model) {
        return kFailure;
    }
    if (IsFrameOverset(frame) != kTrue) {
        return kSuccess;
    }
    // A step the tolerance swallows would never bring the value down to the limit.
    if (!(step > kFrameTolerance)) {
        return kFailure;
    }
    PMReal value = 0.0;
    const bool16 unread = GetRangeRealAttribute(StoryRange(model.get()), attributeClass, value);
    // For the plain form the result starts at kFailure, so when no pass runs the sequence is
    // aborted and 1 is returned.
    ErrorCode result = kFailure;
    if (defaultValue) {
        if (unread != 0 || value < -kFrameTolerance) {
            value = *defaultValue;
        }
        result = unread != 0 ? kFailure : kSuccess;
    }

    IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
    // Value 12, step 1, limit 8 goes 11, 10, 9, 8 unless the frame fits first. Value 10, step 3
    // goes to 7, which is below the limit and is raised to 8.
    while (value > limit + kFrameTolerance && IsFrameOverset(frame) != kFalse) {
        value -= step;
        if (value < limit - kFrameTolerance) {
            value = limit;
        }
        InterfacePtr<ICommand> command(CreateApplyCommand(model.get(), attributeClass, value));
        if (!command) {
            // Breaking keeps the result of the last pass that ran.
            break;
        }
        // A refused value (not finite, or not above 0 for a size or scale) goes on to the next.
        result = CmdUtils::ProcessCommand(command);
    }
    // Only the last pass's code decides; an earlier refused pass is overwritten by a later
    // success.
    const bool undo = result != kSuccess || (rollback && IsFrameOverset(frame) != kFalse);
    if (undo) {
        CmdUtils::AbortCommandSequence(sequence);
    } else {
        (void)CmdUtils::EndCommandSequence(sequence);
    }
    // Cleared on both paths, so a failure shows only in the returned code.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return result;
}

ErrorCode ShrinkTextAttributeWithDefault(ClassID attributeClass, const UIDRef& frame,
                                         const PMReal& defaultValue, const PMReal& step,
                                         const PMReal& limit, const bool16& rollback)
{
    return Shrink(attributeClass, frame, defaultValue, step, limit, rollback);
}

ErrorCode ShrinkTextAttribute(ClassID attributeClass, const UIDRef& frame, const PMReal& step,
                              const PMReal& limit, const bool16& rollback)
{
    return Shrink(attributeClass, frame, std::nullopt, step, limit, rollback);
}

ErrorCode ShrinkPointSize(const UIDRef& frame, const PMReal& step, const PMReal& limit,
                          const bool16& rollback)
{
    return ShrinkTextAttribute(kTextAttrPointSizeBoss, frame, step, limit, rollback);
}

ErrorCode ShrinkVerticalScale(const UIDRef& frame, const PMReal& step, const PMReal& limit,
                              const bool16& rollback)
{
    return ShrinkTextAttribute(kTextAttrVerticalScaleBoss, frame, step, limit, rollback);
}

ErrorCode ShrinkHorizontalScale(const UIDRef& frame, const PMReal& step, const PMReal& limit,
                                const bool16& rollback)
{
    return ShrinkTextAttribute(kTextAttrHorizontalScaleBoss, frame, step, limit, rollback);
}

}  // namespace VL
