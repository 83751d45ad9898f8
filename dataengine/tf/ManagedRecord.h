#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/Record.h"

#include <string>

namespace TF {

// A record built from the document rather than read from a file (a record that the document
// uses, or an image record). It behaves exactly like a record, and keeps the state the difference
// check records for it.
class ManagedRecord : public Record {
public:
    explicit ManagedRecord(const std::string& tagName = kTagManagedRecord) : Record(tagName) {}

    RecordedState* findRecordedState() override { return &mRecordedState; }
    // The run of states in which the difference check last gave the record its texts.
    std::uint32_t getPlacedRun() const { return mPlacedRun; }
    void setPlacedRun(std::uint32_t run) { mPlacedRun = run; }

private:
    RecordedState mRecordedState;
    std::uint32_t mPlacedRun = 0;
};

}  // namespace TF
