/*
 * Keeps an exporter's settings and writes the report file. open checks the target's folder. write
 * runs the caller's line writer inside the host's piece writer. writeLine and writeText pass
 * through put, which replaces characters XML cannot hold. mPut is set only while write runs, so
 * lines outside it are refused.
 */
#include "reports/rpt/Exporter.h"

#include "host/core/files/WholeFile.h"
#include "host/core/files/WriteOutcomes.h"
#include "reports/XMLCharacters.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace rpt {

std::int32_t Exporter::setProperty(const std::string& key, const std::string& value)
{
    mProperties.emplace(key, value);
    return 0;
}

bool OutputFileProvider::open()
{
    if (mFailed) {
        return false;
    }
    // For "out/r.xml" the folder is "out/". For "r.xml", find_last_of gives npos, npos + 1 wraps
    // to 0, the folder is empty, and "." is checked instead.
    std::string folder = path.substr(0, path.find_last_of('/') + 1);
    if (folder.empty()) {
        folder = ".";
    }
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        mError = "cannot write \"" + path + "\": " + std::strerror(errno);
        mFailed = true;
        host::NoteFileNotWritten(path, mError);
    } else if (!S_ISDIR(status.st_mode)) {
        mError = "cannot write \"" + path + "\": " + std::strerror(ENOTDIR);
        mFailed = true;
        host::NoteFileNotWritten(path, mError);
    }
    return !mFailed;
}

bool OutputFileProvider::write(const std::function<void()>& writeLines)
{
    if (mFailed || mWritten) {
        return false;
    }
    // Set before writing, so a second call answers false even after this one failed.
    mWritten = true;
    const host::ProducePieces produce = [&](const host::PutFilePiece& put) {
        mPut = &put;
        writeLines();
        mPut = nullptr;
    };
    if (host::WriteWholeFileInPieces(path, produce, mError) != kSuccess) {
        mFailed = true;
    }
    mPut = nullptr;
    return !mFailed;
}

bool OutputFileProvider::put(const std::string& text)
{
    if (mPut == nullptr) {
        return false;
    }
    // Text without such characters goes out as it is, without a copy.
    if (!HasNonXMLCharacters(text)) {
        return (*mPut)(text);
    }
    std::string replaced = text;
    mReplacedCharacters += ReplaceNonXMLCharacters(replaced);
    return (*mPut)(replaced);
}

bool OutputFileProvider::writeLine(const std::string& text)
{
    // The line feed is put only after the text was; put has already refused a null mPut.
    return put(text) && (*mPut)("\n");
}

bool OutputFileProvider::writeText(const std::string& text)
{
    return put(text);
}

}  // namespace rpt
