#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/files/IDFile.h"

#include <ostream>

// Which cursor to show: a cursor resource of a plug-in (or of a file), and a word of flags.
// The cursor ID kNoCursorID (the 16-bit value 0xFFFE) says "no cursor of its own": whoever
// asked may put its own in.
struct CursorChoice {
    static constexpr int16 kNoCursorID = -2;

    int16 mCursorID = kNoCursorID;
    PluginID mPluginID;
    IDFile mFile;
    int32 mFlags = 0;

    bool IsNoCursor() const { return mCursorID == kNoCursorID; }

    friend bool operator==(const CursorChoice& a, const CursorChoice& b)
    {
        return a.mCursorID == b.mCursorID && a.mPluginID == b.mPluginID && a.mFile == b.mFile &&
               a.mFlags == b.mFlags;
    }
    friend bool operator!=(const CursorChoice& a, const CursorChoice& b) { return !(a == b); }
    friend std::ostream& operator<<(std::ostream& out, const CursorChoice& cursor)
    {
        if (cursor.IsNoCursor()) {
            return out << "no cursor";
        }
        return out << "cursor " << cursor.mCursorID << " of " << cursor.mPluginID;
    }
};
