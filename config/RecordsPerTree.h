#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

// One record per data tree, keyed by the tree's address: what a tree last did with a document's
// marks, kept apart for each tree so that another tree's turn does not lose it. Each record must
// carry the tree's marks generation (FieldBase::getMarksGeneration of the tree), which never
// repeats from one tree to another: the record of a tree that is gone is then never taken for a
// new tree at the same address, and the address is only compared, never followed. Only the
// trees noted most recently are kept (a session holds a few), so records of trees that are gone
// do not pile up.
template <class Record>
class RecordsPerTree {
public:
    static constexpr std::size_t kMostTrees = 16;

    // Keeps `record` as the tree's, in place of any it had.
    void Put(const void* tree, Record record)
    {
        mRecords[tree] = std::make_pair(++mLastOrder, std::move(record));
        if (mRecords.size() > kMostTrees) {
            auto oldest = mRecords.begin();
            for (auto each = mRecords.begin(); each != mRecords.end(); ++each) {
                if (each->second.first < oldest->second.first) {
                    oldest = each;
                }
            }
            mRecords.erase(oldest);
        }
    }
    // The tree's record, or null when it has none.
    const Record* Find(const void* tree) const
    {
        const auto found = mRecords.find(tree);
        return found != mRecords.end() ? &found->second.second : nullptr;
    }
    void Drop(const void* tree) { mRecords.erase(tree); }
    std::size_t Size() const { return mRecords.size(); }

private:
    std::map<const void*, std::pair<std::uint64_t, Record>> mRecords;
    std::uint64_t mLastOrder = 0;
};
