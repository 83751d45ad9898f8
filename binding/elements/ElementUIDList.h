#pragma once

#include "host/core/base/Types.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace VL {

// A list of element UIDs that most often holds one (the elements of one data path, those that
// read through to one content item or frame): the first is kept in place, the others in a
// vector made only for a second one, so that the common list costs its table entry alone. UID 0
// (no element) is never listed.
class ElementUIDList {
public:
    bool empty() const { return mFirst == 0; }

    void Add(uint32 uid)
    {
        if (mFirst == 0) {
            mFirst = uid;
            return;
        }
        if (!mOthers) {
            mOthers = std::make_unique<std::vector<uint32>>();
        }
        mOthers->push_back(uid);
    }

    // Removes the first occurrence of the UID, keeping the order of the others.
    void Remove(uint32 uid)
    {
        if (mFirst == uid) {
            if (!mOthers || mOthers->empty()) {
                mFirst = 0;
                mOthers.reset();
                return;
            }
            mFirst = mOthers->front();
            mOthers->erase(mOthers->begin());
        } else if (mOthers) {
            const auto found = std::find(mOthers->begin(), mOthers->end(), uid);
            if (found != mOthers->end()) {
                mOthers->erase(found);
            }
        }
        if (mOthers && mOthers->empty()) {
            mOthers.reset();
        }
    }

    // The UIDs in the order they were added (less those removed).
    std::vector<uint32> ToVector() const
    {
        std::vector<uint32> uids;
        if (mFirst != 0) {
            uids.reserve(1 + (mOthers ? mOthers->size() : 0));
            uids.push_back(mFirst);
            if (mOthers) {
                uids.insert(uids.end(), mOthers->begin(), mOthers->end());
            }
        }
        return uids;
    }

private:
    uint32 mFirst = 0;
    std::unique_ptr<std::vector<uint32>> mOthers;
};

}  // namespace VL
