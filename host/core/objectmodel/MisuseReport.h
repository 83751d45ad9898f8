#pragma once

#include <functional>
#include <string>

namespace host {

// Calls the caller should never make (a value outside the range the host documents, such as a
// rectangle point index outside 0-8): each goes to the misuse sink while one is set (the test
// face sets its failure sink there while its host runs), else it is reported as a problem of
// the running host (ObjectModel::ReportProblem), else written to standard error.
void ReportMisuse(const std::string& misuse);
// Replaces the sink; an empty function removes it.
void SetMisuseSink(std::function<void(const std::string&)> sink);

}  // namespace host
