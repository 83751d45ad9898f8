#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>

// Where a record's lines stand in the ignore-status text: the walk over the data meets the
// record sets in the data manager's order and each set's records in key order (byte-wise), so
// the set's place among the manager's sets and the record's key order the lines of every
// record without walking the others.
struct RecordIgnorePlace {
    std::uint32_t mSetOrdinal = 0;
    std::string mRecordKey;

    bool operator<(const RecordIgnorePlace& other) const
    {
        return std::tie(mSetOrdinal, mRecordKey) < std::tie(other.mSetOrdinal, other.mRecordKey);
    }
    bool operator==(const RecordIgnorePlace& other) const
    {
        return mSetOrdinal == other.mSetOrdinal && mRecordKey == other.mRecordKey;
    }
};

// The ignore-status lines of one record (its own and those of the nodes below it, each path
// ended by '\n'), in the two sections of the text. Both empty: the record carries no mark.
struct RecordIgnoreLines {
    RecordIgnorePlace mPlace;
    std::string mIgnore;
    std::string mIgnorePaste;

    bool IsEmpty() const { return mIgnore.empty() && mIgnorePaste.empty(); }
    bool operator==(const RecordIgnoreLines& other) const
    {
        return mPlace == other.mPlace && mIgnore == other.mIgnore &&
               mIgnorePaste == other.mIgnorePaste;
    }
};

inline std::ostream& operator<<(std::ostream& out, const RecordIgnoreLines& lines)
{
    return out << "record " << lines.mPlace.mSetOrdinal << "/" << lines.mPlace.mRecordKey
               << " ignore \"" << lines.mIgnore << "\" paste \"" << lines.mIgnorePaste << "\"";
}
