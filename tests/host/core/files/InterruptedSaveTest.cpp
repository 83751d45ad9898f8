// A save interrupted by a signal at an exact point of a whole-file write: the file-system calls
// raise the signal themselves, right after the call they stand for, so that each edge of the
// write is hit every time. The write runs in a child process whose handler does what the
// runner's does (InterruptedChild.h).

#include "host/core/files/SavingInProgress.h"

#include "host/core/files/FileSystemCalls.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostSettings.h"
#include "host/core/files/WholeFile.h"
#include "host/testkit/TemporaryFolder.h"
#include "tests/host/core/files/InterruptedChild.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Where the calls raise the signal: right after the temporary file is made, after the first
// write into it, after it is renamed over the target; never. kEndedAfterMaking: the process
// ends right after the temporary file is made by a signal no handler sees (killed outright, a
// crash), and what cleans up after it (the runner, from the table it shares) does its work
// there.
enum class RaisedKind { kAfterMaking, kAfterWriting, kAfterRenaming, kNever, kEndedAfterMaking };

constexpr const char* kEndedWhy = "the run's process ended while it was written";

// The POSIX calls, raising SIGTERM right after the chosen one succeeded on a temporary file.
class InterruptingCalls final : public host::FileSystemCalls {
public:
    explicit InterruptingCalls(RaisedKind raised) : mRaised(raised) {}

    int Open(const char* path, int flags, mode_t mode) override
    {
        const int descriptor = FileSystemCalls::Open(path, flags, mode);
        if (descriptor >= 0 && (flags & O_CREAT) != 0) {
            RaiseAt(RaisedKind::kAfterMaking);
            if (mRaised == RaisedKind::kEndedAfterMaking) {
                host::SavingInProgress::AbandonAll(hosttest::gInterruptedChildReport, kEndedWhy);
                sigset_t ending;
                sigemptyset(&ending);
                sigaddset(&ending, SIGTERM);
                struct sigaction plain {};
                plain.sa_handler = SIG_DFL;
                sigemptyset(&plain.sa_mask);
                sigaction(SIGTERM, &plain, nullptr);
                (void)raise(SIGTERM);
                (void)sigprocmask(SIG_UNBLOCK, &ending, nullptr);
            }
        }
        return descriptor;
    }
    ssize_t Write(int descriptor, const void* bytes, std::size_t count) override
    {
        const ssize_t written = FileSystemCalls::Write(descriptor, bytes, count);
        RaiseAt(RaisedKind::kAfterWriting);
        return written;
    }
    int Rename(const char* from, const char* to) override
    {
        const int renamed = FileSystemCalls::Rename(from, to);
        if (renamed == 0) {
            RaiseAt(RaisedKind::kAfterRenaming);
        }
        return renamed;
    }

private:
    void RaiseAt(RaisedKind point) const
    {
        if (point == mRaised) {
            (void)raise(SIGTERM);
        }
    }

    RaisedKind mRaised;
};

// Runs `save` in a child process with the calls of `raised` in place and SIGTERM's handler
// set; what the handler writes goes to `reportPath`.
hosttest::InterruptedEnding runInterrupted(RaisedKind raised, const std::string& reportPath,
                                           const std::function<void()>& save)
{
    return hosttest::RunInterruptedChild(reportPath, [&] {
        InterruptingCalls calls(raised);
        host::HostEnvironment environment{host::HostSettings()};
        environment.SetFileSystemCalls(&calls);
        save();
    });
}

std::string notSavedLine(const std::string& path)
{
    return "vlhost: \"" + path + "\" is not saved: interrupted while it was written\n";
}

}  // namespace

