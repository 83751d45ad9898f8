#pragma once

#include <cstdint>
#include <string>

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

// The element lines of the XML report, one text each (start tags and empty elements, attributes
// in name order and escaped). The fixed lines are written by the walker as they stand.

inline constexpr const char* kDeclarationLine =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>";

// <edition create-date="" update-date="" version="1.1" >
std::string editionStartLine();
// <form id name >
std::string formStartLine(const TF::FormatBase& form);
// <field-set id [image-set] name seq >
std::string formatSetStartLine(const TF::FormatSet& set);
// <field id [image] [image-id] [image-name] name seq />
std::string formatLine(const TF::Format& format);
// <sale-items label name >
std::string saleItemsStartLine(const TF::RecordSet& recordSet);
// <sale-item create-date format-ref item-id item-name [layout-index] [sort-index] update-date >
std::string saleItemStartLine(const TF::Record& record);
// <property-set index name >
std::string propertySetStartLine(const TF::FieldSet& fieldSet);

// The "diff-status" text of a difference flag word: "DIFF", "EQLT", "DCMT" or "DATA".
std::string differenceStatusText(std::uint32_t flags);
// Whether the flag word makes "value" show the document's text rather than the data's.
bool showsDocumentText(std::uint32_t flags);
// <property [diff-status] index [label] name value />: the value is the field's, or the
// document text when the flags say they differ; "label" (only for a field with a label) repeats
// the value; "diff-status" only when wanted and the field's record is no sale information.
std::string propertyLine(const TF::Field& field, const std::string& documentText,
                         std::uint32_t flags, bool withDifferenceStates);
// The same appended to `line`, made in place.
void appendPropertyLine(std::string& line, const TF::Field& field, const std::string& documentText,
                        std::uint32_t flags, bool withDifferenceStates);
// What the property's "value" shows: the document text when the flags say they differ, the
// field's value otherwise.
const std::string& propertyValue(const TF::Field& field, const std::string& documentText,
                                 std::uint32_t flags);

}  // namespace rpt
