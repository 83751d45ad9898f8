#include "config/DataFileLoad.h"

#include "config/CsvFileReader.h"
#include "config/DataLoadPaths.h"
#include "config/EditionXmlWriter.h"
#include "config/TemplateDefGlobals.h"
#include "config/TemplateDefReaders.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/util/TraceLog.h"
#include "dataengine/xf/ParseTree.h"

#include <filesystem>
#include <system_error>
#include <utility>

// The load option every session load uses.
static constexpr const char* kSessionLoadOption = "0";

namespace {

// Removes a folder and everything in it when it goes, so that no way out of a CSV load leaves
// the converted file behind.
class FolderRemoval {
public:
    explicit FolderRemoval(std::string path) : mPath(std::move(path)) {}
    FolderRemoval(const FolderRemoval&) = delete;
    FolderRemoval& operator=(const FolderRemoval&) = delete;
    ~FolderRemoval()
    {
        std::error_code error;
        std::filesystem::remove_all(mPath, error);
        if (error) {
            (void)TraceLog::instance().write(kTraceLevelWarn, "CSV: cannot remove \"%s\": %s",
                                             mPath.c_str(), error.message().c_str());
        }
    }

private:
    std::string mPath;
};

}  // namespace

static bool fileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

static DataLoadFailure missingFile(const std::string& path)
{
    std::error_code error;
    return DataLoadFailure::make(DataLoadFailureKind::kFileMissing, path, 0,
                                 std::filesystem::is_directory(path, error)
                                     ? "it is a folder, not a data file"
                                     : "the file does not exist");
}

// Reads the folder's settings into TemplateDefGlobals and converts the CSV file into
// `loadPath`.
static DataLoadFailure convertCsvFile(const std::string& folderPath, const std::string& csvPath,
                                      const std::string& loadPath)
{
    TemplateDefGlobals* settings = TemplateDefGlobals::GetInstance();
    settings->SetEncodeDef(ReadEncodeDef(folderPath + "/"));
    settings->SetImageDef(ReadImageDef(folderPath + "/" + kImageDefFileName));
    settings->SetTemplateDef(ReadTemplateDef(folderPath + "/" + kTemplateDefFileName));

    CsvRows rows;
    DataLoadFailure failure;
    if (!ParseCsvFile(csvPath, settings->GetEncodeDef(), rows, failure)) {
        return failure;
    }
    std::string errorText;
    if (!WriteEditionXml(loadPath, rows, settings->GetImageDef(), errorText)) {
        return DataLoadFailure::make(DataLoadFailureKind::kConversionFailed, csvPath, 0,
                                     errorText);
    }
    return DataLoadFailure();
}

// The failure of a load that the chain refused, from what the loader kept of the first problem.
static DataLoadFailure refusedLoad(const TF::DataManager& manager, const std::string& loadPath)
{
    const XF::ParseProblem& problem = manager.getLoadProblem();
    switch (problem.kind) {
    case XF::ParseProblemKind::kNone:
        break;
    case XF::ParseProblemKind::kUnreadable:
        return DataLoadFailure::make(DataLoadFailureKind::kFileMissing, loadPath, 0,
                                     problem.reason);
    case XF::ParseProblemKind::kMalformed:
    case XF::ParseProblemKind::kRefusedChild:
        return DataLoadFailure::make(
            DataLoadFailureKind::kRejectedXml, loadPath, static_cast<std::int32_t>(problem.line),
            problem.column > 0 ? "column " + std::to_string(problem.column) + ": " + problem.reason
                               : problem.reason);
    case XF::ParseProblemKind::kWrongDocument:
        return DataLoadFailure::make(DataLoadFailureKind::kRejectedXml, loadPath, 0,
                                     "the document element is not \"edition\"");
    }
    // The file is a good edition: a later step of the chain refused it.
    return DataLoadFailure::make(DataLoadFailureKind::kRejectedXml, loadPath, 0,
                                 "the load chain refused the file");
}

static DataLoadFailure loadFile(TF::DataManager& manager, const std::string& loadPath,
                                const std::string& entryKey)
{
    if (manager.execLoadProc(entryKey, loadPath, kSessionLoadOption, /*keepOverrides=*/false)) {
        return DataLoadFailure();
    }
    return refusedLoad(manager, loadPath);
}

static DataLoadFailure loadDataFile(TF::DataManager& manager, const std::string& folderPath,
                                    const std::string& fileName, const std::string& entryKey,
                                    std::time_t now)
{
    const std::string dataPath = folderPath + "/" + fileName;
    const bool isCsv = GetLowerExtension(fileName) == "csv";
    if (!isCsv) {
        // Loaded from where it lies: the temporary folder serves the conversion only, so none is
        // made (an empty one would be left behind under HOME).
        return fileExists(dataPath) ? loadFile(manager, dataPath, entryKey)
                                    : missingFile(dataPath);
    }
    const std::string tempFolder = MakeTempFolderPath(/*withTimeStamp=*/true, now);
    std::error_code error;
    std::filesystem::create_directories(tempFolder, error);
    const FolderRemoval removal(tempFolder);
    if (error) {
        return DataLoadFailure::make(DataLoadFailureKind::kConversionFailed, tempFolder, 0,
                                     "the folder cannot be made: " + error.message());
    }
    if (!fileExists(dataPath)) {
        return missingFile(dataPath);
    }
    const std::string loadPath = tempFolder + "/" + kConvertedFileName;
    if (DataLoadFailure failure = convertCsvFile(folderPath, dataPath, loadPath);
        failure.isFailure()) {
        return failure;
    }
    DataLoadFailure failure = loadFile(manager, loadPath, entryKey);
    if (failure.isFailure()) {
        // The converted file goes with the folder: name the CSV file and keep the cause.
        failure.reason = "the converted file \"" + std::string(kConvertedFileName) +
                         "\" was refused: " + (failure.line > 0 ? "line " +
                         std::to_string(failure.line) + ": " : std::string()) + failure.reason;
        failure.file = dataPath;
        failure.line = 0;
    }
    return failure;
}

DataLoadFailure LoadDataFileInto(TF::DataManager& manager, const std::string& folderPath,
                                 const std::string& fileName, const std::string& entryKey,
                                 std::time_t now)
{
    DataLoadFailure failure = loadDataFile(manager, folderPath, fileName, entryKey, now);
    if (failure.isFailure()) {
        (void)TraceLog::instance().write(kTraceLevelError, "load: %s (%s)",
                                         failure.describe().c_str(),
                                         GetDataLoadFailureKindName(failure.kind));
    }
    return failure;
}
