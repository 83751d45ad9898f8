#include "binding/groups/vlDataFieldsFS.h"

#include "binding/elements/CollectImageFileFields.h"
#include "binding/elements/ImageFileProblem.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "binding/interfaces/IvlFacade.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/ImageFileField.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/TextRange.h"

#include <algorithm>
#include <memory>

// Writing successive values of one code into successive elements of its group, and what is
// done afterwards to the elements that took none.

std::size_t vlDataFieldsFS::FirstUnused()
{
    while (mFirstUnused < mElements.size() && mElements[mFirstUnused].IsUsed()) {
        ++mFirstUnused;
    }
    return mFirstUnused;
}

ErrorCode vlDataFieldsFS::WriteField(const TF::Field* field)
{
    if (FirstUnused() < mElements.size()) {
        const VL::DataFieldElement element = mElements[mFirstUnused];
        return element.IsTextElement() ? WriteText(element, false, field)
                                       : WriteFrame(element, false, field);
    }
    // Every element is used: the last one is the source of a copy, made once it is known that
    // something will be written.
    const VL::DataFieldElement source = mElements.back();
    return source.IsTextElement() ? WriteText(source, true, field)
                                  : WriteFrame(source, true, field);
}

ErrorCode vlDataFieldsFS::WriteText(VL::DataFieldElement target, bool copy, const TF::Field* field)
{
    if (field == nullptr) {
        return kFailure;
    }
    if (copy) {
        const VL::DataFieldElement source = target;
        target = source.Duplicate();
        if (target.GetXMLReference() == kInvalidXMLReference) {
            return kFailure;
        }
        InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
        if (source.GetAutoAppendLF() && utils) {
            // The line feed goes in front of the copy's start marker.
            InterfacePtr<ITextModel> model(target.QueryTextModel());
            InDesign::TextRange before(model.get(), target.GetTextStart() - 1, 0,
                                       RangeData::kLeanForward);
            (void)utils->ReplaceRangeText(before, std::make_shared<WideString>(PMString("\r")));
        }
        mElements.push_back(target);
    }
    return WriteInto(target, field);
}

ErrorCode vlDataFieldsFS::WriteFrame(VL::DataFieldElement target, bool copy, const TF::Field* field)
{
    if (dynamic_cast<const TF::ImageFileField*>(field) == nullptr) {
        // Any other field stands for its image files, written one element each; a further
        // element is copied only for a file that is written.
        const std::vector<TF::ImageFileField*> images = CollectImageFileFields(field);
        if (images.empty() || (target.GetDeleteBlankItemFlag() && field->getValue().empty())) {
            return kSuccess;
        }
        for (const TF::ImageFileField* image : images) {
            const ErrorCode result = WriteField(image);
            if (result != kSuccess) {
                return result;
            }
        }
        return kSuccess;
    }
    // A file that cannot be placed is not written: its element stays unused, so the clean-up
    // empties or deletes the frame instead of leaving the image it held (a pasted copy shows
    // the record it was copied from), and no copy is made for it.
    const std::string problem =
        DescribeImageFileProblem(*static_cast<const TF::ImageFileField*>(field));
    if (!problem.empty()) {
        TraceImageNotPlaced(problem, "its frame shows no image");
        if (!copy) {
            mImagesNotPlaced.push_back(target.GetXMLReference());
        }
        return kSuccess;
    }
    if (copy) {
        PMRect bounds(0, 0, 0, 0);
        for (const VL::DataFieldElement& element : mElements) {
            bounds = Union(bounds, element.GetPageItemBounds());
        }
        target = target.Duplicate();
        if (target.GetXMLReference() == kInvalidXMLReference) {
            return kFailure;
        }
        // Copies go to the right of the group.
        (void)target.MoveToPoint(PMPoint(bounds.Right(), bounds.Top()));
        mElements.push_back(target);
    }
    return WriteInto(target, field);
}

ErrorCode vlDataFieldsFS::WriteInto(const VL::DataFieldElement& target, const TF::Field* field)
{
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (!facade) {
        return kFailure;
    }
    const ErrorCode result = facade->UpdateDataFieldElement(target.GetXMLReference(), field);
    if (result != kSuccess) {
        return result;
    }
    // The elements before the first unused one are used already.
    for (std::size_t i = FirstUnused(); i < mElements.size(); ++i) {
        if (mElements[i].GetXMLReference() == target.GetXMLReference()) {
            mElements[i].SetUsed(true);
        }
    }
    return kSuccess;
}

// Deletes the placed content of the graphic frame (one command); a frame without content is
// left as it is.
static ErrorCode EmptyFrame(const UIDRef& frame)
{
    InterfacePtr<IHierarchy> hierarchy(frame.GetDataBase() != nullptr
                                           ? InterfacePtr<IHierarchy>(frame, UseDefaultIID())
                                           : InterfacePtr<IHierarchy>());
    if (!hierarchy || hierarchy->GetChildCount() == 0) {
        return kSuccess;
    }
    UIDList content(frame.GetDataBase());
    for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) {
        content.Insert(hierarchy->GetChildUID(i));
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDeleteCmdBoss));
    if (!command) {
        return kFailure;
    }
    command->SetItemList(content);
    return CmdUtils::ProcessCommand(command);
}

ErrorCode vlDataFieldsFS::ClearUnusedElements()
{
    InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
    InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
    if (!commands || !utils) {
        return kFailure;
    }
    for (const VL::DataFieldElement& element : mElements) {
        if (element.IsUsed()) {
            continue;
        }
        // Every unused element loses its record link, so that the difference check does not
        // compare it with a record it no longer shows; only text elements have text to empty.
        // A frame meant for an image that could not be placed, and that stays (its definition
        // keeps blank items), loses the image it held: that belongs to another record or none.
        ErrorCode result = commands->ClearFieldMap(element.GetXMLReference());
        if (result == kSuccess && element.IsTextElement()) {
            result =
                utils->SetElementText(element.GetXMLReference(), std::make_shared<WideString>());
        } else if (result == kSuccess && !element.GetDeleteBlankItemFlag() &&
                   std::find(mImagesNotPlaced.begin(), mImagesNotPlaced.end(),
                             element.GetXMLReference()) != mImagesNotPlaced.end()) {
            result = EmptyFrame(element.GetContentPageItemRef());
        }
        if (result != kSuccess) {
            return result;
        }
    }
    return kSuccess;
}

ErrorCode vlDataFieldsFS::DeleteBlankItems()
{
    InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
    if (!commands) {
        return kFailure;
    }
    for (const VL::DataFieldElement& element : mElements) {
        if (!element.GetDeleteBlankItemFlag()) {
            continue;
        }
        ErrorCode result = kSuccess;
        if (element.IsTextElement()) {
            if (element.GetContentText().IsEmpty()) {
                result = commands->RemoveElement(element.GetXMLReference());
            }
        } else if (!element.IsUsed()) {
            result = element.DeleteFrame();
        }
        if (result != kSuccess) {
            return result;
        }
    }
    return kSuccess;
}
