/*
 * Implements the session's unit list (points, then millimetres) and the active context's ruler
 * unit preferences, and registers both as add-ins on the session and active context bosses. The
 * preferences hold indices into that list, not units. FormatValue turns a value that is already in
 * a unit into text through FormatMeasurement.
 */
#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/HostResources.h"
#include "host/ui/units/IUnitList.h"
#include "host/ui/units/IUnitPreferences.h"
#include "host/ui/units/UnitOfMeasure.h"
#include "host/ui/widgets/NumberText.h"

#include "host/core/strings/PMString.h"
#include <vector>

PMString UnitOfMeasure::FormatValue(PMReal value, int32 /*option*/) const
{
    PMString text(host::FormatMeasurement(value));
    // The text is a number, not a localisation key, so it is kept from translation.
    text.SetTranslatable(false);
    return text;
}

namespace host {

// The session's IUnitList (kUnitListImpl on kSessionBoss).
class UnitList final : public CPMUnknown<IUnitList> {
public:
    // The order of mUnits must match kPoints (0) and kMillimetres (1). One millimetre is 72 / 25.4
    // ≈ 2.835 points, so UnitsToPoints(10) ≈ 28.35 and PointsToUnits(72) = 25.4.
    explicit UnitList(IPMUnknown* boss)
        : CPMUnknown<IUnitList>(boss), mUnits{{"points", 1.0}, {"millimetres", 72.0 / 25.4}}
    {}

    int32 GetUnitCount() const override { return static_cast<int32>(mUnits.size()); }
    const UnitOfMeasure* GetUnit(int32 index) const override
    {
        // The returned addresses stay valid because mUnits is set only here and never changes
        // afterwards.
        return index >= 0 && index < GetUnitCount() ? &mUnits[static_cast<size_t>(index)] : nullptr;
    }

private:
    std::vector<UnitOfMeasure> mUnits;
};

// The active context's IUnitPreferences (kUnitPreferencesImpl on kActiveContextBoss).
class UnitPreferences final : public CPMUnknown<IUnitPreferences> {
public:
    explicit UnitPreferences(IPMUnknown* boss) : CPMUnknown<IUnitPreferences>(boss) {}

    int32 GetHorizontalUnit() const override { return mHorizontal; }
    int32 GetVerticalUnit() const override { return mVertical; }
    bool SetUnits(int32 horizontal, int32 vertical) override
    {
        // Both indices are checked before either is stored, so a refused call leaves both units as
        // they were.
        if (!IsKnown(horizontal) || !IsKnown(vertical)) {
            return false;
        }
        mHorizontal = horizontal;
        mVertical = vertical;
        return true;
    }

private:
    static bool IsKnown(int32 index)
    {
        // Checks the two known constants rather than asking the session's list for its count.
        return index == IUnitList::kPoints || index == IUnitList::kMillimetres;
    }

    int32 mHorizontal = IUnitList::kPoints;
    int32 mVertical = IUnitList::kPoints;
};

HOST_REGISTER_IMPLEMENTATION(UnitList, kUnitListImpl);
HOST_REGISTER_IMPLEMENTATION(UnitPreferences, kUnitPreferencesImpl);

static constexpr InterfaceEntry kSessionUnitInterfaces[] = {
    {IID_IUNITLIST, kUnitListImpl},
};
static constexpr InterfaceEntry kContextUnitInterfaces[] = {
    {IID_IUNITPREFERENCES, kUnitPreferencesImpl},
};
// Attaches the unit list to the session boss and the preferences to the active context boss.
static constexpr AddInDefinition kUnitAddIns[] = {
    {kSessionBoss, kSessionUnitInterfaces},
    {kActiveContextBoss, kContextUnitInterfaces},
};
static constexpr PluginResources kUnitResources = PluginResources().AddIns(kUnitAddIns);

HOST_REGISTER_AREA_RESOURCES(Units, kUnitResources);

}  // namespace host
