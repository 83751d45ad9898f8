#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class PMString;

// The entries of a drop-down or combo box. Changing the entries broadcasts nothing, whatever
// the notify flag; the selection (IDropDownListController) follows silently: clearing resets
// it to -1, removing the selected entry too, and inserting or removing before it moves it so
// that the same entry stays selected. Observers attach for this protocol to hear selections
// (kListSelectionChangedMessage).
class IStringListControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISTRINGLISTCONTROLDATA;

    static constexpr int32 kEnd = -1;

    virtual void Clear(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    // Inserts before `index`; kEnd or Length() appends; any other index outside is ignored.
    virtual void AddString(const PMString& text, int32 index = kEnd, bool16 invalidate = kTrue,
                           bool16 notify = kTrue) = 0;
    // An index outside the list is ignored.
    virtual void RemoveString(int32 index, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual int32 Length() const = 0;
    // The empty string outside the list.
    virtual PMString GetString(int32 index) const = 0;
    // The first entry equal to `text`, or -1.
    virtual int32 GetIndex(const PMString& text) const = 0;
};
