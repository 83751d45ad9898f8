#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "layouttools/templates/IVLTmplPlaceOptionData.h"

// The place options without persistence: the input of the place-option command.
// VLTmplPlaceOptionDataPersistImpl, the session workspace's implementation, adds the change
// marks and the persistent form. Both start from the option file and rewrite it on every change.
class VLTmplPlaceOptionDataImpl : public CPMUnknown<IVLTmplPlaceOptionData> {
public:
    explicit VLTmplPlaceOptionDataImpl(IPMUnknown* boss);

    void SetPlaceOptionFlags(int32 flags) override;
    int32 GetPlaceOptionFlags() const override { return mFlags; }
    void SetFlags(int32 flags) override { SetPlaceOptionFlags(flags); }
    int32 GetFlags() const override { return mFlags; }
    void SetReferencePoint(int32 referencePoint) override;
    int32 GetReferencePoint() const override { return mReferencePoint; }

protected:
    // Called before a setter changes a value; the persistent implementation marks itself there.
    virtual void WillChange() {}

    int32 mFlags;
    int32 mReferencePoint;
};
