/*
 * Assembles the session test plug-in from the implementations registered in
 * gSessionTestFactoryList. Interface tables pair interface IDs with implementation IDs, and three
 * boss classes are built from them. The note is also added to the document and document-workspace
 * bosses. The result is one static PlugIn, which GetSessionTestPlugIn returns on every call.
 */
#include "tests/host/testkit/SessionTestPlugIn.h"

#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/PlugIn.h"
#include "tests/host/testkit/SessionTestIDs.h"

FactoryList gSessionTestFactoryList;
// Starts empty and is appended to only by LoggingResponder.
std::string gSignalLog;

VL_DECLARE_FACTORY_RECORD(TestNote);
VL_DECLARE_FACTORY_RECORD(AllSignalsProvider);
VL_DECLARE_FACTORY_RECORD(CloseSignalProvider);
VL_DECLARE_FACTORY_RECORD(LoggingResponder);
VL_DECLARE_FACTORY_RECORD(SetTestNumberCmd);

static constexpr InterfaceEntry kNoteInterfaces[] = {
    {IID_ITESTNOTE, kTestNoteImpl},
};
// Both responder bosses use the same LoggingResponder. They differ only in their provider, which
// decides the service IDs each boss offers.
static constexpr InterfaceEntry kAllSignalsInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kAllSignalsProviderImpl},
    {IID_IRESPONDER, kLoggingResponderImpl},
};
static constexpr InterfaceEntry kCloseSignalInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kCloseSignalProviderImpl},
    {IID_IRESPONDER, kLoggingResponderImpl},
};
// kIntDataImpl is what SetTestNumberCmd::Do finds when it queries itself for IIntData; without
// this entry the command changes nothing.
static constexpr InterfaceEntry kSetTestNumberInterfaces[] = {
    {IID_ICOMMAND, kSetTestNumberCmdImpl},
    {IID_IINTDATA, kIntDataImpl},
};
static constexpr ClassDefinition kSessionTestPlugInClasses[] = {
    {kAllSignalsResponderBoss, kInvalidClass, kAllSignalsInterfaces},
    {kCloseSignalResponderBoss, kInvalidClass, kCloseSignalInterfaces},
    {kSetTestNumberCmdBoss, kInvalidClass, kSetTestNumberInterfaces},
};
// Adds ITestNote to both the document boss and the document workspace boss, so each document and
// each document workspace carries a note.
static constexpr AddInDefinition kSessionTestPlugInAddIns[] = {
    {kDocBoss, kNoteInterfaces},
    {kDocWorkspaceBoss, kNoteInterfaces},
};
static constexpr PluginResources kSessionTestPlugInResources =
    PluginResources().Classes(kSessionTestPlugInClasses).AddIns(kSessionTestPlugInAddIns);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sSessionTestPlugInKeepFlag = 0;

static void KeepSessionTestRecords()
{
    // The flag is volatile, so the compiler must read it at run time and cannot drop the calls
    // below even though its value stays zero.
    if (sSessionTestPlugInKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestNote));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(AllSignalsProvider));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(CloseSignalProvider));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(LoggingResponder));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(SetTestNumberCmd));
    }
}

static PlugIn sSessionTestPlugInPlugIn(kSessionTestPluginID, gSessionTestFactoryList,
                                       kSessionTestPlugInResources, &KeepSessionTestRecords);

const PlugIn* GetSessionTestPlugIn()
{
    // The pointer stays valid for the whole program because the PlugIn is a static object.
    return &sSessionTestPlugInPlugIn;
}
