#include "host/core/files/WholeFileWriting.h"

#include "host/core/files/FileProblems.h"
#include "host/core/files/FileSystemCalls.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/files/InterruptionsHeld.h"
#include "host/core/files/SavingInProgress.h"
#include "host/core/files/WriteOutcomes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace host {

static std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

namespace {

// One whole-file write in progress: owns the temporary file until it has been renamed over the
// target, and removes it on every other way out.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path)
        : mCalls(ActiveFileSystemCalls()), mPath(path), mTemporary(MakeSavingPathFor(path))
    {}
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement()
    {
        if (mDescriptor >= 0) {
            (void)mCalls.Close(mDescriptor);
        }
        // Only a file this write made is removed: never another writer's of the same name. It
        // stops being in progress as it goes, so that an interruption between the two neither
        // leaves it nor misses it.
        const InterruptionsHeld held;
        if (mCreated && !mRenamed) {
            (void)mCalls.Unlink(mTemporary.c_str());
        }
        mInProgress.reset();
    }

    const std::string& GetTemporaryPath() const { return mTemporary; }

    // Refuses a target that is there but is no regular file: renaming over it would put a
    // file where a folder, fifo, device, socket or link stood.
    bool CheckTarget(std::string& error) const
    {
        struct stat status {};
        if (::lstat(mPath.c_str(), &status) != 0) {
            return true;  // nothing there yet, or no folder (the write reports that)
        }
        if (S_ISREG(status.st_mode)) {
            return true;
        }
        error = "cannot write " + QuotedPath(mPath) + ": " +
                (S_ISDIR(status.st_mode)   ? "it is a folder, not a regular file"
                 : S_ISLNK(status.st_mode) ? "it is a link, not a regular file"
                                           : "it is not a regular file (a device, fifo or socket)");
        return false;
    }

    // Removes what interrupted earlier writes left behind, and only those whose process is
    // gone: the temporary file of a writer still at work is its own. What cannot be removed
    // stays; it harms no write.
    void RemoveLeftOvers() const
    {
        for (const std::string& leftOver : ListSavingFilesOf(mPath)) {
            if (IsSavingWriterGone(FindSavingWriter(mPath, leftOver))) {
                (void)mCalls.Unlink(leftOver.c_str());
            }
        }
    }

