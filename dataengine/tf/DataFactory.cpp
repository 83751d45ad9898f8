/*
 * Makes the node object for each element name read from an edition data file: the name is turned
 * into its row of the data-file tag table, and the row picks the class, with an unknown object for
 * any name outside the table. The row of the last name is kept, so a run of equal names costs one
 * string compare each instead of a table lookup.
 */
#include "dataengine/tf/DataFactory.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/Description.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/FormatSet.h"
#include "dataengine/tf/NestingLimit.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/SaleHeader.h"
#include "dataengine/tf/SaleInfo.h"
#include "dataengine/xf/UnknownObject.h"

namespace TF {

std::int32_t DataFactory::getTagIndex(const std::string& tagName)
{
    return XF::lookupTagIndex(tagName, kDataFileTagTable);
}

std::size_t DataFactory::getMaxElementDepth() const
{
    return kMaxEditionElementDepth;
}

std::string DataFactory::describeDepthLimit() const
{
    return "elements nested deeper than " + std::to_string(kMaxEditionElementDepth) +
           " levels (at most " + std::to_string(kMaxFieldSetLevels) + " levels of field sets)";
}

std::unique_ptr<XF::DataObject> DataFactory::create(const std::string& tagName)
{
    // An empty name asked for first matches the initial cache and gives kTypeUnknown, so an
    // unknown object.
    if (tagName != mLastName) {
        mLastName = tagName;
        mLastIndex = getTagIndex(tagName);
    }
    switch (mLastIndex) {
    case kTypeRoot:
        return std::make_unique<DocumentRoot>(tagName);
    case kTypeEdition:
        return std::make_unique<DataEntry>(tagName);
    case kTypeRecordSet:
        return std::make_unique<RecordSet>(tagName);
    case kTypeRecord:
        return std::make_unique<Record>(tagName);
    case kTypeFieldSet:
        return std::make_unique<FieldSet>(tagName);
    case kTypeField:
        return std::make_unique<Field>(tagName);
    case kTypeDescription:
        return std::make_unique<Description>(tagName);
    case kTypeFormatDef:
        return std::make_unique<FormatDef>(tagName);
    case kTypeFormatInfo:
        return std::make_unique<FormatInfo>(tagName);
    case kTypeFormatSet:
        return std::make_unique<FormatSet>(tagName);
    case kTypeFormat:
        return std::make_unique<Format>(tagName);
    case kTypeSaleHeader:
        return std::make_unique<SaleHeader>(tagName);
    case kTypeSaleInfo:
        // Built as a record (cleared as one, so it has no step index), completed as sale info.
        return std::make_unique<SaleInfo>(tagName);
    default:
        // Any name outside the table ends here, the tags of managed nodes made in code included.
        return std::make_unique<XF::UnknownObject>(tagName);
    }
}

}  // namespace TF
