#pragma once

#include "host/core/base/Types.h"

#include <string>

// The global error code of the running host and the words of its cause: ProcessCommand resets
// both before a command runs, a failing command sets the code and, where it can tell, why, and
// an outermost command sequence that ends while the code is set is reverted. Without a running
// host the code reads 0, the cause is empty and setting them does nothing.
namespace ErrorUtils {

// A failure's `cause` says what was refused in words a user can act on ("\"vl/price\" is no XML
// name"); it replaces an earlier cause. A failure without a cause keeps the one a command it
// ran (or an edit) gave; 0 clears the cause.
void PMSetGlobalErrorCode(ErrorCode code, const std::string& cause = std::string());
ErrorCode PMGetGlobalErrorCode();
// The cause of the global error; empty when the code is 0 or the failure gave none.
std::string PMGetGlobalErrorCause();

}  // namespace ErrorUtils
