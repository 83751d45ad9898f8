/*
 * Each call looks up the current object model anew and uses its command processor, so the code and
 * cause always belong to whichever host is current when the call is made.
 */
#include "host/core/commands/ErrorUtils.h"

#include "host/core/commands/CommandProcessor.h"
#include "host/core/objectmodel/ObjectModel.h"

namespace ErrorUtils {

void PMSetGlobalErrorCode(ErrorCode code, const std::string& cause)
{
    if (host::ObjectModel* model = host::ObjectModel::Current()) {
        model->GetCommandProcessor().SetErrorCode(code, cause);
    }
}

ErrorCode PMGetGlobalErrorCode()
{
    host::ObjectModel* model = host::ObjectModel::Current();
    return model ? model->GetCommandProcessor().GetErrorCode() : kSuccess;
}

std::string PMGetGlobalErrorCause()
{
    host::ObjectModel* model = host::ObjectModel::Current();
    return model ? model->GetCommandProcessor().GetErrorCause() : std::string();
}

}  // namespace ErrorUtils
