#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/FormatSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "panels/fields/IDataFieldListViewDataModel.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The data field list's model. The host asks for counts, children and indexes many times per
// row, so every answer is cached until the next SetRoot. The session data is asked once for the
// children of each field set (the record's at SetRoot), which are kept with the set: a child's
// path text is then the set's path text, a slash and the child's step, where the set's step
// reads back as one step; rows are made without walking their ancestors again. A look-up by path
// goes down through the parents the path names (a child whose path names no parent, for a slash
// in a step, is looked for among the lists that may hold such children); each list's children
// are indexed by path text on the first look-up among them. A row's object is found again
// through the listing in its node, without a look-up by path.
class DataFieldListViewDataModel : public CPMUnknown<IDataFieldListViewDataModel> {
public:
    explicit DataFieldListViewDataModel(IPMUnknown* boss)
        : CPMUnknown<IDataFieldListViewDataModel>(boss)
    {}

    void SetRoot(TF::Record* record, TF::FormatBase* format, int32 mode) override
    {
        mRecord = record;
        mRecordIsOneStep = false;
        mFormat = format;
        mMode = mode;
        mRootPath = PMString();
        mRootList = nullptr;
        mLastAsked = nullptr;
        mLastAskedPath.clear();
        mListsInOrder.clear();
        mListByPath.clear();
        mLists.clear();
        mNamesakes.clear();
        mFormatOfSet.clear();
        if (record == nullptr) {
            return;
        }
        const std::string recordPath = record->getPathString();
        mRootPath = ConvertToPMString(recordPath);
        mRootPath.SetTranslatable(kFalse);
        const TF::TXPATH rootPath(recordPath);
        mRecordIsOneStep = rootPath.getNodes().size() == 1 &&
                           rootPath.getNodes().front().getName() == record->getStepName();
        mRootList = &FetchList(*record);
    }

    const PMString& GetRootPath() const override { return mRootPath; }

    int32 GetChildCount(const PMString& path) override
    {
        const ChildList* list = FindList(path.GetUTF8Ref());
        return list != nullptr ? static_cast<int32>(list->mChildren.size()) : 0;
    }

    DataFieldRow GetNthChild(const PMString& parentPath, int32 n) override
    {
        DataFieldRow row;
        const ChildList* list = FindList(parentPath.GetUTF8Ref());
        if (list == nullptr || n < 0 || static_cast<std::size_t>(n) >= list->mChildren.size()) {
            return row;
        }
        TF::FieldBase* child = list->mChildren[static_cast<std::size_t>(n)];
        row.mObject = child;
        row.mPath = ConvertToPMString(PathTextOf(*list, *child));
        row.mListing = DataFieldListing{list->mParent, n};
        return row;
    }

    int32 GetChildIndex(const PMString& parentPath, const PMString& childPath) override
    {
        if (ChildList* list = FindList(parentPath.GetUTF8Ref())) {
            const int32 index = IndexOf(*list, childPath.GetUTF8Ref());
            if (index >= 0) {
                return index;
            }
        }
        // A child listed under a parent other than the one asked about keeps its own place.
        return Locate(childPath).mIndex;
    }

    TF::FieldBase* GetParent(const PMString& path) override
    {
        if (path == mRootPath) {
            return nullptr;
        }
        const std::string parent = TF::TXPATH(path.GetUTF8Ref()).getParentPath().getText();
        return parent.empty() ? nullptr : FindNode(ConvertToPMString(parent));
    }

    TF::FieldBase* FindNode(const PMString& path) override
    {
        if (mRecord != nullptr && path == mRootPath) {
            return mRecord;
        }
        const Located found = Locate(path);
        return found.mList != nullptr ? found.mList->mChildren[found.mIndex] : nullptr;
    }

    TF::FieldBase* FindRowObject(const DataFieldNodeIDClass& row) override
    {
        // The listing is trusted only where FindNode reads the same parent and place out of the
        // path: the path must be the parent's, a slash and one step that reads back.
        const DataFieldListing& listing = row.GetListing();
        const auto found = mLists.find(listing.mParent);
        if (found != mLists.end() && found->second.mPathsExtend && listing.mIndex >= 0 &&
            static_cast<std::size_t>(listing.mIndex) < found->second.mChildren.size()) {
            const ChildList& list = found->second;
            TF::FieldBase* child = list.mChildren[static_cast<std::size_t>(listing.mIndex)];
            if (ReadsBackAsOneStep(*child) &&
                PathTextOf(list, *child) == row.GetPath().GetUTF8Ref()) {
                return child;
            }
        }
        return FindNode(row.GetPath());
    }

