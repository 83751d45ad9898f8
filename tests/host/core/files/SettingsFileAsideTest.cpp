// Settings files put aside: each under the first free name, nothing put aside earlier replaced,
// the bytes kept as they were.

#include "host/core/files/SettingsFileAside.h"

#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void WriteSettingsBytes(const std::string& path, const std::string& bytes)
{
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
    const std::string expected[] = {"first", std::string("\0second\xff", 8), "third"};
    const std::string names[] = {path + ".unreadable", path + ".unreadable.2",
                                 path + ".unreadable.3"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        WriteSettingsBytes(path, expected[i]);
        std::string aside;
        std::string reason;
        ASSERT_TRUE(host::PutSettingsFileAside(path, aside, reason)) << reason;
        EXPECT_EQ(aside, names[i]);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ReadSettingsBytes(names[i]), expected[i]);
    }
    std::string aside;
    std::string reason;
    EXPECT_FALSE(host::PutSettingsFileAside(path, aside, reason));
    EXPECT_EQ(reason, "No such file or directory");
}
