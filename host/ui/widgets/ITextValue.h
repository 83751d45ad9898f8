#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The number in the text of a number or measurement box (see WidgetKind): setting a value sets
// the text (ITextControlData) to its form in that box (see NumberText), so a notified set
// broadcasts what a notified text set does; reading parses the text shown.
class ITextValue : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTVALUE;

    // A value that is not finite shows an empty text.
    virtual void SetTextFromValue(PMReal value, bool16 invalidate = kTrue,
                                  bool16 notify = kTrue) = 0;
    // The number the text reads as; 0 when it is no number, with `isValid` (when given) false.
    virtual PMReal GetTextAsValue(bool16* isValid = nullptr) const = 0;
};
