#pragma once

#include "host/core/files/FileStamp.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

// The directories of image folders with the names each one holds, kept between look-ups, so
// that finding an image file costs a look-up by name per directory instead of a walk over the
// folder: each folder is listed once per change of its directories. A folder counts as changed
// when the stamp of one of its directories (host::FileStamp: which directory it is, its size and
// times) no longer describes it, or it can no longer be read; a directory listed while its
// modification time was too recent to tell a later change apart (its stamp tells nothing) is
// listed again at the next check.
class ImageFolderListings {
public:
    // Starts a round of look-ups (one record's image fields): the first look-up of each folder
    // in the round checks the stamps of the folder's directories, the others trust them.
    void StartRound();

    // The first directory of the folder, in ScanImageFolders' order, whose path + "/" + `value`
    // names an entry (a file, a directory, a link, followed or not), as that path; empty when
    // none does or the folder is no directory. `value` is a relative path without ".." steps
    // (IsImageValueInsideFolder): a plain name is looked up in the listing, a value with "/"
    // asks the file system at each directory.
    std::string Find(const std::string& folder, const std::string& value);

    // How many times a folder was listed (its directories walked), first or anew.
    std::size_t GetListingCount() const { return mListingCount; }

private:
    struct Directory {
        // As ScanImageFolders gives it.
        std::string mText;
        // Taken before the listing; none when the directory could not be looked at.
        std::optional<host::FileStamp> mStamp;
        // The names of its entries; the file system is asked when the directory was unreadable.
        std::unordered_set<std::string> mNames;
        bool mListed = false;
    };
    struct Folder {
        std::vector<Directory> mDirectories;
        // Listed while a directory's stamp told nothing, or could not be taken or listed.
        bool mRacy = false;
        bool mCheckedThisRound = false;
    };

    static Folder List(const std::string& folder);
    static bool IsCurrent(const Folder& folder);

    std::map<std::string, Folder> mFolders;
    std::size_t mListingCount = 0;
};
