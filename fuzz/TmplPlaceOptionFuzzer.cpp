// Fuzz target "tmpl_place_option": the template place options file "TmplPlaceOption.dat" in the
// preferences folder, read as the place options read it at start (ReadTmplPlaceOptionFile).
// A file of exactly 8 bytes is read, and what is read is mended into values placement can use;
// a file of any other size is not read but put aside as "TmplPlaceOption.dat.unreadable", byte
// for byte. Written back (WriteTmplPlaceOptionFile), the options read back the same.
#include "fuzz/FuzzSupport.h"

#include "layouttools/templates/TmplPlaceOptionFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

static std::string g_file;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Without a running host the preferences folder lies under HOME.
    const std::string& scratch = vlfuzz::ScratchFolder();
    setenv("HOME", scratch.c_str(), /*overwrite=*/1);
    g_file = GetTmplPlaceOptionFilePath();
    vlfuzz::Check(!g_file.empty(), "no place for the option file");
    std::filesystem::create_directories(std::filesystem::path(g_file).parent_path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string relative = g_file.substr(vlfuzz::ScratchFolder().size() + 1);
    (void)vlfuzz::WriteScratchFile(relative, data, size);
    int32 flags = -1;
    int32 point = -1;
    const bool read = ReadTmplPlaceOptionFile(flags, point);
    vlfuzz::Check(read == (size == 8), "a file of 8 bytes is not read, or one of another size is");
    if (!read) {
        vlfuzz::Check(flags == -1 && point == -1, "a file not read changed the options");
        const std::string aside = g_file + ".unreadable";
        std::ifstream in(aside, std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        vlfuzz::Check(in.is_open() && !std::filesystem::exists(g_file) &&
                          kept == std::string(reinterpret_cast<const char*>(data), size),
                      "a damaged file was not put aside as it was");
        std::filesystem::remove(aside);
        return 0;
    }
    vlfuzz::Check((flags & ~kTmplPlaceKnownFlags) == 0, "unknown place flags are kept");
    vlfuzz::Check(point >= kTmplReferencePointFirst && point <= kTmplReferencePointLast,
                  "a reference point placement cannot use is kept");
    WriteTmplPlaceOptionFile(flags, point);
    int32 flagsAgain = -1;
    int32 pointAgain = -1;
    vlfuzz::Check(ReadTmplPlaceOptionFile(flagsAgain, pointAgain) && flagsAgain == flags &&
                      pointAgain == point,
                  "written options read back differently");
    return 0;
}
