/*
 * Verifies the index against a walk of the front document and ends the process with a message on
 * stderr at the first difference. CheckItself walks the document into WalkAnswers and has
 * CompareWithWalk put each answer of the index beside the walk's. It then compares the walk with
 * the CheckedAnswers kept from the last check of the same database: the generation, and the stamp
 * of each key whose elements changed, must have moved. A passing check stores a new snapshot in
 * mChecked, so each check is judged against the one before it. CheckAfterNextChange asks the
 * database's change journal to post a deferred call to OfFrontDocument at its next change.
 */
#include "binding/elements/DataFieldElementIndex.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/strings/StringUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

// The index checked against a fresh walk of the document: CollectDocumentElements walks the
// elements through their own child lists and DataFieldElement reads each one's key and path,
// none of it through what the index keeps.

namespace VL {

using UIDs = std::vector<uint32>;

// Whether the check runs: always, unless the environment says VL_INDEX_SELF_CHECK=off, which
// the scale guard sets for its runs of the runner (the check walks the whole document at every
// look-up, which would make every edit cost the document's size). Read once a process, and only
// in the builds that check (VL_CHECK_INDEX): a build for users has no check and reads nothing.
static bool isSelfCheckOn()
{
#ifdef VL_CHECK_INDEX
    // The static is set on the first call only. An unset variable, or any value other than exactly
    // "off", keeps the check on; "OFF", for example, keeps it on.
    static const bool on = [] {
        const char* setting = std::getenv("VL_INDEX_SELF_CHECK");
        return setting == nullptr || std::string(setting) != "off";
    }();
    return on;
#else
    return false;
#endif
}

// The walk's answers, each list in walk order. An element with an empty key or path appears only
// in mAll.
struct DataFieldElementIndex::WalkAnswers {
    UIDs mAll;
    std::map<std::string, UIDs> mByKey;
    std::map<std::string, UIDs> mByPath;
};

// A snapshot taken by the last passing check. mDataBase is only compared by address, to tell
// whether the next check concerns the same database.
struct DataFieldElementIndex::CheckedAnswers {
    const host::DataBaseHandle* mDataBase = nullptr;
    uint64 mGeneration = 0;
    // The stamp of a key the index did not know then.
    uint64 mReadSerial = 0;
    WalkAnswers mAnswers;
    // The stamp of each key the index held at that check.
    std::map<std::string, uint64> mStamps;
};

namespace {

// For example, {3, 7} gives "[3, 7]" and an empty list gives "[]".
std::string ListText(const UIDs& uids)
{
    std::string text = "[";
    for (std::size_t i = 0; i < uids.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(uids[i]);
    }
    return text + "]";
}

UIDs UIDsOf(const std::vector<DataFieldElement>& elements)
{
    UIDs uids;
    uids.reserve(elements.size());
    for (const DataFieldElement& element : elements) {
        uids.push_back(element.GetXMLReference().GetUID().Get());
    }
    return uids;
}

// A missing text gives a static empty list, so comparisons never insert into the map.
const UIDs& Lookup(const std::map<std::string, UIDs>& map, const std::string& text)
{
    static const UIDs kNone;
    const auto found = map.find(text);
    return found != map.end() ? found->second : kNone;
}

// Sorts a copy, so lists can be compared as sets regardless of order.
UIDs Sorted(UIDs uids)
{
    std::sort(uids.begin(), uids.end());
    return uids;
}

}  // namespace

void DataFieldElementIndex::WalkFrontDocument(WalkAnswers& walk)
{
    std::vector<XMLReference> all;
    CollectDocumentElements(all, nullptr);
    for (const XMLReference& reference : all) {
        const uint32 uid = reference.GetUID().Get();
        walk.mAll.push_back(uid);
        const DataFieldElement element(reference);
        const std::string key = StringUtils::ConvertWideStringToUTF8(element.GetRecordKey());
        const std::string path = StringUtils::ConvertWideStringToUTF8(element.GetDataPath());
        // The texts are converted to UTF-8 so they can be compared with the string keys of the
        // index's own maps.
        if (!key.empty()) {
            walk.mByKey[key].push_back(uid);
        }
        if (!path.empty()) {
            walk.mByPath[path].push_back(uid);
        }
    }
}

std::string DataFieldElementIndex::FindDifferenceFromWalk() const
{
    WalkAnswers walk;
    WalkFrontDocument(walk);
    return CompareWithWalk(walk);
}

// Ordered lists are compared exactly, because both the index and the walk answer in document
// order.
std::string DataFieldElementIndex::CompareWithWalk(const WalkAnswers& walk) const
{
    // The comparison asks the index's own answers; those are no look-ups of a caller, so the
    // count that tests read is left as it was.
    const uint64 lookUps = mLookUps;
    // The destructor puts mLookUps back on every return, the early ones included.
    struct RestoreLookUps {
        uint64& count;
        uint64 kept;
        ~RestoreLookUps() { count = kept; }
    } restore{mLookUps, lookUps};
    UIDs all;
    for (const XMLReference& reference : GetAllElements()) {
        all.push_back(reference.GetUID().Get());
    }
    if (all != walk.mAll) {
        // When one list is a prefix of the other, the shorter side reads "no more". For example,
        // index [5, 8] against walk [5, 8, 9] is reported at position 2, with the walk's element
        // 9.
        const auto differs =
            std::mismatch(all.begin(), all.end(), walk.mAll.begin(), walk.mAll.end());
        const std::size_t at = static_cast<std::size_t>(differs.first - all.begin());
        return "the elements in document order differ at position " + std::to_string(at) +
               ": the index has " +
               (differs.first != all.end() ? "element " + std::to_string(*differs.first)
                                           : std::string("no more")) +
               ", the walk " +
               (differs.second != walk.mAll.end() ? "element " + std::to_string(*differs.second)
                                                  : std::string("no more")) +
               " (" + std::to_string(all.size()) + " against " + std::to_string(walk.mAll.size()) +
               " elements)";
    }
    // The union of both sides' keys, so a key known to only one side is still compared; Lookup
    // supplies the empty list for the other side.
    std::set<std::string> keys;
    for (const auto& key : mByRecordKey) {
        keys.insert(key.first);
    }
    for (const auto& key : walk.mByKey) {
        keys.insert(key.first);
    }
    for (const std::string& key : keys) {
        const UIDs found = UIDsOf(FindByRecordKey(key));
        const UIDs& walked = Lookup(walk.mByKey, key);
        if (found != walked) {
            return "record key \"" + key + "\": the index finds elements " + ListText(found) +
                   ", the walk " + ListText(walked);
        }
        // HasRecordKey must be true exactly when the walk finds elements. For example, if the walk
        // finds [4] and HasRecordKey is false, both sides of == are false and "not held" is
        // reported.
        if (HasRecordKey(key) == walked.empty()) {
            return "record key \"" + key + "\": the index says it is " +
                   (walked.empty() ? "held" : "not held") + ", the walk finds elements " +
                   ListText(walked);
        }
    }
    std::set<std::string> paths;
    for (const auto& path : mByDataPath) {
        paths.insert(path.first);
    }
    for (const auto& path : walk.mByPath) {
        paths.insert(path.first);
    }
    for (const std::string& path : paths) {
        // Goes through the WideString overload, which converts the path back to UTF-8, so that
        // conversion is checked too.
        const UIDs found = UIDsOf(FindByDataPath(StringUtils::ConvertUTF8ToWideString(path)));
        const UIDs& walked = Lookup(walk.mByPath, path);
        if (found != walked) {
            return "data path \"" + path + "\": the index finds elements " + ListText(found) +
                   ", the walk " + ListText(walked);
        }
    }
    // An empty text means no difference was found.
    return std::string();
}

void DataFieldElementIndex::CheckItself()
{
    if (!isSelfCheckOn()) {
        return;
    }
    WalkAnswers walk;
    WalkFrontDocument(walk);
    std::string difference = CompareWithWalk(walk);

    // Against the answers checked last: who keeps something made from them relies on the
    // generation, and on a key's stamp, changing whenever they changed.
    const CheckedAnswers* last = mChecked.get();
    // A first check, or a check on another database, skips this comparison and only stores a
    // snapshot.
    if (difference.empty() && last != nullptr && last->mDataBase == mDataBase.get()) {
        const bool answersChanged = last->mAnswers.mAll != walk.mAll ||
                                    last->mAnswers.mByKey != walk.mByKey ||
                                    last->mAnswers.mByPath != walk.mByPath;
        // The generation must move when any answer changed; an unchanged document may move it too.
        if (answersChanged && mSerial == last->mGeneration) {
            difference = "the generation stayed " + std::to_string(mSerial) +
                         " although the answers changed";
        }
        std::set<std::string> keys;
        for (const auto& key : last->mAnswers.mByKey) {
            keys.insert(key.first);
        }
        for (const auto& key : walk.mByKey) {
            keys.insert(key.first);
        }
        for (const std::string& key : keys) {
            if (!difference.empty()) {
                break;
            }
            // Only a change in a key's set of elements demands a new stamp; a change in order
            // alone does not.
            if (Sorted(Lookup(last->mAnswers.mByKey, key)) == Sorted(Lookup(walk.mByKey, key))) {
                continue;
            }
            const auto stamp = last->mStamps.find(key);
            // A key unknown at the last check had the read serial as its stamp, matching what
            // GetRecordKeyStamp answers for unknown keys.
            const uint64 lastStamp =
                stamp != last->mStamps.end() ? stamp->second : last->mReadSerial;
            if (GetRecordKeyStamp(key) == lastStamp) {
                difference = "record key \"" + key + "\": its stamp stayed " +
                             std::to_string(lastStamp) + " although its elements changed from " +
                             ListText(Lookup(last->mAnswers.mByKey, key)) + " to " +
                             ListText(Lookup(walk.mByKey, key));
            }
        }
    }
    // abort does not flush stdio streams, so the message is flushed first.
    if (!difference.empty()) {
        std::fprintf(stderr, "element index: differs from a fresh walk of the document: %s\n",
                     difference.c_str());
        std::fflush(stderr);
        std::abort();
    }

    // The snapshot keeps the index's generation, read serial and stamps with the walk's answers,
    // which have just been found equal to the index's.
    auto checked = std::make_shared<CheckedAnswers>();
    checked->mDataBase = mDataBase.get();
    checked->mGeneration = mSerial;
    checked->mReadSerial = mReadSerial;
    for (const auto& key : mByRecordKey) {
        checked->mStamps[key.first] = key.second.mStamp;
    }
    checked->mAnswers = std::move(walk);
    mChecked = std::move(checked);
}

void DataFieldElementIndex::CheckAfterNextChange(IDataBase& db)
{
    if (!isSelfCheckOn()) {
        return;
    }
    // The journal's callback only posts. OfFrontDocument runs later from the object model's
    // deferred queue, and without an object model nothing is posted.
    db.GetChangeJournal().WakeAtNextChange([] {
        IObjectModel* model = GetObjectModelInstance();
        if (model != nullptr) {
            model->GetDeferredQueue().Post([] { (void)DataFieldElementIndex::OfFrontDocument(); });
        }
    });
}

}  // namespace VL
