#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/xf/IDataFactory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace TF {

// The tag factory of the edition data files: "_ROOT" makes a DocumentRoot, each element name of
// the data-file tag table (DataFileTags.h) makes its node class, and any other name makes an
// XF::UnknownObject, which no data-file object adopts. Names are matched exactly. The object gets
// the element name as its tag name.
//
// What each element accepts is decided by the node classes; together they make the edition file
// format: "edition" holds record sets ("sale-items", distinct names), the first "format-def" and
// the first "sale-header"; a record set holds records ("sale-item" or "sale-info", distinct keys);
// a record holds "property" and "property-set" elements and merges its "description"; a format
// definition holds forms ("form", distinct ids); a sale header holds "sale-info" records (distinct
// "pattern-id"). Anything else, text outside "description" included, is refused and traced, and
// the loader then rejects the file; unknown attributes are only traced. One factory may serve
// any number of parses, one at a time. A file whose field sets nest deeper than
// kMaxFieldSetLevels (NestingLimit.h) stops the parse at the first element too deep.
class DataFactory : public XF::IDataFactory {
public:
    std::unique_ptr<XF::DataObject> create(const std::string& tagName) override;
    // kMaxEditionElementDepth: at most kMaxFieldSetLevels levels of field sets.
    std::size_t getMaxElementDepth() const override;
    std::string describeDepthLimit() const override;

    // The row of the name in the data-file tag table (kTypeXxx), or kTypeUnknown.
    static std::int32_t getTagIndex(const std::string& tagName);

private:
    // The last name asked for and its row: a file repeats a few names millions of times.
    std::string mLastName;
    std::int32_t mLastIndex = kTypeUnknown;
};

}  // namespace TF
