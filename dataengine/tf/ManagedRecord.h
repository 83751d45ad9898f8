#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/Record.h"

#include <string>

namespace TF {

// A record built from the document rather than read from a file (a record that the document
// uses, or an image record). It behaves exactly like a record.
class ManagedRecord : public Record {
public:
    explicit ManagedRecord(const std::string& tagName = kTagManagedRecord) : Record(tagName) {}
};

}  // namespace TF
