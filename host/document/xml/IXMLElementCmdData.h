#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "host/document/xml/XMLReference.h"

// What the element commands are given (each reads the members it needs; see XMLElementCmds.cpp).
struct XMLElementCmdArguments {
    // The element acted on: retag, set an attribute, remove.
    XMLReference mElement;
    // The new tag: create, retag.
    WideString mTag;
    // Create: the content (kInvalidUID: none), the parent and the index among its children.
    UID mContent;
    XMLReference mParent;
    int32 mIndex = 0;
    // Create over text: the story and the range [mStart, mEnd).
    UIDRef mStory;
    int32 mStart = 0;
    int32 mEnd = 0;
    // Tag a table: the table; mTag tags the table, mCellTag its cells.
    UIDRef mTable;
    WideString mCellTag;
    // Set an attribute: its name and value.
    WideString mName;
    WideString mValue;
    // Remove: see IXMLElementCommands::RemoveElement.
    bool16 mKeepContent = kTrue;
    bool16 mRemoveChildren = kFalse;
    bool16 mRemoveEmptiedParent = kFalse;
    // Whether the command broadcasts its change on the document's subject.
    bool16 mNotify = kTrue;
};

// The data of the element commands (a plain holder, not persistent); after a successful
// create it also holds the new element.
class IXMLElementCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IXMLELEMENTCMDDATA;

    virtual void Set(const XMLElementCmdArguments& arguments) = 0;
    virtual const XMLElementCmdArguments& Get() const = 0;
    virtual void SetCreated(const XMLReference& element) = 0;
    virtual const XMLReference& GetCreated() const = 0;
};
