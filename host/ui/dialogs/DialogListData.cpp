/*
 * Two in-memory list holders for dialogs: StringListData keeps a copy of a string list, and
 * PointListData a copy of a point list with indexed access; neither saves its contents.
 */
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/ui/dialogs/IPointListData.h"
#include "host/ui/dialogs/IStringListData.h"

namespace host {

// The host's IStringListData (kStringListDataImpl), not persistent.
class StringListData final : public CPMUnknown<IStringListData> {
public:
    explicit StringListData(IPMUnknown* boss) : CPMUnknown<IStringListData>(boss) {}

    // Copies the list, so later changes to the caller's vector do not reach it.
    void SetStringList(const std::vector<PMString>& list) override { mList = list; }
    const std::vector<PMString>& GetStringList() const override { return mList; }

private:
    std::vector<PMString> mList;
};

// The host's IPointListData (kPointListDataImpl), not persistent.
class PointListData final : public CPMUnknown<IPointListData> {
public:
    explicit PointListData(IPMUnknown* boss) : CPMUnknown<IPointListData>(boss) {}

    void Set(const std::vector<PMPoint>& points) override { mPoints = points; }
    const std::vector<PMPoint>& GetPointList() const override { return mPoints; }
    int32 Length() const override { return static_cast<int32>(mPoints.size()); }
    PMPoint GetNthPoint(int32 index) const override
    {
        // Out-of-range indexes read as the origin: with three points, index 3 or -1 answers
        // PMPoint(0, 0).
        return index >= 0 && index < Length() ? mPoints[static_cast<std::size_t>(index)]
                                              : PMPoint(0, 0);
    }

private:
    std::vector<PMPoint> mPoints;
};

HOST_REGISTER_IMPLEMENTATION(StringListData, kStringListDataImpl);
HOST_REGISTER_IMPLEMENTATION(PointListData, kPointListDataImpl);

}  // namespace host
