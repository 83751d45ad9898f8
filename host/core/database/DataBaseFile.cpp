#include "host/core/database/DataBaseFile.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/OlderDataBaseFile.h"
#include "host/core/files/SavingInProgress.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/streams/ByteCountingStream.h"
#include "host/core/streams/ChecksummedBlockWriter.h"
#include "host/core/streams/ChecksummedBlocks.h"
#include "host/core/streams/MemoryStream.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace host {

static std::string quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

namespace {

// While it lives, the problems that reading a file's objects reports are held back; when it goes
// they are reported in order to whoever took the problems before, each naming the file (a stored
// block read short or long), except those that name a file of their own by its absolute path in
// quotes (a settings file that an object reads as it is made): they are about that file and go
// as they are.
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
            const bool namesItsOwnFile = problem.find("\"/") != std::string::npos;
            mModel.ReportProblem(namesItsOwnFile ? problem : quoted(mPath) + ": " + problem);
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
    // An interruption while the content is made leaves the file not saved, and says so.
    const SavingInProgress saving(path);
    MemoryStream writer = MemoryStream::Writer();
    std::string header(magic);
    writer.XferByte(reinterpret_cast<uchar*>(header.data()), header.size());
    writer.XferInt32(version);
    if (version == kPlainDataBaseFileVersion) {
        db.Write(writer);
        const std::vector<uchar>& bytes = writer.Bytes();
        return WriteWholeFile(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
            error);
    }
    // The body is framed as it goes into the file, a block at a time, so that the database's
    // bytes are never held whole: they are written twice, counted first (a placed body starts
    // with its block count), then into the blocks.
    ByteCountingStream counter;
    db.Write(counter);
    const BlockPlaceKind place = version == kChecksummedDataBaseFileVersion
                                     ? BlockPlaceKind::kUnplaced
                                     : BlockPlaceKind::kPlaced;
    const auto asText = [](const uchar* data, std::size_t size) {
        return std::string_view(reinterpret_cast<const char*>(data), size);
    };
    return WriteWholeFileInCheckedPieces(
        path,
        [&](const PutFilePiece& put, std::string& reason) {
            if (!put(asText(writer.Bytes().data(), writer.Bytes().size()))) {
                return false;  // the write failed, and says so itself
            }
            ChecksummedBlockWriter body(
                counter.Count(), place,
                [&](const uchar* data, std::size_t size) { return put(asText(data, size)); });
            db.Write(body);
            // Also false when a write failed, whose own error is then the one said.
            if (!body.Finish()) {
                reason = "the database wrote other bytes than it counted";
                return false;
            }
            return true;
        },
        error);
}

static bool isKnownVersion(int32 version)
{
    return version == kPlainDataBaseFileVersion || version == kChecksummedDataBaseFileVersion ||
           version == kPlacedBlocksDataBaseFileVersion;
}

static int32 int32At(const std::string& bytes, std::size_t at)
{
    MemoryStream reader = MemoryStream::Reader(
        std::vector<uchar>(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + sizeof(int32))));
    int32 value = 0;
    reader.XferInt32(value);
    return value;
}

// The header and the size, looked at before the whole file is read: a file of another kind or
// one too large is refused for what it is, whatever its size, in no time.
static ErrorCode checkHeader(const std::string& path, std::string_view magic, std::string& error,
                             DataBaseFileProblemKind& problem)
{
    problem = DataBaseFileProblemKind::kNotReadable;
    std::FILE* file = OpenRegularFileForReading(path, error);
    if (file == nullptr) {
        return kFailure;
    }
    struct stat status {};
    if (::fstat(::fileno(file), &status) != 0) {
        error = "cannot read " + quoted(path) + ": " + std::strerror(errno);
        std::fclose(file);
        return kFailure;
    }
    std::string header(magic.size() + sizeof(int32), '\0');
    const std::size_t count = std::fread(header.data(), 1, header.size(), file);
    const bool readFailed = std::ferror(file) != 0;
    const int readError = errno;
    std::fclose(file);
    if (readFailed) {
        error = "cannot read " + quoted(path) + ": " + std::strerror(readError);
        return kFailure;
    }
    problem = DataBaseFileProblemKind::kDamaged;
    if (static_cast<std::uint64_t>(status.st_size) > kMaxDataBaseFileBytes) {
        error = DescribeTooLarge(path, static_cast<std::uint64_t>(status.st_size),
                                 kMaxDataBaseFileBytes);
        return kFailure;
    }
    if (header.compare(0, magic.size(), magic) != 0 || count < magic.size()) {
        error = quoted(path) + " is not a " + std::string(magic) + " file";
        return kFailure;
    }
    if (count < header.size()) {
        error = quoted(path) + " is truncated: its format version is missing";
        return kFailure;
    }
    const int32 version = int32At(header, magic.size());
    if (!isKnownVersion(version)) {
        error = quoted(path) + ": format version " + std::to_string(version) + " is not supported";
        return kFailure;
    }
    problem = DataBaseFileProblemKind::kNone;
    return kSuccess;
}

