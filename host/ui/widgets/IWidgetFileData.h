#pragma once

#include "host/core/files/IDFile.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The file a widget shows (a preview); the empty IDFile at first. Broadcasts nothing.
class IWidgetFileData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IWIDGETFILEDATA;

    virtual void SetIDFile(const IDFile& file) = 0;
    virtual IDFile GetIDFile() const = 0;
};
