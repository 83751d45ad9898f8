#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/xml/XMLReference.h"

#include <string>
#include <vector>

class PlugIn;
namespace TF {
class FieldBase;
}

// Two concrete selection bosses ("A" and "B") of a test library, each carrying an IvlSuite and
// an IvlTmplFmtDefSuite that answer what their script says and log each call, so that the
// abstract suites' ways of joining can be watched through the host's integrator-target hook.
struct SuiteScript {
    bool16 test = kFalse;                // every test and flag getter
    ErrorCode result = kSuccess;         // every operation with an ErrorCode
    XMLReference element;                // GetSelectionXMLElement
    std::vector<TF::FieldBase*> fields;  // GetSelectedFields
    int32 resizeOption = 0;              // GetFrameResizeOption
};

// The script of boss 0 (A) or 1 (B); reset with ResetScriptedSuites.
SuiteScript& ScriptOf(int boss);
// The calls made, "A:ApplyDataFields" and the like, in order.
std::vector<std::string>& ScriptedCalls();
void ResetScriptedSuites();

const PlugIn* GetScriptedSuitesPlugIn();
// A new boss of A (0) or B (1), inside a host call.
InterfacePtr<IPMUnknown> CreateScriptedBoss(int boss);