    TF::FormatBase* GetFormat(const PMString& path) override
    {
        TF::FormatBase* entry = mFormat;
        const TF::TXPATH steps = TF::TXPATH(path.GetUTF8String()).getTailPath();
        for (const TF::TXNODE& node : steps.getNodes()) {
            auto* set = dynamic_cast<TF::FormatSet*>(entry);
            if (set == nullptr) {
                return nullptr;
            }
            entry = set->findFormat(node.getName(), /*recursive=*/false);
        }
        return entry;
    }

    TF::FormatBase* GetFormatOf(const TF::FieldBase& object) override
    {
        if (&object == mRecord) {
            return mFormat;
        }
        const TF::FieldBase* parent = object.getParentField();
        // Objects of another record (the compared data's) are found by their path.
        if (parent == nullptr || parent->getParentField() == nullptr || !mRecordIsOneStep ||
            !ReadsBackAsOneStep(object)) {
            return GetFormat(ConvertToPMString(object.getPathString()));
        }
        TF::FormatBase* parentEntry = nullptr;
        if (parent == mRecord) {
            parentEntry = mFormat;
        } else {
            const auto cached = mFormatOfSet.find(parent);
            parentEntry = cached != mFormatOfSet.end()
                              ? cached->second
                              : mFormatOfSet.emplace(parent, GetFormatOf(*parent)).first->second;
        }
        auto* set = dynamic_cast<TF::FormatSet*>(parentEntry);
        return set != nullptr ? set->findFormat(object.getStepName(), /*recursive=*/false)
                              : nullptr;
    }

    int32 CountNamesakes(const TF::FieldSet& set, const std::string& nodeText) override
    {
        auto counted = mNamesakes.find(&set);
        if (counted == mNamesakes.end()) {
            // The names are the children's own texts, which live as long as the data.
            std::unordered_map<std::string_view, int32> byName;
            byName.reserve(set.getChildCount());
            for (const TF::FieldBase* child : set.getChildrenInOrder()) {
                ++byName[child->getName()];
            }
            counted = mNamesakes.emplace(&set, std::move(byName)).first;
        }
        const auto found = counted->second.find(nodeText);
        return found != counted->second.end() ? found->second : 0;
    }

    void SetStale(bool stale) override { mStale = stale; }
    bool IsStale() const override { return mStale; }

private:
    // The children of one object as the session data lists them.
    struct ChildList {
        const TF::FieldBase* mParent = nullptr;
        // The parent's path text, and whether its step reads back as one step below a parent of
        // its own: then every child's path text is this text, a slash and the child's step.
        std::string mParentPath;
        bool mPathsExtend = false;
        // Whether a child's path may not lead back here (see Locate).
        bool mHoldsStrays = false;
        std::vector<TF::FieldBase*> mChildren;
        // The first child of each path text, made on the first look-up by path.
        std::unordered_map<std::string, int32> mIndexByPath;
        bool mIndexed = false;
    };

    // A child found by its path: its list and place, or no list.
    struct Located {
        ChildList* mList = nullptr;
        int32 mIndex = -1;
    };

    // Whether an object's step stands for one step of its path text (a slash would split it, a
    // bracket begin an index): then the entries along the ancestors are those along the path.
    static bool ReadsBackAsOneStep(const TF::FieldBase& object)
    {
        const std::string& name = object.getStepName();
        return !name.empty() && name.find_first_of("/[]") == std::string::npos &&
               object.getIndexText().find_first_of("/[]") == std::string::npos;
    }

    // The child's getPathString, built from the parent's path text where it extends.
    static std::string PathTextOf(const ChildList& list, const TF::FieldBase& child)
    {
        if (!list.mPathsExtend) {
            return child.getPathString();
        }
        const std::string& name = child.getStepName();
        const std::string& index = child.getIndexText();
        std::string path;
        path.reserve(list.mParentPath.size() + name.size() + index.size() + 3);
        path += list.mParentPath;
        path += '/';
        path += name;
        if (!index.empty()) {
            path += '[';
            path += index;
            path += ']';
        }
        return path;
    }

