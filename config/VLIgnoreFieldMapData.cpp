/*
 * Keeps a map from field ids to a not-difference flag and calls WillChange before each change made
 * through SetNotDiffMap or SetNotDiffFlag. Loading a list file replaces the whole map through
 * SetNotDiffMap. Writing reads the field order from IFormatDefData on the same boss and saves only
 * the flagged ids. The default list's path comes from IConfigData on the same boss.
 * LoadDefaultNotDiffFile fills the map directly, without the hook.
 */
#include "config/VLIgnoreFieldMapData.h"

#include "common/VLFactoryList.h"
#include "config/FileSystemHelpers.h"
#include "config/IConfigData.h"
#include "config/IFormatDefData.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/util/TraceLog.h"
#include "host/core/files/IDPath.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/WideString.h"

VLIgnoreFieldMapData::VLIgnoreFieldMapData(IPMUnknown* boss)
    : CPMUnknown<IVLIgnoreFieldMapData>(boss)
{}

void VLIgnoreFieldMapData::SetNotDiffMap(const NotDiffMap& map)
{
    WillChange();
    mNotDiffMap = map;
}

void VLIgnoreFieldMapData::SetNotDiffFlag(const std::string& fieldId, bool flag)
{
    // When the flag already matches, the method returns without calling WillChange. Setting false
    // on an absent id therefore adds nothing, while setting true and then false leaves a stored
    // false entry.
    if (IsNotDiffField(fieldId) == flag) {
        return;
    }
    WillChange();
    mNotDiffMap[fieldId] = flag;
}

bool16 VLIgnoreFieldMapData::GetNotDiffFlag(const std::string& fieldId) const
{
    return IsNotDiffField(fieldId) ? kTrue : kFalse;
}

bool VLIgnoreFieldMapData::IsNotDiffField(const std::string& fieldId) const
{
    const auto entry = mNotDiffMap.find(fieldId);
    // An absent id and an id stored as false both count as not flagged.
    return entry != mNotDiffMap.end() && entry->second;
}

ErrorCode VLIgnoreFieldMapData::LoadNotDiffConfigFile(const std::string& path)
{
    NotDiffListRead list = ReadNotDiffListFile(path);
    // On a failed read the map keeps all of its entries.
    if (!list.isRead()) {
        (void)TraceLog::instance().write(kTraceLevelError, "not-difference list: %s",
                                         list.error.c_str());
        return kFailure;
    }
    SetNotDiffMap(list.map);
    return kSuccess;
}

bool VLIgnoreFieldMapData::WriteNotDiffConfigFile(const std::string& path, std::string& error) const
{
    InterfacePtr<IFormatDefData> formatDef(this, UseDefaultIID());
    if (!formatDef) {
        (void)TraceLog::instance().write(
            kTraceLevelError, "not-difference list: \"%s\": no format definition", path.c_str());
        error = "\"" + path + "\": no format definition";
        return false;
    }
    std::vector<std::string> ids;
    // Ids are collected in format-list order, then in each format's field order. A flagged id that
    // matches no field is not written, and an id found in several formats is pushed once for each.
    for (TF::FormatInfo* form : formatDef->GetFormatList()) {
        for (TF::Format* field : form->getAllFormats()) {
            if (field != nullptr && IsNotDiffField(field->getId())) {
                ids.push_back(field->getId());
            }
        }
    }
    if (!WriteNotDiffListFile(path, ids, error)) {
        (void)TraceLog::instance().write(kTraceLevelError, "not-difference list: %s",
                                         error.c_str());
        return false;
    }
    return true;
}

std::string VLIgnoreFieldMapData::GetDefaultNotDiffFilePath() const
{
    InterfacePtr<IConfigData> config(this, UseDefaultIID());
    if (!config) {
        return std::string();
    }
    const IDPath folder(WideString(config->GetPluginResourcesFolder()), IDPath::kHostPathType);
    const std::string text = IDFileToUTF8Path(folder);
    // Everything before the first slash is dropped. For example, "X/res" gives "/res/" followed by
    // the list name; text with no slash gives an empty path.
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        return std::string();
    }
    return text.substr(slash) + "/" + kDefaultNotDiffListName;
}

void VLIgnoreFieldMapData::LoadDefaultNotDiffFile()
{
    const std::string path = GetDefaultNotDiffFilePath();
    // A missing or refused default list leaves the map empty and editable.
    mNotDiffMap = path.empty() ? NotDiffMap() : ReadNotDiffListFile(path).map;
    // This only clears the editable flag and never sets it back to true.
    if (!mNotDiffMap.empty()) {
        mEditable = kFalse;
    }
}

CREATE_PMINTERFACE(VLIgnoreFieldMapData, kVLIgnoreFieldMapDataImpl);
