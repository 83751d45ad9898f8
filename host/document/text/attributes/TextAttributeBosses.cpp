/*
 * Implements the attribute bosses' two interfaces, the story's attribute report and
 * AttributeBossList::ApplyAttribute. An attribute boss answers its class through TextAttribute and
 * holds one real value, starting at 0, in TextAttrRealNumber. The report reads the story's
 * AttributeRuns through the text model on the same boss. It counts value changes over the range
 * and answers a new attribute boss set to the value at the start. ApplyAttribute goes the other
 * way, copying a boss's class and value into a list.
 */
#include "host/document/text/attributes/AttributeBossList.h"
#include "host/document/text/attributes/ITextAttribute.h"
#include "host/document/text/attributes/ITextAttributeReport.h"

#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/document/text/ITextModel.h"

// The attribute bosses' interfaces, the attribute report of stories and attribute lists.
namespace host {

// ITextAttribute (kTextAttributeImpl): the boss's class.
class TextAttribute final : public CPMUnknown<ITextAttribute> {
public:
    explicit TextAttribute(IPMUnknown* boss) : CPMUnknown<ITextAttribute>(boss) {}

    ClassID GetAttributeClass() const override
    {
        // The class comes from the boss this interface belongs to; with no boss, the default
        // ClassID is answered.
        const Boss* boss = Boss::FromInterface(this);
        return boss ? boss->GetClass() : ClassID();
    }
};

// ITextAttrRealNumber (kTextAttrRealNumberImpl).
class TextAttrRealNumber final : public CPMUnknown<ITextAttrRealNumber> {
public:
    explicit TextAttrRealNumber(IPMUnknown* boss) : CPMUnknown<ITextAttrRealNumber>(boss) {}

    PMReal Get() const override { return mValue; }
    void Set(PMReal value) override { mValue = value; }

private:
    PMReal mValue = 0.0;
};

// ITextAttributeReport (kTextAttributeReportImpl, on stories): read from the text model's runs.
class TextAttributeReport final : public CPMUnknown<ITextAttributeReport> {
public:
    explicit TextAttributeReport(IPMUnknown* boss) : CPMUnknown<ITextAttributeReport>(boss) {}

    IPMUnknown* QueryAttributeAt(int32 start, int32 end, RangeData::Lean, ClassID attributeClass,
                                 int32& valueCount, bool16 uniformOnly) const override
    {
        InterfacePtr<ITextModel> model(this, UseDefaultIID());
        // end is exclusive, so it may equal TotalLength(). The range must also be non-empty and
        // start at 0 or later.
        if (!model || start < 0 || end <= start || end > model->TotalLength()) {
            return nullptr;
        }
        const AttributeRuns& runs = model->GetAttributeRuns();
        const std::optional<PMReal> value = runs.ValueAt(start, attributeClass);
        if (!value) {
            return nullptr;
        }
        // Walk the runs over the range, counting the changes of the class's value.
        valueCount = 1;
        // previous starts at the start value, and the first overlapping run holds that value, so
        // it adds nothing. For overlapping runs of point size 12, 12 and 14, valueCount ends at 2.
        std::optional<PMReal> previous = value;
        int32 runStart = 0;
        for (const AttributeRuns::Run& run : runs.GetRuns()) {
            const int32 runEnd = runStart + run.mLength;
            if (runEnd > start && runStart < end) {
                const std::optional<PMReal> here = run.mAttributes.ValueOf(attributeClass);
                valueCount += here != previous ? 1 : 0;
                previous = here;
            }
            runStart = runEnd;
        }
        // valueCount has already been set for the caller even when null is answered here.
        if (uniformOnly && valueCount > 1) {
            return nullptr;
        }
        InterfacePtr<ITextAttrRealNumber> attribute(
            CreateObject2<ITextAttrRealNumber>(GetObjectModelInstance(), attributeClass));
        if (!attribute) {
            return nullptr;
        }
        attribute->Set(*value);
        // The reference queried as IPMUnknown passes to the caller through forget. attribute's own
        // reference is released when it goes out of scope.
        return InterfacePtr<IPMUnknown>(attribute, IID_IPMUNKNOWN).forget();
    }
};

HOST_REGISTER_IMPLEMENTATION(TextAttribute, kTextAttributeImpl);
HOST_REGISTER_IMPLEMENTATION(TextAttrRealNumber, kTextAttrRealNumberImpl);
HOST_REGISTER_IMPLEMENTATION(TextAttributeReport, kTextAttributeReportImpl);

}  // namespace host

void AttributeBossList::ApplyAttribute(const IPMUnknown* attribute, ClassID which)
{
    InterfacePtr<ITextAttribute> kind(attribute, UseDefaultIID());
    InterfacePtr<ITextAttrRealNumber> value(attribute, UseDefaultIID());
    // Both interfaces must be present, so a non-attribute object adds nothing. A valid which
    // replaces the boss's own class as the key.
    if (kind && value) {
        mValues.Set(which.IsValid() ? which : kind->GetAttributeClass(), value->Get());
    }
}
