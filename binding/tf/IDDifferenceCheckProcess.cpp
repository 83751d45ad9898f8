/*
 * Compares a managed field's value with a data field's value for the difference check, and hands
 * back the managed fields it was built with. The data field's format attributes alone decide
 * whether both values are cut to their file names. Each side is then normalised by
 * NormalizeNotDiffText under its own field's name before an exact comparison.
 */
#include "binding/tf/IDDifferenceCheckProcess.h"

#include "binding/DataFieldSessionQueries.h"
#include "binding/HostStringConversion.h"
#include "binding/NotDiffText.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "host/files/FileUtils.h"
#include "host/strings/WideString.h"

#include <utility>

namespace TF {

namespace {

bool IsAttributeSet(const Format& format, const char* name)
{
    const std::string value = format.getAttribute(name);
    // Only the literal values "1" and "true" count as set; "TRUE" or "yes" do not.
    return value == "1" || value == "true";
}

// Whether the data field's format entry describes image files.
bool IsImageField(const Field* dataField)
{
    const auto* format = dynamic_cast<const Format*>(GetFormatOfField(dataField));
    return format != nullptr && (IsAttributeSet(*format, "image") ||
                                 IsAttributeSet(*format, "image-name") ||
                                 IsAttributeSet(*format, "image-id"));
}

// The value as compared: an image field's file name alone, any other value whole.
WideString ComparedValue(const Field* field, bool imageField)
{
    const PMString value = ConvertToPMString(field->getValue());
    return WideString(imageField ? FileUtils::GetFileName(value) : value);
}

}  // namespace

IDDifferenceCheckProcess::IDDifferenceCheckProcess(std::vector<ManagedDataField*> fields)
    : mManagedFields(std::move(fields))
{
}

IDDifferenceCheckProcess::~IDDifferenceCheckProcess() = default;

bool IDDifferenceCheckProcess::isSameFieldValue(const Field* managedField, const Field* dataField,
                                                const std::string& /*loadOption*/)
{
    if (managedField == nullptr || dataField == nullptr) {
        // A missing field on either side never matches.
        return false;
    }
    const bool imageField = IsImageField(dataField);
    const WideString a =
        NormalizeNotDiffText(ComparedValue(managedField, imageField), managedField->getName());
    const WideString b =
        NormalizeNotDiffText(ComparedValue(dataField, imageField), dataField->getName());
    return a.compare(b) == 0;
}

std::vector<ManagedDataField*> IDDifferenceCheckProcess::getManagedFields(
    const std::string& /*prefix*/)
{
    // The prefix is ignored; every call gets the whole list.
    return mManagedFields;
}

}  // namespace TF
