/*
 * Splits the command line into plain words and options, which may come in any order, then hands
 * off to the data or the run verb. --help prints the usage to standard output and answers 0. An
 * unknown option or a wrong number of words prints the usage to the error stream and answers 2.
 */
#include "host/app/DataCommand.h"
#include "host/app/RunCommand.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

// vlhost: the headless runner. Options may stand anywhere on the line.
static const char* const kUsage =
    "usage: vlhost data FILE [--fields]\n"
    "       vlhost run SCRIPT [--plugin MODULE | --no-plugin]\n"
    "  data FILE   load an edition XML data file, or a CSV data file (converted with the\n"
    "              settings files of its folder), and print its records\n"
    "  --fields    also print each record's field tree\n"
    "  run SCRIPT  run a session script on a host, one user action per line\n"
    "  --plugin MODULE, --no-plugin\n"
    "              the plug-in module the host loads, or none\n"
    "  --help      print this text\n";

// A standard descriptor that is closed gets /dev/null, so that no file the runner opens can
// take its number and receive what is meant for the stream.
static void keepStandardDescriptorsOpen()
{
    // open takes the lowest free number, and lower descriptors are already open by the time the
    // loop reaches a higher one, so each closed one is filled in its own slot; with 1 and 2
    // closed, the two opens give 1 and then 2.
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            (void)open("/dev/null", O_RDWR);
        }
    }
}

static int usageError(const std::string& problem)
{
    if (!problem.empty()) {
        std::cerr << "vlhost: " << problem << '\n';
    }
    std::cerr << kUsage;
    return 2;
}

int main(int argc, char** argv)
{
    keepStandardDescriptorsOpen();
    std::vector<std::string> words;
    bool withFields = false;
    vlhost::RunOptions runOptions;
    bool hasRunOption = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (argument == "--fields") {
            withFields = true;
        } else if (argument == "--no-plugin") {
            runOptions.mPlugInModule.clear();
            hasRunOption = true;
        } else if (argument == "--plugin" && i + 1 < argc) {
            runOptions.mPlugInModule = argv[++i];
            hasRunOption = true;
        } else if (argument.rfind("--", 0) == 0) {
            return usageError("unknown option " + argument);
        } else {
            words.push_back(argument);
        }
    }
    const std::string verb = words.empty() ? std::string() : words.front();
    // A run option makes a data line a usage error, as --fields does for run; each verb takes
    // exactly one word after it.
    if (verb == "data" && words.size() == 2 && !hasRunOption) {
        return vlhost::RunDataCommand(words[1], withFields, std::cout, std::cerr);
    }
    if (verb == "run" && words.size() == 2 && !withFields) {
        runOptions.mScriptPath = words[1];
        return vlhost::RunScriptCommand(runOptions, std::cout, std::cerr);
    }
    return usageError(std::string());
}
