/*
 * Presents one or more VL::DataFieldElement instances through the ManagedDataField interface. The
 * element given at construction answers every record and data getter, converted to UTF-8. Elements
 * added later count only toward the document value. That value is the first element's content
 * text, prefixed by one '!' for each other element whose text differs from it after normalisation
 * with the first element's code.
 */
#include "binding/elements/IDManagedDataField.h"

#include "binding/elements/NotDiffText.h"
#include "host/core/strings/StringUtils.h"

namespace TF {

namespace {

std::string Utf8(const WideString& text)
{
    return StringUtils::ConvertWideStringToUTF8(text);
}

}  // namespace

IDManagedDataField::IDManagedDataField(const VL::DataFieldElement& element)
    : ManagedDataField("MANAGED_DFIELD"), mElement(element)
{
    // mElements starts with the constructor's element, so mElements[0] is mElement. Repeated adds
    // are kept.
    mElements.push_back(element);
}

void IDManagedDataField::addElement(const VL::DataFieldElement& element)
{
    mElements.push_back(element);
}

std::string IDManagedDataField::getRecordSetName() const
{
    return Utf8(mElement.GetDataPathRoot());
}
std::string IDManagedDataField::getRecordKey() const
{
    return Utf8(mElement.GetRecordKey());
}
std::string IDManagedDataField::getRecordLabel() const
{
    return Utf8(mElement.GetRecordLabel());
}
std::string IDManagedDataField::getFormatRef() const
{
    return Utf8(mElement.GetFormatRef());
}
std::string IDManagedDataField::getSortIndex() const
{
    return Utf8(mElement.GetSortIndex());
}
std::string IDManagedDataField::getDataPath() const
{
    return Utf8(mElement.GetDataPath());
}
std::string IDManagedDataField::getContentText() const
{
    return Utf8(mElement.GetContentText());
}
std::string IDManagedDataField::getDataLabel() const
{
    return Utf8(mElement.GetDataLabel());
}
std::string IDManagedDataField::getDataValue() const
{
    return Utf8(mElement.GetDataValue());
}
std::string IDManagedDataField::getRecordDate() const
{
    return Utf8(mElement.GetRecordDate());
}

std::string IDManagedDataField::getDocumentValue() const
{
    return documentValueOf(mElement.GetContentText());
}

ManagedDataField::DocumentTexts IDManagedDataField::getDocumentTexts() const
{
    // The content text is read once and serves both returned texts.
    const WideString text = mElement.GetContentText();
    return DocumentTexts{documentValueOf(text), Utf8(text)};
}

std::string IDManagedDataField::documentValueOf(const WideString& text) const
{
    std::string marks;
    // A single element never gets marks. For example, with three elements where only the third
    // differs, the result is "!" followed by the text; the marks count the differing elements but
    // do not say which ones.
    if (mElements.size() >= 2) {
        const std::string code = Utf8(mElement.GetCode());
        const WideString normalised = NormalizeNotDiffText(text, code);
        // The first element is the one whose text is given: it never differs from itself.
        for (std::size_t i = 1; i < mElements.size(); ++i) {
            if (NormalizeNotDiffText(mElements[i].GetContentText(), code).compare(normalised) !=
                0) {
                marks += '!';
            }
        }
    }
    return marks + Utf8(text);
}

}  // namespace TF
