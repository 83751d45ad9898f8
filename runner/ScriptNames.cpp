#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IPageItemName.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptRunner.h"

#include <algorithm>

// What a script's words name: the paths it reads and writes, and the page items by the names
// it gave them.
namespace vlhost {

std::string ScriptRunner::PathOf(const std::string& word) const
{
    return mPaths.ForReading(word);
}

std::string ScriptRunner::WritePathOf(const std::string& word)
{
    return mPaths.ForWriting(word);
}

std::string ScriptRunner::ChooserPathOf(const std::string& word)
{
    return mPaths.ForChooser(word);
}

std::string ScriptRunner::NameOf(UID uid) const
{
    std::string latest = "#" + std::to_string(uid.Get());
    int32 latestAt = -1;
    for (const auto& [name, item] : mItems) {
        const int32 at = mNamedAt.at(name);
        if (item == uid && at > latestAt) {
            latest = name;
            latestAt = at;
        }
    }
    // As a script types it back: a name with a blank, or empty, in quotes.
    const bool quoted = latest.empty() || latest.find_first_of(" \t\"") != std::string::npos;
    return quoted ? "\"" + latest + "\"" : latest;
}

void ScriptRunner::Name(const std::string& name, UID uid)
{
    mItems[name] = uid;
    mNamedAt[name] = ++mNameCount;
    // Kept with the item in the front document, so that a run that opens it again knows it.
    // Naming is the script's, not the user's edit: no undo step.
    InterfacePtr<IPageItemName> itemName(UIDRef(::GetDataBase(mHost.GetFrontDocument()), uid),
                                         UseDefaultIID());
    if (itemName) {
        mHost.Call([&] { itemName->SetName(name); });
    }
}

void ScriptRunner::AdoptItemNames(IDocument* document)
{
    IDataBase* db = ::GetDataBase(document);
    std::vector<UID> uids = db->GetUIDs();
    std::sort(uids.begin(), uids.end(), [](UID a, UID b) { return a.Get() < b.Get(); });
    // Of items sharing a name (a copy keeps its original's), the first made keeps it.
    std::set<std::string> adopted;
    for (const UID uid : uids) {
        InterfacePtr<IPageItemName> itemName(UIDRef(db, uid), UseDefaultIID());
        if (itemName && !itemName->GetName().empty() &&
            adopted.insert(itemName->GetName()).second) {
            mItems[itemName->GetName()] = uid;
            mNamedAt[itemName->GetName()] = ++mNameCount;
        }
    }
}

}  // namespace vlhost
