#include "layouttools/images/VLImgLstOptionData.h"

#include "common/VLFactoryList.h"
#include "host/core/streams/IPMStream.h"

#include <cmath>

// Two thumbnail sizes closer than this are the same size.
static constexpr PMReal kThumbnailSizeTolerance = 1e-8;

// The session workspace's image list options. Showing thumbnails, the thumbnail size and the
// option bits are saved with the workspace; a setter that changes one of them marks the
// workspace changed first (so the host can undo the change), one that does not change it does
// nothing. The folder flags and the folder list are not saved and change without a mark.
class VLImgLstOptionDataPersist : public VLImgLstOptionData {
public:
    explicit VLImgLstOptionDataPersist(IPMUnknown* boss) : VLImgLstOptionData(boss) {}

    void SetShowThumbnails(bool16 showThumbnails) override
    {
        if (showThumbnails == mShowThumbnails) {
            return;
        }
        PreDirty();
        VLImgLstOptionData::SetShowThumbnails(showThumbnails);
    }
    void SetThumbnailSize(const PMReal& size) override
    {
        if (std::fabs(size - mThumbnailSize) < kThumbnailSizeTolerance) {
            return;
        }
        PreDirty();
        VLImgLstOptionData::SetThumbnailSize(size);
    }
    void SetOptionBits(int32 bits) override
    {
        if (bits == mOptionBits) {
            return;
        }
        PreDirty();
        VLImgLstOptionData::SetOptionBits(bits);
    }

    // The persistent form: show thumbnails (bool16), thumbnail size (real), option bits (int32).
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        stream.XferBool(mShowThumbnails);
        stream.XferReal(mThumbnailSize);
        stream.XferInt32(mOptionBits);
    }
};

CREATE_PERSIST_PMINTERFACE(VLImgLstOptionDataPersist, kVLImgLstOptionDataPersistImpl);
