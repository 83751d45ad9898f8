/*
 * Supplies the folder the picture tests write into, created on demand with errors ignored, and the
 * host options: the plug-in always, plus the picture-test plug-in's preview providers when asked.
 */
#include "tests/panels/controls/PictureControlTestSupport.h"

#include <filesystem>

namespace panelstest {

std::string PictureOutputFolder()
{
    const std::string folder = VL_TEST_PICTURES_DIR;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

host::TestHostOptions PictureControlTest::Options(bool withPreviewProviders)
{
    host::TestHostOptions options = host::TestHostOptions().LinkPlugIn(GetPlugIn());
    if (withPreviewProviders) {
        options.LinkPlugIn(GetPictureTestPlugIn());
    }
    return options;
}

}  // namespace panelstest
