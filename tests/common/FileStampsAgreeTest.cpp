// The data engine's stamp (data files, placed images) and the host's (thumbnails, image folders,
// the runner's files) are two, as neither layer may include the other, but they follow one rule:
// for every way a file can change, written an hour ago or just now, and for a file too large to
// read for a stamp, both say the same.
#include "dataengine/tf/FileStamp.h"
#include "host/core/files/FileStamp.h"
#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace stampsagree {

namespace fs = std::filesystem;

const std::string kBefore = "KEY,TITLE\nK-1,Oak\n";
const std::string kAfter = "KEY,TITLE\nK-2,Elm\n";  // the same size

void Put(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace stampsagree

TEST(FileStampsAgree, BothStampsTellEveryChangeAlike)
{
    namespace fs = std::filesystem;
    using stampsagree::kAfter;
    using stampsagree::kBefore;
    using stampsagree::Put;
    struct Row {
        const char* name;
        std::function<void(const std::string& path)> change;
        bool changed;
    };
    const Row rows[] = {
        {"nothing", [](const std::string&) {}, false},
        {"rewritten with the same size, its write time set back",
         [](const std::string& path) {
             const auto written = fs::last_write_time(path);
             Put(path, kAfter);
             fs::last_write_time(path, written);
         },
         true},
        {"replaced by a rename",
         [](const std::string& path) {
             Put(path + ".next", kAfter);
             fs::last_write_time(path + ".next", fs::last_write_time(path));
             fs::rename(path + ".next", path);
         },
         true},
        {"touched",
         [](const std::string& path) {
             fs::last_write_time(path, fs::last_write_time(path) + std::chrono::nanoseconds(1));
         },
         true},
        {"removed", [](const std::string& path) { fs::remove(path); }, true},
    };
    for (const bool anHourAgo : {true, false}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) +
                         (anHourAgo ? ", written an hour ago" : ", just now"));
            const host::TemporaryFolder folder;
            const std::string path = folder.Path() + "/data.csv";
            Put(path, kBefore);
            if (anHourAgo) {
                fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
            }
            const std::optional<TF::FileStamp> data = TF::FileStamp::of(path);
            const std::optional<host::FileStamp> hosts = host::FileStamp::Of(path);
            ASSERT_TRUE(data.has_value() && hosts.has_value());
            EXPECT_EQ(data->contentHash.has_value(), hosts->mContentHash.has_value());

            row.change(path);

            EXPECT_EQ(TF::FileUnchangedSince(data, path), !row.changed);
            EXPECT_EQ(host::FileUnchangedSince(hosts, path), !row.changed);
        }
    }
    // Too large to read for a stamp, written just now: both stamps tell nothing.
    static_assert(TF::FileStamp::kMaxHashedBytes == host::FileStamp::kMaxHashedBytes);
    static_assert(TF::FileStamp::kUntrustedWriteNanoseconds ==
                  host::FileStamp::kUntrustedWriteNanoseconds);
    const host::TemporaryFolder folder;
    const std::string large = folder.Path() + "/large.csv";
    Put(large, std::string(host::FileStamp::kMaxHashedBytes + 1, 'x'));
    const std::optional<TF::FileStamp> data = TF::FileStamp::of(large);
    const std::optional<host::FileStamp> hosts = host::FileStamp::Of(large);
    ASSERT_TRUE(data.has_value() && hosts.has_value());
    EXPECT_TRUE(data->tellsNothing);
    EXPECT_TRUE(hosts->mTellsNothing);
}
