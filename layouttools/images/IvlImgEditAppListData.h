#pragma once

#include "host/core/base/Types.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

#include <string>

// The editor applications images can be opened with (IID_IVLIMGEDITAPPLISTDATA, on the boss of
// the image list's menu and actions, so both see one list): one entry per alias file (a
// symbolic link) directly in the plug-in resources folder, named after the link, with the
// application the link leads to. The list is empty until ScanApplications and in the order
// the file system lists the folder. An index outside the list answers the empty name, path
// and alias.
class IvlImgEditAppListData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLIMGEDITAPPLISTDATA;

    // Rebuilds the list from the resources folder of the session's configuration. A folder
    // that cannot be listed gives an empty list; a link that leads nowhere still gives an entry,
    // whose alias is the link itself. Other items are skipped.
    virtual void ScanApplications() = 0;
    virtual int32 GetApplicationCount() const = 0;
    // The link's file name (not translatable).
    virtual PMString GetApplicationName(int32 index) const = 0;
    // The menu text of the entry: the translated "0x3b7c00kvlImgEditOpenActionNameKey" with
    // the name put in for its "%s" (see FormatOpenActionName); not translatable.
    virtual PMString GetOpenActionName(int32 index) const = 0;
    // Always empty: entries are reached through their alias.
    virtual std::string GetApplicationPath(int32 index) const = 0;
    // The application the entry's link resolves to (links to links followed).
    virtual IDFile GetApplicationAlias(int32 index) const = 0;
    // Appends an entry; the index is not read.
    virtual void AddApplication(int32 index, const PMString& name, const IDFile& alias) = 0;
};
