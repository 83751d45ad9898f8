/*
 * Builds, compares, validates and prints selection states; Validated is what readers of a stored
 * selection get after deletions and edits in the document.
 */
#include "host/selection/SelectionState.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/text/ITextModel.h"

#include <algorithm>
#include <ostream>

namespace host {

SelectionState SelectionState::Items(std::vector<UID> items)
{
    SelectionState state;
    // An empty list gives kind nothing, so Items({}) equals a default SelectionState, that is, a
    // cleared selection.
    state.mKind = items.empty() ? Kind::kNothing : Kind::kLayout;
    state.mItems = std::move(items);
    return state;
}

SelectionState SelectionState::Text(UID story, int32 start, int32 end)
{
    SelectionState state;
    state.mKind = Kind::kText;
    state.mStory = story;
    state.mStart = start;
    state.mEnd = end;
    return state;
}

bool SelectionState::operator==(const SelectionState& other) const
{
    // All fields count, so two text selections of one story differ when either index differs.
    return mKind == other.mKind && mItems == other.mItems && mStory == other.mStory &&
           mStart == other.mStart && mEnd == other.mEnd;
}

SelectionState Validated(const SelectionState& state, IDataBase* db)
{
    switch (state.mKind) {
    case SelectionState::Kind::kNothing:
        return SelectionState();
    case SelectionState::Kind::kLayout: {
        std::vector<UID> items;
        for (UID item : state.mItems) {
            // A null database drops every item, leaving kind nothing.
            if (db && db->IsValidUID(item)) {
                items.push_back(item);
            }
        }
        return SelectionState::Items(std::move(items));
    }
    case SelectionState::Kind::kText: {
        InterfacePtr<ITextModel> story(db, state.mStory, UseDefaultIID());
        if (!story) {
            return SelectionState();
        }
        // The end-of-story character is never selected.
        const int32 last = std::max(0, story->TotalLength() - 1);
        // For a story of total length 10, last is 9: start 12 becomes 9 and end 15 becomes 9. A
        // total length of 1 or less gives last 0, a caret at 0.
        const int32 start = std::clamp(state.mStart, 0, last);
        // The end is clamped from start, so the result never has its end before its start, even
        // for a reversed stored range.
        return SelectionState::Text(state.mStory, start, std::clamp(state.mEnd, start, last));
    }
    }
    return SelectionState();
}

std::string Describe(const SelectionState& state)
{
    switch (state.mKind) {
    case SelectionState::Kind::kNothing:
        return "nothing";
    case SelectionState::Kind::kLayout: {
        std::string text = "items";
        for (UID item : state.mItems) {
            text += " #" + std::to_string(item.Get());
        }
        return text;
    }
    case SelectionState::Kind::kText:
        return "text of story #" + std::to_string(state.mStory.Get()) + " [" +
               std::to_string(state.mStart) + ", " + std::to_string(state.mEnd) + ")";
    }
    return "nothing";
}

std::ostream& operator<<(std::ostream& out, const SelectionState& state)
{
    return out << Describe(state);
}

}  // namespace host
