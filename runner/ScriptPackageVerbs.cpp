#include "runner/ScriptRunner.h"

#include "host/core/files/FileStamp.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/TestHost.h"
#include "reports/package/IvlModelUtils.h"
#include "runner/ScriptWords.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <system_error>
#include <utility>

namespace vlhost {

namespace {

using Settings = VLOutputPackageSettings;

const std::pair<const char*, Settings::Switch> kSwitchWords[] = {
    {"xml", Settings::kWriteXMLReport},      {"csv", Settings::kWriteCSV},
    {"csv-all-data", Settings::kCSVAllData}, {"pdf", Settings::kExportPDF},
    {"jpeg", Settings::kExportJPEG},         {"zip", Settings::kMakeZip},
};

// The names in the folder, sorted.
std::vector<std::string> Listing(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Why the package was not done, in the words of `problems` from `first` on: the host's writer
// saying which file it could not write and why, else the package's logged error (its trace
// log's "[ERROR] package: ..."), the last one, as the package ends at its first failing step.
// Empty when there is none. The places of the problems that tell it (the file not written, and
// the package's errors, logged and reported to the host, which say again that it failed) go
// into `told`.
std::string PackageFailureCause(const std::vector<std::string>& problems, std::size_t first,
                                std::set<std::size_t>& told)
{
    static const std::string kLoggedError = "[ERROR] ";
    static const std::string kPackagePrefix = "package: ";
    std::string notWritten;
    std::string logged;
    for (std::size_t i = first; i < problems.size(); ++i) {
        const std::string& problem = problems[i];
        if (problem.rfind(kLoggedError + kPackagePrefix, 0) == 0) {
            logged = problem.substr(kLoggedError.size() + kPackagePrefix.size());
            told.insert(i);
        } else if (problem.rfind(kLoggedError, 0) == 0) {
            logged = problem.substr(kLoggedError.size());
            told.insert(i);
        } else if (IsFileNotWritten(problem)) {
            notWritten = notWritten.empty() ? problem : notWritten;
            told.insert(i);
        } else if (problem.rfind(kPackagePrefix, 0) == 0) {
            // The package's own report of its error to the host, in the same words.
            told.insert(i);
        }
    }
    return notWritten.empty() ? logged : notWritten;
}

}  // namespace

// output-package FOLDER NAME [xml] [csv] [csv-all-data] [pdf] [jpeg] [zip]
bool ScriptRunner::RunOutputPackage(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    std::string switches;
    for (const auto& entry : kSwitchWords) {
        switches += (switches.empty() ? "" : ", ") + std::string(entry.first);
    }
    if (words.size() < 3) {
        problem = "give the folder, the base name and what to write, one or more of " + switches +
                  " (output-package FOLDER NAME xml pdf)";
        return false;
    }
    Settings settings;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto found = std::find_if(std::begin(kSwitchWords), std::end(kSwitchWords),
                                        [&](const auto& entry) { return words[i] == entry.first; });
        if (found == std::end(kSwitchWords)) {
            problem = "no switch \"" + words[i] + "\" (" + switches + ")";
            return false;
        }
        settings.set(found->second, true);
    }
    // A folder the script writes into (made here, since the package wants it to exist).
    std::string folder = WritePathOf(words[0] + "/");
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        problem = "cannot make the folder \"" + folder + "\": " + error.message();
        return false;
    }
    // What the folder held before, so that a file the package did not replace is not counted.
    std::map<std::string, std::optional<host::FileStamp>> before;
    for (const std::string& name : Listing(folder)) {
        before[name] = host::FileStamp::Of(folder + "/" + name);
    }
    const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
    // What earlier lines wrote is theirs: the outcomes taken after the call are the package's.
    CountNewWriteOutcomes();
    const std::int32_t result = mHost.Call([&] {
        InterfacePtr<IvlModelUtils> utils(UtilsBoss::QueryUtils<IvlModelUtils>());
        return utils ? utils->WriteOutputPackage(settings, IDFile::FromPOSIXPath(folder),
                                                 PMString(words[1]))
                     : -1;
    });
    if (result < 0) {
        problem = "the plug-in offers no output package";
        return false;
    }
    std::set<std::size_t> told;
    const std::string cause =
        PackageFailureCause(mHost.GetHost().GetProblems(), problemsBefore, told);
    if (result != 0 && !cause.empty()) {
        // The line says why once: the problems that told it are not printed again after it.
        mToldProblems.insert(told.begin(), told.end());
    }
    mOut << "output-package " << words[1] << ": "
         << (result == 0 || cause.empty() ? DescribeResult(result) : "not done: " + cause) << "\n";
    // Not a refusal of the line: the run goes on, and its summary counts the failure, once: a
    // file the host's writers could not write is counted as that file.
    bool fileFailed = false;
    const std::string inFolder = folder + "/";
    for (const host::WriteOutcome& outcome : mOutputs.TakeNewOutcomes()) {
        if (outcome.mKind == host::WriteOutcomeKind::kNotWritten) {
            fileFailed = true;
            continue;
        }
        // A file the package wrote into its folder counts as written, whether or not the folder
        // can be listed after.
        if (outcome.mPath.rfind(inFolder, 0) == 0) {
            const std::string name = outcome.mPath.substr(inFolder.size());
            mPaths.NoteWritten(outcome.mPath, before[name]);
            mPaths.NoteReplaced(outcome.mPath);
        }
    }
    if (result != 0 && !fileFailed) {
        mOutputs.CountFailedStep();
    }
    for (const std::string& name : Listing(folder)) {
        mOut << "  " << name << "\n";
        mPaths.NoteWritten(folder + "/" + name, before[name]);
    }
    return true;
}

}  // namespace vlhost
