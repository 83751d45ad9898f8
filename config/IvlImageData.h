#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

#include <string>
#include <vector>

namespace TF {
class Format;
class Record;
}  // namespace TF

// Message on protocol IID_IVLIMAGEDATA, broadcast by ResetImageRecords through the session
// workspace's subject, with the image data as the sender.
constexpr ClassID kVLImageRecordsResetMessage{kVLPrefix + 0x82};

// The images of the session's current data, on the session workspace (IID_IVLIMAGEDATA): the
// folders image files are looked for in, the image file names and the image record of the one
// selected record. It keeps nothing itself: it asks the image list options and the session
// data on the same workspace and the current data's data manager, which owns the image
// records. Without one of those the answers are empty (no folder, no name, null) and nothing
// is broadcast.
class IvlImageData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLIMAGEDATA;

    // In this order, each not translatable: the folder of the front document's file (when the
    // options use the document folder and the front document was saved), the data folder (when
    // the options use it and it is set), then every folder of the options' list, empty ones
    // included.
    virtual std::vector<PMString> GetImageFolders() = 0;
    // The file names in the values of the selected record's fields that the formats describe
    // (one selected record only), in field order: each value split at commas, where double
    // quotes group a piece that holds a comma.
    virtual std::vector<std::string> GetImageFileNames(const std::vector<TF::Format*>& formats) = 0;
    // The image record of the one selected record, built by the data manager's image record
    // builder when missing; null unless exactly one record is selected. The data manager owns
    // it; it is valid until the next load or ResetImageRecords.
    virtual TF::Record* GetImageRecord() = 0;
    // Slots kept for the interface's shape: the first does nothing, the second answers false.
    virtual void Reserved1() = 0;
    virtual bool16 Reserved2() = 0;
    // Drops the current data's image records, so the next GetImageRecord rescans the folders,
    // and broadcasts kVLImageRecordsResetMessage. Without data manager nothing happens.
    virtual void ResetImageRecords() = 0;
};
