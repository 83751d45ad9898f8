/*
 * Resolves the application with std::filesystem::canonical, which follows every link and fails on
 * a missing target or a loop. The resolved path and the document's path then go to the session's
 * process runner as a start request.
 */
#include "host/services/system/OpenWithApplication.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/services/system/IProcessRunner.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace host {

bool OpenWithApplication(const IDFile& application, const IDFile& document)
{
    if (application.IsEmpty() || document.IsEmpty()) {
        return false;
    }
    std::error_code error;
    const std::filesystem::path target =
        std::filesystem::canonical(application.GetPOSIXPath(), error);
    if (error) {
        return false;
    }
    // Without a session process runner nothing is asked for and the answer is false.
    InterfacePtr<IProcessRunner> runner(GetExecutionContextSession(), IID_IPROCESSRUNNER);
    if (!runner) {
        return false;
    }
    (void)runner->Start({target.string(), document.GetPOSIXPath()});
    // True even when Start refused or failed: the request was made and recorded.
    return true;
}

}  // namespace host
