#pragma once

#include "dataengine/tf/FileStamp.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

class IDataBase;

// The image files the facade placed into frames this session: for each placed content item,
// the file's path, the file's stamp (TF::FileStamp) and the frame definition's image scale type
// when it was placed. Updating a frame asks whether its content still shows a file as it was
// placed, so an unchanged file is not placed again (no undo step, the frame's fitting kept), and
// whether the definition changed since, so a changed file keeps the user's fit unless it did. Kept by the facade on the utils boss,
// so each session has its own. A content item not placed by the facade (placed by hand, or
// from a document opened in this session) is not known here and counts as changed (the facade
// then judges it from the file state the document keeps with its link); so does one of
// a closed document, whose database a new document may reuse: each entry keeps the weak handle
// of its database and answers only while that database is the one asked about.
class PlacedImageStamps {
public:
    // The content item now shows the file at `path`, as the file is now, placed while its frame
    // definition's image scale type was `scaleType`.
    void Remember(const UIDRef& content, const std::string& path, int32 scaleType);
    // Whether the content item shows the file at `path` as it was placed: the same path and a
    // file still in the state of its stamp. False for an unknown item or a file that is gone.
    bool ShowsUnchanged(const UIDRef& content, const std::string& path) const;
    // The frame definition's image scale type when the content item was placed; none for an
    // item not known.
    std::optional<int32> FindScaleTypeWhenPlaced(const UIDRef& content) const;

private:
    struct Entry {
        UIDRef mContent;
        std::string mPath;
        std::optional<TF::FileStamp> mStamp;
        int32 mScaleType;
    };
    // The entry of the content item; null when it is not known.
    const Entry* Find(const UIDRef& content) const;
    using Key = std::pair<const IDataBase*, uint32>;
    static constexpr std::size_t kFirstPrune = 64;
    std::map<Key, Entry> mEntries;
    std::size_t mPruneAt = kFirstPrune;
};
