#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/CompositionIDs.h"

#include <map>
#include <optional>
#include <ostream>
#include <string>

// The text attributes of a stretch of a story: attribute class -> real value in the attribute's
// stored unit. The classes the composer reads and their units:
//   0x1B03 point size, points                    story default 12
//   0x1B15 horizontal scale, fraction (1 = 100 %) story default 1
//   0x1B06 vertical scale, fraction (1 = 100 %)   story default 1
//   0x1B0B tracking, ems (0.001 = 1/1000 em)     story default 0
//   0x1B1B leading, points; negative means auto  story default -1 (auto)
//   0x1B1A auto-leading, fraction (1.2 = 120 %)  story default 1.2
// Callers convert percent and thousandths into these units. Other classes can be stored too
// (they have no story default and the composer ignores them). A copyable value.
class TextAttributes {
public:
    // The value stored for a class; nothing when none is.
    std::optional<PMReal> Find(ClassID attributeClass) const;
    // The stored value, else the story default; nothing for a class without either.
    std::optional<PMReal> ValueOf(ClassID attributeClass) const;
    void Set(ClassID attributeClass, PMReal value) { mValues[attributeClass] = value; }
    // Sets every value of `other` here (others stay).
    void Merge(const TextAttributes& other);
    bool IsEmpty() const { return mValues.empty(); }
    const std::map<ClassID, PMReal>& GetValues() const { return mValues; }

    // The story default of a class (the table above); nothing for other classes.
    static std::optional<PMReal> StoryDefault(ClassID attributeClass);
    // Whether a value can be stored for a class: finite; point size, both scales and
    // auto-leading above 0 (leading and tracking take any finite value).
    static bool IsAcceptable(ClassID attributeClass, PMReal value);
    // Why a value is not acceptable, in words ("the point size must be above 0, not 0"); empty
    // for an acceptable one.
    static std::string DescribeUnacceptable(ClassID attributeClass, PMReal value);

    friend bool operator==(const TextAttributes& a, const TextAttributes& b)
    {
        return a.mValues == b.mValues;
    }
    friend bool operator!=(const TextAttributes& a, const TextAttributes& b) { return !(a == b); }
    friend std::ostream& operator<<(std::ostream& out, const TextAttributes& attributes);

private:
    std::map<ClassID, PMReal> mValues;
};
