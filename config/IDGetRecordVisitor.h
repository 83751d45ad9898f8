#pragma once

#include "dataengine/tf/GetRecordVisitor.h"

#include <optional>

namespace TF {

// The record collector of the session: takes each record's difference flags from the session
// data and the difference view's filter from the difference model, both found on the session
// workspace anew at every call (whether the difference filter is on, once per collector). Without a workspace or session data a record's flags are
// kNoDifferenceFlags; without a difference model no record is excluded by it. A filter that lets
// every difference state through needs no record's flags: each record then gets
// kNoDifferenceFlags, which the filter keeps as it keeps any other state.
class IDGetRecordVisitor : public GetRecordVisitor {
public:
    IDGetRecordVisitor(const std::string& recordSetName, const RecordFilter& filter);
    ~IDGetRecordVisitor() override;

    std::uint32_t getRecordFlags(const Record* record) override;
    // The text unchanged.
    std::string convertValue(const std::string& text) override;
    // Whether the difference model's source mode is on.
    bool isDifferenceFilterOn() override;
    // By the record's state and the state-filter option (the second option word): 1 drops the
    // records equal on both sides, 2 keeps only those, 3 keeps only the source's, 4 only the
    // session's, 5 only combined states; any other value drops nothing.
    bool isExcludedByDifference(const Record* record) override;

private:
    // Whether the state filter keeps records of every difference state.
    bool mKeepsEveryState;
    // Whether the difference model's source mode is on, once asked.
    std::optional<bool> mDifferenceFilterOn;
};

}  // namespace TF
