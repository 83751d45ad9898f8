#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/TextIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/xml/XMLReference.h"

#include <vector>

// The data of the element duplication command kDuplicateXMLElementCmdBoss (not persistent):
// the element to copy, where a copy of an element without content goes (a text element's copy
// always goes right after it, its text right after the original's), and, after the command,
// every element it made (the copy of the element first, then the copies of its descendants).
//
// The command (see XMLTextEdits.h, DuplicateElement) is one undo step; it fails with 1 and
// changes nothing for page-item and story elements, the root and a missing parent. Item list:
// the element, then the copy. Broadcasts as the other element commands do, always notifying.
class IXMLDuplicateCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IXMLDUPLICATECMDDATA;

    virtual void Set(const XMLReference& element) = 0;
    virtual void Set(const XMLReference& parent, int32 index) = 0;
    virtual XMLReference GetElement() const = 0;
    virtual XMLReference GetParent() const = 0;
    virtual int32 GetIndex() const = 0;
    virtual const std::vector<XMLReference>& GetNewElements() const = 0;
    virtual void SetNewElements(const std::vector<XMLReference>& elements) = 0;
};
