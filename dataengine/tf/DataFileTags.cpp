#include "dataengine/tf/DataFileTags.h"

namespace TF {

// One row per line, in kind order.
// clang-format off
const XF::TagTableRow kDataFileTagTable[] = {
    {XF::kRootTagName, kTypeRoot},
    {kTagEdition, kTypeEdition},
    {kTagRecordSet, kTypeRecordSet},
    {kTagRecord, kTypeRecord},
    {kTagFieldSet, kTypeFieldSet},
    {kTagField, kTypeField},
    {kTagDescription, kTypeDescription},
    {kTagFormatDef, kTypeFormatDef},
    {kTagFormatInfo, kTypeFormatInfo},
    {kTagFormatSet, kTypeFormatSet},
    {kTagFormat, kTypeFormat},
    {kTagSaleHeader, kTypeSaleHeader},
    {kTagSaleInfo, kTypeSaleInfo},
    {nullptr, kTypeUnknown},
};
// clang-format on

}  // namespace TF
