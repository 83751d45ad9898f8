/*
 * Keeps the session's picture-service record: a nesting count for the wait cursor, how many times
 * it went from hidden to shown, every snapshot's parameters in call order, and a switch that
 * SnapshotUtilsEx::Draw reads to fail without drawing.
 */
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/services/pictures/IPictureServiceLog.h"

namespace host {

// The host's IPictureServiceLog (kPictureServiceLogImpl on kSessionBoss).
class PictureServiceLog final : public CPMUnknown<IPictureServiceLog> {
public:
    explicit PictureServiceLog(IPMUnknown* boss) : CPMUnknown<IPictureServiceLog>(boss) {}

    void ShowWaitCursor() override
    {
        // Only the step from hidden to shown is counted, so Show, Show, Hide, Hide, Show gives a
        // show count of 2.
        if (mShowing++ == 0) {
            ++mShowCount;
        }
    }
    void HideWaitCursor() override
    {
        // A Hide with no Show pending is ignored, so the nesting count never drops below zero.
        if (mShowing > 0) {
            --mShowing;
        }
    }
    bool16 IsWaitCursorShown() const override { return mShowing > 0 ? kTrue : kFalse; }
    int32 GetWaitCursorShowCount() const override { return mShowCount; }

    void RecordSnapshot(const SnapshotParameters& parameters) override
    {
        mSnapshots.push_back(parameters);
    }
    const std::vector<SnapshotParameters>& GetSnapshots() const override { return mSnapshots; }

    void SetSnapshotsYieldNoImage(bool16 noImage) override { mNoImage = noImage != kFalse; }
    bool16 SnapshotsYieldNoImage() const override { return mNoImage ? kTrue : kFalse; }

private:
    bool mNoImage = false;
    int32 mShowing = 0;
    int32 mShowCount = 0;
    std::vector<SnapshotParameters> mSnapshots;
};

HOST_REGISTER_IMPLEMENTATION(PictureServiceLog, kPictureServiceLogImpl);

}  // namespace host
