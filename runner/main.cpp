#include "host/core/files/FileSizeLimit.h"
#include "runner/DataCommand.h"
#include "runner/GuardedRun.h"
#include "runner/ProfileFolder.h"
#include "runner/RunCommand.h"
#include "runner/ScriptRunner.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

// vlhost: the headless runner. Options may stand anywhere on the line.
static const char* const kUsage =
    "usage: vlhost data FILE [--fields] [--profile DIR]\n"
    "       vlhost run SCRIPT [--out DIR] [--plugin MODULE | --no-plugin] [--start-programs]\n"
    "                  [--line-cpu FILE] [--profile DIR]\n"
    "       vlhost --version | --help | --verbs\n"
    "  data FILE      load an edition XML data file, or a CSV data file (converted with the\n"
    "                 settings files of its folder), and print its records\n"
    "  --fields       also print each record's field tree\n"
    "  run SCRIPT     run a session script on a host, one user action per line; a relative\n"
    "                 path in the script names a file beside the script\n"
    "  --out DIR      what the script writes goes into DIR instead (made when missing); what it\n"
    "                 reads is looked for there first\n"
    "  --plugin MODULE, --no-plugin\n"
    "                 the plug-in module the host loads, or none\n"
    "  --start-programs\n"
    "                 let the host start the programs it is asked to start (\"Open with\" in\n"
    "                 the image list); without it they are only printed as \"start: ...\"\n"
    "  --line-cpu FILE\n"
    "                 a diagnostic: each line's CPU time in the host's process written to FILE\n"
    "                 as the line ends, \"NUMBER<tab>VERB<tab>MICROSECONDS\" a line\n"
    "  --profile DIR  the folder of the runner's preferences, plug-in configuration and\n"
    "                 scratch files (default $HOME/.vlhost; nothing else in HOME is written)\n"
    "  --version      print the runner's version\n"
    "  --help         print this text\n"
    "  --verbs        print every verb of a session script, one per line\n"
    "The verbs of a session script, one per line, and their words: runner/VERBS.md,\n"
    "and by task in the table \"Verbs by task\" of the top README.md.\n";

// A standard descriptor that is closed gets /dev/null, so that no file the runner opens can
// take its number and receive what is meant for the stream.
static void keepStandardDescriptorsOpen()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            (void)open("/dev/null", O_RDWR);
        }
    }
}

// Every line reaches standard output as it is printed, whether it goes to a terminal, a file or
// a pipe, so that a run ended by a signal (Ctrl-C) keeps every line it printed before.
static void printLineByLine()
{
    (void)std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
}

// Standard output flushed: 0, or 1 with a message when it could not be written (a full disk, a
// file-size limit). The stream alone does not tell: a line the C library took into its buffer
// counts as written even when writing the buffer out failed, so its error flag is read too.
static int finishOutput()
{
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "vlhost: cannot write to standard output\n";
        return 1;
    }
    return 0;
}

// Standard error flushed: 0, or 1 when what was written to it could not all be written (the
// trace log writes to the C stream, the runner's own lines to std::cerr).
static int finishErrorOutput()
{
    std::cerr.flush();
    return !std::cerr || std::fflush(stderr) != 0 || std::ferror(stderr) != 0 ? 1 : 0;
}

// Why a command line naming "data" or "run" (or nothing) is not one the runner takes.
static std::string describeMisuse(const std::string& verb, std::size_t wordCount, bool withFields,
                                  bool hasRunOption)
{
    if (verb.empty()) {
        return "give a command: data or run";
    }
    if (wordCount != 2) {
        return verb + " takes one " + (verb == "data" ? "data file" : "script") +
               (wordCount < 2 ? "" : ", not " + std::to_string(wordCount - 1));
    }
    if (withFields) {
        return "--fields belongs to the data command";
    }
    return hasRunOption ? "--out, --plugin, --no-plugin, --start-programs and --line-cpu belong "
                          "to the run command"
                        : std::string();
}

static int usageError(const std::string& problem)
{
    if (!problem.empty()) {
        std::cerr << "vlhost: " << problem << '\n';
    }
    std::cerr << kUsage;
    return 2;
}

