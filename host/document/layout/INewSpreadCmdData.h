#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The data of the stand-in's new-spread command (kNewSpreadCmdBoss): the document, how many
// pages the new spread has, and their size. The spread is appended below the last one.
class INewSpreadCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_INEWSPREADCMDDATA;

    // US Letter, the size of a new document's pages.
    static constexpr PMReal kDefaultPageWidth = 612.0;
    static constexpr PMReal kDefaultPageHeight = 792.0;

    virtual void Set(const UIDRef& document, int32 pageCount, PMReal pageWidth = kDefaultPageWidth,
                     PMReal pageHeight = kDefaultPageHeight) = 0;

    virtual const UIDRef& GetDocument() const = 0;
    virtual int32 GetPageCount() const = 0;
    virtual PMReal GetPageWidth() const = 0;
    virtual PMReal GetPageHeight() const = 0;
};
