#pragma once

#include <ostream>
#include <string>

namespace vlhost {

// The runner's "parse FILE" verb: parses the file through XF::MXMLParser with an EchoFactory,
// prints the element tree and every traced message to `out` and answers 0; a file that cannot
// be read or does not parse is reported on `err` with its name, and the answer is 1.
int RunParseCommand(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace vlhost
