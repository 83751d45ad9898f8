// Fuzz target "image_filter_list": the image list's filter file ("imageFilter.lst"), read as the
// image list reads it. Its entries, written out again by the same manager, read back the same.
#include "fuzz/FuzzSupport.h"

#include "dataengine/util/VLImgFilterLstFileMgr.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// The target checks what is written, not how safely: the file is written directly.
class ScratchFileWriter final : public WholeFileWriter {
public:
    bool replaceFile(const std::string& path, const std::string& bytes, std::string& error) override
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.close();
        error = out ? "" : "cannot write \"" + path + "\"";
        return static_cast<bool>(out);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ScratchFileWriter writer;
    const VLImgFilterLstFileMgr manager(&writer);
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
