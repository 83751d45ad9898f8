/*
 * Implements the abstract IvlTmplFmtDefSuite by forwarding each call to the concrete suites of the
 * current selection through the SuiteDispatch helpers. Setters and overset edits run all concrete
 * suites inside one command sequence, and the walk stops at the first non-zero code. Flag getters
 * answer the first true flag. Value getters let every concrete suite write into the same output,
 * so the suite walked last, which is the one the host lists first, leaves the final value.
 */
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "binding/suites/SuiteDispatch.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"

// The abstract IvlTmplFmtDefSuite on the host's abstract selection boss: setters processed,
// flag getters any, reference getters called on each concrete suite (SuiteDispatch.h).
class VLTmplFmtDefSuiteASB final : public CPMUnknown<IvlTmplFmtDefSuite> {
public:
    explicit VLTmplFmtDefSuiteASB(IPMUnknown* boss) : CPMUnknown<IvlTmplFmtDefSuite>(boss) {}

    ErrorCode SetTextFieldDeleteBlankItemFlag(bool16 flag) override
    {
        // flag is captured by reference, so every concrete suite receives the caller's value. The
        // lambda's answer is the code that ProcessSuites checks and sets as the global error code.
        return Process([&](Suite& s) { return s.SetTextFieldDeleteBlankItemFlag(flag); });
    }
    bool16 GetTextFieldDeleteBlankItemFlag() const override
    {
        // Needs no capture, because the test only reads the suite it is handed. With two suites
        // answering kFalse and then kTrue in walk order, the answer is kTrue.
        return Any([](Suite& s) { return s.GetTextFieldDeleteBlankItemFlag(); });
    }
    ErrorCode SetTextFieldAutoAppendLF(bool16 flag) override
    {
        return Process([&](Suite& s) { return s.SetTextFieldAutoAppendLF(flag); });
    }
    bool16 GetTextFieldAutoAppendLF() const override
    {
        return Any([](Suite& s) { return s.GetTextFieldAutoAppendLF(); });
    }
    ErrorCode SetTextFrmDeleteBlankItemFlag(bool16 flag) override
    {
        return Process([&](Suite& s) { return s.SetTextFrmDeleteBlankItemFlag(flag); });
    }
    bool16 GetAutoAppendLF() const override
    {
        return Any([](Suite& s) { return s.GetAutoAppendLF(); });
    }
    ErrorCode SetDeleteBlankLineFlag(bool16 flag) override
    {
        return Process([&](Suite& s) { return s.SetDeleteBlankLineFlag(flag); });
    }
    bool16 GetDeleteBlankLineFlag() const override
    {
        return Any([](Suite& s) { return s.GetDeleteBlankLineFlag(); });
    }
    ErrorCode SetImgFrmDeleteBlankItemFlag(bool16 flag) override
    {
        return Process([&](Suite& s) { return s.SetImgFrmDeleteBlankItemFlag(flag); });
    }
    bool16 GetDeleteBlankItemFlag2() const override
    {
        return Any([](Suite& s) { return s.GetDeleteBlankItemFlag2(); });
    }
    ErrorCode SetImgPlaceIndex(PMRect::PointIndex index) override
    {
        return Process([&](Suite& s) { return s.SetImgPlaceIndex(index); });
    }
    void GetImgPlaceIndex(PMRect::PointIndex& index) const override
    {
        // Each suite writes index in turn. With no concrete suites, index keeps whatever the
        // caller put in it.
        CallEach([&](Suite& s) { s.GetImgPlaceIndex(index); });
    }
    ErrorCode SetImgScaleType(int32 type) override
    {
        return Process([&](Suite& s) { return s.SetImgScaleType(type); });
    }
    void GetImgScaleType(int32& type) const override
    {
        CallEach([&](Suite& s) { s.GetImgScaleType(type); });
    }
    ErrorCode SetFrameResizeOption(int32 option) override
    {
        return Process([&](Suite& s) { return s.SetFrameResizeOption(option); });
    }
    void GetFrameResizeOption(int32& option) const override
    {
        CallEach([&](Suite& s) { s.GetFrameResizeOption(option); });
    }
    // item reaches each concrete suite unchanged, and a failure in one suite stops the walk before
    // the rest.
    ErrorCode AddOversetOptionItem(const VLOversetOptionItem& item) override
    {
        return Process([&](Suite& s) { return s.AddOversetOptionItem(item); });
    }
    ErrorCode ModifyOversetOptionItem(int32 index, const VLOversetOptionItem& item) override
    {
        // index and item are captured by reference and passed to every concrete suite as the
        // caller gave them.
        return Process([&](Suite& s) { return s.ModifyOversetOptionItem(index, item); });
    }
    ErrorCode DeleteOversetOptionItem(const VLOversetOptionItem& item) override
    {
        return Process([&](Suite& s) { return s.DeleteOversetOptionItem(item); });
    }

private:
    using Suite = IvlTmplFmtDefSuite;

    // this is passed as the abstract boss, whose integrator target lists the concrete suites to
    // walk.
    template <class Test>
    bool16 Any(Test&& test) const
    {
        return VL::AnySuite<Suite>(this, test);
    }
    template <class Operation>
    ErrorCode Process(Operation&& operation)
    {
        return VL::ProcessSuites<Suite>(this, operation);
    }
    template <class Operation>
    void CallEach(Operation&& operation) const
    {
        VL::CallEachSuite<Suite>(this, operation);
    }
};

CREATE_PMINTERFACE(VLTmplFmtDefSuiteASB, kVLTmplFmtDefSuiteASBImpl);
