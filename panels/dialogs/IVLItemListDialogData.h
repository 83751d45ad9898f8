#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLDialogIDs.h"

#include <utility>
#include <vector>

// The pairs the item list dialog hands its opener (on the dialog's boss): frame number to the
// key of the record to place into that frame, ordered by the numbers' text, one key per number.
class IVLItemListDialogData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLITEMLISTDIALOGDATA;

    virtual void Clear() = 0;
    // The record key of the number; asking for a number that is absent adds it with an empty
    // key.
    virtual PMString GetValue(const PMString& frameNumber) = 0;
    // Adds the pair; a number already present keeps its first key.
    virtual void SetValue(const PMString& frameNumber, const PMString& recordKey) = 0;
    // The pairs in number order.
    virtual std::vector<std::pair<PMString, PMString>> GetPairs() const = 0;
};