ErrorCode ReadDataBaseFile(IDataBase& db, const std::string& path, std::string_view magic,
                           std::string& error)
{
    DataBaseFileProblemKind problem = DataBaseFileProblemKind::kNone;
    return ReadDataBaseFile(db, path, magic, error, problem);
}

// The read itself; `version` is the file's format version once its header is read.
static ErrorCode readFile(IDataBase& db, const std::string& path, std::string_view magic,
                          std::string& error, DataBaseFileProblemKind& problem, int32& version)
{
    if (checkHeader(path, magic, error, problem) != kSuccess) {
        return kFailure;
    }
    std::string contents;
    if (ReadWholeFile(path, contents, error, kMaxDataBaseFileBytes) != kSuccess) {
        // Changed since its header was read: what it is now is not known.
        problem = DataBaseFileProblemKind::kNotReadable;
        return kFailure;
    }
    problem = DataBaseFileProblemKind::kDamaged;
    std::vector<uchar> bytes(contents.begin(), contents.end());
    MemoryStream reader = MemoryStream::Reader(std::move(bytes));
    std::string header(magic.size(), '\0');
    reader.XferByte(reinterpret_cast<uchar*>(header.data()), header.size());
    if (reader.IsBad() || header != magic) {
        error = quoted(path) + " is not a " + std::string(magic) + " file";
        return kFailure;
    }
    reader.XferInt32(version);
    if (reader.IsBad()) {
        error = quoted(path) + " is truncated: its format version is missing";
        return kFailure;
    }
    if (!isKnownVersion(version)) {
        error = quoted(path) + ": format version " + std::to_string(version) + " is not supported";
        return kFailure;
    }
    std::string reason;
    MemoryStream checked = MemoryStream::Reader({});
    const bool inBlocks = version != kPlainDataBaseFileVersion;
    if (inBlocks) {
        // Every block is checked before any object is read, so a damaged file changes nothing.
        const std::size_t start = reader.Position();
        const auto* body = reinterpret_cast<const uchar*>(contents.data()) + start;
        std::vector<uchar> database;
        const BlockPlaceKind place = version == kChecksummedDataBaseFileVersion
                                         ? BlockPlaceKind::kUnplaced
                                         : BlockPlaceKind::kPlaced;
        if (!ReadChecksummedBlocks(body, contents.size() - start, start, place, database, reason)) {
            error = quoted(path) + ": " + reason;
            return kFailure;
        }
        checked = MemoryStream::Reader(std::move(database));
    }
    MemoryStream& databaseStream = inBlocks ? checked : reader;
    if (version != kDataBaseFileVersion) {
        const std::vector<uchar>& database = databaseStream.Bytes();
        const std::size_t start = databaseStream.Position();
        if (!CheckOlderDataBaseLayout(database.data() + start, database.size() - start, reason)) {
            error = quoted(path) + ": " + reason;
            return kFailure;
        }
    }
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
    problem = DataBaseFileProblemKind::kNone;
    return kSuccess;
}

ErrorCode ReadDataBaseFile(IDataBase& db, const std::string& path, std::string_view magic,
                           std::string& error, DataBaseFileProblemKind& problem)
{
    int32 version = 0;
    if (readFile(db, path, magic, error, problem, version) != kSuccess) {
        return kFailure;
    }
    if (version != kDataBaseFileVersion) {
        db.GetObjectModel().ReportProblem(DescribeOlderDataBaseFile(path, version));
    }
    return kSuccess;
}

}  // namespace host
