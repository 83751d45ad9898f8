#include "layouttools/images/IvlImgEditAppListData.h"

#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IConfigData.h"
#include "config/VLFileSystemIterator.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "layouttools/images/OpenActionName.h"

#include <filesystem>
#include <system_error>
#include <vector>

// One editor application: the alias file's name and the application it leads to.
struct VLImgEditAppEntry {
    PMString mName;
    IDFile mAlias;
};

// The editor-application list; see IvlImgEditAppListData. The entries are values, so a rescan
// leaves nothing of the previous one behind.
class VLImgEditAppLIstData : public CPMUnknown<IvlImgEditAppListData> {
public:
    explicit VLImgEditAppLIstData(IPMUnknown* boss) : CPMUnknown<IvlImgEditAppListData>(boss) {}

    void ScanApplications() override;
    int32 GetApplicationCount() const override { return static_cast<int32>(mEntries.size()); }
    PMString GetApplicationName(int32 index) const override;
    PMString GetOpenActionName(int32 index) const override;
    std::string GetApplicationPath(int32) const override { return std::string(); }
    IDFile GetApplicationAlias(int32 index) const override;
    void AddApplication(int32 index, const PMString& name, const IDFile& alias) override;

private:
    // The entry at that index; null outside the list.
    const VLImgEditAppEntry* findEntry(int32 index) const;

    std::vector<VLImgEditAppEntry> mEntries;
};

// The plug-in resources folder of the session's configuration; empty without one.
static PMString PluginResourcesFolder()
{
    InterfacePtr<IConfigData> config(QuerySessionWorkspace(), UseDefaultIID());
    return config ? config->GetPluginResourcesFolder() : PMString();
}

// What an alias file leads to, links to links followed; the alias file itself when it leads
// nowhere (a missing target or a loop).
static IDFile ResolveAlias(const IDFile& aliasFile)
{
    std::error_code error;
    const std::filesystem::path target =
        std::filesystem::canonical(aliasFile.GetPOSIXPath(), error);
    return error ? aliasFile : IDFile::FromPOSIXPath(target.string());
}

void VLImgEditAppLIstData::ScanApplications()
{
    mEntries.clear();
    const PMString folder = PluginResourcesFolder();
    if (folder.IsEmpty()) {
        return;
    }
    int32 index = 0;
    for (VLFileSystemIterator items(folder); items.HasNext();) {
        const IDFile item = items.Next();
        std::error_code error;
        if (!std::filesystem::is_symlink(item.GetPOSIXPath(), error)) {
            continue;
        }
        AddApplication(index++, item.GetFileName(), ResolveAlias(item));
    }
}

const VLImgEditAppEntry* VLImgEditAppLIstData::findEntry(int32 index) const
{
    if (index < 0 || index >= GetApplicationCount()) {
        return nullptr;
    }
    return &mEntries[static_cast<std::size_t>(index)];
}

PMString VLImgEditAppLIstData::GetApplicationName(int32 index) const
{
    const VLImgEditAppEntry* entry = findEntry(index);
    return entry != nullptr ? entry->mName : PMString();
}

PMString VLImgEditAppLIstData::GetOpenActionName(int32 index) const
{
    const VLImgEditAppEntry* entry = findEntry(index);
    if (entry == nullptr) {
        return PMString();
    }
    const PMString format("0x3b7c00kvlImgEditOpenActionNameKey", PMString::kTranslateDuringCall);
    return ConvertToPMString(
        FormatOpenActionName(format.GetUTF8String(), ConvertToUtf8String(entry->mName)));
}

IDFile VLImgEditAppLIstData::GetApplicationAlias(int32 index) const
{
    const VLImgEditAppEntry* entry = findEntry(index);
    return entry != nullptr ? entry->mAlias : IDFile();
}

void VLImgEditAppLIstData::AddApplication(int32, const PMString& name, const IDFile& alias)
{
    VLImgEditAppEntry entry{name, alias};
    entry.mName.SetTranslatable(false);
    mEntries.push_back(std::move(entry));
}

CREATE_PMINTERFACE(VLImgEditAppLIstData, kVLImgEditAppLIstDataImpl);
