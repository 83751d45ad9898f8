#pragma once

#include "config/IVLIgnoreFieldMapData.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <cstdint>
#include <optional>
#include <string>

namespace TF {
class DataManager;
class FieldBase;
class Record;
}  // namespace TF

// The colour index of one record (GetDiffColorIndex of its difference flags), looked up on
// first need: most records never need it. Without session data it is never looked up.
class DiffReportRecordColor {
public:
    DiffReportRecordColor(IvlDataRecordSetContena* sessionData, const TF::Record* record)
        : mSessionData(sessionData), mRecord(record)
    {}
    explicit DiffReportRecordColor(std::int32_t known) : mKnown(known) {}

    std::int32_t Get();

private:
    IvlDataRecordSetContena* mSessionData = nullptr;
    const TF::Record* mRecord = nullptr;
    std::optional<std::int32_t> mKnown;
};

// Whether a value of the Excel difference report is left out of the comparison, with what that
// needs found once on the session workspace: the session data, its data manager and the
// not-difference map. Without session data nothing is left out.
class DiffReportExclusionRules {
public:
    DiffReportExclusionRules();

    IvlDataRecordSetContena* GetSessionData() const { return mSessionData.get(); }

    // Whether every field of that name is left out: the not-difference map flags the name, or
    // the session's data manager sets its record-set flag.
    bool IsNameExcluded(const std::string& name) const;
    // Whether the value is left out: never for null or a node that is not a field; a field whose
    // name is left out (`nameExcluded`, of IsNameExcluded); an empty field that only the data has
    // (by its managed counterpart's flags) inside a record that is not data-only (`recordColor`,
    // asked for an empty value only); a field ignored itself or through an ancestor.
    bool IsExcluded(const TF::FieldBase* object, bool nameExcluded,
                    DiffReportRecordColor& recordColor) const;

private:
    InterfacePtr<IvlDataRecordSetContena> mSessionData;
    InterfacePtr<IVLIgnoreFieldMapData> mNotDiffMap;
    const TF::DataManager* mDataManager = nullptr;
};
