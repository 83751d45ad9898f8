#pragma once

#include <cstdint>
#include <string>

class NRealRect;

namespace TF {
class Field;
class FieldSet;
class Format;
class FormatBase;
class FormatSet;
class Record;
class RecordSet;
}  // namespace TF

namespace rpt {

class PageInfo;

// What the report's walk hands out, in document order: one call per element of the XML report
// (ReportLines.h says what each element holds), every start closed by its end. The XML report
// writes each as text; other outputs (the package's CSV table) take what they need from the
// same walk without the text being written and read again. The nodes are borrowed for the call.
class ReportOutput {
public:
    ReportOutput() = default;
    virtual ~ReportOutput() = default;
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;

    // The declaration and <edition>; </edition>.
    virtual void startEdition() = 0;
    virtual void endEdition() = 0;
    // <format-def>: its forms, their field sets and fields.
    virtual void startFormatDef() = 0;
    virtual void endFormatDef() = 0;
    virtual void startForm(const TF::FormatBase& form) = 0;
    virtual void endForm() = 0;
    virtual void startFormatSet(const TF::FormatSet& set) = 0;
    virtual void endFormatSet() = 0;
    virtual void format(const TF::Format& format) = 0;
    // <sale-header>: the sale information records.
    virtual void startSaleHeader() = 0;
    virtual void endSaleHeader() = 0;
    // <page-info>: the page model, a whole element.
    virtual void pages(const PageInfo& pageInfo) = 0;
    // <sale-items>: one record set's records.
    virtual void startRecordSet(const TF::RecordSet& recordSet) = 0;
    virtual void endRecordSet() = 0;
    // <sale-item>: a record, its "item-size" box, field sets and fields.
    virtual void startRecord(const TF::Record& record) = 0;
    virtual void endRecord() = 0;
    virtual void itemSize(const NRealRect& bounds) = 0;
    // <property-set>.
    virtual void startFieldSet(const TF::FieldSet& fieldSet) = 0;
    virtual void endFieldSet() = 0;
    // <property>: the field with the document's text and its difference flags (propertyLine).
    virtual void field(const TF::Field& field, const std::string& documentText,
                       std::uint32_t flags) = 0;
};

}  // namespace rpt
