#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/widgets/IStringListControlData.h"

#include "host/core/strings/PMString.h"
#include <vector>

namespace host {

// The host's IStringListControlData (kStringListControlDataImpl): the entries and the selected
// index, which the host's IDropDownListController reads and sets through this class. Empty, with
// no selection, at first.
class StringListControlData final : public CPMUnknown<IStringListControlData> {
public:
    explicit StringListControlData(IPMUnknown* boss) : CPMUnknown<IStringListControlData>(boss) {}

    void Clear(bool16 invalidate, bool16 notify) override;
    void AddString(const PMString& text, int32 index, bool16 invalidate, bool16 notify) override;
    void RemoveString(int32 index, bool16 invalidate, bool16 notify) override;
    int32 Length() const override { return static_cast<int32>(mEntries.size()); }
    PMString GetString(int32 index) const override;
    int32 GetIndex(const PMString& text) const override;

    // For the drop-down controller: -1 or an index of the list.
    int32 GetSelectedIndex() const { return mSelected; }
    void SetSelectedIndex(int32 index) { mSelected = index; }

private:
    void Changed(bool16 invalidate);

    std::vector<PMString> mEntries;
    int32 mSelected = -1;
};

}  // namespace host
