/*
 * Opens the folder when the iterator is made and keeps one item fetched ahead in mItem, so HasNext
 * turns false only once a fetch finds the listing's end or the folder never opened. For example,
 * with a folder holding a and b: the constructor fetches a; Next gives a and fetches b; Next gives
 * b, finds the end and sets kFileIteratorNoMoreItems.
 */
#include "config/VLFileSystemIterator.h"

#include "config/FileSystemHelpers.h"
#include "host/core/files/FileUtils.h"
#include "host/core/strings/PMString.h"

#include <system_error>

VLFileSystemIterator::VLFileSystemIterator(const PMString& folderPath)
{
    open(FileUtils::PMStringToIDFile(folderPath));
}

VLFileSystemIterator::VLFileSystemIterator(const IDFile& folder)
{
    open(folder);
}

VLFileSystemIterator::~VLFileSystemIterator()
{
    mIterator.reset();
    mStatus = 0;
}

void VLFileSystemIterator::open(const IDFile& folder)
{
    // A zero reference or an opening error sets kFileIteratorOpenFailed and fetches nothing, so
    // mCount stays 0 and Next hands out the empty IDFile.
    const FSRef ref = IDFileToFSRef(folder);
    std::error_code error;
    if (!ref.IsZero()) {
        mIterator = std::make_unique<std::filesystem::directory_iterator>(ref.path, error);
    }
    if (ref.IsZero() || error) {
        mIterator.reset();
        mStatus = kFileIteratorOpenFailed;
        return;
    }
    fetch();
}

void VLFileSystemIterator::fetch()
{
    std::filesystem::directory_iterator& iterator = *mIterator;
    if (iterator == std::filesystem::directory_iterator()) {
        mStatus = kFileIteratorNoMoreItems;
        mCount = 0;
        return;
    }
    mItem = IDFile::FromPOSIXPath(iterator->path().string());
    mCount = 1;
    std::error_code error;
    iterator.increment(error);
    if (error) {
        // The item in hand is still good; the listing ends after it.
        iterator = std::filesystem::directory_iterator();
    }
}

IDFile VLFileSystemIterator::Next()
{
    // The item is taken before fetching, since fetch overwrites mItem and mCount.
    IDFile item = mCount > 0 ? mItem : IDFile();
    if (mStatus == 0) {
        fetch();
    }
    return item;
}
