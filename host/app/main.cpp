#include "host/app/DataCommand.h"

#include <iostream>
#include <string>

// vlhost: the headless runner. For now it knows one verb:
//     vlhost data FILE [--fields]    load an edition data file and print a summary of it
static int printUsage()
{
    std::cerr << "usage: vlhost data FILE [--fields]\n";
    return 2;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        return printUsage();
    }
    const std::string verb = argv[1];
    if (verb != "data" || argc > 4) {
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
