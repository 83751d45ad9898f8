#include "host/testkit/ReadCost.h"

#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

// A process that has ended and been waited for: nothing can be counted of it.
static pid_t endedProcess()
{
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    int status = 0;
    (void)waitpid(child, &status, 0);
    return child;
}

// The count of this process grows by what it reads; that of a process that is gone is not
// taken, never read as 0.
TEST(ReadCost, TheBytesReadAreCountedOrNotTakenNeverZeroByDefault)
{
    const host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/ten-thousand";
    std::ofstream(path, std::ios::binary) << std::string(10000, 'x');
    const host::ReadCost cost = host::MeasureReadCost([&] {
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(text.size(), 10000u);
    });
    EXPECT_GE(cost.mBytesRead, 10000u);
    EXPECT_LT(cost.mBytesRead, 10000u + (1u << 20));
    EXPECT_FALSE(host::BytesReadByProcess(endedProcess()).has_value());
}

// A count not taken fails the test that builds on it, and answers what no "read at most" check
// takes; counts taken give their difference.
TEST(ReadCost, ACountNotTakenFailsTheTest)
{
    struct Row {
        const char* name;
        std::optional<std::uint64_t> before;
        std::optional<std::uint64_t> after;
    };
    const Row notTaken[] = {
        {"before", std::nullopt, 10},
        {"after", 10, std::nullopt},
        {"either", std::nullopt, std::nullopt},
    };
    for (const Row& row : notTaken) {
        SCOPED_TRACE(row.name);
        std::uint64_t bytes = 0;
        EXPECT_NONFATAL_FAILURE(bytes = host::BytesReadBetween(row.before, row.after),
                                "the bytes read cannot be counted");
        EXPECT_EQ(bytes, std::numeric_limits<std::uint64_t>::max());
    }
    EXPECT_EQ(host::BytesReadBetween(10, 25), 15u);
    EXPECT_EQ(host::BytesReadBetween(0, 0), 0u);
}
