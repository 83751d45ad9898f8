#include "config/DataFileLoad.h"

#include "config/CsvFileReader.h"
#include "config/DataLoadPaths.h"
#include "config/EditionFormCheck.h"
#include "config/EditionTreeFromRows.h"
#include "config/TemplateDefGlobals.h"
#include "config/TemplateDefReaders.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FileStamp.h"
#include "dataengine/util/RegularFile.h"
#include "dataengine/util/TraceLog.h"
#include "dataengine/xf/ParseTree.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

// The load option every session load uses.
static constexpr const char* kSessionLoadOption = "0";

static bool fileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Why the data file at `path`, which is no regular file, is not loaded: nothing there, a folder,
// or something else (a fifo, device or socket: never opened, so never waited on).
static DataLoadFailure missingFile(const std::string& path)
{
    std::error_code error;
    const std::string reason = std::filesystem::is_directory(path, error)
                                   ? "it is a folder, not a data file"
                               : std::filesystem::exists(path, error) ? whyNotARegularFile(path)
                                                                      : "the file does not exist";
    return DataLoadFailure::make(DataLoadFailureKind::kFileMissing, path, 0, reason);
}

// Reads the folder's settings into TemplateDefGlobals and the CSV file's rows.
static DataLoadFailure readCsvFile(const std::string& folderPath, const std::string& csvPath,
                                   CsvRows& rows)
{
    TemplateDefGlobals* settings = TemplateDefGlobals::GetInstance();
    settings->SetEncodeDef(ReadEncodeDef(folderPath + "/"));
    settings->SetImageDef(ReadImageDef(folderPath + "/" + kImageDefFileName));
    settings->SetTemplateDef(ReadTemplateDef(folderPath + "/" + kTemplateDefFileName));

    DataLoadFailure failure;
    if (!ParseCsvFile(csvPath, settings->GetEncodeDef(), rows, failure)) {
        return failure;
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
        // Looked at before it was read: a file there that could not be read says so.
        return DataLoadFailure::make(fileExists(loadPath) ? DataLoadFailureKind::kFileUnreadable
                                                          : DataLoadFailureKind::kFileMissing,
                                     loadPath, 0, problem.reason);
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
        WarnOfRecordsOutsideTheirForms(manager, loadPath);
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
        // Loaded from where it lies.
        return fileExists(dataPath) ? loadFile(manager, dataPath, entryKey) : missingFile(dataPath);
    }
    if (!fileExists(dataPath)) {
        return missingFile(dataPath);
    }
    // Taken before the file is read: a file rewritten during the read then no longer matches it.
    // The folder's settings files are read with it and change what it loads as: a change of
    // one of them (made, changed, removed) is a change of the data.
    std::optional<TF::FileStamp> readStamp = TF::FileStamp::of(dataPath);
    if (readStamp.has_value()) {
        readStamp->addCompanions({folderPath + "/" + kEncodeDefFileName,
                                  folderPath + "/" + kImageDefFileName,
                                  folderPath + "/" + kTemplateDefFileName});
    }
    CsvRows rows;
    if (DataLoadFailure failure = readCsvFile(folderPath, dataPath, rows); failure.isFailure()) {
        return failure;
    }
    // The tree is built from the rows as loading their edition file would build it. The tree
    // names that file (in the time-stamped temporary folder) as its data file, as before, but
    // nothing is written there, so no folder is made.
    const std::string loadPath =
        MakeTempFolderPath(/*withTimeStamp=*/true, now) + "/" + kConvertedFileName;
    const std::map<std::string, std::string>& imageFieldNames =
        TemplateDefGlobals::GetInstance()->GetImageDef();
    const TF::TreeSource source = [&](XF::ParseProblem& problem) {
        std::unique_ptr<TF::DocumentRoot> root =
            BuildEditionTree(rows, imageFieldNames, loadPath, problem);
        rows = CsvRows();  // the tree holds its own copies
        return root;
    };
    DataLoadFailure failure = manager.execLoadTree(entryKey, loadPath, kSessionLoadOption,
                                                   /*keepOverrides=*/false, source)
                                  ? DataLoadFailure()
                                  : refusedLoad(manager, loadPath);
    if (!failure.isFailure() && manager.getCurrentData() != nullptr) {
        // The tree stands for the CSV file: whether that changed is what tells a later load to
        // read it again.
        manager.getCurrentData()->setReadFileStamp(readStamp);
    }
    if (failure.isFailure()) {
        // The converted file exists for no one to open: name the CSV file and keep the cause.
        failure.reason =
            "the converted file \"" + std::string(kConvertedFileName) + "\" was refused: " +
            (failure.line > 0 ? "line " + std::to_string(failure.line) + ": " : std::string()) +
            failure.reason;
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
