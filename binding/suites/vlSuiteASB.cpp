/*
 * Joins the concrete suites of the current selection for callers that hold only the abstract
 * selection boss. Each IvlSuite method is forwarded according to its kind. Yes/no tests go through
 * Any to VL::AnySuite, ErrorCode operations go through Process to VL::ProcessSuites, and getters
 * that fill an output go through CallEach to VL::CallEachSuite. Each helper is given this object
 * so that it can reach the boss. The class keeps no state of its own: each lambda captures the
 * arguments by reference and calls the same method on one concrete suite.
 */
#include "binding/interfaces/IvlSuite.h"
#include "binding/suites/SuiteDispatch.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"

// The abstract IvlSuite on the host's abstract selection boss: each operation goes to the
// concrete suites of the current selection, joined as SuiteDispatch.h describes.
class vlSuiteASB final : public CPMUnknown<IvlSuite> {
public:
    // The boss is the abstract selection boss that this interface lives on; nothing else is set up
    // here.
    explicit vlSuiteASB(IPMUnknown* boss) : CPMUnknown<IvlSuite>(boss) {}

    // Every concrete suite is handed the same items list. vlSuiteCSB swaps its target's list in,
    // and it leaves the list as it was when there is no layout target.
    void GetSelectedItems(ILayoutTarget::StandoffChoice choice, UIDList& items) const override
    {
        CallEach([&](IvlSuite& suite) { suite.GetSelectedItems(choice, items); });
    }
    bool16 CanApplyDataFields(const std::vector<TF::FieldBase*>* fields) const override
    {
        return Any([&](IvlSuite& suite) { return suite.CanApplyDataFields(fields); });
    }
    ErrorCode ApplyDataFields(const std::vector<TF::FieldBase*>* fields, bool16 fitFrames) override
    {
        return Process([&](IvlSuite& suite) { return suite.ApplyDataFields(fields, fitFrames); });
    }
    bool16 CanApplyFormat(const TF::Format* format) const override
    {
        return Any([&](IvlSuite& suite) { return suite.CanApplyFormat(format); });
    }
    ErrorCode ApplyFormat(const TF::Format* format) override
    {
        return Process([&](IvlSuite& suite) { return suite.ApplyFormat(format); });
    }
    bool16 CanUpdateTextDataField() const override
    {
        return Any([](IvlSuite& suite) { return suite.CanUpdateTextDataField(); });
    }
    ErrorCode UpdateTextDataField() override
    {
        return Process([](IvlSuite& suite) { return suite.UpdateTextDataField(); });
    }
    bool16 CanApplyDataField(const TF::Field* field) const override
    {
        return Any([&](IvlSuite& suite) { return suite.CanApplyDataField(field); });
    }
    ErrorCode ApplyDataField(const TF::Field* field) override
    {
        return Process([&](IvlSuite& suite) { return suite.ApplyDataField(field); });
    }
    void GetSelectionXMLElement(XMLReference& element) const override
    {
        CallEach([&](IvlSuite& suite) { suite.GetSelectionXMLElement(element); });
    }
    ErrorCode MoveSelectionToPoint(const PMPoint& point, PMRect::PointIndex index) override
    {
        return Process([&](IvlSuite& suite) { return suite.MoveSelectionToPoint(point, index); });
    }
    bool16 SelectionHasElementItems() const override
    {
        return Any([](IvlSuite& suite) { return suite.SelectionHasElementItems(); });
    }
    bool16 SelectionElementItemsState() const override
    {
        return Any([](IvlSuite& suite) { return suite.SelectionElementItemsState(); });
    }
    bool16 CanDeleteLinks() const override
    {
        return Any([](IvlSuite& suite) { return suite.CanDeleteLinks(); });
    }
    ErrorCode DeleteRecordLinks() override
    {
        return Process([](IvlSuite& suite) { return suite.DeleteRecordLinks(); });
    }
    ErrorCode DeleteMappingLinks() override
    {
        return Process([](IvlSuite& suite) { return suite.DeleteMappingLinks(); });
    }
    // vlSuiteCSB's version of this getter only clears records, so the output holds what the last
    // suite called left in it, not a sum of all suites.
    void GetSelectedRecords(std::vector<TF::Record*>& records) override
    {
        CallEach([&](IvlSuite& suite) { suite.GetSelectedRecords(records); });
    }
    void GetSelectedFields(std::vector<TF::FieldBase*>& fields) override
    {
        CallEach([&](IvlSuite& suite) { suite.GetSelectedFields(fields); });
    }
    void GetSelectedDataFieldElements(std::vector<VL::DataFieldElement>& elements) override
    {
        CallEach([&](IvlSuite& suite) { suite.GetSelectedDataFieldElements(elements); });
    }

private:
    // Any, Process and CallEach let each forwarding method name only its per-suite call, while the
    // joining rules stay in the VL helpers.
    template <class Test>
    bool16 Any(Test&& test) const
    {
        return VL::AnySuite<IvlSuite>(this, test);
    }
    template <class Operation>
    ErrorCode Process(Operation&& operation)
    {
        return VL::ProcessSuites<IvlSuite>(this, operation);
    }
    template <class Operation>
    void CallEach(Operation&& operation) const
    {
        VL::CallEachSuite<IvlSuite>(this, operation);
    }
};

// Registers the class with the host's object model under the implementation ID kvlSuiteASBImpl.
CREATE_PMINTERFACE(vlSuiteASB, kvlSuiteASBImpl);
