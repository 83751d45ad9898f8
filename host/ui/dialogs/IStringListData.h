#pragma once

#include "host/core/ids/DialogIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"

#include <vector>

// A list of texts on a boss (IID_ISTRINGLISTDATA), e.g. what an opener hands a dialog. Empty at
// first.
class IStringListData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISTRINGLISTDATA;

    virtual void SetStringList(const std::vector<PMString>& list) = 0;
    virtual const std::vector<PMString>& GetStringList() const = 0;
};
