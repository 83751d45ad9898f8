/*
 * Caches, for each image folder, its directories and the entry names of each one, and answers file
 * look-ups from that cache. Find lists a folder on its first look-up. It lists the folder again
 * only when the first look-up of a round finds it racy or finds a stamp that no longer matches.
 * StartRound opens such a round by clearing every folder's checked flag. List and IsCurrent are
 * static; they share only the Folder records that Find keeps in mFolders.
 */
#include "config/load/ImageFolderListing.h"

#include "config/load/ImageFolderScan.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Whether an entry of that path exists, as a look-up without the listing finds it.
bool EntryExists(const std::string& path)
{
    std::error_code error;
    // The link itself is looked at, so a dangling link counts as an entry. A status that could not
    // be taken counts as no entry.
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

}  // namespace

void ImageFolderListings::StartRound()
{
    // Only the flags are reset; no listing is dropped.
    for (auto& entry : mFolders) {
        entry.second.mCheckedThisRound = false;
    }
}

ImageFolderListings::Folder ImageFolderListings::List(const std::string& folder)
{
    Folder listed;
    for (const std::string& text : ScanImageFolders(folder)) {
        Directory directory;
        directory.mText = text;
        // The stamp is taken before the walk, so a change made during the walk shows up as a stale
        // stamp at the next check.
        directory.mStamp = host::FileStamp::OfFolder(text);
        std::error_code error;
        if (directory.mStamp.has_value()) {
            fs::directory_iterator entries(text, error);
            // An unreadable directory keeps mListed false and no names, so Find asks the file
            // system there instead.
            if (!error) {
                directory.mListed = true;
                for (const fs::directory_entry& entry : entries) {
                    directory.mNames.insert(entry.path().filename().string());
                }
            }
        }
        // One doubtful directory makes the whole folder racy.
        listed.mRacy = listed.mRacy || error || !directory.mStamp.has_value() ||
                       directory.mStamp->mTellsNothing;
        listed.mDirectories.push_back(std::move(directory));
    }
    return listed;
}

bool ImageFolderListings::IsCurrent(const Folder& folder)
{
    // A racy listing is never trusted: it is listed again at the next check.
    if (folder.mRacy) {
        return false;
    }
    for (const Directory& directory : folder.mDirectories) {
        if (!host::FileUnchangedSince(directory.mStamp, directory.mText)) {
            return false;
        }
    }
    return true;
}

std::string ImageFolderListings::Find(const std::string& folder, const std::string& value)
{
    auto found = mFolders.find(folder);
    if (found == mFolders.end()) {
        found = mFolders.emplace(folder, List(folder)).first;
        ++mListingCount;
    } else if (!found->second.mCheckedThisRound && !IsCurrent(found->second)) {
        found->second = List(folder);
        ++mListingCount;
    }
    found->second.mCheckedThisRound = true;
    // Example: with directories "/img" and "/img/a", "x.jpg" is looked up in each name set and may
    // give "/img/a/x.jpg". "sub/x.jpg" asks the file system for "/img/sub/x.jpg" and then
    // "/img/a/sub/x.jpg".
    const bool plainName = value.find('/') == std::string::npos;
    for (const Directory& directory : found->second.mDirectories) {
        const std::string candidate = directory.mText + "/" + value;
        if (plainName && directory.mListed) {
            if (directory.mNames.count(value) != 0) {
                return candidate;
            }
        } else if (EntryExists(candidate)) {
            return candidate;
        }
    }
    // Empty also when the folder scan gave no directories.
    return {};
}
