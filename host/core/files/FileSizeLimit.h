#pragma once

namespace host {

// Makes a file-size limit (RLIMIT_FSIZE, as "ulimit -f" sets it) a write error like a full disk
// for this process: SIGXFSZ is ignored, so that a write past the limit fails with EFBIG, which
// every writer reports with the file's name ("File too large") while the previous file stays.
// By default the signal would end the process in the middle of a write, saying nothing. Every
// program that writes files calls it first.
void TakeFileSizeLimitsAsWriteErrors();

}  // namespace host