// Runs `command` with the profile made and a scratch folder of this run in it, which is gone
// when the command ends, however it ends. The scratch folder is the temporary folder of
// everything the command runs (TMPDIR) and holds its HOME ("home").
template <class Command>
static int runInProfile(const std::string& profilePath, Command command)
{
    const vlhost::ProfileFolder profile(profilePath);
    std::string problem;
    const std::string scratch = profile.Make(problem) ? profile.MakeScratchFolder(problem) : "";
    if (scratch.empty()) {
        std::cerr << "vlhost: " << problem << "\n";
        return 1;
    }
    return vlhost::RunGuarded(scratch, [&] {
        setenv("TMPDIR", scratch.c_str(), 1);
        return command(profile, scratch);
    });
}

int main(int argc, char** argv)
{
    keepStandardDescriptorsOpen();
    host::TakeFileSizeLimitsAsWriteErrors();
    printLineByLine();
    std::vector<std::string> words;
    bool withFields = false;
    vlhost::RunOptions runOptions;
    bool hasRunOption = false;
    std::string profilePath;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--help" || argument == "--version") {
            std::cout << (argument == "--help" ? kUsage : "vlhost " VLHOST_VERSION "\n");
            return finishOutput();
        }
        if (argument == "--verbs") {
            for (const std::string& scriptVerb : vlhost::ScriptRunner::VerbNames()) {
                std::cout << scriptVerb << "\n";
            }
            return finishOutput();
        }
        if (argument == "--fields") {
            withFields = true;
        } else if (argument == "--start-programs") {
            runOptions.mStartPrograms = true;
            hasRunOption = true;
        } else if (argument == "--no-plugin") {
            runOptions.mPlugInModule.clear();
            hasRunOption = true;
        } else if (argument == "--plugin" && hasValue) {
            runOptions.mPlugInModule = argv[++i];
            hasRunOption = true;
        } else if (argument == "--out" && hasValue && *argv[i + 1]) {
            runOptions.mOutputFolder = argv[++i];
            hasRunOption = true;
        } else if (argument == "--line-cpu" && hasValue && *argv[i + 1]) {
            runOptions.mLineCpuPath = argv[++i];
            hasRunOption = true;
        } else if (argument == "--profile" && hasValue && *argv[i + 1]) {
            profilePath = argv[++i];
        } else if (argument.rfind("--", 0) == 0) {
            const bool takesValue = argument == "--plugin" || argument == "--out" ||
                                    argument == "--profile" || argument == "--line-cpu";
            return usageError(takesValue ? "give a value after " + argument
                                         : "unknown option " + argument);
        } else {
            words.push_back(argument);
        }
    }
    const std::string verb = words.empty() ? std::string() : words.front();
    if (!verb.empty() && verb != "data" && verb != "run") {
        return usageError("unknown command " + verb);
    }
    const bool data = verb == "data" && words.size() == 2 && !hasRunOption;
    const bool run = verb == "run" && words.size() == 2 && !withFields;
    if (!data && !run) {
        return usageError(describeMisuse(verb, words.size(), withFields, hasRunOption));
    }
    if (profilePath.empty()) {
        profilePath = vlhost::ProfileFolder::DefaultPath();
        if (profilePath.empty()) {
            return usageError("HOME is not set: give the profile folder with --profile DIR");
        }
    }
    if (data) {
        return runInProfile(profilePath, [&](const vlhost::ProfileFolder&,
                                             const std::string& scratch) {
            // A CSV file is converted in a temporary folder under HOME.
            const std::string home = scratch + "/home";
            std::error_code ignored;
            std::filesystem::create_directories(home, ignored);
            setenv("HOME", home.c_str(), 1);
            const int status = vlhost::RunDataCommand(words[1], withFields, std::cout, std::cerr);
            const int outputStatus = finishOutput();
            return outputStatus == 0 && finishErrorOutput() == 0 ? status : 1;
        });
    }
    runOptions.mScriptPath = words[1];
    return runInProfile(
        profilePath, [&](const vlhost::ProfileFolder& profile, const std::string& scratch) {
            runOptions.mProfileFolder = profile.GetPath();
            runOptions.mScratchFolder = scratch;
            const int status = vlhost::RunScriptCommand(runOptions, std::cout, std::cerr);
            // A failed stream was reported by the command itself.
            return !std::cout || finishOutput() == 0 ? status : 1;
        });
}
