#include "host/core/database/FreshPartBytes.h"

#include "host/core/database/PersistentData.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/objectmodel/TemporaryPart.h"

#include <cstring>

namespace host {

// Whether `written` holds exactly the `size` bytes at `bytes`.
static bool Same(const std::vector<uchar>& written, const uchar* bytes, std::size_t size)
{
    return written.size() == size && (size == 0 || std::memcmp(written.data(), bytes, size) == 0);
}

bool FreshPartBytes::AreFresh(const Boss& boss, const Boss::Part& part, const uchar* bytes,
                              std::size_t size)
{
    const FactoryRecord* record = part.mRecord;
    if (!record->IsPersistent()) {
        return false;
    }
    const auto known = mLastWritten.find(record);
    if (known != mLastWritten.end() && !Same(known->second, bytes, size)) {
        return false;
    }
    // A fresh implementation on the boss, as making the part would construct it, written and
    // dropped without entering the boss's slots.
    const TemporaryPart fresh(boss, part.mInterfaceID);
    if (!fresh.Get()) {
        return false;
    }
    std::vector<uchar> written = WritePart({part.mInterfaceID, record, fresh.Get()});
    const bool same = Same(written, bytes, size);
    mLastWritten[record] = std::move(written);
    return same;
}

}  // namespace host
