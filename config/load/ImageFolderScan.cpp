/*
 * Lists the directory tree of an image folder, converts colon-separated folder texts to slash
 * form, finds a node's folder path and screens image values. The scan and its recursive helper
 * only read the file system through std::filesystem. The other functions work on text or on the
 * field tree.
 */
#include "config/load/ImageFolderScan.h"

#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/FolderPathFieldSet.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Appends the subdirectories of `directory` (its text `text`), each before its own, by name.
static void AppendSubdirectories(const fs::path& directory, const std::string& text,
                                 std::vector<std::string>& list)
{
    std::error_code error;
    fs::directory_iterator entries(directory, error);
    // An unreadable directory ends this branch silently, with nothing below it listed.
    if (error) {
        return;
    }
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : entries) {
        std::error_code statusError;
        // symlink_status does not follow links, so a link to a directory is skipped. An entry
        // whose status fails is not a directory and is skipped too.
        if (entry.symlink_status(statusError).type() == fs::file_type::directory) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Sorting before recursing gives byte order among siblings and a depth-first list: "a", "a/x",
    // "b".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string childText = text + "/" + name;
        list.push_back(childText);
        AppendSubdirectories(directory / name, childText, list);
    }
}

std::vector<std::string> ScanImageFolders(const std::string& folder)
{
    std::vector<std::string> list;
    std::error_code error;
    // The folder itself may be given through a link.
    if (folder.empty() || !fs::is_directory(folder, error)) {
        return list;
    }
    list.push_back(folder);
    std::string text = folder;
    // Only the text that children are built from loses its trailing slashes; the folder itself is
    // listed as given. Example: "/img/" is listed, then "/img/a". "/" stays "/".
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    AppendSubdirectories(fs::path(folder), text, list);
    return list;
}

std::string HFSPathToPOSIXPath(std::string text)
{
    std::replace(text.begin(), text.end(), ':', '/');
    static const std::string kVolume = "Macintosh HD";
    // The search resumes at the erase point, so text that joins up after a removal is caught too.
    for (std::size_t at = text.find(kVolume); at != std::string::npos;
         at = text.find(kVolume, at)) {
        text.erase(at, kVolume.size());
    }
    return text;
}

std::string GetFolderPathOf(const TF::FieldBase* node)
{
    for (const TF::FieldBase* at = node; at != nullptr; at = at->getParentField()) {
        if (const auto* folder = dynamic_cast<const TF::FolderPathFieldSet*>(at)) {
            return folder->getFolderPath();
        }
        // The walk stops at the first ancestor that is no field set, even when an image folder set
        // lies above it.
        if (dynamic_cast<const TF::FieldSet*>(at) == nullptr) {
            break;
        }
    }
    return {};
}

bool IsImageValueInsideFolder(const std::string& value)
{
    const fs::path path(value);
    // The '/' test also rejects a leading slash on a platform where is_absolute is false for it.
    if (value.empty() || path.is_absolute() || value.front() == '/') {
        return false;
    }
    // Steps are compared whole: "a/../b" is rejected, "a..b.jpg" is kept.
    return std::none_of(path.begin(), path.end(),
                        [](const fs::path& step) { return step == ".."; });
}
