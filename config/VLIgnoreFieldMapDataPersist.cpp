#include "config/VLIgnoreFieldMapData.h"

#include "common/VLFactoryList.h"
#include "host/core/streams/IPMStream.h"
#include "host/core/strings/StringUtils.h"
#include "host/core/strings/WideString.h"

// The session workspace's not-difference field map: made from the default list, replaced by the
// stored entries when the host restores the workspace, marked changed before every change. The
// editable flag keeps what the default list made it.
class VLIgnoreFieldMapDataPersist : public VLIgnoreFieldMapData {
public:
    explicit VLIgnoreFieldMapDataPersist(IPMUnknown* boss) : VLIgnoreFieldMapData(boss)
    {
        LoadDefaultNotDiffFile();
    }

    // The persistent form: the number of entries (false ones included), then per entry in id
    // order the id when it is flagged, else "#". So false entries do not survive a save.
    void ReadWrite(IPMStream& stream, ImplementationID);

protected:
    void WillChange() override { PreDirty(); }
};

// Stands for an entry whose flag is false in the persistent form.
static constexpr const char* kUnflaggedEntry = "#";

void VLIgnoreFieldMapDataPersist::ReadWrite(IPMStream& stream, ImplementationID)
{
    if (stream.IsWriting()) {
        int32 count = static_cast<int32>(mNotDiffMap.size());
        stream.XferInt32(count);
        for (const auto& [fieldId, flag] : mNotDiffMap) {
            WideString text =
                StringUtils::ConvertUTF8ToWideString(flag ? fieldId : kUnflaggedEntry);
            text.ReadWrite(stream);
        }
        return;
    }
    mNotDiffMap.clear();
    int32 count = 0;
    stream.XferInt32(count);
    for (int32 index = 0; index < count && !stream.IsBad(); ++index) {
        WideString text;
        text.ReadWrite(stream);
        const std::string fieldId = StringUtils::ConvertWideStringToUTF8(text);
        if (!stream.IsBad() && fieldId != kUnflaggedEntry) {
            mNotDiffMap.emplace(fieldId, true);
        }
    }
}

CREATE_PERSIST_PMINTERFACE(VLIgnoreFieldMapDataPersist, kVLIgnoreFieldMapDataPersistImpl);
