/*
 * Keeps the entries in a vector and a selected index that each insert and removal keeps on the
 * same entry, or -1. Out-of-range indexes are ignored, and a read out of range gives an empty
 * string.
 */
#include "host/ui/widgets/StringListControlData.h"

#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/strings/PMString.h"
#include "host/ui/widgets/WidgetChange.h"

namespace host {

// Content changes broadcast nothing (see IStringListControlData); `notify` is part of the call
// shape only.
void StringListControlData::Changed(bool16 invalidate)
{
    if (invalidate) {
        InvalidateWidget(this);
    }
}

void StringListControlData::Clear(bool16 invalidate, bool16)
{
    mEntries.clear();
    mSelected = -1;
    Changed(invalidate);
}

void StringListControlData::AddString(const PMString& text, int32 index, bool16 invalidate, bool16)
{
    if (index == kEnd) {
        index = Length();
    }
    if (index < 0 || index > Length()) {
        return;
    }
    mEntries.insert(mEntries.begin() + index, text);
    // The selection follows its entry: with entry 2 selected, inserting at 1 or 2 moves it to 3,
    // and inserting at 3 leaves it at 2.
    if (mSelected >= index) {
        ++mSelected;
    }
    Changed(invalidate);
}

void StringListControlData::RemoveString(int32 index, bool16 invalidate, bool16)
{
    if (index < 0 || index >= Length()) {
        return;
    }
    mEntries.erase(mEntries.begin() + index);
    // Removing the selected entry leaves no selection; removing one before it shifts it down by
    // one.
    if (mSelected == index) {
        mSelected = -1;
    } else if (mSelected > index) {
        --mSelected;
    }
    Changed(invalidate);
}

PMString StringListControlData::GetString(int32 index) const
{
    if (index < 0 || index >= Length()) {
        return PMString();
    }
    return mEntries[static_cast<std::size_t>(index)];
}

int32 StringListControlData::GetIndex(const PMString& text) const
{
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        // When the text occurs more than once, the first equal entry wins.
        if (mEntries[i] == text) {
            return static_cast<int32>(i);
        }
    }
    return -1;
}

HOST_REGISTER_IMPLEMENTATION(StringListControlData, kStringListControlDataImpl);

}  // namespace host
