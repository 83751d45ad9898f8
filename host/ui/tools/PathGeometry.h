#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"

#include <vector>

// The outline a path-creation tracker builds for a new page item (CPathCreationTracker::
// BuildPath): paths of points, each begun and ended by the builder. A path is begun with a
// flag word (kept as given) and its index, then gets its points, then is ended with its index.
// Calls out of that order are ignored: a point with no path begun, an end naming another
// path, a path begun twice. The stand-in keeps no outline on page items: the bounds of all
// the points give the item's shape (a rectangle).
class PathGeometry {
public:
    struct Path {
        int32 mFlags = 0;
        std::vector<PMPoint> mPoints;
        bool mEnded = false;
    };

    void Clear();
    void BeginPath(int32 flags);
    void SelectPath(int32 pathIndex);
    void AddPoint(const PMPoint& point);
    void EndPath(int32 pathIndex);

    int32 GetPathCount() const { return static_cast<int32>(mPaths.size()); }
    const std::vector<Path>& GetPaths() const { return mPaths; }
    // The bounds of every point of every path; (0, 0, 0, 0) without points.
    PMRect GetBounds() const;

private:
    std::vector<Path> mPaths;
    // The flags of the path being begun (until its index is given), and the open path.
    int32 mPendingFlags = 0;
    bool mPending = false;
    int32 mOpen = -1;
};
