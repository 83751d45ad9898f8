#include "host/app/ParseCommand.h"

#include <iostream>
#include <string>

// vlhost: the headless runner. For now it knows one verb:
//     vlhost parse FILE    print the element tree of an XML file and its traced messages
static int printUsage()
{
    std::cerr << "usage: vlhost parse FILE\n";
    return 2;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        return printUsage();
    }
    const std::string verb = argv[1];
    if (verb == "parse" && argc == 3) {
        return vlhost::RunParseCommand(argv[2], std::cout, std::cerr);
    }
    return printUsage();
}
