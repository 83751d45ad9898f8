/*
 * Keeps each element's first two marker indices current by logging every text change and replaying
 * the log onto a place only when that place is looked up. Replaced appends to the log, and Added
 * records a marker that came in with the change just logged. Find replays the log onto the place,
 * or rescans the story through Rebuild when the log was dropped or a marker was replaced. Change
 * numbers keep rising across rebuilds (mFirstChange), so a place's mChanges minus mFirstChange is
 * where its replay starts in the log.
 */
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
    // Past kLongLog entries the log is dropped rather than grown, and the next Find rescans the
    // story.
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
    Place* const found = FindPlace(owner);
    if (!found) {
        AddPlace(owner, Place{index, -1, ChangeCount()});
        return;
    }
    Place& place = *found;
    // The place is brought up to date first, so that `index` and the stored markers use the same
    // numbering.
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
    Place* found = FindPlace(owner);
    // A failed replay means a marker was replaced, so its stored place is stale; the rescan finds
    // it anew or not at all.
    if (found && !Replay(*found)) {
        Rebuild(content);
        found = FindPlace(owner);
    }
    if (!found) {
        return -1;
    }
    return second ? found->mSecond : found->mFirst;
}

// `index` after a change; -1 when the change replaced it.
static int32 ShiftedIndex(int32 index, int32 start, int32 removed, int32 inserted)
{
    // With start 5, removed 2 and inserted 3: index 4 stays 4, indices 5 and 6 become -1, and
    // index 8 becomes 9; -1 stays -1.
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
        // An unknown marker (-1) may stay -1, but a known marker must survive every change.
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
    // The change count is taken before the log is cleared, so the new places and the new log start
    // at the same number.
    mFirstChange = ChangeCount();
    mLog.clear();
    mPlaces.clear();
    mIndexOf.reset();
    mValid = true;
    const std::size_t changes = ChangeCount();
    content.mText.ForEach([this, changes](int32 index, char32_t code, UID owner) {
        // Table characters have owners too but are not kTextMarker, so they are skipped; an
        // owner's third and later markers are ignored.
        if (code != ITextModel::kTextMarker || !owner.IsValid()) {
            return;
        }
        Place* const found = FindPlace(owner);
        if (!found) {
            AddPlace(owner, Place{index, -1, changes});
        } else if (found->mSecond < 0) {
            found->mSecond = index;
        }
    });
}

MarkerPlaces::Place* MarkerPlaces::FindPlace(UID owner) const
{
    if (mIndexOf) {
        const auto found = mIndexOf->find(owner);
        return found == mIndexOf->end() ? nullptr : &mPlaces[found->second].mPlace;
    }
    for (OwnedPlace& owned : mPlaces) {
        if (owned.mOwner == owner) {
            return &owned.mPlace;
        }
    }
    return nullptr;
}

void MarkerPlaces::AddPlace(UID owner, const Place& place) const
{
    mPlaces.push_back({owner, place});
    if (mIndexOf) {
        mIndexOf->emplace(owner, mPlaces.size() - 1);
    } else if (mPlaces.size() > kIndexAbove) {
        mIndexOf = std::make_unique<std::unordered_map<UID, std::size_t>>();
        for (std::size_t i = 0; i < mPlaces.size(); ++i) {
            mIndexOf->emplace(mPlaces[i].mOwner, i);
        }
    }
}

}  // namespace host
