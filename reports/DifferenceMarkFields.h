#pragma once

#include "host/core/database/UIDRef.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>

class IvlDataRecordSetContena;
namespace TF {
class DataManager;
}

// The report menu's difference marks over the session's data: every field of every record of
// the session's record sets that the selection marks (DifferenceMarkSelection.h) gets a mark
// over each data-field element of the front document bound to its path, in its flag word's
// colour, in data order. Only fields whose path some element of the document is bound to are
// looked up, and only records with such a path below them are walked: the others cannot get a
// mark, so their paths, flag words and element look-ups are never made. Nothing is drawn without a front document or without session data.

// What a drawing of the marks looked at.
struct DifferenceMarkWalk {
    std::size_t mRecordsWalked = 0;   // records with a bound path below them
    std::size_t mFieldsVisited = 0;   // data fields of the records walked
    std::size_t mFieldsLookedUp = 0;  // of those, the ones whose flag word and elements were read
    std::size_t mMarksDrawn = 0;
};

DifferenceMarkWalk DrawFieldDifferenceMarks(const UIDRef& layer, IvlDataRecordSetContena& data,
                                            const TF::DataManager& manager, std::int32_t selection);

std::ostream& operator<<(std::ostream& out, const DifferenceMarkWalk& walk);
