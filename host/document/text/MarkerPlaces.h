#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace host {

struct StoryContent;

// Where the markers of a story's elements lie, kept beside the story's text (by its text model)
// so that finding an element's markers costs about the same in a long story as in a short one.
//
// Each element's first two markers are known with the number of text changes they were last
// brought up to; the changes since are kept in a log and replayed on the next look-up, so a
// change costs one entry whatever the story holds. A look-up that finds one of the markers
// replaced, a log grown long, or a text read anew (Reset) makes the next look-up scan the story
// once, which learns every element's markers again. The story tells it of every change to its
// characters (Replaced, then Added for each marker that came in).
//
// Most stories hold a few elements, so the places are kept in a vector, scanned while it holds
// at most kIndexAbove of them; a story with more elements also keeps a map from element to
// place, so that a look-up does not grow with the story.
class MarkerPlaces {
public:
    // `removed` indices from `start` were replaced by `inserted` new ones.
    void Replaced(int32 start, int32 removed, int32 inserted);
    // A marker of `owner` now lies at `index` (told after Replaced).
    void Added(UID owner, int32 index);
    // Forgets every place (the text was read anew).
    void Reset() { mValid = false; }
    // The index of the first (`second` false) or second marker of `owner` in `content`; -1 when
    // it has no such marker.
    int32 Find(const StoryContent& content, UID owner, bool second) const;

    // Places beyond this many are found through a map (scanning this many costs about what a
    // look-up in the map does).
    static constexpr std::size_t kIndexAbove = 16;
    // Whether the places are found through a map (for tests of the boundary).
    bool IsIndexed() const { return mIndexOf != nullptr; }

private:
    struct Place {
        int32 mFirst = -1;
        int32 mSecond = -1;
        std::size_t mChanges = 0;  // the number of changes the place is up to
    };
    struct OwnedPlace {
        UID mOwner;
        Place mPlace;
    };
    struct Change {
        int32 mStart;
        int32 mRemoved;
        int32 mInserted;
    };

    // After this many logged changes the next look-up scans the story instead of replaying.
    static constexpr std::size_t kLongLog = 4096;

    // Brings the place up to every change; false when one of its markers was replaced.
    bool Replay(Place& place) const;
    void Rebuild(const StoryContent& content) const;
    std::size_t ChangeCount() const { return mFirstChange + mLog.size(); }
    // The place of `owner`; null when it has none.
    Place* FindPlace(UID owner) const;
    // Adds the place of an owner that has none.
    void AddPlace(UID owner, const Place& place) const;

    mutable std::vector<OwnedPlace> mPlaces;
    // The index in mPlaces of each owner's place, while there are more than kIndexAbove.
    mutable std::unique_ptr<std::unordered_map<UID, std::size_t>> mIndexOf;
    mutable std::vector<Change> mLog;
    mutable std::size_t mFirstChange = 0;  // the number of the log's first change
    mutable bool mValid = false;
};

}  // namespace host
