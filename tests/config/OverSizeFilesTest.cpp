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
    // Reads the file at the path; answers the message given or logged.
    std::function<std::string(const std::string& path)> read;
};

std::string readLog(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(OverSizeFiles, AFourGigabyteFileInThePlaceOfASettingsListOrDataFileIsRefusedUnread)
{
    const host::TemporaryFolder folder;
    const std::string log = folder.Path() + "/trace.log";
    TraceLog::instance().setFileName(log);
    const auto logged = [&log](const std::string&) { return readLog(log); };
    const std::vector<OverSizeRow> rows = {
        {"CSV data", "data.csv",
         [](const std::string& path) {
             CsvRows csvRows;
             DataLoadFailure failure;
             return ParseCsvFile(path, "UTF-8", csvRows, failure) ? std::string("read")
                                                                  : failure.describe();
         }},
        {"encoding settings", kEncodeDefFileName,
         [&](const std::string& path) {
             EXPECT_EQ(ReadEncodeDef(folder.Path() + "/"), "UTF-8");
             return logged(path);
         }},
        {"image field settings", kImageDefFileName,
         [&](const std::string& path) {
             EXPECT_TRUE(ReadImageDef(path).empty());
             return logged(path);
         }},
        {"template settings", kTemplateDefFileName,
         [&](const std::string& path) {
             EXPECT_EQ(ReadTemplateDef(path), "");
             return logged(path);
         }},
        {"plug-in configuration", "config.xml",
         [&](const std::string& path) {
             EXPECT_EQ(cfg::PluginConfigLoader().load(path), nullptr);
             return logged(path);
         }},
        {"not-difference list", "fields.ndc",
         [](const std::string& path) { return ReadNotDiffListFile(path).error; }},
        {"image filter list", VLImgFilterLstFileMgr::GetFileName(),
         [](const std::string& path) {
             std::vector<std::string> entries;
             std::string error;
             EXPECT_EQ(VLImgFilterLstFileMgr().ReadFile(path, entries, error),
                       VLImgFilterLstFileMgr::kTooLarge);
             return error;
         }},
    };
    for (const OverSizeRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.Path() + "/" + row.fileName;
        ASSERT_TRUE(host::MakeSparseFile(path, host::kFourGigabytes));
        std::string message;
        const host::ReadCost cost = host::MeasureReadCost([&] { message = row.read(path); });
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find("too large"), std::string::npos) << message;
        EXPECT_LT(cost.mBytesRead, host::kReadAtMostForARefusal);
        EXPECT_LT(cost.mPeakGrowthBytes, 100u << 20);
        std::filesystem::remove(path);
        std::ofstream(log, std::ios::trunc).close();
    }
    TraceLog::instance().setFileName("");
}
