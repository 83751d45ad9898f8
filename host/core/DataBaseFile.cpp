/*
 * Saves a database to a file and loads it back. The writer builds the header and the database in
 * memory and moves a finished temporary file over the target. The reader checks the magic text and
 * the format version, and that nothing follows the database. While the database itself is read,
 * FileProblems swaps the object model's problem sink, so every problem reported meanwhile is
 * passed on afterwards, prefixed with the file's quoted path.
 */
#include "host/core/DataBaseFile.h"

#include "host/core/IDataBase.h"
#include "host/core/MemoryStream.h"
#include "host/core/ObjectModel.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace host {

static std::string quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

namespace {

// While it lives, the problems that reading a file's objects reports (a stored block read short
// or long) are held back; when it goes they are reported, each naming the file, to whoever took
// the problems before.
class FileProblems {
public:
    FileProblems(ObjectModel& model, const std::string& path)
        : mModel(model), mPath(path), mPrevious(model.GetProblemSink())
    {
        // The lambda captures this, so the object has to stay where it is, which is why copying is
        // deleted.
        mModel.SetProblemSink([this](std::string problem) { mHeld.push_back(std::move(problem)); });
    }
    FileProblems(const FileProblems&) = delete;
    FileProblems& operator=(const FileProblems&) = delete;
    ~FileProblems()
    {
        // The previous sink is restored first, so the problems re-reported below reach it and not
        // the held list.
        mModel.SetProblemSink(mPrevious);
        for (const std::string& problem : mHeld) {
            mModel.ReportProblem(quoted(mPath) + ": " + problem);
        }
    }

private:
    ObjectModel& mModel;
    const std::string& mPath;
    std::function<void(std::string)> mPrevious;
    std::vector<std::string> mHeld;
};

}  // namespace

ErrorCode WriteDataBaseFile(const IDataBase& db, const std::string& path,
                            std::string_view magic, std::string& error)
{
    MemoryStream writer = MemoryStream::Writer();
    std::string header(magic);
    int32 version = kDataBaseFileVersion;
    writer.XferByte(reinterpret_cast<uchar*>(header.data()), header.size());
    writer.XferInt32(version);
    db.Write(writer);

    const std::string temporary = path + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::vector<uchar>& bytes = writer.Bytes();
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        // close flushes the stream, so this check also catches a write that fails on flush; the
        // partial temporary file is removed.
        if (!out) {
            const int reason = errno;
            std::remove(temporary.c_str());
            error = "cannot write " + quoted(path) + ": " + std::strerror(reason);
            return kFailure;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(temporary.c_str());
        error = "cannot write " + quoted(path) + ": " + std::strerror(reason);
        return kFailure;
    }
    return kSuccess;
}

ErrorCode ReadDataBaseFile(IDataBase& db, const std::string& path, std::string_view magic,
                           std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + quoted(path) + ": " + std::strerror(errno);
        return kFailure;
    }
    std::vector<uchar> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + quoted(path);
        return kFailure;
    }
    MemoryStream reader = MemoryStream::Reader(std::move(bytes));
    // The buffer has the magic's length, so a file shorter than the magic sets the reader bad
    // instead of matching.
    std::string header(magic.size(), '\0');
    reader.XferByte(reinterpret_cast<uchar*>(header.data()), header.size());
    if (reader.IsBad() || header != magic) {
        error = quoted(path) + " is not a " + std::string(magic) + " file";
        return kFailure;
    }
    int32 version = 0;
    reader.XferInt32(version);
    if (reader.IsBad()) {
        error = quoted(path) + " is truncated: its format version is missing";
        return kFailure;
    }
    if (version != kDataBaseFileVersion) {
        error = quoted(path) + ": format version " + std::to_string(version) +
                " is not supported";
        return kFailure;
    }
    std::string reason;
    // Built after the header checks and just before the database read, so only that read's
    // problems are held. They are reported when the function returns, on success and on failure
    // alike.
    const FileProblems problems(db.GetObjectModel(), path);
    if (db.Read(reader, reason) != kSuccess) {
        error = quoted(path) + ": " + reason;
        return kFailure;
    }
    // For example, a file from WriteDataBaseFile with one byte appended reads its database fine
    // but leaves Available at 1, and is refused.
    if (reader.Available() != 0) {
        // Not ours to guess at: a database followed by anything else is not a file we wrote.
        error = quoted(path) + ": unexpected data after the database";
        return kFailure;
    }
    return kSuccess;
}

} // namespace host
