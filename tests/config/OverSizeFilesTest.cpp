// Every reader of the plug-in's settings, lists and data files refuses a file far larger than
// its kind ever is: without reading it, in bounded memory, saying "too large".
#include "config/CsvFileReader.h"
#include "config/NotDiffListFile.h"
#include "config/TemplateDefReaders.h"
#include "config/cfg/PluginConfigLoader.h"
#include "dataengine/util/TraceLog.h"
#include "dataengine/util/VLImgFilterLstFileMgr.h"
#include "host/testkit/ReadCost.h"
#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct OverSizeRow {
    const char* name;
    std::string fileName;
    // Reads the file at the path; answers the message given or logged, and sets `refusedResult`
    // to whether the reader's result is the one it gives for a file it refused.
    std::function<std::string(const std::string& path, bool& refusedResult)> read;
};

std::string readLog(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One row for each reader; `folder` holds the files, `log` the trace log they log to.
std::vector<OverSizeRow> overSizeRows(const host::TemporaryFolder& folder, const std::string& log)
{
    const auto logged = [log](const std::string&) { return readLog(log); };
    return {
        {"CSV data", "data.csv",
         [](const std::string& path, bool& refusedResult) {
             CsvRows csvRows;
             DataLoadFailure failure;
             refusedResult = !ParseCsvFile(path, "UTF-8", csvRows, failure);
             return refusedResult ? failure.describe() : std::string("read");
         }},
        {"encoding settings", kEncodeDefFileName,
         [&folder, logged](const std::string& path, bool& refusedResult) {
             refusedResult = ReadEncodeDef(folder.Path() + "/") == "UTF-8";
             return logged(path);
         }},
        {"image field settings", kImageDefFileName,
         [logged](const std::string& path, bool& refusedResult) {
             refusedResult = ReadImageDef(path).empty();
             return logged(path);
         }},
        {"template settings", kTemplateDefFileName,
         [logged](const std::string& path, bool& refusedResult) {
             refusedResult = ReadTemplateDef(path).empty();
             return logged(path);
         }},
        {"plug-in configuration", "config.xml",
         [logged](const std::string& path, bool& refusedResult) {
             refusedResult = cfg::PluginConfigLoader().load(path) == nullptr;
             return logged(path);
         }},
        {"not-difference list", "fields.ndc",
         [](const std::string& path, bool& refusedResult) {
             const NotDiffListRead list = ReadNotDiffListFile(path);
             refusedResult = !list.error.empty();
             return list.error;
         }},
        {"image filter list", VLImgFilterLstFileMgr::GetFileName(),
         [](const std::string& path, bool& refusedResult) {
             std::vector<std::string> entries;
             std::string error;
             refusedResult = VLImgFilterLstFileMgr().ReadFile(path, entries, error) ==
                             VLImgFilterLstFileMgr::kTooLarge;
             return error;
         }},
    };
}

}  // namespace

TEST(OverSizeFiles, AFourGigabyteFileInThePlaceOfASettingsListOrDataFileIsRefusedUnread)
{
    const host::TemporaryFolder folder;
    const std::string log = folder.Path() + "/trace.log";
    TraceLog::instance().setFileName(log);
    const std::vector<OverSizeRow> rows = overSizeRows(folder, log);
    for (const OverSizeRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.Path() + "/" + row.fileName;
        ASSERT_TRUE(host::MakeSparseFile(path, host::kFourGigabytes));
        std::string message;
        bool refusedResult = false;
        const host::ReadCost cost =
            host::MeasureReadCost([&] { message = row.read(path, refusedResult); });
        EXPECT_TRUE(refusedResult);
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find("too large"), std::string::npos) << message;
        EXPECT_LT(cost.mBytesRead, host::kReadAtMostForARefusal);
        EXPECT_LT(cost.mPeakGrowthBytes, 100u << 20);
        std::filesystem::remove(path);
        std::ofstream(log, std::ios::trunc).close();
    }
    TraceLog::instance().setFileName("");
}

// Each reader's limit counts bytes, learnt from its refusal of the huge file: a file of exactly
// that many bytes of text that is not ASCII (characters of two, three and four bytes) is not
// refused for its size, and one byte more is, naming the file and its size.
TEST(OverSizeFiles, AFileAtTheSizeLimitIsNotTooLargeAndOneByteMoreIs)
{
    const host::TemporaryFolder folder;
    const std::string log = folder.Path() + "/trace.log";
    TraceLog::instance().setFileName(log);
    const std::string atMost = "bytes, at most ";
    // "# é€𝄞" and a line feed: 12 bytes.
    const std::string line = "# \xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\n";
    for (const OverSizeRow& row : overSizeRows(folder, log)) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.Path() + "/" + row.fileName;
        ASSERT_TRUE(host::MakeSparseFile(path, host::kFourGigabytes));
        bool refusedResult = false;
        const std::string huge = row.read(path, refusedResult);
        EXPECT_TRUE(refusedResult);
        std::ofstream(log, std::ios::trunc).close();
        const std::size_t limitAt = huge.find(atMost);
        ASSERT_NE(limitAt, std::string::npos) << huge;
        const std::size_t limit = std::stoul(huge.substr(limitAt + atMost.size()));
        // The smaller limits are tried; a larger one costs its size in the test's time.
        if (limit > (std::size_t{8} << 20)) {
            continue;
        }
        std::string text;
        text.reserve(limit + 1);
        while (text.size() + line.size() <= limit) {
            text += line;
        }
        text += std::string(limit - text.size(), '#');
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        const std::string atLimit = row.read(path, refusedResult);
        EXPECT_EQ(atLimit.find("too large"), std::string::npos) << atLimit;
        std::ofstream(log, std::ios::trunc).close();
        std::ofstream(path, std::ios::binary | std::ios::app) << "#";
        const std::string above = row.read(path, refusedResult);
        EXPECT_TRUE(refusedResult);
        EXPECT_NE(above.find(path), std::string::npos) << above;
        EXPECT_NE(above.find("too large: " + std::to_string(limit + 1) + " bytes"),
                  std::string::npos)
            << above;
        std::filesystem::remove(path);
        std::ofstream(log, std::ios::trunc).close();
    }
    TraceLog::instance().setFileName("");
}
