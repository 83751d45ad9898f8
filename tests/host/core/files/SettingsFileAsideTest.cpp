// Settings files put aside: each under the first free name, nothing put aside earlier replaced,
// the bytes kept as they were.

#include "host/core/files/SettingsFileAside.h"

#include "host/core/files/FileSystemCalls.h"
#include "host/core/files/HostEnvironment.h"
#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void WriteSettingsBytes(const std::string& path, const std::string& bytes)
{
    // The unnamed binary stream writes the bytes unchanged, NUL included, and closes at the end of
    // the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadSettingsBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(SettingsFileAside, EachFileGoesToTheFirstFreeNameWithItsBytes)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/options.dat";
    // The explicit length of 8 keeps the leading '\0' and the final '\xff'; built from a C string,
    // it would end at the NUL.
    const std::string expected[] = {"first", std::string("\0second\xff", 8), "third"};
    // The first free name has no number; numbering starts at ".2".
    const std::string names[] = {path + ".unreadable", path + ".unreadable.2",
                                 path + ".unreadable.3"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        WriteSettingsBytes(path, expected[i]);
        std::string aside;
        std::string reason;
        ASSERT_TRUE(host::PutSettingsFileAside(path, aside, reason)) << reason;
        EXPECT_EQ(aside, names[i]);
        // The file is moved, not copied, so the next pass must write `path` again.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ReadSettingsBytes(names[i]), expected[i]);
    }
    std::string aside;
    std::string reason;
    // Once `path` is gone there is nothing to put aside. The reason given is the system's text for
    // a missing file.
    EXPECT_FALSE(host::PutSettingsFileAside(path, aside, reason));
    EXPECT_EQ(reason, "No such file or directory");
}

namespace {

// The POSIX calls, but another run puts its own damaged file aside under the first name just
// before this one's rename: the race between finding a free name and taking it.
class AnotherRunPutsAsideFirst final : public host::FileSystemCalls {
public:
    // Both rename calls are overridden, so the race happens whichever one PutSettingsFileAside
    // uses.
    int Rename(const char* from, const char* to) override
    {
        PutAsideFirst(to);
        return FileSystemCalls::Rename(from, to);
    }
    int RenameWithoutReplacing(const char* from, const char* to) override
    {
        PutAsideFirst(to);
        return FileSystemCalls::RenameWithoutReplacing(from, to);
    }

private:
    void PutAsideFirst(const std::string& to)
    {
        // Only the first rename finds its name already taken, so the next attempt under the
        // following name can succeed.
        if (!mDone) {
            mDone = true;
            WriteSettingsBytes(to, "the other run's");
        }
    }
    bool mDone = false;
};

}  // namespace

// Another file appears under the first free name just before this run's rename. The run must move
// on to ".unreadable.2" and leave the other run's bytes as they were.
TEST(SettingsFileAside, AFilePutAsideAMomentBeforeIsNotReplaced)
{
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/options.dat";
    WriteSettingsBytes(path, "this run's");
    host::HostEnvironment environment{host::HostSettings()};
    // `calls` is declared after `environment`, so it is destroyed first. The reset below keeps
    // `environment` from holding a pointer to it.
    AnotherRunPutsAsideFirst calls;
    environment.SetFileSystemCalls(&calls);
    std::string aside;
    std::string reason;
    ASSERT_TRUE(host::PutSettingsFileAside(path, aside, reason)) << reason;
    environment.SetFileSystemCalls(nullptr);
    // The first name was taken by the race, so this run's file ends up at the next number.
    EXPECT_EQ(aside, path + ".unreadable.2");
    EXPECT_EQ(ReadSettingsBytes(path + ".unreadable"), "the other run's");
    EXPECT_EQ(ReadSettingsBytes(path + ".unreadable.2"), "this run's");
    EXPECT_FALSE(std::filesystem::exists(path));
}
