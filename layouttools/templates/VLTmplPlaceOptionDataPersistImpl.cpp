#include "layouttools/templates/VLTmplPlaceOptionDataImpl.h"

#include "common/VLFactoryList.h"
#include "host/core/streams/IPMStream.h"
#include "layouttools/templates/TmplPlaceOptionFile.h"

// The session workspace's place options: marked changed before every change, written with the
// workspace, and taken from the option file (not from the stored values) whenever the workspace
// is read, undo included.
class VLTmplPlaceOptionDataPersistImpl : public VLTmplPlaceOptionDataImpl {
public:
    explicit VLTmplPlaceOptionDataPersistImpl(IPMUnknown* boss) : VLTmplPlaceOptionDataImpl(boss) {}

    // The persistent form: flags, reference point (int32 each). Reading skips them and reads the
    // option file, keeping the values in hand when it gives none; writing also rewrites the file,
    // once a save: not in the pass that only counts the workspace's bytes before it is written.
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        if (stream.IsReading()) {
            int32 storedFlags = 0;
            int32 storedPoint = 0;
            stream.XferInt32(storedFlags);
            stream.XferInt32(storedPoint);
            (void)ReadTmplPlaceOptionFile(mFlags, mReferencePoint);
            return;
        }
        stream.XferInt32(mFlags);
        stream.XferInt32(mReferencePoint);
        if (!stream.IsCountingOnly()) {
            WriteTmplPlaceOptionFile(mFlags, mReferencePoint);
        }
    }

protected:
    void WillChange() override { PreDirty(); }
};

CREATE_PERSIST_PMINTERFACE(VLTmplPlaceOptionDataPersistImpl, kVLTmplPlaceOptionDataPersistImpl);
