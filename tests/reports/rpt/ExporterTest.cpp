#include "reports/rpt/Exporter.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostSettings.h"
#include "host/core/files/SavingFiles.h"
#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 20000;
constexpr std::uintmax_t kLineBytes = 100;  // 99 and the line feed

class OutputFileProviderTest : public ::testing::Test {
protected:
    OutputFileProviderTest() : mEnvironment(host::HostSettings()) {}

    host::TemporaryFolder mFolder;
    host::HostEnvironment mEnvironment;
    const std::string mPath = mFolder.Path() + "/report.xml";
};

TEST_F(OutputFileProviderTest, LinesGoIntoTheFileAsTheyAreWrittenNotHeldTillTheEnd)
{
    std::ofstream(mPath, std::ios::binary) << "previous";
    rpt::OutputFileProvider file(mPath);
    ASSERT_TRUE(file.open());
    const std::string line(kLineBytes - 1, 'x');
    std::uintmax_t onDiskBeforeTheEnd = 0;
    ASSERT_TRUE(file.write([&] {
        for (int i = 0; i < kLines; ++i) {
            EXPECT_TRUE(file.writeLine(line));
        }
        // The report's file is still the previous one; the lines are in the temporary file.
        const std::vector<std::string> saving = host::ListSavingFilesOf(mPath);
        ASSERT_EQ(saving.size(), 1u);
        onDiskBeforeTheEnd = std::filesystem::file_size(saving.front());
        EXPECT_EQ(std::filesystem::file_size(mPath), 8u);
    })) << file.getError();
    // All but what the stream's buffer holds went out before the walk ended.
    EXPECT_GE(onDiskBeforeTheEnd, kLines * kLineBytes - (1u << 16));
    EXPECT_EQ(std::filesystem::file_size(mPath), kLines * kLineBytes);
    EXPECT_TRUE(host::ListSavingFilesOf(mPath).empty());
    // Nothing is written outside the one write.
    EXPECT_FALSE(file.writeLine(line));
    EXPECT_FALSE(file.write([] {}));
    EXPECT_EQ(std::filesystem::file_size(mPath), kLines * kLineBytes);
}

}  // namespace
