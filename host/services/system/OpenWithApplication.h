#pragma once

#include "host/core/files/IDFile.h"

namespace host {

// Opens a document with an application, as the platform's launch services do: `application`
// is the application or a symbolic link to it (links to links followed); the link's target is
// started through the session's process runner with the argument vector [target, document's
// POSIX path], without waiting (IProcessRunner::Start, which records the request and starts
// it only when the host settings allow). A link that leads nowhere (a missing target, a loop),
// an empty application or an empty document opens nothing and asks the runner for nothing.
// True when a start was asked for.
bool OpenWithApplication(const IDFile& application, const IDFile& document);

}  // namespace host
