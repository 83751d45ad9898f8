#pragma once

#include "dataengine/tf/DifferenceCheckProcess.h"

#include <string>
#include <vector>

namespace TF {

// The difference check of the front document: the document side is the list of managed data
// fields given (borrowed: they must outlive the process), and two values are the same when
// they are equal after the not-difference rules of their field names. The values of an image
// field (one whose format entry in the session's format definition is marked "image",
// "image-name" or "image-id") are compared by their last path part only (after the last "/" or
// ":"), so that a file name shown in a frame equals the data's path to that file; every other
// value is compared whole.
class IDDifferenceCheckProcess : public DifferenceCheckProcess {
public:
    explicit IDDifferenceCheckProcess(std::vector<ManagedDataField*> fields);
    ~IDDifferenceCheckProcess() override;

    // `managedField` is the document's, `dataField` the data's; the load option is not used.
    bool isSameFieldValue(const Field* managedField, const Field* dataField,
                          const std::string& loadOption) override;
    // The list given, in its order; the prefix is not used.
    std::vector<ManagedDataField*> getManagedFields(const std::string& prefix) override;

private:
    std::vector<ManagedDataField*> mManagedFields;
};

}  // namespace TF
