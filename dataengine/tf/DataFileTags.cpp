#include "dataengine/tf/DataFileTags.h"

namespace TF {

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

}  // namespace TF
