/*
 * Holds the scratch folder the fuzz targets write their inputs into, and the file helpers built on
 * it. The folder is made lazily, by a function-local static, on the first ScratchFolder call.
 * Writing through WriteScratchFile aborts the process with a message on failure, while
 * ReadWholeFile answers an empty string instead.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace vlfuzz {

namespace {

// The scratch folder, removed at a normal exit (a crash leaves it for a look at the files).
class Scratch {
public:
    Scratch()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vlfuzz-XXXXXX";
        // mkdtemp replaces the trailing XXXXXX in place, so afterwards pattern holds the path of
        // the folder it made.
        if (mkdtemp(pattern.data()) == nullptr) {
            Fail("cannot make a scratch folder from \"" + pattern + "\"");
        }
        mPath = pattern;
    }
    ~Scratch()
    {
        std::error_code ignored;
        // Errors while removing are dropped, since a destructor running at exit has nowhere to
        // report them.
        std::filesystem::remove_all(mPath, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

}  // namespace

const std::string& ScratchFolder()
{
    // Constructed once, on the first call, and destroyed at normal exit; that destruction is what
    // removes the folder.
    static const Scratch scratch;
    return scratch.path();
}

std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    return WriteScratchFile(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

std::string WriteScratchFile(const std::string& name, std::string_view bytes)
{
    const std::string path = ScratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checking the stream after close also catches a failure while the buffered bytes are flushed.
    if (!out) {
        Fail("cannot write \"" + path + "\"");
    }
    return path;
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty string, which is indistinguishable from an
    // empty file.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Fail(const std::string& message)
{
    std::cerr << "fuzz: " << message << std::endl;
    std::abort();
}

}  // namespace vlfuzz
