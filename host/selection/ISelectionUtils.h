#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ISelectionManager;

// Utilities on the utils boss: the active selection.
class ISelectionUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISELECTIONUTILS;

    // The active context's selection manager, without a reference; null without one.
    virtual ISelectionManager* GetActiveSelection() const = 0;
};

// Utilities on the utils boss that answer whether a suite is available.
class ISelectionTestUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISELECTIONTESTUTILS;

    // The active selection's interface `suite`, with a reference for the caller; null when
    // there is no front document or the selection lacks it.
    virtual IPMUnknown* QuerySuite(PMIID suite) const = 0;
    // The front document's layout view as `object` (IID_ILAYOUTVIEW gives it), with a
    // reference for the caller; null without a front document.
    virtual IPMUnknown* QueryObject(PMIID object) const = 0;
    // Whether `suite` is available for `object`: true for the text-edit suite
    // (IID_ITEXTEDITSUITE) and a layout view of an open document; false otherwise.
    virtual bool16 IsSuiteAvailable(const IPMUnknown* object, PMIID suite) const = 0;
};
