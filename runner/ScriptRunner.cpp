#include "runner/ScriptRunner.h"

#include "host/core/files/SavingInProgress.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "runner/InterruptedLine.h"
#include "runner/ScriptLines.h"
#include "runner/ScriptProgress.h"
#include "runner/ScriptRunSummary.h"

#include <filesystem>
#include <new>
#include <ostream>
#include <utility>

namespace vlhost {

// The verb of a line as typed: its text up to the first blank, for a line whose words cannot
// be told apart (a quote not closed, too many words).
static std::string typedVerbOf(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) {
        return std::string();
    }
    return text.substr(start, text.find_first_of(" \t", start) - start);
}

// Why a line stopped when an allocation failed in it, with the files whose saves it ended
// before they were saved (their temporary files are gone).
static std::string describeOutOfMemory()
{
    std::string reason = "out of memory";
    for (const std::string& notSaved : host::SavingInProgress::TakeAbandoned()) {
        reason += "; \"" + notSaved + "\" is not saved";
    }
    return reason;
}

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
        Line line;
        std::string problem;
        bool ran = false;
        try {
            ScriptLineWords split;
            if (!split.Split(text, problem)) {
                mErr << scriptPath << ":" << number << ": " << typedVerbOf(text) << ": " << problem
                     << "\n";
                status = 1;
                break;
            }
            const std::vector<std::string>& words = split.GetWords();
            if (words.empty()) {
                continue;
            }
            line.mVerb = words.front();
            line.mWords.assign(words.begin() + 1, words.end());
            line.mSplit = std::move(split);
            mLineCpuTimes.Start();
            ran = RunAndCheckLine(line, number, problem);
            mLineCpuTimes.Finish(number, line.mVerb);
            // Saves an exception ended that the line's verb answered for itself.
            (void)host::SavingInProgress::TakeAbandoned();
        } catch (const std::bad_alloc&) {
            // What the allocation held is freed by now: enough to say so and stop.
            problem = describeOutOfMemory();
            if (line.mVerb.empty()) {
                line.mVerb = typedVerbOf(text);
            }
        }
        if (!ran) {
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
