#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

namespace host {
struct ScrapContent;
}

// The session's clipboard (on kSessionBoss): one scrap, kept across documents until the next
// copy or cut replaces it (see host/selection/Scrap.h). The scrap suite fills and reads it.
class IClipboardController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICLIPBOARDCONTROLLER;

    virtual bool16 HasContent() const = 0;
    // The number of top-level items the clipboard holds.
    virtual int32 GetItemCount() const = 0;
    virtual void Clear() = 0;

    // Host only.
    virtual const host::ScrapContent& GetScrap() const = 0;
    virtual void SetScrap(const host::ScrapContent& scrap) = 0;

    // The test face: the next `count` pastes of the scrap suite fail with kFailure before they
    // change anything (0 ends it). TakePasteFailure (the scrap suite's) answers whether the
    // paste about to run is one of them, counting it.
    virtual void FailNextPastes(int32 count) = 0;
    virtual bool TakePasteFailure() = 0;
};
