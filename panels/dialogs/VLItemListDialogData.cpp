/*
 * Holds the item list dialog's answer: frame numbers mapped to record keys, in PMString order.
 * SetValue keeps the first key given for a number, and GetPairs copies the pairs out in map order.
 */
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "panels/dialogs/IVLItemListDialogData.h"

#include <map>

// The item list dialog's pairs, a map ordered by PMString's less-than.
class VLItemListDialogData : public CPMUnknown<IVLItemListDialogData> {
public:
    explicit VLItemListDialogData(IPMUnknown* boss) : CPMUnknown<IVLItemListDialogData>(boss) {}

    void Clear() override { mPairs.clear(); }
    // Asking for an unknown number adds an empty entry for it and returns that empty value.
    PMString GetValue(const PMString& frameNumber) override { return mPairs[frameNumber]; }
    void SetValue(const PMString& frameNumber, const PMString& recordKey) override
    {
        // emplace leaves an existing entry alone, so the first key set for a number wins.
        mPairs.emplace(frameNumber, recordKey);
    }
    std::vector<std::pair<PMString, PMString>> GetPairs() const override
    {
        return std::vector<std::pair<PMString, PMString>>(mPairs.begin(), mPairs.end());
    }

private:
    std::map<PMString, PMString> mPairs;
};

CREATE_PMINTERFACE(VLItemListDialogData, kVLItemListDialogDataImpl);
