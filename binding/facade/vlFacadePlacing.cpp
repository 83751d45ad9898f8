#include "binding/facade/vlFacade.h"

#include "binding/document/StoryAndPlacingHelpers.h"
#include "binding/elements/CollectImageFileFields.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/elements/ImageFileProblem.h"
#include "binding/elements/NotDiffText.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "binding/interfaces/IvlSuite.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "binding/selection/SelectionHelpers.h"
#include "common/HostStringConversion.h"
#include "config/FileSystemHelpers.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/ImageFileField.h"
#include "host/core/files/IDFile.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IContentBounds.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/selection/ISelectionManager.h"

#include <cmath>
#include <memory>

// The facade's fields placed into frames and written into elements.

// The image scale types of a frame definition.
static constexpr int32 kFitProportionally = 1;
static constexpr int32 kFillProportionally = 2;
static constexpr int32 kFitContentToFrame = 3;
// No fitting told from a frame's content (none placed, or placed at a size of its own).
static constexpr int32 kNoFittingSeen = -1;
// Two sides within this distance (points) count as the same length.
static constexpr double kSideTolerance = 1e-3;

// The frame's placed content (its first child); UIDRef::gNull for an empty frame.
static UIDRef ContentOf(const UIDRef& frame)
{
    InterfacePtr<IHierarchy> hierarchy(frame.GetDataBase() != nullptr
                                           ? InterfacePtr<IHierarchy>(frame, UseDefaultIID())
                                           : InterfacePtr<IHierarchy>());
    if (!hierarchy || hierarchy->GetChildCount() < 1) {
        return UIDRef::gNull;
    }
    return UIDRef(frame.GetDataBase(), hierarchy->GetChildUID(0));
}

// How the frame's content is fitted, told from its bounds: filled proportionally (one side the
// frame's, the other beyond it), fitted proportionally (one side the frame's, the other inside
// it), or kNoFittingSeen. Content with both sides the frame's is what every type gives content
// of the frame's proportions, so it tells nothing either.
static int32 SeenFitting(const UIDRef& frame, const PMRect& frameBounds)
{
    InterfacePtr<IContentBounds> placed(ContentOf(frame), UseDefaultIID());
    if (!placed) {
        return kNoFittingSeen;
    }
    const PMRect content = placed->GetPasteboardBounds();
    const auto same = [](PMReal a, PMReal b) { return std::abs(a - b) < kSideTolerance; };
    const bool sameWidth = same(content.Width(), frameBounds.Width());
    const bool sameHeight = same(content.Height(), frameBounds.Height());
    if (sameWidth == sameHeight) {
        return kNoFittingSeen;
    }
    const bool beyond =
        sameWidth ? content.Height() > frameBounds.Height() : content.Width() > frameBounds.Width();
    return beyond ? kFillProportionally : kFitProportionally;
}

static std::shared_ptr<WideString> ValueOf(const TF::Field* field)
{
    return std::make_shared<WideString>(field != nullptr ? ConvertToPMString(field->getValue())
                                                         : PMString());
}

ErrorCode vlFacade::PlaceFieldInFrame(const UIDRef& frame, const TF::Field* field)
{
    InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
    if (!commands) {
        return kFailure;
    }
    // An image-file field binds the frame to the field it stands for; any other field to itself.
    const auto* image = dynamic_cast<const TF::ImageFileField*>(field);
    const TF::Field* dataField =
        image != nullptr ? dynamic_cast<const TF::Field*>(FindImageSourceField(image)) : field;
    const auto* format = dataField != nullptr
                             ? dynamic_cast<const TF::Format*>(GetFormatOfField(dataField))
                             : nullptr;

    // Bind first, and report a binding that fails; with neither format nor field there is
    // nothing to bind.
    if (format != nullptr || dataField != nullptr) {
        const XMLReference element = GetItemElement(frame);
        ErrorCode bound = kSuccess;
        if (element == kInvalidXMLReference) {
            bound = commands->CreateItemElement(frame, WideString(), format, dataField, nullptr);
        } else {
            WideString tag;
            if (format != nullptr && VL::DataFieldElement(element).FindFormat() != format) {
                PMString made(commands->MakeFieldTag(WideString(), format));
                made.ToLower();
                tag = WideString(made);
            }
            bound = commands->RetagElement(element, tag, format, dataField);
        }
        if (bound != kSuccess) {
            return bound;
        }
    }
    // Then the image, into a frame bound just now as into one bound before.
    IDFile file;
    if (image != nullptr && !image->getFilePath().empty()) {
        file = UTF8PathToIDFile(image->getFilePath());
    }
    const ErrorCode placed = PlaceFileInFrame(frame, file);
    if (placed == kSuccess && !file.GetFileName().IsEmpty()) {
        InterfacePtr<IIDXMLElement> instance(GetItemElement(frame).Instantiate());
        InterfacePtr<IvlTmplFmtDefData> definition(instance, UseDefaultIID());
        mPlacedImages.Remember(ContentOf(frame), image->getFilePath(),
                               definition ? definition->GetImgScaleType() : kNoFittingSeen);
    }
    return placed;
}

