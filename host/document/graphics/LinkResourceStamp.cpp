#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/IPMStream.h"
#include "host/document/graphics/ILinkResource.h"
#include "host/document/graphics/ILinkResourceStamp.h"

#include <sys/stat.h>

// The state of a linked file kept on its link resource.
namespace host {

// What tells one state of a file from another without reading it. The change time moves with
// every write and rename and cannot be set back, so a file written again keeps none of the
// recorded times; a file put in its place by a rename is another inode.
struct LinkedFileState {
    int64 mDevice = 0;
    int64 mInode = 0;
    int64 mBytes = 0;
    int64 mWrittenNanoseconds = 0;
    int64 mChangedNanoseconds = 0;

    friend bool operator==(const LinkedFileState& a, const LinkedFileState& b)
    {
        return a.mDevice == b.mDevice && a.mInode == b.mInode && a.mBytes == b.mBytes &&
               a.mWrittenNanoseconds == b.mWrittenNanoseconds &&
               a.mChangedNanoseconds == b.mChangedNanoseconds;
    }
};

// The state of the regular file at the path now; false when there is none.
static bool ReadLinkedFileState(const IDFile& file, LinkedFileState& state)
{
    struct stat status {};
    if (file.GetPOSIXPath().empty() || ::stat(file.GetPOSIXPath().c_str(), &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        return false;
    }
    constexpr int64 kNanosecondsPerSecond = 1000000000;
    state.mDevice = static_cast<int64>(status.st_dev);
    state.mInode = static_cast<int64>(status.st_ino);
    state.mBytes = static_cast<int64>(status.st_size);
    state.mWrittenNanoseconds =
        static_cast<int64>(status.st_mtim.tv_sec) * kNanosecondsPerSecond + status.st_mtim.tv_nsec;
    state.mChangedNanoseconds =
        static_cast<int64>(status.st_ctim.tv_sec) * kNanosecondsPerSecond + status.st_ctim.tv_nsec;
    return true;
}

// ILinkResourceStamp (kLinkResourceStampImpl), persistent: a recorded flag and the state. A
// document written before this part existed reads it fresh: nothing recorded.
class LinkResourceStamp final : public CPMUnknown<ILinkResourceStamp> {
public:
    explicit LinkResourceStamp(IPMUnknown* boss) : CPMUnknown<ILinkResourceStamp>(boss) {}

    bool16 IsRecorded() const override { return mRecorded; }
    bool16 FileUnchanged() const override
    {
        LinkedFileState now;
        return mRecorded && ReadLinkedFileState(FileOfResource(), now) && now == mState;
    }
    void Record() override
    {
        LinkedFileState now;
        const bool16 read = ReadLinkedFileState(FileOfResource(), now) ? kTrue : kFalse;
        if (read == mRecorded && (!read || now == mState)) {
            return;
        }
        PreDirty();
        mRecorded = read;
        mState = read ? now : LinkedFileState();
    }
    void CopyFrom(const ILinkResourceStamp& other) override
    {
        const auto* source = dynamic_cast<const LinkResourceStamp*>(&other);
        if (source == nullptr || (source->mRecorded == mRecorded && source->mState == mState)) {
            return;
        }
        PreDirty();
        mRecorded = source->mRecorded;
        mState = source->mState;
    }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        stream.XferBool(mRecorded);
        stream.XferInt64(mState.mDevice);
        stream.XferInt64(mState.mInode);
        stream.XferInt64(mState.mBytes);
        stream.XferInt64(mState.mWrittenNanoseconds);
        stream.XferInt64(mState.mChangedNanoseconds);
    }

private:
    IDFile FileOfResource() const
    {
        InterfacePtr<ILinkResource> resource(this, UseDefaultIID());
        return resource ? resource->GetURI().GetIDFile() : IDFile();
    }

    bool16 mRecorded = kFalse;
    LinkedFileState mState;
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(LinkResourceStamp, kLinkResourceStampImpl);

}  // namespace host
