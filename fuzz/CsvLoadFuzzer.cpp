// Fuzz target "csv_load": a CSV data file with the data folder's three settings files, loaded
// as the session loads a CSV file (LoadDataFileInto: settings read, CSV read, its rows made into
// the tree their edition file would give, that tree loaded through the data manager).
//
// Input: byte 0 chooses the encoding named in "vlEncodeDef.conf" (kEncodings), byte 1 the
// settings (kSettingsBits), the rest is the CSV file. The image fields and the template field
// are header cells of the CSV file, so that the conversion finds them.
//
// A CSV file the reader accepts is converted by our own code, so its tree must load: a refused
// converted tree is a fault of the conversion, not of the input.
#include "fuzz/FuzzSupport.h"

#include "config/CsvFileReader.h"
#include "config/DataFileLoad.h"
#include "config/TemplateDefReaders.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/LoadFileXMLProc.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The encodings a data folder may name: UTF-8 spellings, the platform's (empty), encodings
// iconv converts from, and a name it does not know.
static constexpr const char* kEncodings[] = {
    "UTF-8",    "utf8",   "",           "Shift_JIS", "EUC-JP",
    "UTF-16LE", "UTF-16", "ISO-8859-1", "CP1252",    "no-such-encoding",
};

// Byte 1: bits 0-4 make header cells 2-6 image fields, bit 5 makes header cell 2 the template
// field, bit 6 writes the settings files with a byte order mark and "\r\n" line ends, bit 7
// leaves the settings files out.
static constexpr unsigned kImageFieldBits = 0x1F;
static constexpr unsigned kTemplateFieldBit = 0x20;
static constexpr unsigned kWindowsStyleBit = 0x40;
static constexpr unsigned kNoSettingsBit = 0x80;
static constexpr std::size_t kFirstFieldColumn = 2;

// A fixed time, so that every run makes the same temporary folder name.
static constexpr std::time_t kLoadTime = 1741165624;

static std::string g_folder;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The temporary folder of the conversion lies under HOME.
    const std::string& scratch = vlfuzz::ScratchFolder();
    setenv("HOME", scratch.c_str(), /*overwrite=*/1);
    g_folder = scratch + "/data";
    std::filesystem::create_directories(g_folder);
    return 0;
}

static std::string settingsText(const std::vector<std::string>& lines, bool windowsStyle)
{
    std::string text = windowsStyle ? "\xEF\xBB\xBF" : "";
    for (const std::string& line : lines) {
        text += line + (windowsStyle ? "\r\n" : "\n");
    }
    return text;
}

static void writeSettings(unsigned settings, const char* encoding, std::string_view csv)
{
    const std::string prefix = "data/";
    std::error_code ignored;
    for (const char* name : {kEncodeDefFileName, kImageDefFileName, kTemplateDefFileName}) {
        std::filesystem::remove(g_folder + "/" + name, ignored);
    }
    if ((settings & kNoSettingsBit) != 0) {
        return;
    }
    const bool windowsStyle = (settings & kWindowsStyleBit) != 0;
    const CsvRow header = SplitCsvCells(csv.substr(0, csv.find_first_of("\r\n")));
    std::vector<std::string> imageFields;
    const unsigned imageBits = settings & kImageFieldBits;
    for (std::size_t bit = 0; (imageBits >> bit) != 0; ++bit) {
        const std::size_t column = kFirstFieldColumn + bit;
        if ((imageBits & (1u << bit)) != 0 && column < header.size()) {
            imageFields.push_back(header[column]);
        }
    }
    std::vector<std::string> templateField;
    if ((settings & kTemplateFieldBit) != 0 && kFirstFieldColumn < header.size()) {
        templateField.push_back(header[kFirstFieldColumn]);
    }
    vlfuzz::WriteScratchFile(prefix + kEncodeDefFileName,
                             settingsText({"# encoding of the CSV files", encoding}, windowsStyle));
    vlfuzz::WriteScratchFile(prefix + kImageDefFileName, settingsText(imageFields, windowsStyle));
    vlfuzz::WriteScratchFile(prefix + kTemplateDefFileName,
                             settingsText(templateField, windowsStyle));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const char* encoding = kEncodings[data[0] % std::size(kEncodings)];
    const std::string_view csv(reinterpret_cast<const char*>(data) + 2, size - 2);
    writeSettings(data[1], encoding, csv);
    vlfuzz::WriteScratchFile("data/items.csv", csv);

    TF::DataManager manager;
    manager.addLoadProcessor(std::make_unique<TF::LoadFileXMLProc>());
    const DataLoadFailure failure =
        LoadDataFileInto(manager, g_folder, "items.csv", "fuzz", kLoadTime);
    switch (failure.kind) {
    case DataLoadFailureKind::kNone:
        vlfuzz::Check(manager.getCurrentData() != nullptr, "a CSV load succeeded without data");
        break;
    case DataLoadFailureKind::kBadCsvLine:
    case DataLoadFailureKind::kUnknownEncoding:
        vlfuzz::Check(manager.getCurrentData() == nullptr, "a refused CSV file left data");
        if (failure.reason.empty() || failure.file != g_folder + "/items.csv") {
            vlfuzz::Fail("a refused CSV file is not named with a reason: " + failure.describe());
        }
        break;
    case DataLoadFailureKind::kRejectedXml:
        vlfuzz::Fail("the converted file of an accepted CSV file was refused: " +
                     failure.describe());
    case DataLoadFailureKind::kFileMissing:
    case DataLoadFailureKind::kFileUnreadable:
    case DataLoadFailureKind::kConversionFailed:
        vlfuzz::Fail("the scratch folder failed the load: " + failure.describe());
    }
    return 0;
}
