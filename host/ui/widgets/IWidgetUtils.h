#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// Widget look-ups, on the utils boss.
class IWidgetUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IWIDGETUTILS;

    // The widget with this ID nearest to `start` (a widget): `start` itself when it has the ID,
    // else the first match below it (pre-order), else the same search from its parent, and so
    // on up to the top. So an observer of a list row, starting at the row, finds the widget in
    // that row even though every row has one. Answers the found widget's `interfaceID` with a
    // reference for the caller; null when no widget has the ID or the one found lacks the
    // interface.
    virtual IPMUnknown* QueryRelatedWidget(const IPMUnknown* start, WidgetID widgetID,
                                           PMIID interfaceID) const = 0;
};
