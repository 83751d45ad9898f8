/*
 * Paths are collected in two steps: BeginPath stores flags as pending, and SelectPath with the
 * next free index opens a path with them. AddPoint appends to the open path only, EndPath closes
 * it, and GetBounds spans all points of all paths.
 */
#include "host/ui/tools/PathGeometry.h"

#include <algorithm>

void PathGeometry::Clear()
{
    mPaths.clear();
    mPending = false;
    mOpen = -1;
}

void PathGeometry::BeginPath(int32 flags)
{
    mPendingFlags = flags;
    mPending = true;
}

void PathGeometry::SelectPath(int32 pathIndex)
{
    // Paths are numbered in order: the next index begins a new path.
    if (!mPending || mOpen >= 0 || pathIndex != GetPathCount()) {
        return;
    }
    mPaths.push_back(Path{mPendingFlags, {}, false});
    mPending = false;
    mOpen = pathIndex;
}

void PathGeometry::AddPoint(const PMPoint& point)
{
    if (mOpen >= 0) {
        mPaths[mOpen].mPoints.push_back(point);
    }
}

void PathGeometry::EndPath(int32 pathIndex)
{
    if (mOpen >= 0 && pathIndex == mOpen) {
        mPaths[mOpen].mEnded = true;
        mOpen = -1;
    }
}

PMRect PathGeometry::GetBounds() const
{
    bool any = false;
    PMReal left = 0.0;
    PMReal top = 0.0;
    PMReal right = 0.0;
    PMReal bottom = 0.0;
    for (const Path& path : mPaths) {
        for (const PMPoint& point : path.mPoints) {
            // The first point seeds all four edges; each later point only widens them.
            left = any ? std::min(left, point.X()) : point.X();
            top = any ? std::min(top, point.Y()) : point.Y();
            right = any ? std::max(right, point.X()) : point.X();
            bottom = any ? std::max(bottom, point.Y()) : point.Y();
            any = true;
        }
    }
    return PMRect(left, top, right, bottom);
}
