#pragma once

#include "dataengine/tf/FieldSet.h"

#include <string>

namespace TF {

// Tag of the managed field sets.
inline constexpr const char* kTagManagedFieldSet = "MANAGED_FIELDSET";

// The counterpart of a data field set on the path of a document field, made in code by the
// difference check (see addManagedField). It behaves exactly like a field set, and keeps the state
// the check records for it.
class ManagedFieldSet : public FieldSet {
public:
    explicit ManagedFieldSet(const std::string& tagName = kTagManagedFieldSet) : FieldSet(tagName)
    {}

    RecordedState* findRecordedState() override { return &mRecordedState; }

private:
    RecordedState mRecordedState;
};

}  // namespace TF
