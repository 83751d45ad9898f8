#pragma once

#include "host/core/base/Types.h"

// The global error code of the running host: ProcessCommand resets it before a command runs,
// a failing command sets it, and an outermost command sequence that ends while it is set is
// reverted. Without a running host it reads 0 and setting it does nothing.
namespace ErrorUtils {

void PMSetGlobalErrorCode(ErrorCode code);
ErrorCode PMGetGlobalErrorCode();

}  // namespace ErrorUtils
