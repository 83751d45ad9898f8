#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

// The template list's content (on the boss of the list's tree): the folder it was built from
// (the root) and the full paths of the template documents directly in it, in the order the
// folder gives them. Paths are compared exactly.
class ITmplFileLstViewDataModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITMPLFILELSTVIEWDATAMODEL;

    // Stores the folder as the root and lists it again: every entry whose name does not begin
    // with "." and whose extension is "indd" in any case. An empty folder lists nothing.
    virtual void Rebuild(const PMString& folder) = 0;
    virtual PMString GetRootPath() const = 0;
    // "" for the root, the root for anything else.
    virtual PMString GetParentPath(const PMString& node) const = 0;
    // The number of paths for the root, 0 for anything else.
    virtual int32 GetChildCount(const PMString& node) const = 0;
    // Path n of the root; "" for anything else and outside the list.
    virtual PMString GetNthChildPath(const PMString& node, int32 n) const = 0;
    // The index of the first path equal to `child` under the root; -1 otherwise.
    virtual int32 GetIndexOfChild(const PMString& parent, const PMString& child) const = 0;
};
