/*
 * Notes a refused configuration on the active environment, when there is one, and always reports
 * it as a file problem as well.
 */
#include "host/core/files/RefusedConfigurations.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/files/WholeFile.h"

namespace host {

void ReportRefusedConfiguration(const std::string& problem)
{
    if (HostEnvironment* environment = HostEnvironment::FindActive()) {
        environment->NoteRefusedConfiguration(problem);
    }
    ReportFileProblem(problem);
}

}  // namespace host
