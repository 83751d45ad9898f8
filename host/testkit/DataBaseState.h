#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"

#include <map>
#include <string>
#include <vector>

class IDataBase;

namespace host {

// What a database holds, boss by boss, as its file would hold it (each boss's class and the bytes
// of its persistent implementations), without the next UID to hand out, which undo does not take
// back. Two states compare equal when every boss's persistent data is the same: a test reads
// one before a change and after its undo.
struct DataBaseState {
    struct Entry {
        ClassID mClass;
        std::vector<uchar> mBytes;

        friend bool operator==(const Entry& a, const Entry& b)
        {
            return a.mClass == b.mClass && a.mBytes == b.mBytes;
        }
    };

    std::map<UID, Entry> mBosses;
    UID mRoot;

    // Every boss of `db` (empty for null).
    static DataBaseState Of(const IDataBase* db);

    friend bool operator==(const DataBaseState& a, const DataBaseState& b)
    {
        return a.mRoot == b.mRoot && a.mBosses == b.mBosses;
    }
};

// The first difference between two states, for a failure message ("#12 of class 0x... differs",
// "#14 only in the second"); empty when they are equal.
std::string DescribeDifference(const DataBaseState& first, const DataBaseState& second);

}  // namespace host
