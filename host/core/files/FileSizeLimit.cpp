/*
 * Sets SIGXFSZ to be ignored, with an empty mask, for the whole process.
 */
#include "host/core/files/FileSizeLimit.h"

#include <signal.h>

namespace host {

void TakeFileSizeLimitsAsWriteErrors()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    (void)sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace host
