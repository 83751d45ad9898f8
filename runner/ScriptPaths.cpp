/*
 * Turns the path words a script uses into absolute, lexically normalized paths, and keeps track of
 * which files the run wrote. The constructor makes both folders absolute once. Reads look in the
 * output folder first and then beside the script; writes go to the output folder when one is set.
 * ForWriting notes the file's stamp before the caller writes it, so the write must come after the
 * call. CountFilesWritten later compares each noted path against that stamp or against
 * NoteReplaced.
 */
#include "runner/ScriptPaths.h"

#include "host/core/files/WholeFileReading.h"

#include <filesystem>
#include <system_error>

namespace vlhost {

namespace fs = std::filesystem;

namespace {

std::string absoluteFolder(const std::string& folder)
{
    if (folder.empty()) {
        return folder;
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    // When fs::absolute fails, the folder is kept as given but still normalized.
    return (error ? fs::path(folder) : absolute).lexically_normal().string();
}

bool isAbsolute(const std::string& word)
{
    // Only a leading '/' counts as absolute; any other word is joined to a folder.
    return !word.empty() && word.front() == '/';
}

std::string join(const std::string& folder, const std::string& word)
{
    // Normalizing lets ".." leave the folder: "/out" joined with "../in.txt" gives "/in.txt".
    return (fs::path(folder) / word).lexically_normal().string();
}

bool exists(const std::string& path)
{
    std::error_code ignored;
    // An error while checking counts as absent.
    return fs::exists(path, ignored);
}

}  // namespace

ScriptPaths::ScriptPaths(const std::string& scriptFolder, const std::string& outputFolder)
    : mScriptFolder(absoluteFolder(scriptFolder)), mOutputFolder(absoluteFolder(outputFolder))
{}

std::string ScriptPaths::ForReading(const std::string& word) const
{
    if (isAbsolute(word)) {
        return word;
    }
    if (!mOutputFolder.empty()) {
        const std::string written = join(mOutputFolder, word);
        // A file the run already wrote here hides the file of the same name beside the script.
        if (exists(written)) {
            return written;
        }
    }
    return join(mScriptFolder, word);
}

std::string ScriptPaths::ForWriting(const std::string& word)
{
    const std::string path =
        isAbsolute(word) ? word : join(mOutputFolder.empty() ? mScriptFolder : mOutputFolder, word);
    std::error_code ignored;
    // A failure to make the folders is ignored; for "/out/sub/a.txt" the folders "/out/sub" are
    // made.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    NoteWritten(path, host::FileStamp::Of(path));
    return path;
}

std::string ScriptPaths::ForChooser(const std::string& word)
{
    const std::string read = ForReading(word);
    // Any existing path counts, including a folder, and is returned for reading.
    return exists(read) ? read : ForWriting(word);
}

void ScriptPaths::NoteWritten(const std::string& path, const std::optional<host::FileStamp>& before)
{
    // The first note keeps what was there before the script wrote it at all.
    mWritten.emplace(path, before);
}

void ScriptPaths::NoteReplaced(const std::string& path)
{
    // A path that was never noted is ignored, so replacing an unrelated file adds nothing.
    if (mWritten.count(path) > 0) {
        mReplaced.insert(path);
    }
}

std::size_t ScriptPaths::CountFilesWritten() const
{
    std::size_t count = 0;
    for (const auto& [path, before] : mWritten) {
        if (mReplaced.count(path) > 0) {
            ++count;
            continue;
        }
        // A missing file, a non-regular file or an unchanged file adds 0.
        count += host::IsRegularFile(path) && !host::FileUnchangedSince(before, path) ? 1 : 0;
    }
    return count;
}

}  // namespace vlhost
