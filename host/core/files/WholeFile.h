#pragma once

// Whole files: the writer (WholeFileWriting.h: a temporary file, synced and renamed into place,
// whole or in pieces), the readers (WholeFileReading.h: regular files only, within a size) and
// the report of what could not be written or read (FileProblems.h), for the callers that use
// more than one of them.
#include "host/core/files/FileProblems.h"
#include "host/core/files/WholeFileReading.h"
#include "host/core/files/WholeFileWriting.h"