    bool Create(std::string& error)
    {
        // A name taken already (by chance, or by a writer of the same process id on another
        // machine sharing the folder) is never opened: another name is drawn.
        // From its making until it is renamed or removed, a signal that ends the process
        // removes it: noted as in progress before it is made, so that a process that ends right
        // after the open (killed outright, a crash: no signal can be held off) leaves it
        // known to the one that cleans up after it. The interruptions are held meanwhile, so
        // that none comes between. A name taken already is no longer in progress before another
        // is drawn.
        for (int attempt = 0;; ++attempt) {
            const InterruptionsHeld held;
            mInProgress.emplace(mPath, mTemporary);
            mDescriptor = mCalls.Open(mTemporary.c_str(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (mDescriptor >= 0) {
                break;
            }
            const int reason = errno;
            mInProgress.reset();
            errno = reason;
            if (errno != EEXIST || attempt == 3) {
                mCreated = false;
                return Fail("", error);
            }
            mTemporary = MakeSavingPathFor(mPath);
        }
        mCreated = true;
        KeepPermissions();
        return true;
    }

    bool Write(std::string_view bytes, std::string& error)
    {
        while (!bytes.empty()) {
            const ssize_t written = mCalls.Write(mDescriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return Fail("", error);
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    bool CloseEmpty(std::string& error)
    {
        const int descriptor = mDescriptor;
        mDescriptor = -1;
        if (mCalls.Close(descriptor) != 0) {
            return Fail("", error);
        }
        return true;
    }

    // Opens a file that a library has written at the temporary path, to sync it.
    bool Reopen(std::string& error)
    {
        mDescriptor = mCalls.Open(mTemporary.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0);
        if (mDescriptor < 0) {
            return Fail("", error);
        }
        KeepPermissions();
        return true;
    }

    bool SyncAndClose(std::string& error)
    {
        if (mCalls.Sync(mDescriptor) != 0) {
            return Fail("", error);
        }
        const int descriptor = mDescriptor;
        mDescriptor = -1;
        if (mCalls.Close(descriptor) != 0) {
            return Fail("", error);
        }
        return true;
    }

    // Once renamed the file is replaced, whether or not its folder can be synced after: a
    // folder that cannot be synced leaves `folderProblem` saying so and answers true.
    bool RenameOverTarget(std::string& error, std::string& folderProblem)
    {
        {
            // Renamed and noted as saved with the interruptions held: a signal that comes
            // between would say that a saved file is not.
            const InterruptionsHeld held;
            if (mCalls.Rename(mTemporary.c_str(), mPath.c_str()) != 0) {
                return Fail("", error);
            }
            mRenamed = true;
            mInProgress->NoteSaved();
            mInProgress.reset();
        }
        folderProblem = SyncFolder();
        return true;
    }

    bool Fail(const std::string& what, std::string& error) const
    {
        const int reason = errno;
        error = "cannot write " + QuotedPath(mPath) + ": " + (what.empty() ? "" : what + ": ") +
                std::strerror(reason);
        return false;
    }

private:
    // The rename is only durable once the folder's entry is on the disk. A file system that
    // cannot sync folders (EINVAL) has nothing to sync. Empty when synced, else why not.
    std::string SyncFolder()
    {
        const int folder =
            mCalls.Open(folderOf(mPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (folder < 0) {
            return std::strerror(errno);
        }
        const int synced = mCalls.Sync(folder);
        const int reason = errno;
        (void)mCalls.Close(folder);
        if (synced != 0 && reason != EINVAL) {
            return std::strerror(reason);
        }
        return std::string();
    }

    void KeepPermissions() const
    {
        struct stat previous {};
        if (::stat(mPath.c_str(), &previous) == 0 && S_ISREG(previous.st_mode)) {
            (void)::fchmod(mDescriptor, previous.st_mode & 07777);
        }
    }

    FileSystemCalls& mCalls;
    std::string mPath;
    std::string mTemporary;
    int mDescriptor = -1;
    bool mCreated = false;
    bool mRenamed = false;
    std::optional<SavingInProgress> mInProgress;
};

}  // namespace

// The outcome of a write of `path` noted (WriteOutcomes.h); a file replaced whose folder could
// not be synced is also said as a problem of the host, since it may not survive a crash.
static ErrorCode noteOutcome(const std::string& path, bool replaced, const std::string& error,
                             const std::string& folderProblem)
{
    if (!replaced) {
        NoteFileNotWritten(path, error);
        return kFailure;
    }
    if (!folderProblem.empty()) {
        ReportFileProblem(QuotedPath(path) +
                          " is written, but its folder cannot be synced: " + folderProblem +
                          "; the file is replaced, but after a crash the folder may still "
                          "name the previous one");
    }
    NoteFileWritten(path, folderProblem.empty(), folderProblem);
    return kSuccess;
}

ErrorCode WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error)
{
    FileReplacement replacement(path);
    std::string folderProblem;
    if (!replacement.CheckTarget(error)) {
        return noteOutcome(path, false, error, folderProblem);
    }
    replacement.RemoveLeftOvers();
    const bool replaced = replacement.Create(error) && replacement.Write(bytes, error) &&
                          replacement.SyncAndClose(error) &&
                          replacement.RenameOverTarget(error, folderProblem);
    return noteOutcome(path, replaced, error, folderProblem);
}

ErrorCode WriteWholeFileInCheckedPieces(const std::string& path,
                                        const ProduceCheckedPieces& produce, std::string& error)
{
    FileReplacement replacement(path);
    std::string folderProblem;
    if (!replacement.CheckTarget(error)) {
        return noteOutcome(path, false, error, folderProblem);
    }
    replacement.RemoveLeftOvers();
    if (!replacement.Create(error)) {
        return noteOutcome(path, false, error, folderProblem);
    }
    std::string gathered;
    gathered.reserve(kWholeFilePieceBytes);
    bool failed = false;
    const PutFilePiece put = [&](std::string_view piece) {
        if (failed) {
            return false;
        }
        if (gathered.size() + piece.size() > kWholeFilePieceBytes) {
            failed = !replacement.Write(gathered, error);
            gathered.clear();
        }
        if (!failed && piece.size() >= kWholeFilePieceBytes) {
            failed = !replacement.Write(piece, error);
        } else if (!failed) {
            gathered.append(piece);
        }
        return !failed;
    };
    std::string reason;
    if (!produce(put, reason) && !failed) {
        failed = true;
        error = "cannot write " + QuotedPath(path) + ": " + reason;
    }
    const bool replaced = !failed && replacement.Write(gathered, error) &&
                          replacement.SyncAndClose(error) &&
                          replacement.RenameOverTarget(error, folderProblem);
    return noteOutcome(path, replaced, error, folderProblem);
}

ErrorCode WriteWholeFileInPieces(const std::string& path, const ProducePieces& produce,
                                 std::string& error)
{
    return WriteWholeFileInCheckedPieces(
        path,
        [&produce](const PutFilePiece& put, std::string& /*reason*/) {
            produce(put);
            return true;
        },
        error);
}

ErrorCode WriteWholeFileWith(const std::string& path, const ProduceFile& produce,
                             std::string& error)
{
    FileReplacement replacement(path);
    std::string folderProblem;
    if (!replacement.CheckTarget(error)) {
        return noteOutcome(path, false, error, folderProblem);
    }
    replacement.RemoveLeftOvers();
    // Made empty first, so that a folder that cannot take it is reported with the system's
    // reason rather than the library's.
    if (!replacement.Create(error) || !replacement.CloseEmpty(error)) {
        return noteOutcome(path, false, error, folderProblem);
    }
    std::string reason;
    if (!produce(replacement.GetTemporaryPath(), reason)) {
        error = "cannot write " + QuotedPath(path) + ": " + reason;
        return noteOutcome(path, false, error, folderProblem);
    }
    const bool replaced = replacement.Reopen(error) && replacement.SyncAndClose(error) &&
                          replacement.RenameOverTarget(error, folderProblem);
    return noteOutcome(path, replaced, error, folderProblem);
}

}  // namespace host
