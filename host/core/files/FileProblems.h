#pragma once

#include <string>

namespace host {

// A file as every message of the host names it: its path in double quotes.
std::string QuotedPath(const std::string& path);

// Adds a file the host or a plug-in could not write or read to the running host's problems
// (Host::GetProblems), for failures no alert shows; without a running host it goes to standard
// error.
void ReportFileProblem(const std::string& problem);

}  // namespace host
