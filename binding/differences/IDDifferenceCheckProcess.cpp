#include "binding/differences/IDDifferenceCheckProcess.h"

#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/elements/NotDiffText.h"
#include "common/HostStringConversion.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "host/core/strings/WideString.h"

#include <utility>

namespace TF {

namespace {

bool IsAttributeSet(const Format& format, const char* name)
{
    const std::string value = format.getAttribute(name);
    return value == "1" || value == "true";
}

// Whether the data field's format entry describes image files.
bool IsImageField(const Field* dataField)
{
    const auto* format = dynamic_cast<const Format*>(GetFormatOfField(dataField));
    return format != nullptr &&
           (IsAttributeSet(*format, "image") || IsAttributeSet(*format, "image-name") ||
            IsAttributeSet(*format, "image-id"));
}

// The last part of a path in either form, POSIX ("img/a.jpg") or the host's colon form
// ("Images:a.jpg"); trailing separators are dropped; a value without separator stays whole.
std::string LastPathPart(std::string value)
{
    while (!value.empty() && (value.back() == '/' || value.back() == ':')) {
        value.pop_back();
    }
    const std::size_t separator = value.find_last_of("/:");
    return separator == std::string::npos ? value : value.substr(separator + 1);
}

// The value as compared: an image field's file name alone, any other value whole.
WideString ComparedValue(const Field* field, bool imageField)
{
    const std::string& value = field->getValue();
    return WideString(ConvertToPMString(imageField ? LastPathPart(value) : value));
}

}  // namespace

IDDifferenceCheckProcess::IDDifferenceCheckProcess(std::vector<ManagedDataField*> fields)
    : mManagedFields(std::move(fields))
{}

IDDifferenceCheckProcess::~IDDifferenceCheckProcess() = default;

bool IDDifferenceCheckProcess::isSameFieldValue(const Field* managedField, const Field* dataField,
                                                const std::string& /*loadOption*/)
{
    if (managedField == nullptr || dataField == nullptr) {
        return false;
    }
    const bool imageField = IsImageField(dataField);
    const WideString a =
        NormalizeNotDiffText(ComparedValue(managedField, imageField), managedField->getName());
    const WideString b =
        NormalizeNotDiffText(ComparedValue(dataField, imageField), dataField->getName());
    return a.compare(b) == 0;
}

std::vector<ManagedDataField*>
IDDifferenceCheckProcess::getManagedFields(const std::string& /*prefix*/)
{
    return mManagedFields;
}

}  // namespace TF
