#pragma once

#include "binding/interfaces/IvlSuite.h"
#include "host/core/objectmodel/CPMUnknown.h"

class IFrameType;

// The base of every concrete IvlSuite: what a selection does that no concrete suite overrides.
// The layout operations ask the suite's boss for its layout target (none on the text and empty
// selections' bosses): without one the tests answer false, the operations 1 and the getters
// leave or empty their outputs. vlSuiteDefaultsCSB (the empty selection's suite) is this class
// as it is.
class vlSuiteCSB : public CPMUnknown<IvlSuite> {
public:
    explicit vlSuiteCSB(IPMUnknown* boss) : CPMUnknown<IvlSuite>(boss) {}

    void GetSelectedItems(ILayoutTarget::StandoffChoice choice, UIDList& items) const override;
    bool16 CanApplyDataFields(const std::vector<TF::FieldBase*>*) const override { return kFalse; }
    ErrorCode ApplyDataFields(const std::vector<TF::FieldBase*>*, bool16) override
    {
        return kFailure;
    }
    bool16 CanApplyFormat(const TF::Format*) const override { return kFalse; }
    ErrorCode ApplyFormat(const TF::Format*) override { return kFailure; }
    bool16 CanUpdateTextDataField() const override { return kFalse; }
    ErrorCode UpdateTextDataField() override { return kFailure; }
    bool16 CanApplyDataField(const TF::Field*) const override { return kFalse; }
    ErrorCode ApplyDataField(const TF::Field*) override { return kFailure; }
    void GetSelectionXMLElement(XMLReference& element) const override { element = XMLReference(); }
    ErrorCode MoveSelectionToPoint(const PMPoint& point, PMRect::PointIndex index) override;
    bool16 SelectionHasElementItems() const override;
    bool16 SelectionElementItemsState() const override;
    bool16 CanDeleteLinks() const override;
    ErrorCode DeleteRecordLinks() override { return kFailure; }
    ErrorCode DeleteMappingLinks() override { return kFailure; }
    void GetSelectedRecords(std::vector<TF::Record*>& records) override { records.clear(); }
    void GetSelectedFields(std::vector<TF::FieldBase*>& fields) override { fields.clear(); }
    void GetSelectedDataFieldElements(std::vector<VL::DataFieldElement>& elements) override;

protected:
    // The layout target's items (standoffs added), in selection order; false without a layout
    // target.
    bool GetLayoutItems(UIDList& items) const;
    // Whether some item's frame-type interface passes `test`; false without a layout target.
    template <class Test>
    bool16 AnyFrame(Test&& test) const;
};

// The suite's test of what kind of frame an item is: graphic frames are items with the
// graphic-frame interface whose frame type is no text frame but a graphic frame.
bool IsGraphicFrameItem(const UIDRef& item);
