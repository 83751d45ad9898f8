#pragma once

#include <string>

// Configuration files a plug-in cannot run with: there, but unreadable, malformed or refused.
// Going on without them would change results (a check would find differences the
// configuration tells it to leave out), so they are counted apart from other problems and
// whoever runs the host (the runner) stops rather than run with them.
namespace host {

// Adds `problem` (naming the file and the reason) to the running host's problems and to the
// refused configurations of the active environment (HostEnvironment::GetRefusedConfigurations).
void ReportRefusedConfiguration(const std::string& problem);

}  // namespace host
