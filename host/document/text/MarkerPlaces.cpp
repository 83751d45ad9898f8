#include "host/document/text/MarkerPlaces.h"

#include "host/document/text/ITextModel.h"
#include "host/document/text/StoryContent.h"

#include <utility>

namespace host {

void MarkerPlaces::Replaced(int32 start, int32 removed, int32 inserted)
{
    if (!mValid) {
        return;
    }
    if (mLog.size() >= kLongLog) {
        mValid = false;
        return;
    }
    mLog.push_back({start, removed, inserted});
}

void MarkerPlaces::Added(UID owner, int32 index)
{
    if (!mValid || !owner.IsValid()) {
        return;
    }
    const auto found = mPlaces.find(owner);
    if (found == mPlaces.end()) {
        mPlaces.emplace(owner, Place{index, -1, ChangeCount()});
        return;
    }
    Place& place = found->second;
    if (!Replay(place)) {
        mValid = false;
        return;
    }
    // The first two markers in text order, as a scan finds them.
    if (place.mFirst < 0 || index < place.mFirst) {
        place.mSecond = place.mFirst;
        place.mFirst = index;
    } else if (place.mSecond < 0 || index < place.mSecond) {
        place.mSecond = index;
    }
}

int32 MarkerPlaces::Find(const StoryContent& content, UID owner, bool second) const
{
    if (!owner.IsValid()) {
        return -1;
    }
    if (!mValid) {
        Rebuild(content);
    }
    auto found = mPlaces.find(owner);
    if (found != mPlaces.end() && !Replay(found->second)) {
        Rebuild(content);
        found = mPlaces.find(owner);
    }
    if (found == mPlaces.end()) {
        return -1;
    }
    return second ? found->second.mSecond : found->second.mFirst;
}

// `index` after a change; -1 when the change replaced it.
static int32 ShiftedIndex(int32 index, int32 start, int32 removed, int32 inserted)
{
    if (index < 0 || index < start) {
        return index;
    }
    if (index < start + removed) {
        return -1;
    }
    return index + inserted - removed;
}

bool MarkerPlaces::Replay(Place& place) const
{
    for (std::size_t i = place.mChanges - mFirstChange; i < mLog.size(); ++i) {
        const Change& change = mLog[i];
        const int32 first =
            ShiftedIndex(place.mFirst, change.mStart, change.mRemoved, change.mInserted);
        const int32 second =
            ShiftedIndex(place.mSecond, change.mStart, change.mRemoved, change.mInserted);
        if ((place.mFirst >= 0 && first < 0) || (place.mSecond >= 0 && second < 0)) {
            return false;
        }
        place.mFirst = first;
        place.mSecond = second;
    }
    place.mChanges = ChangeCount();
    return true;
}

void MarkerPlaces::Rebuild(const StoryContent& content) const
{
    mFirstChange = ChangeCount();
    mLog.clear();
    mPlaces.clear();
    mValid = true;
    const std::size_t changes = ChangeCount();
    content.mText.ForEach([this, changes](int32 index, char32_t code, UID owner) {
        if (code != ITextModel::kTextMarker || !owner.IsValid()) {
            return;
        }
        auto [entry, added] = mPlaces.emplace(owner, Place{index, -1, changes});
        if (!added && entry->second.mSecond < 0) {
            entry->second.mSecond = index;
        }
    });
}

}  // namespace host
