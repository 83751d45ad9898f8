#include "host/core/commands/ErrorUtils.h"

#include "host/core/commands/CommandProcessor.h"
#include "host/core/objectmodel/ObjectModel.h"

namespace ErrorUtils {

void PMSetGlobalErrorCode(ErrorCode code)
{
    if (host::ObjectModel* model = host::ObjectModel::Current()) {
        model->GetCommandProcessor().SetErrorCode(code);
    }
}

ErrorCode PMGetGlobalErrorCode()
{
    host::ObjectModel* model = host::ObjectModel::Current();
    return model ? model->GetCommandProcessor().GetErrorCode() : kSuccess;
}

}  // namespace ErrorUtils
