#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

// How a preflight rule looks at a document (on the rule object's boss): the host walks the
// document's objects of the classes the rule names and hands each to the rule; the rule reports
// its findings at the end. The stand-in runs no preflight walk: only tests call these.
class IPreflightRuleVisitor : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPREFLIGHTRULEVISITOR;

    // The classes of objects the rule wants to see; empty: none.
    virtual std::vector<ClassID> GetClassesToVisit() const = 0;
    virtual void BeginVisit(IPMUnknown* document) = 0;
    virtual void Visit(IPMUnknown* object) = 0;
    virtual void EndVisit(IPMUnknown* document) = 0;
    // The number of findings the rule reports.
    virtual int32 GetFindingCount() const = 0;
};
