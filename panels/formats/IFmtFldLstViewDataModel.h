#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

namespace TF {
class FormatBase;
}

// The entries of one form of the format definition that the format field list shows, on the
// boss of the list's tree. A node is named by its entry's path text ("//form/set/field"): the
// text before the last "/" names the parent, the last step is the entry's code. The model
// keeps only the root entry (not owned: it belongs to the format definition's data, and the
// panel sets the root again before every rebuild); every look-up walks the path down from the
// root afresh, copying each set's children in "seq" order on the way, and caches nothing.
// A path that names nothing gives null (or, when an earlier step is unknown, the root entry).
class IFmtFldLstViewDataModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFMTFLDLSTVIEWDATAMODEL;

    // Takes the entry (null for none) and its path text (empty for none).
    virtual void SetRootFormat(TF::FormatBase* entry) = 0;
    virtual TF::FormatBase* GetRootFormat() const = 0;
    virtual const PMString& GetRootPath() const = 0;
    // Whether the text is the root path, byte for byte in UTF-8.
    virtual bool16 IsRootPath(const PMString& path) const = 0;
    // The entry that contains the node at the path: null for the root path (and the empty
    // path); the root entry when the step above cannot be resolved.
    virtual TF::FormatBase* GetParentEntry(const PMString& path) const = 0;
    // Empty for the root path; otherwise the text before the last "/".
    virtual PMString GetParentPath(const PMString& path) const = 0;
    // The children of the node's entry when it is a set, else 0.
    virtual int32 GetEntryChildCount(const PMString& path) const = 0;
    // Child n in "seq" order of the node's entry; null for no set or n out of range.
    virtual TF::FormatBase* GetEntryChild(const PMString& path, int32 n) const = 0;
    // The place, among the parent entry's children in "seq" order, of the first child whose code
    // is the child path's last step; -1 when none is or the parent is no set.
    virtual int32 GetEntryChildIndex(const PMString& parentPath,
                                     const PMString& childPath) const = 0;
    // The node's entry: the root entry for the root path and when the parent cannot be found.
    virtual TF::FormatBase* FindEntry(const PMString& path) const = 0;
};
