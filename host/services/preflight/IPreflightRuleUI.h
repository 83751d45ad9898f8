#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"

#include <vector>

// How a preflight rule presents its parameters in the host's preflight profile editor (on the
// rule object's boss). The stand-in has no profile editor: only tests call these.
class IPreflightRuleUI : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPREFLIGHTRULEUI;

    // A widget of the rule's own for the editor (with a reference for the caller); nil for none.
    virtual IPMUnknown* QueryParamEditor(IPMUnknown* parent) = 0;
    virtual int32 GetEditorWidth() const = 0;
    virtual int32 GetEditorHeight() const = 0;
    // Checks a value typed for a parameter: 0 accepts it.
    virtual int32 ValidateParamValue(const PMString& paramID, const PMString& value) const = 0;
    // The label the editor shows for a parameter.
    virtual PMString GetParamLabel(const PMString& paramID) const = 0;
    // The place of a parameter in the editor's order (-1: the editor's own order).
    virtual int32 GetParamOrder(const PMString& paramID) const = 0;
    // The lower and upper limit of a numeric parameter, and its step (0: none).
    virtual int32 GetParamMinimum(const PMString& paramID) const = 0;
    virtual int32 GetParamMaximum(const PMString& paramID) const = 0;
    virtual int32 GetParamStep(const PMString& paramID) const = 0;
    // The name of the rule's first group of parameters (empty: the rule's own level).
    virtual PMString GetFirstGroupName() const = 0;
    // The group that holds a parameter (its name into `groupName`).
    virtual void GetParamGroup(int32 paramIndex, PMString& groupName) const = 0;
    // The parameter IDs of the group `groupName` appended to `paramIDs`; false for a group the
    // rule does not have or without parameters.
    virtual bool GetGroupParams(const PMString& groupName,
                                std::vector<PMString>& paramIDs) const = 0;
    // A tip the editor shows for the rule.
    virtual PMString GetRuleTip() const = 0;
};
