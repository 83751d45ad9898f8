#include "host/app/DataCommand.h"
#include "host/app/RunCommand.h"

#include <iostream>
#include <string>

// vlhost: the headless runner.
//     vlhost data FILE [--fields]                    load an edition data file and print it
//     vlhost run SCRIPT [--plugin MODULE | --no-plugin]
//                                                    run a session script on a host
static int printUsage()
{
    std::cerr << "usage: vlhost data FILE [--fields]\n"
                 "       vlhost run SCRIPT [--plugin MODULE | --no-plugin]\n";
    return 2;
}

static int runData(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        return printUsage();
    }
    bool withFields = false;
    if (argc == 4) {
        if (std::string(argv[3]) != "--fields") {
            return printUsage();
        }
        withFields = true;
    }
    return vlhost::RunDataCommand(argv[2], withFields, std::cout, std::cerr);
}

static int runScript(int argc, char** argv)
{
    if (argc < 3) {
        return printUsage();
    }
    vlhost::RunOptions options;
    options.mScriptPath = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--no-plugin") {
            options.mPlugInModule.clear();
        } else if (option == "--plugin" && i + 1 < argc) {
            options.mPlugInModule = argv[++i];
        } else {
            return printUsage();
        }
    }
    return vlhost::RunScriptCommand(options, std::cout, std::cerr);
}

int main(int argc, char** argv)
{
    const std::string verb = argc > 1 ? argv[1] : "";
    if (verb == "data") {
        return runData(argc, argv);
    }
    if (verb == "run") {
        return runScript(argc, argv);
    }
    return printUsage();
}
