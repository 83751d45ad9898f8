/*
 * Builds a test plug-in with two bosses, A and B, each carrying a scripted IvlSuite and a scripted
 * IvlTmplFmtDefSuite. Their answers come from a shared two-entry script array, and each logged
 * call appends "A:..." or "B:..." to a shared call list. The four implementations are registered
 * into one factory list and mapped to the bosses through interface tables and class definitions.
 * Those resources go to a PlugIn object that a host can link. Tests fill scripts with ScriptOf,
 * create bosses with CreateScriptedBoss and read the log through ScriptedCalls, and
 * ResetScriptedSuites restores both scripts and empties the log between cases.
 */
#include "tests/binding/suites/ScriptedSuites.h"

#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "binding/suites/vlSuiteCSB.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PlugIn.h"

namespace {

// Every ID below is this prefix plus a small offset; class and implementation IDs both use offsets
// 1 and 2 because they are separate typed IDs.
constexpr uint32 kPrefix = 0x7A0000;
constexpr PluginID kScriptedPluginID{kPrefix};
constexpr ClassID kBossA{kPrefix + 1};
constexpr ClassID kBossB{kPrefix + 2};
constexpr ImplementationID kSuiteAImpl{kPrefix + 1};
constexpr ImplementationID kSuiteBImpl{kPrefix + 2};
constexpr ImplementationID kFmtSuiteAImpl{kPrefix + 3};
constexpr ImplementationID kFmtSuiteBImpl{kPrefix + 4};

// Receives the four implementations registered below and is handed to sPlugIn together with the
// class resources.
FactoryList gScriptedFactoryList;
// Index 0 scripts boss A and index 1 boss B, the same index as mWhich and kNames; every instance
// of a kind reads the same entry, so two A bosses answer alike.
SuiteScript gScripts[2];
// One log shared by both suite kinds of both bosses, in call order; ResetScriptedSuites clears it.
std::vector<std::string> gCalls;

const char* const kNames[2] = {"A", "B"};

// An IvlSuite on the defaults but for the operations the tests script.
class ScriptedSuite : public vlSuiteCSB {
public:
    // which must be 0 or 1, since it indexes both gScripts and kNames.
    ScriptedSuite(IPMUnknown* boss, int which) : vlSuiteCSB(boss), mWhich(which) {}

    // Each override logs before answering, so a call shows in gCalls even when the joining code
    // discards its answer.
    bool16 CanApplyDataFields(const std::vector<TF::FieldBase*>*) const override
    {
        Log("CanApplyDataFields");
        return gScripts[mWhich].test;
    }
    ErrorCode ApplyDataFields(const std::vector<TF::FieldBase*>*, bool16) override
    {
        Log("ApplyDataFields");
        return gScripts[mWhich].result;
    }
    // Overwrites the caller's element outright with the scripted one, so whatever the caller
    // passed in is lost, even when the script holds a default XMLReference.
    void GetSelectionXMLElement(XMLReference& element) const override
    {
        Log("GetSelectionXMLElement");
        element = gScripts[mWhich].element;
    }
    // Assigns the whole vector rather than appending, so an unscripted suite hands back an empty
    // list over the caller's contents.
    void GetSelectedFields(std::vector<TF::FieldBase*>& fields) override
    {
        Log("GetSelectedFields");
        fields = gScripts[mWhich].fields;
    }

private:
    void Log(const char* operation) const
    {
        gCalls.push_back(std::string(kNames[mWhich]) + ":" + operation);
    }
    int mWhich;
};

// Two final subclasses give each boss its own implementation type to register, each fixing the
// script index at 0 or 1.
class ScriptedSuiteA final : public ScriptedSuite {
public:
    explicit ScriptedSuiteA(IPMUnknown* boss) : ScriptedSuite(boss, 0) {}
};
class ScriptedSuiteB final : public ScriptedSuite {
public:
    explicit ScriptedSuiteB(IPMUnknown* boss) : ScriptedSuite(boss, 1) {}
};

// An IvlTmplFmtDefSuite whose setters answer the script's result and whose getters answer its
// test value and resize option.
class ScriptedFmtSuite : public CPMUnknown<IvlTmplFmtDefSuite> {
public:
    ScriptedFmtSuite(IPMUnknown* boss, int which)
        : CPMUnknown<IvlTmplFmtDefSuite>(boss), mWhich(which)
    {}

