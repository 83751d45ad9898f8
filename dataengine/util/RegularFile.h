#pragma once

#include <string>

// Empty when `path` names a regular file (links followed); otherwise why the data engine does
// not read it: "it is a folder, not a file", "it is not a regular file (a device, fifo or
// socket)" or the system's reason when it cannot be looked at. Readers ask first, so that a
// folder is refused with a message and a fifo is never waited on.
std::string whyNotARegularFile(const std::string& path);
