/* A library the runner tests preload into the runner (LD_PRELOAD) to make the system's write
 * fail on purpose, where no other test seam reaches: every write to a file whose path, as
 * /proc/self/fd shows it, contains the text of $VL_TEST_FAILED_WRITES fails with ENOSPC, as on
 * a full disk; and every fsync of a folder whose path contains the text of
 * $VL_TEST_FAILED_FOLDER_SYNCS fails with EIO, as on a disk that fails after a rename. Every
 * other call, and every call while its variable is unset or empty, goes to the system's call
 * unchanged. A write to a file whose path contains the text of $VL_TEST_INTERRUPTED_WRITES
 * first sends this process the signal numbered $VL_TEST_INTERRUPT_SIGNAL, as a user who
 * interrupts a run in the middle of that save; to this process's whole process group instead
 * when $VL_TEST_INTERRUPT_GROUP is set, as a terminal sends Ctrl-C or its hangup; to this
 * process's parent (the runner) when $VL_TEST_INTERRUPT_PARENT is set, waiting until the parent
 * is gone. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

typedef ssize_t (*WriteFunction)(int, const void*, size_t);

static int writesToFailedFile(int descriptor, const char* failed)
{
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0) {
        return 0;
    }
    path[length] = '\0';
    return strstr(path, failed) != NULL;
}

ssize_t write(int descriptor, const void* bytes, size_t count)
{
    static WriteFunction next = NULL;
    if (next == NULL) {
        next = (WriteFunction)dlsym(RTLD_NEXT, "write");
    }
    const char* interrupted = getenv("VL_TEST_INTERRUPTED_WRITES");
    const char* signalNumber = getenv("VL_TEST_INTERRUPT_SIGNAL");
    if (interrupted != NULL && interrupted[0] != '\0' && signalNumber != NULL && descriptor > 2 &&
        writesToFailedFile(descriptor, interrupted)) {
        const char* group = getenv("VL_TEST_INTERRUPT_GROUP");
        const char* parent = getenv("VL_TEST_INTERRUPT_PARENT");
        if (parent != NULL && parent[0] != '\0') {
            /* The parent (the runner) is sent the signal, and this process waits until it is
             * gone, so that what its going does to this one comes inside this write. */
            const pid_t runner = getppid();
            (void)kill(runner, atoi(signalNumber));
            for (int i = 0; i < 5000 && getppid() == runner; ++i) {
                (void)usleep(1000);
            }
        } else {
            (void)kill(group != NULL && group[0] != '\0' ? 0 : getpid(), atoi(signalNumber));
        }
    }
    const char* failed = getenv("VL_TEST_FAILED_WRITES");
    if (failed != NULL && failed[0] != '\0' && descriptor > 2 &&
        writesToFailedFile(descriptor, failed)) {
        errno = ENOSPC;
        return -1;
    }
    return next(descriptor, bytes, count);
}

typedef int (*SyncFunction)(int);

int fsync(int descriptor)
{
    static SyncFunction next = NULL;
    if (next == NULL) {
        next = (SyncFunction)dlsym(RTLD_NEXT, "fsync");
    }
    const char* failed = getenv("VL_TEST_FAILED_FOLDER_SYNCS");
    struct stat status;
    if (failed != NULL && failed[0] != '\0' && fstat(descriptor, &status) == 0 &&
        S_ISDIR(status.st_mode) && writesToFailedFile(descriptor, failed)) {
        errno = EIO;
        return -1;
    }
    return next(descriptor);
}
