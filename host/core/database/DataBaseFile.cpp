#include "host/core/database/DataBaseFile.h"

#include "host/core/database/IDataBase.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/streams/ChecksummedBlocks.h"
#include "host/core/streams/MemoryStream.h"

#include <functional>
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
        mModel.SetProblemSink([this](std::string problem) { mHeld.push_back(std::move(problem)); });
    }
    FileProblems(const FileProblems&) = delete;
    FileProblems& operator=(const FileProblems&) = delete;
    ~FileProblems()
    {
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

ErrorCode WriteDataBaseFile(const IDataBase& db, const std::string& path, std::string_view magic,
                            std::string& error, int32 version)
{
    MemoryStream writer = MemoryStream::Writer();
    std::string header(magic);
    writer.XferByte(reinterpret_cast<uchar*>(header.data()), header.size());
    writer.XferInt32(version);
    MemoryStream body = MemoryStream::Writer();
    db.Write(version == kPlainDataBaseFileVersion ? writer : body);
    if (version != kPlainDataBaseFileVersion) {
        std::vector<uchar> blocks = FrameInChecksummedBlocks(body.Bytes());
        writer.XferByte(blocks.data(), blocks.size());
    }

    const std::vector<uchar>& bytes = writer.Bytes();
    return WriteWholeFile(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

ErrorCode ReadDataBaseFile(IDataBase& db, const std::string& path, std::string_view magic,
                           std::string& error)
{
    std::string contents;
    if (ReadWholeFile(path, contents, error) != kSuccess) {
        return kFailure;
    }
    std::vector<uchar> bytes(contents.begin(), contents.end());
    MemoryStream reader = MemoryStream::Reader(std::move(bytes));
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
    if (version != kPlainDataBaseFileVersion && version != kChecksummedDataBaseFileVersion) {
        error = quoted(path) + ": format version " + std::to_string(version) + " is not supported";
        return kFailure;
    }
    std::string reason;
    MemoryStream checked = MemoryStream::Reader({});
    if (version == kChecksummedDataBaseFileVersion) {
        // Every block is checked before any object is read, so a damaged file changes nothing.
        const std::size_t start = reader.Position();
        const auto* body = reinterpret_cast<const uchar*>(contents.data()) + start;
        std::vector<uchar> database;
        if (!ReadChecksummedBlocks(body, contents.size() - start, start, database, reason)) {
            error = quoted(path) + ": " + reason;
            return kFailure;
        }
        checked = MemoryStream::Reader(std::move(database));
    }
    MemoryStream& databaseStream = version == kChecksummedDataBaseFileVersion ? checked : reader;
    const FileProblems problems(db.GetObjectModel(), path);
    if (db.Read(databaseStream, reason) != kSuccess) {
        error = quoted(path) + ": " + reason;
        return kFailure;
    }
    if (databaseStream.Available() != 0) {
        // Not ours to guess at: a database followed by anything else is not a file we wrote.
        error = quoted(path) + ": unexpected data after the database";
        return kFailure;
    }
    return kSuccess;
}

}  // namespace host
