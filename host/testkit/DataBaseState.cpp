/*
 * Snapshots a database as a map from UID to the boss's class and serialized persistent bytes, plus
 * the root UID, and compares two such snapshots. Of makes each missing persistent implementation
 * before serializing, so bosses compare by content rather than by which parts happen to exist.
 * DescribeDifference checks the root first, then each boss of the first state against the second,
 * then looks for bosses only in the second, stopping at the first mismatch.
 */
#include "host/testkit/DataBaseState.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/PersistentData.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/streams/MemoryStream.h"

#include <sstream>

namespace host {

DataBaseState DataBaseState::Of(const IDataBase* db)
{
    DataBaseState state;
    if (!db) {
        return state;
    }
    // The root is compared separately from the bosses, both in operator== and in
    // DescribeDifference.
    state.mRoot = db->GetRootUID();
    for (UID uid : db->GetUIDs()) {
        const Boss* boss = db->FindBoss(uid);
        // Every persistent implementation is made first: one not made yet holds its defaults,
        // and compares as them.
        for (std::size_t index = 0; index < boss->GetPartCount(); ++index) {
            const Boss::Part part = boss->GetPart(index);
            if (!part.mImplementation && part.mRecord->IsPersistent()) {
                (void)boss->MakePart(part.mInterfaceID);
            }
        }
        MemoryStream writer = MemoryStream::Writer();
        WritePersistentData(*boss, writer);
        state.mBosses[uid] = Entry{boss->GetClass(), writer.TakeBytes()};
    }
    return state;
}

std::string DescribeDifference(const DataBaseState& first, const DataBaseState& second)
{
    std::ostringstream out;
    // A root mismatch is reported alone, before any boss is compared.
    if (!(first.mRoot == second.mRoot)) {
        out << "root " << first.mRoot << " against " << second.mRoot;
        return out.str();
    }
    for (const auto& [uid, entry] : first.mBosses) {
        const auto other = second.mBosses.find(uid);
        if (other == second.mBosses.end()) {
            out << uid << " only in the first";
            return out.str();
        }
        // Entries differ on class or on any byte. The message gives both sizes, which can be equal
        // when only the content differs.
        if (!(other->second == entry)) {
            out << uid << " of " << entry.mClass << " differs (" << entry.mBytes.size()
                << " bytes against " << other->second.mBytes.size() << ")";
            return out.str();
        }
    }
    // Reached only when every boss of the first matched, so any UID found here exists only in the
    // second.
    for (const auto& entry : second.mBosses) {
        if (first.mBosses.find(entry.first) == first.mBosses.end()) {
            out << entry.first << " only in the second";
            return out.str();
        }
    }
    return std::string();
}

}  // namespace host
