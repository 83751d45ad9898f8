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
    // Whether the difference check gave the record its texts (or a state) in the run `run`.
    bool isPlacedIn(std::uint32_t run) const { return mRecordedState.isPlacedIn(run); }
    void markPlaced(std::uint32_t run) { mRecordedState.markPlaced(run); }

private:
    RecordedState mRecordedState;
};

}  // namespace TF
