#pragma once

#include "dataengine/tf/LoadProcessor.h"

#include <string>

namespace TF {

class DocumentRoot;
class Record;

// Builds image records on demand: for a data record, the record of its image files, kept in the
// record set "_!_IMG_!_" + set name of the tree. A data manager owns one and asks it when an
// image record is missing or must be built again (TF::DataManager::getImageRecords).
class ImageRecordMgr : public LoadProcessor {
public:
    // The image record of the record `recordName` of the set `setName` in `root`, built anew
    // (replacing an existing one) when `force` is set; null when nothing can be built.
    virtual Record* buildImageRecord(DocumentRoot* root, const std::string& setName,
                                     const std::string& recordName, bool force) = 0;
};

}  // namespace TF
