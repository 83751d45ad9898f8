#include "runner/ScriptRunner.h"

#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "runner/InterruptedLine.h"
#include "runner/ScriptLines.h"
#include "runner/ScriptProgress.h"
#include "runner/ScriptRunSummary.h"

#include <filesystem>
#include <ostream>
#include <utility>

namespace vlhost {

ScriptRunner::ScriptRunner(host::TestHost& host, std::ostream& out, std::ostream& err,
                           const std::string& outputFolder)
    : mHost(host), mOut(out), mErr(err), mOutputFolder(outputFolder)
{
    mHost.GetModals().SetShowListener(
        [this](const host::ModalRecord& record) { PrintModal(record); });
}

ScriptRunner::~ScriptRunner()
{
    if (mHost.IsRunning()) {
        mHost.GetModals().SetShowListener({});
    }
}

int ScriptRunner::Run(const std::string& scriptPath)
{
    // What the host met while starting (a workspace file put aside) comes first.
    PrintNewProblems();
    std::string scriptError;
    std::vector<std::string> texts;
    if (!ReadScriptLines(scriptPath, texts, scriptError)) {
        mErr << "vlhost: " << scriptError << "\n";
        return 1;
    }
    mScriptFolder = std::filesystem::absolute(scriptPath).parent_path();
    mPaths = ScriptPaths(mScriptFolder.string(), mOutputFolder);
    int status = 0;
    std::size_t number = 0;
    std::size_t linesRun = 0;
    ScriptProgress progress(mProgress, texts.size());
    progress.ClearBefore(mOut);
    progress.ClearBefore(mErr);
    InterruptedLine interrupted;
    for (const std::string& text : texts) {
        progress.At(++number);
        interrupted.At(number);
        ScriptLineWords split;
        std::string problem;
        if (!split.Split(text, problem)) {
            mErr << scriptPath << ":" << number << ": " << problem << "\n";
            status = 1;
            break;
        }
        const std::vector<std::string>& words = split.GetWords();
        if (words.empty()) {
            continue;
        }
        Line line;
        line.mVerb = words.front();
        line.mWords.assign(words.begin() + 1, words.end());
        line.mSplit = std::move(split);
        if (!RunAndCheckLine(line, number, problem)) {
            mErr << scriptPath << ":" << number << ": " << line.mVerb << ": " << problem << "\n";
            status = 1;
            break;
        }
        // The summary counts the lines that ran, not the one refused.
        ++linesRun;
    }
    if (status == 0 && mAnswersGivenAt > 0) {
        // The script ended with answers no line after them opened.
        const std::size_t givenAt = mAnswersGivenAt;
        std::string unopened;
        if (!CheckAnswersTaken(Line{}, number, unopened)) {
            mErr << scriptPath << ":" << givenAt << ": " << mAnswersGivenVerb
                 << ": no line after it opens what it answers (the script ends first)\n";
            number = givenAt;
            status = 1;
        }
    }
    const double seconds = progress.GetSeconds();
    CountNewWriteOutcomes();
    mOut << DescribeRun(status != 0, number, linesRun, mDocumentsSaved, mPaths.CountFilesWritten(),
                        mOutputs.CountFailed(), seconds)
         << "\n";
    // A write that failed or an output step not done fails the run, though every line ran.
    return mOutputs.CountFailed() > 0 ? 1 : status;
}

}  // namespace vlhost
