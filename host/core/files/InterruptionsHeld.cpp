/*
 * Tells whether a signal is ignored, and blocks the interruption signals on the calling thread for
 * a scope, then restores the earlier mask.
 */
#include "host/core/files/InterruptionsHeld.h"

#include <pthread.h>

#include <cerrno>

namespace host {

bool IsSignalIgnored(int signal)
{
    struct sigaction current {};
    // A handler set with SA_SIGINFO lives in sa_sigaction, which may share storage with
    // sa_handler, so the flag is checked before comparing with SIG_IGN.
    return sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
           current.sa_handler == SIG_IGN;
}

InterruptionsHeld::InterruptionsHeld()
{
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kInterruptionSignals) {
        sigaddset(&held, signal);
    }
    // errno is saved around pthread_sigmask so that holding the signals never changes what the
    // caller's step left in errno.
    const int reason = errno;
    (void)pthread_sigmask(SIG_BLOCK, &held, &mBefore);
    errno = reason;
}

// The errno of the step held is kept for its caller.
InterruptionsHeld::~InterruptionsHeld()
{
    const int reason = errno;
    (void)pthread_sigmask(SIG_SETMASK, &mBefore, nullptr);
    errno = reason;
}

}  // namespace host
