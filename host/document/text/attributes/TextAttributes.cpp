/*
 * Implements TextAttributes' lookups, merge, story defaults and value checks over its
 * class-to-value map. ValueOf layers the story default under the stored value, so the six composer
 * classes always answer a value. IsAcceptable and DescribeUnacceptable share one rule; the latter
 * only phrases why a value fails.
 */
#include "host/document/text/attributes/TextAttributes.h"

#include <cmath>
#include <sstream>

std::optional<PMReal> TextAttributes::Find(ClassID attributeClass) const
{
    const auto found = mValues.find(attributeClass);
    return found == mValues.end() ? std::nullopt : std::optional<PMReal>(found->second);
}

std::optional<PMReal> TextAttributes::ValueOf(ClassID attributeClass) const
{
    const std::optional<PMReal> stored = Find(attributeClass);
    // A stored value wins over the default. For example, with nothing stored, point size answers
    // 12.
    return stored ? stored : StoryDefault(attributeClass);
}

void TextAttributes::Merge(const TextAttributes& other)
{
    for (const auto& [attributeClass, value] : other.mValues) {
        mValues[attributeClass] = value;
    }
}

std::optional<PMReal> TextAttributes::StoryDefault(ClassID attributeClass)
{
    struct Default {
        ClassID mClass;
        PMReal mValue;
    };
    // A linear scan of six entries; a class outside the table has no default.
    static constexpr Default kDefaults[] = {
        {kTextAttrPointSizeBoss, 12.0},    {kTextAttrHorizontalScaleBoss, 1.0},
        {kTextAttrVerticalScaleBoss, 1.0}, {kTextAttrTrackingBoss, 0.0},
        {kTextAttrLeadingBoss, -1.0},      {kTextAttrAutoLeadingBoss, 1.2},
    };
    for (const Default& entry : kDefaults) {
        if (entry.mClass == attributeClass) {
            return entry.mValue;
        }
    }
    return std::nullopt;
}

bool TextAttributes::IsAcceptable(ClassID attributeClass, PMReal value)
{
    // NaN and infinities fail for every class, including classes outside the table.
    if (!std::isfinite(value)) {
        return false;
    }
    const bool mustBePositive = attributeClass == kTextAttrPointSizeBoss ||
                                attributeClass == kTextAttrHorizontalScaleBoss ||
                                attributeClass == kTextAttrVerticalScaleBoss ||
                                attributeClass == kTextAttrAutoLeadingBoss;
    // Leading and tracking may be zero or negative; leading -1, for instance, is accepted.
    return !mustBePositive || value > 0.0;
}

std::string TextAttributes::DescribeUnacceptable(ClassID attributeClass, PMReal value)
{
    if (IsAcceptable(attributeClass, value)) {
        return std::string();
    }
    // Classes outside the four positive-only ones reach here only with a non-finite value, so they
    // take the generic name.
    const char* name = attributeClass == kTextAttrPointSizeBoss         ? "point size"
                       : attributeClass == kTextAttrHorizontalScaleBoss ? "horizontal scale"
                       : attributeClass == kTextAttrVerticalScaleBoss   ? "vertical scale"
                       : attributeClass == kTextAttrAutoLeadingBoss     ? "auto-leading"
                                                                        : "text attribute";
    std::ostringstream text;
    text << "the " << name;
    if (!std::isfinite(value)) {
        text << " must be a finite number";
    } else {
        // For example, horizontal scale -2 gives "the horizontal scale must be above 0, not -2".
        text << " must be above 0, not " << value;
    }
    return text.str();
}

std::ostream& operator<<(std::ostream& out, const TextAttributes& attributes)
{
    out << "{";
    const char* separator = "";
    // std::map iterates in ClassID order, so equal sets print identically.
    for (const auto& [attributeClass, value] : attributes.mValues) {
        out << separator << attributeClass << "=" << value;
        separator = ", ";
    }
    return out << "}";
}
