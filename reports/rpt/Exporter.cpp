#include "reports/rpt/Exporter.h"

#include "host/core/files/WholeFile.h"
#include "host/core/files/WriteOutcomes.h"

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

namespace {

// The stream's buffer: large enough that a report of many records costs few writes.
constexpr std::size_t kReportBufferBytes = 1 << 16;

}  // namespace

OutputFileProvider::~OutputFileProvider()
{
    if (mFile != nullptr) {
        (void)std::fclose(mFile);
    }
}

bool OutputFileProvider::write(const std::function<void()>& writeLines)
{
    if (mFailed || mWritten) {
        return false;
    }
    mWritten = true;
    const host::ProduceFile produce = [&](const std::string& temporaryPath, std::string& reason) {
        mFile = std::fopen(temporaryPath.c_str(), "wb");
        if (mFile == nullptr) {
            reason = std::strerror(errno);
            return false;
        }
        (void)std::setvbuf(mFile, nullptr, _IOFBF, kReportBufferBytes);
        writeLines();
        std::FILE* file = mFile;
        mFile = nullptr;
        if (std::fclose(file) != 0 && mLineError.empty()) {
            mLineError = std::strerror(errno);
        }
        reason = mLineError;
        return mLineError.empty();
    };
    if (host::WriteWholeFileWith(path, produce, mError) != kSuccess) {
        mFailed = true;
    }
    return !mFailed;
}

bool OutputFileProvider::writeLine(const std::string& text)
{
    if (mFile == nullptr || !mLineError.empty()) {
        return false;
    }
    if (std::fwrite(text.data(), 1, text.size(), mFile) != text.size() ||
        std::fputc('\n', mFile) == EOF) {
        mLineError = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace rpt
