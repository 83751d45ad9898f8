#pragma once

#include "dataengine/xf/TagTable.h"

#include <cstdint>

namespace TF {

// Element names of the edition data files and their kinds, the row numbers of the data-file tag
// table. BaseDataObject::getType answers these numbers; a tag outside the table (the managed
// tags made in code, for example) answers kTypeUnknown.
inline constexpr const char* kTagEdition = "edition";
inline constexpr const char* kTagRecordSet = "sale-items";
inline constexpr const char* kTagRecord = "sale-item";
inline constexpr const char* kTagFieldSet = "property-set";
inline constexpr const char* kTagField = "property";
inline constexpr const char* kTagDescription = "description";
inline constexpr const char* kTagFormatDef = "format-def";
inline constexpr const char* kTagFormatInfo = "form";
inline constexpr const char* kTagFormatSet = "field-set";
inline constexpr const char* kTagFormat = "field";
inline constexpr const char* kTagSaleHeader = "sale-header";
inline constexpr const char* kTagSaleInfo = "sale-info";

// Tags of nodes made in code rather than read from a file.
inline constexpr const char* kTagManagedRecord = "MANAGED_RECORD";
inline constexpr const char* kTagFolderPathFieldSet = "MANAGED_FOLDER_FIELDSET";
inline constexpr const char* kTagCustomRecordSetPrefix = "CUSTOM_RECORD_SET_";

inline constexpr std::int32_t kTypeUnknown = -1;
inline constexpr std::int32_t kTypeRoot = 0;
inline constexpr std::int32_t kTypeEdition = 1;
inline constexpr std::int32_t kTypeRecordSet = 2;
inline constexpr std::int32_t kTypeRecord = 3;
inline constexpr std::int32_t kTypeFieldSet = 4;
inline constexpr std::int32_t kTypeField = 5;
inline constexpr std::int32_t kTypeDescription = 6;
inline constexpr std::int32_t kTypeFormatDef = 7;
inline constexpr std::int32_t kTypeFormatInfo = 8;
inline constexpr std::int32_t kTypeFormatSet = 9;
inline constexpr std::int32_t kTypeFormat = 10;
inline constexpr std::int32_t kTypeSaleHeader = 11;
inline constexpr std::int32_t kTypeSaleInfo = 12;

// The data-file tag table, rows numbered as the kTypeXxx constants, ended by {nullptr, -1}.
extern const XF::TagTableRow kDataFileTagTable[];

}  // namespace TF
