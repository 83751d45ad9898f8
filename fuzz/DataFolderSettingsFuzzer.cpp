// Fuzz target "data_folder_settings": the data folder's three settings files
// ("vlEncodeDef.conf", "vlImageDef.conf", "vlTemplateDef.conf") as raw bytes, each read by its
// reader as the CSV load reads it. The same bytes serve as all three files. The readers never
// fail: what they answer holds no line end, and the image names map each to itself.
#include "fuzz/FuzzSupport.h"

#include "config/TemplateDefReaders.h"

#include <map>
#include <string>

static bool holdsLineEnd(const std::string& text)
{
    return text.find('\n') != std::string::npos || text.find('\r') != std::string::npos;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)vlfuzz::WriteScratchFile(kEncodeDefFileName, data, size);
    const std::string imageDef = vlfuzz::WriteScratchFile(kImageDefFileName, data, size);
    const std::string templateDef = vlfuzz::WriteScratchFile(kTemplateDefFileName, data, size);

    const std::string encoding = ReadEncodeDef(vlfuzz::ScratchFolder() + "/");
    vlfuzz::Check(!holdsLineEnd(encoding), "the encoding name holds a line end");
    vlfuzz::Check(encoding.find('#') == std::string::npos || encoding == kUTF8EncodingName,
                  "the encoding name comes from a comment line");
    for (const auto& [name, mapped] : ReadImageDef(imageDef)) {
        vlfuzz::Check(name == mapped, "an image field name is not mapped to itself");
        vlfuzz::Check(!holdsLineEnd(name), "an image field name holds a line end");
    }
    vlfuzz::Check(!holdsLineEnd(ReadTemplateDef(templateDef)),
                  "the template field name holds a line end");
    return 0;
}
