#pragma once

#include "host/core/base/Types.h"
#include "host/core/files/IDFile.h"

#include <cstddef>
#include <filesystem>
#include <memory>

class PMString;

// Status of the last fetch: 0 while items come; these once the folder is done or unusable.
constexpr int16 kFileIteratorNoMoreItems = -1417;  // the folder has no further item
constexpr int16 kFileIteratorOpenFailed = -43;     // no such folder, or it cannot be read

// Lists the items of one folder, files and folders alike, one level deep, in the order the file
// system gives them (no sorting). The first item is fetched when the iterator is made; while
// HasNext, Next hands out the item fetched last and fetches the one after it. An empty, missing
// or unreadable folder gives no item; an error while reading stops the listing there.
class VLFileSystemIterator {
public:
    explicit VLFileSystemIterator(const PMString& folderPath);
    explicit VLFileSystemIterator(const IDFile& folder);
    VLFileSystemIterator(const VLFileSystemIterator&) = delete;
    VLFileSystemIterator& operator=(const VLFileSystemIterator&) = delete;
    virtual ~VLFileSystemIterator();

    bool HasNext() const { return mStatus == 0; }
    // The item fetched last, or the empty IDFile when the last fetch found none.
    IDFile Next();

private:
    void open(const IDFile& folder);
    void fetch();

    int16 mStatus = 0;
    std::unique_ptr<std::filesystem::directory_iterator> mIterator;
    std::size_t mCount = 0;
    IDFile mItem;
};
