#include "host/core/database/FreshPartBytes.h"

#include "host/core/database/PersistentData.h"
#include "host/core/objectmodel/FactoryRecord.h"

#include <memory>

namespace host {

bool FreshPartBytes::AreFresh(const Boss& boss, const Boss::Part& part,
                              const std::vector<uchar>& bytes)
{
    const FactoryRecord* record = part.mRecord;
    if (!record->IsPersistent()) {
        return false;
    }
    const auto known = mLastWritten.find(record);
    if (known != mLastWritten.end() && known->second != bytes) {
        return false;
    }
    // A fresh implementation on the boss, as making the part would construct it, written and
    // dropped without entering the boss's slots.
    const auto destroy = [record](IPMUnknown* made) { record->mDestroy(made); };
    std::unique_ptr<IPMUnknown, decltype(destroy)> fresh(record->mCreate(const_cast<Boss*>(&boss)),
                                                         destroy);
    std::vector<uchar> written = WritePart({part.mInterfaceID, record, fresh.get()});
    const bool same = written == bytes;
    mLastWritten[record] = std::move(written);
    return same;
}

}  // namespace host