ErrorCode vlFacade::UpdateDataFieldElement(const XMLReference& element, const TF::Field* field)
{
    const VL::DataFieldElement target(element);
    if (target.IsTextElement()) {
        InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
        if (!utils) {
            return kFailure;
        }
        (void)utils->UpdateTextFieldElement(element, WideString(), nullptr, field);
        return utils->SetElementText(element, ValueOf(field));
    }
    const UIDRef frame = target.GetContentPageItemRef();
    // The fitting the frame's content has before it is replaced, and the definition's type it
    // was placed under: the user's own fit outlives a new file while the definition is the same.
    const int32 seenFitting = SeenFitting(frame, GetPasteboardBounds(frame));
    const std::optional<int32> placedUnder =
        mPlacedImages.FindScaleTypeWhenPlaced(ContentOf(frame));
    const ErrorCode placed = PlaceFieldInFrame(frame, field);
    if (target.GetContentText().IsEmpty()) {
        return placed;
    }
    return FitPlacedContent(frame, element, seenFitting, placedUnder);
}

ErrorCode vlFacade::FitPlacedContent(const UIDRef& frame, const XMLReference& element,
                                     int32 seenFitting, std::optional<int32> placedUnder)
{
    InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
    InterfacePtr<IIDXMLElement> instance(element.Instantiate());
    InterfacePtr<IvlTmplFmtDefData> definition(instance, UseDefaultIID());
    if (!commands || !definition) {
        return kFailure;
    }
    const int32 defined = definition->GetImgScaleType();
    // A definition changed since the old content was placed says how to fit; else the user's
    // own fit of that content stays. Content this session did not place (a document opened
    // from its file) has no type it was placed under: the fitting it shows is the latest word
    // on it, and stays.
    const bool definitionKept = !placedUnder.has_value() || *placedUnder == defined;
    const int32 scaleType = seenFitting != kNoFittingSeen && definitionKept ? seenFitting : defined;
    switch (scaleType) {
    case kFitProportionally:
        (void)commands->FitContentProportionally(frame);
        break;
    case kFillProportionally:
        (void)commands->FillFrameProportionally(frame);
        break;
    case kFitContentToFrame:
        (void)commands->FitContentToFrame(frame);
        break;
    default:
        break;  // any other type leaves the content's size alone
    }
    const UIDRef content = ContentOf(frame);
    if (content.GetDataBase() == nullptr) {
        return kFailure;
    }
    const PMRect::PointIndex index = definition->GetImgPlaceIndex();
    return MoveItemsToPoint(content, GetPasteboardBounds(frame).GetPoint(index), index);
}

// A frame element given an empty value: the data-field suite of the frame's selection applies
// it, as the user would by selecting the frame.
static ErrorCode ApplyThroughSelection(const UIDRef& frame, TF::FieldBase* data)
{
    SelectPageItem(frame, kTrue);
    const std::vector<TF::FieldBase*> list{data};
    InterfacePtr<IvlSuite> suite(GetSelectionManager(), UseDefaultIID());
    const ErrorCode result =
        suite && suite->CanApplyDataFields(&list) ? suite->ApplyDataFields(&list, kTrue) : kFailure;
    SelectPageItem(frame, kFalse);
    return result;
}

bool vlFacade::ShowsFileUnchanged(const UIDRef& frame, const std::string& path) const
{
    const UIDRef content = ContentOf(frame);
    if (mPlacedImages.FindScaleTypeWhenPlaced(content).has_value()) {
        return mPlacedImages.ShowsUnchanged(content, path);
    }
    return !path.empty() && FrameShowsFileUnchanged(frame, UTF8PathToIDFile(path));
}

ErrorCode vlFacade::WriteFieldValue(const XMLReference& element, TF::FieldBase* data)
{
    const auto* field = dynamic_cast<const TF::Field*>(data);
    if (data == nullptr) {
        return kFailure;
    }
    const VL::DataFieldElement target(element);
    if (target.IsTextElement()) {
        InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
        if (!utils) {
            return kFailure;
        }
        // An element that keeps its format and holds the field's maps already is not written:
        // no command, no undo record, no notice (an update of an unchanged field).
        InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
        const auto* format =
            field != nullptr ? dynamic_cast<const TF::Format*>(GetFormatOfField(field)) : nullptr;
        const bool held = field != nullptr && commands &&
                          (format == nullptr || target.FindFormat() == format) &&
                          commands->HoldsField(element, format, field);
        ErrorCode result =
            held ? kSuccess : utils->UpdateTextFieldElement(element, WideString(), nullptr, field);
        const std::shared_ptr<WideString> value = ValueOf(field);
        if (CompareNotDiffText(target.GetContentText(), *value, data->getName()) != 0) {
            result = utils->SetElementText(element, value);
        }
        return result;
    }
    if (field != nullptr && !field->getValue().empty()) {
        const std::vector<TF::ImageFileField*> images = CollectImageFileFields(field);
        if (images.empty()) {
            return kSuccess;
        }
        ErrorCode result = kFailure;
        for (const TF::ImageFileField* image : images) {
            if (image->isIgnorePaste()) {
                continue;
            }
            // A frame that shows the file as it was placed already is left as it is: no
            // command, no undo step, its fitting kept (an update of an unchanged image).
            if (ShowsFileUnchanged(target.GetContentPageItemRef(), image->getFilePath())) {
                result = kSuccess;
                continue;
            }
            // A file that cannot be placed leaves the frame with the record's earlier image.
            const std::string problem = DescribeImageFileProblem(*image);
            if (!problem.empty()) {
                TraceImageNotPlaced(problem, "its frame keeps the image it shows");
                result = kSuccess;
                continue;
            }
            result = UpdateDataFieldElement(element, image);
        }
        return result;
    }
    return ApplyThroughSelection(target.GetContentPageItemRef(), data);
}
