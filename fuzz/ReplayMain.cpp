// The replay program of a fuzz target: runs every file of the folders (and every file) named on
// the command line through the target once, in name order, as libFuzzer would run one input.
// It is built with the normal compiler, so the tests replay the corpora and the saved crashes
// without libFuzzer. A target that aborts or trips a sanitizer ends the program with it; the
// program answers 1 when a named path does not exist or nothing was run.
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && !defined(__SANITIZE_ADDRESS__)
#define __SANITIZE_ADDRESS__ 1
#endif
#endif

#if defined(__SANITIZE_ADDRESS__)
// One input may not take more than this at once: an allocation sized by a length read from a
// damaged file must fail the replay, not page the machine into the ground.
extern "C" const char* __asan_default_options()
{
    return "max_allocation_size_mb=2048:allocator_may_return_null=0";
}
#else
#include <sys/resource.h>
// Without AddressSanitizer the address space of the replay is held to a few gigabytes instead.
static void limitMemory()
{
    constexpr rlim_t kLimit = rlim_t(4) << 30;
    const rlimit limit{kLimit, kLimit};
    (void)setrlimit(RLIMIT_AS, &limit);
}
#endif

// A target without its own initialisation gets this one.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

static bool collectInputs(const std::string& argument, std::vector<std::string>& inputs)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_regular_file(argument, error)) {
        inputs.push_back(argument);
        return true;
    }
    if (!fs::is_directory(argument, error)) {
        std::cerr << "replay: \"" << argument << "\" is neither a file nor a folder\n";
        return false;
    }
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(argument, error)) {
        if (entry.is_regular_file(error)) {
            files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    inputs.insert(inputs.end(), files.begin(), files.end());
    return true;
}

int main(int argc, char** argv)
{
#if !defined(__SANITIZE_ADDRESS__)
    limitMemory();
#endif
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!collectInputs(argv[i], inputs)) {
            return 1;
        }
    }
    if (inputs.empty()) {
        std::cerr << "replay: no input to run\n";
        return 1;
    }
    (void)LLVMFuzzerInitialize(&argc, &argv);
    for (const std::string& input : inputs) {
        const std::string bytes = vlfuzz::ReadWholeFile(input);
        std::cerr << "replay: " << input << " (" << bytes.size() << " bytes)\n";
        (void)LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                     bytes.size());
    }
    std::cerr << "replay: " << inputs.size() << " input(s) ran\n";
    return 0;
}
