#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/PictureIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/services/pictures/SnapshotParameters.h"

#include <vector>

// What the picture services did in the session (on the session boss), for tests to read: how
// often the wait cursor was shown and whether it shows now, and the parameters of every
// snapshot drawn, in order. It also holds the test face's switch that makes snapshots yield no
// image (off at first), so that callers' handling of a snapshot without an image can be tried.
class IPictureServiceLog : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPICTURESERVICELOG;

    // The wait cursor (host::WaitCursor): shows while any WaitCursor lives.
    virtual void ShowWaitCursor() = 0;
    virtual void HideWaitCursor() = 0;
    virtual bool16 IsWaitCursorShown() const = 0;
    // How many times it was shown (nested shows count once).
    virtual int32 GetWaitCursorShowCount() const = 0;

    virtual void RecordSnapshot(const host::SnapshotParameters& parameters) = 0;
    virtual const std::vector<host::SnapshotParameters>& GetSnapshots() const = 0;

    // While on, SnapshotUtilsEx::Draw records its parameters and yields no image (kFailure).
    virtual void SetSnapshotsYieldNoImage(bool16 noImage) = 0;
    virtual bool16 SnapshotsYieldNoImage() const = 0;
};