// A signal at either edge of a whole-file write, or in between, leaves no temporary file; it
// names the target as not saved exactly when the target still holds the previous file, once
// however many saves of it were under way, and by the name a package's file is shown as.
TEST(InterruptedSave, NoTemporaryFileAndNoFalseWordAtAnyEdgeOfAWrite)
{
    constexpr const char* kPrevious = "previous";
    constexpr const char* kNew = "new content";
    struct Row {
        const char* name;
        RaisedKind raised;
        bool withOuterSave;   // inside a save of the same target that makes its content
        const char* shownAs;  // the name saves are shown by, or none
        bool saved;           // the target holds the new content after
    };
    const Row rows[] = {
        {"right after the temporary file is made", RaisedKind::kAfterMaking, false, nullptr, false},
        {"while it is written", RaisedKind::kAfterWriting, false, nullptr, false},
        {"right after the rename", RaisedKind::kAfterRenaming, false, nullptr, true},
        {"a document's write, right after the temporary file is made", RaisedKind::kAfterMaking,
         true, nullptr, false},
        {"a document's write, while it is written", RaisedKind::kAfterWriting, true, nullptr,
         false},
        {"a document's write, right after the rename", RaisedKind::kAfterRenaming, true, nullptr,
         true},
        {"a package's file, while it is written", RaisedKind::kAfterWriting, false,
         "package/shop.zip", false},
        {"ended outright right after the temporary file is made", RaisedKind::kEndedAfterMaking,
         false, nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::TemporaryFolder folder;
        const std::string target = folder.Path() + "/doc.indd";
        std::ofstream(target, std::ios::binary) << kPrevious;
        const std::string shown = row.shownAs ? folder.Path() + "/" + row.shownAs : target;
        const hosttest::InterruptedEnding ending =
            runInterrupted(row.raised, folder.Path() + "/said.txt", [&] {
                std::optional<host::SavingInProgress::ShownAs> shownAs;
                if (row.shownAs) {
                    shownAs.emplace(shown);
                }
                std::optional<host::SavingInProgress> outer;
                if (row.withOuterSave) {
                    outer.emplace(target);
                }
                std::string error;
                (void)host::WriteWholeFile(target, kNew, error);
            });
        EXPECT_TRUE(ending.mKilledBySignal);
        EXPECT_TRUE(host::ListSavingFilesOf(target).empty());
        EXPECT_EQ(readAll(target), row.saved ? kNew : kPrevious);
        const std::string notSaved =
            row.raised == RaisedKind::kEndedAfterMaking
                ? "vlhost: \"" + shown + "\" is not saved: " + kEndedWhy + "\n"
                : notSavedLine(shown);
        EXPECT_EQ(ending.mSaid, row.saved ? std::string() : notSaved);
    }
}

// A save whose content is still being made, nothing on the disk yet, is named as not saved by
// an interruption; once its file is renamed into place, or once it is over, it is not.
TEST(InterruptedSave, ASaveStillMakingItsContentIsNamedNotSaved)
{
    const host::TemporaryFolder folder;
    const std::string target = folder.Path() + "/doc.indd";
    const std::string report = folder.Path() + "/said.txt";
    const hosttest::InterruptedEnding making = runInterrupted(RaisedKind::kNever, report, [&] {
        const host::SavingInProgress saving(target);
        (void)raise(SIGTERM);
    });
    EXPECT_TRUE(making.mKilledBySignal);
    EXPECT_EQ(making.mSaid, notSavedLine(target));

    const hosttest::InterruptedEnding over = runInterrupted(RaisedKind::kNever, report, [&] {
        {
            const host::SavingInProgress saving(target);
        }
        (void)raise(SIGTERM);
    });
    EXPECT_TRUE(over.mKilledBySignal);
    EXPECT_EQ(over.mSaid, "");
}

// A temporary file gone when the handler comes was renamed into place by a write on another
// thread that had not noted it yet: the handler says nothing of its target. One still there
// is removed and its target named.
TEST(InterruptedSave, TheHandlerTellsARenamedFileFromOneNotSavedByWhatItFinds)
{
    const host::TemporaryFolder folder;
    const std::string target = folder.Path() + "/doc.indd";
    const std::string temporary = host::MakeSavingPathFor(target);
    const std::string report = folder.Path() + "/said.txt";
    const int descriptor = ::open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0);
    {
        const host::SavingInProgress renamed(target, temporary);
        host::SavingInProgress::AbandonAll(descriptor);
    }
    EXPECT_EQ(readAll(report), "");
    std::ofstream(temporary) << "part";
    {
        const host::SavingInProgress left(target, temporary);
        host::SavingInProgress::AbandonAll(descriptor);
    }
    (void)::close(descriptor);
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_EQ(readAll(report), notSavedLine(target));
}
