/*
 * Turns a layout frame's bounds into the row text of the frame list, in the user's ruler units and
 * measured from the origin of the frame's spread. GetSpreadOriginOfItem gives the origin that
 * callers pass to FormatLayoutFrameRow, which subtracts it from the left and top only, since width
 * and height do not depend on where the spread sits.
 */
#include "layouttools/framelist/LayoutFrameRowText.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpread.h"
#include "host/ui/units/IUnitList.h"
#include "host/ui/units/IUnitPreferences.h"
#include "host/ui/units/UnitOfMeasure.h"
#include "host/ui/widgets/NumberText.h"

PMPoint GetSpreadOriginOfItem(const UIDRef& item)
{
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    // The spread is looked up in the item's own database through the UID its hierarchy reports;
    // with no hierarchy a null reference yields no spread, hence the (0, 0) fallback.
    InterfacePtr<ISpread> spread(hierarchy ? UIDRef(item.GetDataBase(), hierarchy->GetSpreadUID())
                                           : UIDRef::gNull,
                                 UseDefaultIID());
    return spread ? spread->GetOrigin() : PMPoint(0, 0);
}

// The value in the unit of that index, as its unit writes it; in points without one.
static std::string formatIn(const IUnitList* units, int32 index, PMReal points)
{
    const UnitOfMeasure* unit = units ? units->GetUnit(index) : nullptr;
    if (!unit) {
        return host::FormatMeasurement(points);
    }
    // The unit formats a value in its own terms, so the conversion from points has to come first.
    return unit->FormatValue(unit->PointsToUnits(points)).GetUTF8String();
}

std::string FormatLayoutFrameRow(IActiveContext* context, const std::string& number,
                                 const PMRect& bounds, const PMPoint& origin)
{
    InterfacePtr<IUnitPreferences> preferences(context, UseDefaultIID());
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IUnitList> units(session, UseDefaultIID());
    // Each axis falls back to the points index on its own when there are no unit preferences;
    // formatIn then also falls back to plain points if the session has no unit list or the index
    // names no unit.
    const int32 horizontal = preferences ? preferences->GetHorizontalUnit() : IUnitList::kPoints;
    const int32 vertical = preferences ? preferences->GetVerticalUnit() : IUnitList::kPoints;
    return number + " : (" + formatIn(units, horizontal, bounds.Left() - origin.X()) + "," +
           formatIn(units, vertical, bounds.Top() - origin.Y()) + ")-(" +
           formatIn(units, horizontal, bounds.Width()) + "," +
           formatIn(units, vertical, bounds.Height()) + ")";
}
