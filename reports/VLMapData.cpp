/*
 * Holds a dialog's answers as strings and ints in two separate maps keyed by widget ID, plus a
 * result flag. Clear resets all three.
 */
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "reports/IVLMapData.h"

#include <map>

// The dialog's values in two ordered maps; false until the dialog confirms.
class VLMapData final : public CPMUnknown<IVLMapData> {
public:
    explicit VLMapData(IPMUnknown* boss) : CPMUnknown<IVLMapData>(boss) {}

    void Clear() override
    {
        mStrings.clear();
        mInts.clear();
        SetResult(kFalse);
    }
    // Empty when either map is empty, so a store holding only ints, as the output difference
    // report dialog writes, counts as empty.
    bool16 IsEmpty() const override { return mStrings.empty() || mInts.empty(); }
    void SetResult(bool16 result) override { mResult = result; }
    bool16 GetResult() const override { return mResult; }
    std::string GetString(int32 key) const override
    {
        const auto found = mStrings.find(key);
        // A missing key gives an empty string without adding an entry, unlike the operator[] in
        // the setters.
        return found != mStrings.end() ? found->second : std::string();
    }
    void SetString(int32 key, const std::string& value) override { mStrings[key] = value; }
    int32 GetInt(int32 key) const override
    {
        const auto found = mInts.find(key);
        // A missing key gives -1, the same value a drop-down reports for no choice, so callers
        // cannot tell the two apart.
        return found != mInts.end() ? found->second : -1;
    }
    void SetInt(int32 key, int32 value) override { mInts[key] = value; }

private:
    std::map<int32, std::string> mStrings;
    std::map<int32, int32> mInts;
    bool16 mResult = kFalse;
};

CREATE_PMINTERFACE(VLMapData, kVLMapDataImpl);
