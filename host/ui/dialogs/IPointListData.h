#pragma once

#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/DialogIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

// A list of points on a boss (IID_IPOINTLISTDATA), e.g. a size a dialog hands back to its
// opener. Empty at first.
class IPointListData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPOINTLISTDATA;

    virtual void Set(const std::vector<PMPoint>& points) = 0;
    virtual const std::vector<PMPoint>& GetPointList() const = 0;
    virtual int32 Length() const = 0;
    // The point at `index`; (0, 0) outside the list.
    virtual PMPoint GetNthPoint(int32 index) const = 0;
};
