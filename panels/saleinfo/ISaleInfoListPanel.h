#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

// The sale information list panel's logic, on the panel's boss.
class ISaleInfoListPanel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISALEINFOLISTPANEL;

    // Rebuilds the tree from the session's current data (its first level below the root
    // expanded, deeper levels closed) and shows the data file's name; a missing piece (session
    // data, tree, tree manager) skips its step.
    virtual void Reload() = 0;
};
