// Fuzz target "image_filter_list": the image list's filter file ("imageFilter.lst"), read as the
// image list reads it. Its entries, written out again by the same manager, read back the same.
#include "fuzz/FuzzSupport.h"

#include "dataengine/util/VLImgFilterLstFileMgr.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const VLImgFilterLstFileMgr manager;
    const std::string path =
        vlfuzz::WriteScratchFile(VLImgFilterLstFileMgr::GetFileName(), data, size);
    std::vector<std::string> entries;
    vlfuzz::Check(manager.ReadFile(path, entries) == 0, "an existing filter file is not read");
    const std::string copy = vlfuzz::ScratchFolder() + "/copy.lst";
    vlfuzz::Check(manager.WriteFile(copy, entries) == 0, "the filter file cannot be written");
    std::vector<std::string> again;
    vlfuzz::Check(manager.ReadFile(copy, again) == 0 && again == entries,
                  "written filters read back differently");
    return 0;
}