    // Every setter goes through Set, which logs a short operation name and returns the script's
    // result; every bool getter returns the script's test value without logging.
    ErrorCode SetTextFieldDeleteBlankItemFlag(bool16) override { return Set("SetTextField"); }
    bool16 GetTextFieldDeleteBlankItemFlag() const override { return Get(); }
    ErrorCode SetTextFieldAutoAppendLF(bool16) override { return Set("SetTextFieldLF"); }
    bool16 GetTextFieldAutoAppendLF() const override { return Get(); }
    ErrorCode SetTextFrmDeleteBlankItemFlag(bool16) override { return Set("SetTextFrm"); }
    bool16 GetAutoAppendLF() const override { return Get(); }
    ErrorCode SetDeleteBlankLineFlag(bool16) override { return Set("SetBlankLine"); }
    bool16 GetDeleteBlankLineFlag() const override { return Get(); }
    ErrorCode SetImgFrmDeleteBlankItemFlag(bool16) override { return Set("SetImgFrm"); }
    bool16 GetDeleteBlankItemFlag2() const override { return Get(); }
    ErrorCode SetImgPlaceIndex(PMRect::PointIndex) override { return Set("SetPlaceIndex"); }
    // The point-index and scale-type getters neither write their argument nor log, so a caller's
    // starting value survives them.
    void GetImgPlaceIndex(PMRect::PointIndex&) const override {}
    ErrorCode SetImgScaleType(int32) override { return Set("SetScaleType"); }
    void GetImgScaleType(int32&) const override {}
    ErrorCode SetFrameResizeOption(int32) override { return Set("SetFrameResizeOption"); }
    // The one reference getter here that writes its argument, letting a test see which boss's
    // value the join keeps.
    void GetFrameResizeOption(int32& option) const override
    {
        option = gScripts[mWhich].resizeOption;
    }
    ErrorCode AddOversetOptionItem(const VLOversetOptionItem&) override { return Set("Add"); }
    ErrorCode ModifyOversetOptionItem(int32, const VLOversetOptionItem&) override
    {
        return Set("Modify");
    }
    ErrorCode DeleteOversetOptionItem(const VLOversetOptionItem&) override { return Set("Delete"); }

private:
    ErrorCode Set(const char* operation)
    {
        gCalls.push_back(std::string(kNames[mWhich]) + ":" + operation);
        return gScripts[mWhich].result;
    }
    // Getters do not log, so for this suite ScriptedCalls shows only setter calls.
    bool16 Get() const { return gScripts[mWhich].test; }
    int mWhich;
};

class ScriptedFmtSuiteA final : public ScriptedFmtSuite {
public:
    explicit ScriptedFmtSuiteA(IPMUnknown* boss) : ScriptedFmtSuite(boss, 0) {}
};
class ScriptedFmtSuiteB final : public ScriptedFmtSuite {
public:
    explicit ScriptedFmtSuiteB(IPMUnknown* boss) : ScriptedFmtSuite(boss, 1) {}
};

// Each registration pairs an implementation class with its ID; the interface tables below use the
// same IDs, which is how each boss gets its own A or B instances.
VL_REGISTER_IMPLEMENTATION(gScriptedFactoryList, ScriptedSuiteA, kSuiteAImpl);
VL_REGISTER_IMPLEMENTATION(gScriptedFactoryList, ScriptedSuiteB, kSuiteBImpl);
VL_REGISTER_IMPLEMENTATION(gScriptedFactoryList, ScriptedFmtSuiteA, kFmtSuiteAImpl);
VL_REGISTER_IMPLEMENTATION(gScriptedFactoryList, ScriptedFmtSuiteB, kFmtSuiteBImpl);

// Boss A maps both suite IIDs to the A implementations; boss B's table mirrors it with the B ones.
constexpr InterfaceEntry kBossAInterfaces[] = {
    {IID_IVLSUITE, kSuiteAImpl},
    {IID_IVLTMPLFMTDEFSUITE, kFmtSuiteAImpl},
};
constexpr InterfaceEntry kBossBInterfaces[] = {
    {IID_IVLSUITE, kSuiteBImpl},
    {IID_IVLTMPLFMTDEFSUITE, kFmtSuiteBImpl},
};
// Declares the two bosses with the interface tables above; these are the classes PluginResources
// gives the plug-in.
constexpr ClassDefinition kScriptedSuitesClasses[] = {
    {kBossA, kInvalidClass, kBossAInterfaces},
    {kBossB, kInvalidClass, kBossBInterfaces},
};
constexpr PluginResources kScriptedSuitesResources =
    PluginResources().Classes(kScriptedSuitesClasses);

// Never set: the keep function refers to the records without doing anything.
volatile int16 sKeepFlag = 0;

// Handed to sPlugIn; because sKeepFlag is volatile, its read must happen and the branch stays, so
// the four record names remain referenced.
void KeepScriptedRecords()
{
    if (sKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(ScriptedSuiteA));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(ScriptedSuiteB));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(ScriptedFmtSuiteA));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(ScriptedFmtSuiteB));
    }
}

// Built at static initialization from the factory list, the resources and the keep function;
// GetScriptedSuitesPlugIn returns its address for linking into a host.
PlugIn sPlugIn(kScriptedPluginID, gScriptedFactoryList, kScriptedSuitesResources,
               &KeepScriptedRecords);

}  // namespace

// No bounds check is made, so boss must be 0 or 1.
SuiteScript& ScriptOf(int boss)
{
    return gScripts[boss];
}

std::vector<std::string>& ScriptedCalls()
{
    return gCalls;
}

// Assigning fresh SuiteScript values restores test kFalse, result kSuccess, a default element, an
// empty field list and resize option 0.
void ResetScriptedSuites()
{
    gScripts[0] = SuiteScript();
    gScripts[1] = SuiteScript();
    gCalls.clear();
}

const PlugIn* GetScriptedSuitesPlugIn()
{
    return &sPlugIn;
}

// Any value other than 0 creates a B: both 1 and 5 give kBossB.
InterfacePtr<IPMUnknown> CreateScriptedBoss(int boss)
{
    return InterfacePtr<IPMUnknown>(
        CreateObject(GetObjectModelInstance(), boss == 0 ? kBossA : kBossB));
}
