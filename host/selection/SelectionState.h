#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"

#include <iosfwd>
#include <string>
#include <vector>

class IDataBase;

namespace host {

// What is selected in one document: nothing, page items (in selection order), or a text range
// [start, end) of a story (a caret when start equals end).
struct SelectionState {
    enum class Kind { kNothing, kLayout, kText };

    Kind mKind = Kind::kNothing;
    std::vector<UID> mItems;
    UID mStory;
    int32 mStart = 0;
    int32 mEnd = 0;

    static SelectionState Items(std::vector<UID> items);
    static SelectionState Text(UID story, int32 start, int32 end);

    bool operator==(const SelectionState& other) const;
    bool operator!=(const SelectionState& other) const { return !(*this == other); }
};

// The selection as it stands in `db`: items deleted meanwhile are left out (the kind becomes
// nothing when none is left), a deleted story selects nothing, and a range is cut to the
// story's text (an edit may have shortened it).
SelectionState Validated(const SelectionState& state, IDataBase* db);

// "nothing", "items #12 #15" or "text of story #20 [3, 7)", for the test face.
std::string Describe(const SelectionState& state);
std::ostream& operator<<(std::ostream& out, const SelectionState& state);

}  // namespace host