    // The place of the first child whose path text is `path`, or -1.
    static int32 IndexOf(ChildList& list, const std::string& path)
    {
        if (!list.mIndexed) {
            list.mIndexByPath.reserve(list.mChildren.size());
            for (std::size_t i = 0; i < list.mChildren.size(); ++i) {
                list.mIndexByPath.emplace(PathTextOf(list, *list.mChildren[i]),
                                          static_cast<int32>(i));
            }
            list.mIndexed = true;
        }
        const auto found = list.mIndexByPath.find(path);
        return found != list.mIndexByPath.end() ? found->second : -1;
    }

    // The children of the set, asked of the session data on the first call until SetRoot.
    ChildList& FetchList(TF::FieldSet& set)
    {
        const auto known = mLists.find(&set);
        if (known != mLists.end()) {
            return known->second;
        }
        ChildList list;
        list.mParent = &set;
        list.mParentPath = set.getPathString();
        list.mPathsExtend = set.getParentField() != nullptr && ReadsBackAsOneStep(set);
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (data) {
            list.mChildren = data->GetChildFields(&set, mMode);
        }
        list.mHoldsStrays = !list.mPathsExtend;
        for (const TF::FieldBase* child : list.mChildren) {
            list.mHoldsStrays = list.mHoldsStrays || !ReadsBackAsOneStep(*child);
        }
        ChildList& kept = mLists.emplace(&set, std::move(list)).first->second;
        mListsInOrder.push_back(&kept);
        return kept;
    }

    // The children of the object at the path: the record's for an empty or the root path, a
    // field set's; null for anything else. The host asks for the children of one parent one
    // after another, so the last answer is kept at hand.
    ChildList* FindList(const std::string& path)
    {
        if (mRecord == nullptr) {
            return nullptr;
        }
        if (path.empty() || path == mRootPath.GetUTF8Ref()) {
            return mRootList;
        }
        if (mLastAsked != nullptr && path == mLastAskedPath) {
            return mLastAsked;
        }
        ChildList* list = nullptr;
        const auto known = mListByPath.find(path);
        if (known != mListByPath.end()) {
            list = known->second;
        } else {
            auto* set = dynamic_cast<TF::FieldSet*>(FindNode(ConvertToPMString(path)));
            if (set == nullptr) {
                return nullptr;
            }
            list = &FetchList(*set);
            mListByPath.emplace(path, list);
        }
        mLastAskedPath = path;
        mLastAsked = list;
        return list;
    }

    // The child at the path below the record: among the children of the parent its path names,
    // else among the lists whose children's paths may not name their parent, in the order they
    // were fetched.
    Located Locate(const PMString& path)
    {
        if (mRecord == nullptr) {
            return {};
        }
        const std::string& text = path.GetUTF8Ref();
        if (auto* parent = dynamic_cast<TF::FieldSet*>(GetParent(path))) {
            ChildList& list = FetchList(*parent);
            const int32 index = IndexOf(list, text);
            if (index >= 0) {
                return {&list, index};
            }
        }
        for (ChildList* list : mListsInOrder) {
            const int32 index = list->mHoldsStrays ? IndexOf(*list, text) : -1;
            if (index >= 0) {
                return {list, index};
            }
        }
        return {};
    }

    TF::Record* mRecord = nullptr;
    TF::FormatBase* mFormat = nullptr;
    int32 mMode = 0;
    bool mStale = false;
    // Whether the record's path text reads back as its record set and its own step alone.
    bool mRecordIsOneStep = false;
    PMString mRootPath;
    // The lists fetched so far by parent (the record's at mRootList), and in the order fetched.
    std::unordered_map<const TF::FieldBase*, ChildList> mLists;
    std::vector<ChildList*> mListsInOrder;
    ChildList* mRootList = nullptr;
    // The lists asked for by path, and the last of them.
    std::unordered_map<std::string, ChildList*> mListByPath;
    std::string mLastAskedPath;
    ChildList* mLastAsked = nullptr;
    // The number of children of each set counted so far, by node text.
    std::unordered_map<const TF::FieldSet*, std::unordered_map<std::string_view, int32>> mNamesakes;
    // The format entry of each field set asked for by GetFormatOf, null for none.
    std::unordered_map<const TF::FieldBase*, TF::FormatBase*> mFormatOfSet;
};

CREATE_PMINTERFACE(DataFieldListViewDataModel, kDataFieldListViewDataModelImpl);
