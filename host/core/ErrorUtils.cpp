#include "host/core/ErrorUtils.h"

#include "host/core/CommandProcessor.h"
#include "host/core/ObjectModel.h"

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
