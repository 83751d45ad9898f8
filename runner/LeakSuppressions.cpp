// Fontconfig loses a few small buffers each time it reads its configuration while HOME is a
// long path (the runner's HOME is a folder deep in its profile: ".../scratch/run-PID-XXXXXX/
// home"), and the host reads the configuration anew after every drawing (it resets fontconfig
// then, so that nothing of it stays reachable). LeakSanitizer is told to pass over memory that
// fontconfig itself allocated (its frames carry no frame pointers, so the stacks of those
// allocations end in the library and cannot be told apart by function); every other leak is
// still reported. Without LeakSanitizer this function is never called.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// The suppressed leaks are not listed at exit: the runner's output ends with its own summary.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
