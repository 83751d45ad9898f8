// Fuzz target "host_path": a path text as it crosses the host API (either form, any bytes),
// converted both ways by the host's file utilities and by the plug-in's path helpers. An
// absolute file comes back as the same file from its host path text, from its file URL and from
// its IDPath, except where the path forms themselves name it twice: "/Volumes/<boot volume>" is
// the boot volume "/", and the host form of a volume whose name starts with ':' starts with
// '/', which a path text handed in reads as a POSIX path.
#include "fuzz/FuzzSupport.h"

#include "config/FileSystemHelpers.h"
#include "host/core/files/FileUtils.h"
#include "host/core/files/HostPath.h"
#include "host/core/files/IDFile.h"
#include "host/core/files/IDPath.h"
#include "host/core/files/SDKFileHelper.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/StringUtils.h"
#include "host/core/strings/WideString.h"

#include <string>
#include <string_view>

// Whether the POSIX path lies on the boot volume seen through "/Volumes", which the host form
// writes as the boot volume itself.
static bool isBootVolumeAlias(const std::string& posixPath)
{
    const std::string alias = std::string("/Volumes/") + host::HostPath::kDefaultBootVolume;
    return posixPath.compare(0, alias.size(), alias) == 0 &&
           (posixPath.size() == alias.size() || posixPath[alias.size()] == '/');
}

static void checkRoundTrips(const IDFile& file)
{
    const std::string& posixPath = file.GetPOSIXPath();
    if (!host::HostPath::IsPOSIXPathText(posixPath) || isBootVolumeAlias(posixPath)) {
        return;
    }
    const PMString hostText = FileUtils::SysFileToPMString(file);
    if (host::HostPath::IsPOSIXPathText(hostText.GetUTF8Ref())) {
        return;
    }
    vlfuzz::Check(FileUtils::PMStringToIDFile(hostText) == file,
                  "a file does not come back from its host path text");
    const PMString fromURL =
        FileUtils::FileURLToPMString(PMString(FileUtils::IDFileToFileURL(file)));
    vlfuzz::Check(fromURL.GetUTF8Ref() == hostText.GetUTF8Ref(),
                  "a file does not come back from its file URL");
    if (StringUtils::IsValidUTF8(posixPath)) {
        vlfuzz::Check(IDFileToUTF8Path(IDFileToIDPath(file)) == posixPath,
                      "a file does not come back from its IDPath");
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const PMString text(bytes);

    const IDFile file = FileUtils::PMStringToIDFile(text);
    (void)FileUtils::GetFileName(text);
    (void)file.GetParent().GetChild(file.GetFileNameUTF8());
    (void)FileUtils::FileURLToPMString(text);
    (void)UTF8PathToIDFile(bytes);
    const SDKFileHelper helper(text);
    (void)helper.GetFolderPath();
    (void)IDPath(WideString(text), IDPath::kPOSIXPathType).GetIDFile();
    (void)IDPath(WideString(text), IDPath::kHostPathType).GetIDFile();
    checkRoundTrips(file);
    checkRoundTrips(IDFile::FromPOSIXPath(bytes));
    return 0;
}
