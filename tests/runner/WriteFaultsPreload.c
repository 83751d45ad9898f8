/* A library the runner tests preload into the runner (LD_PRELOAD) to make the system's write
 * fail on purpose, where no other test seam reaches: every write to a file whose path, as
 * /proc/self/fd shows it, contains the text of $VL_TEST_FAILED_WRITES fails with ENOSPC, as on
 * a full disk. Every other write, and every write while the variable is unset or empty, goes
 * to the system's write unchanged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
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
    const char* failed = getenv("VL_TEST_FAILED_WRITES");
    if (failed != NULL && failed[0] != '\0' && descriptor > 2 &&
        writesToFailedFile(descriptor, failed)) {
        errno = ENOSPC;
        return -1;
    }
    return next(descriptor, bytes, count);
}
