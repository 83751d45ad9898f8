// Fuzz target "not_diff_list": a not-difference list file (the default "notDiffFormat.cfg" or a
// user's ".ndc"), read as the not-difference map reads it. A refused file gives an error naming
// it and no entries; an accepted one, written out again by the list writer, reads back to the
// same entries.
#include "fuzz/FuzzSupport.h"

#include "config/NotDiffListFile.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = vlfuzz::WriteScratchFile("list.ndc", data, size);
    const NotDiffListRead read = ReadNotDiffListFile(path);
    if (!read.isRead()) {
        vlfuzz::Check(read.map.empty(), "a refused list kept entries");
        vlfuzz::Check(read.error.find(path) != std::string::npos,
                      "the error does not name the file");
        return 0;
    }
    std::vector<std::string> ids;
    for (const auto& [id, flag] : read.map) {
        vlfuzz::Check(flag, "a listed id is not flagged");
        ids.push_back(id);
    }
    const std::string copy = vlfuzz::ScratchFolder() + "/copy.ndc";
    std::string error;
    vlfuzz::Check(WriteNotDiffListFile(copy, ids, error), "the list cannot be written");
    const NotDiffListRead again = ReadNotDiffListFile(copy);
    vlfuzz::Check(again.isRead() && again.map == read.map, "a written list reads back differently");
    return 0;
}
