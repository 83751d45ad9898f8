/*
 * Builds the single lines of the XML report: each start line or empty element comes from
 * XMLElement, while property lines are appended directly as text. A field's difference flags
 * decide both its status word and whether the value shown is the document's text or the data's
 * value.
 */
#include "reports/rpt/ReportLines.h"

#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatSet.h"
#include "dataengine/tf/ProductInfo.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "reports/rpt/XMLElement.h"

namespace rpt {

// Local names for the data engine's difference bits, tested alone or together below.
constexpr std::uint32_t kEqualFlag = TF::kDiffEqual;
constexpr std::uint32_t kDataOnlyFlag = TF::kDiffDataOnly;
constexpr std::uint32_t kDocumentFlag = TF::kDiffDocumentOnly;
constexpr std::uint32_t kDifferentFlag = TF::kDiffDifferent;

static void setWhenTrue(XMLElement& element, const TF::FormatBase& format, const std::string& name)
{
    // Only the exact text "true" writes the attribute; any other value, including empty, leaves it
    // out.
    if (format.getAttribute(name) == "true") {
        element.setAttribute(name, "true");
    }
}

std::string editionStartLine()
{
    XMLElement element("edition");
    // Both dates are always written with empty values.
    element.setAttribute("create-date", "");
    element.setAttribute("update-date", "");
    element.setAttribute("version", "1.1");
    return element.startTagText();
}

std::string formStartLine(const TF::FormatBase& form)
{
    XMLElement element("form");
    element.setAttribute("id", form.getId());
    element.setAttribute("name", form.getName());
    return element.startTagText();
}

std::string formatSetStartLine(const TF::FormatSet& set)
{
    XMLElement element("field-set");
    element.setAttribute("id", set.getId());
    setWhenTrue(element, set, "image-set");
    element.setAttribute("name", set.getName());
    element.setAttribute("seq", set.getAttribute("seq"));
    return element.startTagText();
}

std::string formatLine(const TF::Format& format)
{
    XMLElement element("field");
    element.setAttribute("id", format.getId());
    setWhenTrue(element, format, "image");
    setWhenTrue(element, format, "image-id");
    setWhenTrue(element, format, "image-name");
    element.setAttribute("name", format.getName());
    element.setAttribute("seq", format.getAttribute("seq"));
    return element.emptyElementText();
}

std::string saleItemsStartLine(const TF::RecordSet& recordSet)
{
    XMLElement element("sale-items");
    element.setAttribute("label", recordSet.getLabel());
    element.setAttribute("name", recordSet.getName());
    return element.startTagText();
}

std::string saleItemStartLine(const TF::Record& record)
{
    XMLElement element("sale-item");
    element.setAttribute("create-date", record.getCreateDate());
    element.setAttribute("format-ref", record.getFormatRef());
    element.setAttribute("item-id", record.getName());
    element.setAttribute("item-name", record.getItemName());
    // Layout and sort index appear only when not empty; the other attributes are written even when
    // empty.
    if (const std::string layoutIndex = record.getLayoutIndex(); !layoutIndex.empty()) {
        element.setAttribute("layout-index", layoutIndex);
    }
    if (const std::string sortIndex = record.getSortIndex(); !sortIndex.empty()) {
        element.setAttribute("sort-index", sortIndex);
    }
    element.setAttribute("update-date", record.getLastDate());
    return element.startTagText();
}

std::string propertySetStartLine(const TF::FieldSet& fieldSet)
{
    XMLElement element("property-set");
    element.setAttribute("index", fieldSet.getIndexText());
    element.setAttribute("name", fieldSet.getName());
    return element.startTagText();
}

bool showsDocumentText(std::uint32_t flags)
{
    // The document's text is shown when the different bit is set, or when the equal and
    // document-only bits are both set; equal alone shows the data value.
    return (flags & kDifferentFlag) != 0 ||
           ((flags & kEqualFlag) != 0 && (flags & kDocumentFlag) != 0);
}

std::string differenceStatusText(std::uint32_t flags)
{
    // Checks run in priority order: flags 0 give EQLT, data-only alone gives DATA, document-only
    // alone gives DCMT, and document-only with equal gives DIFF because showsDocumentText accepts
    // that pair.
    if (showsDocumentText(flags)) {
        return "DIFF";
    }
    if ((flags & kEqualFlag) != 0) {
        return "EQLT";
    }
    if ((flags & kDocumentFlag) != 0) {
        return "DCMT";
    }
    if ((flags & kDataOnlyFlag) != 0) {
        return "DATA";
    }
    return "EQLT";
}

const std::string& propertyValue(const TF::Field& field, const std::string& documentText,
                                 std::uint32_t flags)
{
    // Returns a reference to one of its arguments, so the field and documentText must outlive the
    // use of the result.
    return showsDocumentText(flags) ? documentText : field.getValue();
}

// The attributes in name order, as XMLElement writes them, without an element being made.
void appendPropertyLine(std::string& line, const TF::Field& field, const std::string& documentText,
                        std::uint32_t flags, bool withDifferenceStates)
{
    const std::string& value = propertyValue(field, documentText, flags);
    const TF::Record* record = field.getRecord();
    line += "<property ";
    // Product-info records and fields without a record get no diff-status attribute, even with
    // difference states on.
    if (withDifferenceStates && record && !dynamic_cast<const TF::ProductInfo*>(record)) {
        appendAttributeText(line, "diff-status", differenceStatusText(flags));
    }
    appendAttributeText(line, "index", field.getIndexText());
    // A field with a label gets a label attribute holding the shown value, not the label text
    // itself.
    if (!field.getLabel().empty()) {
        appendAttributeText(line, "label", value);
    }
    appendAttributeText(line, "name", field.getName());
    appendAttributeText(line, "value", value);
    line += " />";
}

std::string propertyLine(const TF::Field& field, const std::string& documentText,
                         std::uint32_t flags, bool withDifferenceStates)
{
    std::string line;
    appendPropertyLine(line, field, documentText, flags, withDifferenceStates);
    return line;
}

}  // namespace rpt
