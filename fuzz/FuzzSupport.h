#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the fuzz targets share: a scratch folder for the files they hand to the product (every
// reader under test takes a path, as the product gives it one), and the one way a target
// reports a broken promise of the product, so that libFuzzer keeps the input as a crash.
namespace vlfuzz {

// A folder of this process under the system's temporary folder ($TMPDIR, else /tmp), made on
// the first call and removed when the process ends normally.
const std::string& ScratchFolder();

// Writes `size` bytes to `name` in the scratch folder, replacing the file; answers its path.
// Aborts when the file cannot be written: without it the run tests nothing.
std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string WriteScratchFile(const std::string& name, std::string_view bytes);

// The whole file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Prints "fuzz: <message>" to standard error and aborts.
[[noreturn]] void Fail(const std::string& message);

// Fails unless `condition` holds.
inline void Check(bool condition, const char* what)
{
    if (!condition) {
        Fail(what);
    }
}

}  // namespace vlfuzz

// The entry points libFuzzer calls; each target defines LLVMFuzzerTestOneInput and may define
// LLVMFuzzerInitialize. The replay program calls them the same way.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
