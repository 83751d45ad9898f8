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
#include <unordered_map>
#include <utility>
#include <vector>

// The data field list's model. The host asks for counts, children and indexes many times per
// row, so every answer is cached until the next SetRoot: the children of each path (the session
// data is asked once per field set; child n is read from them), and each child handed out, with
// its index, by its path.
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
        mRootChildren.clear();
        mByPath.clear();
        mChildrenByPath.clear();
        mNamesakes.clear();
        mFormatOfSet.clear();
        if (record == nullptr) {
            return;
        }
        mRootPath = ConvertToPMString(record->getPathString());
        mRootPath.SetTranslatable(kFalse);
        const TF::TXPATH rootPath(record->getPathString());
        mRecordIsOneStep = rootPath.getNodes().size() == 1 &&
                           rootPath.getNodes().front().getName() == record->getStepName();
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (data) {
            mRootChildren = data->GetChildFields(record, mode);
        }
    }

    const PMString& GetRootPath() const override { return mRootPath; }

    int32 GetChildCount(const PMString& path) override
    {
        const auto cached = mByPath.find(path.GetUTF8String());
        if (cached != mByPath.end() &&
            dynamic_cast<TF::FieldSet*>(cached->second.mNode) == nullptr) {
            return 0;
        }
        return static_cast<int32>(ChildrenOf(path.GetUTF8String()).size());
    }

    TF::FieldBase* GetNthChild(const PMString& parentPath, int32 n) override
    {
        const std::vector<TF::FieldBase*>& children = ChildrenOf(parentPath.GetUTF8String());
        if (n < 0 || static_cast<std::size_t>(n) >= children.size()) {
            return nullptr;
        }
        TF::FieldBase* child = children[static_cast<std::size_t>(n)];
        mByPath.emplace(child->getPathString(), Listed{child, n});
        return child;
    }

    int32 GetChildIndex(const PMString& parentPath, const PMString& childPath) override
    {
        const std::string child = childPath.GetUTF8String();
        const auto cached = mByPath.find(child);
        if (cached != mByPath.end()) {
            return cached->second.mIndex;
        }
        const std::vector<TF::FieldBase*>& children = ChildrenOf(parentPath.GetUTF8String());
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i]->getPathString() == child) {
                return static_cast<int32>(i);
            }
        }
        return -1;
    }

    TF::FieldBase* GetParent(const PMString& path) override
    {
        if (path == mRootPath) {
            return nullptr;
        }
        const std::string parent = TF::TXPATH(path.GetUTF8String()).getParentPath().getText();
        return parent.empty() ? nullptr : FindNode(ConvertToPMString(parent));
    }

    TF::FieldBase* FindNode(const PMString& path) override
    {
        const std::string text = path.GetUTF8String();
        const auto cached = mByPath.find(text);
        if (cached != mByPath.end()) {
            return cached->second.mNode;
        }
        if (mRecord != nullptr && path == mRootPath) {
            return mRecord;
        }
        auto* parent = dynamic_cast<TF::FieldSet*>(GetParent(path));
        if (parent == nullptr) {
            return nullptr;
        }
        for (TF::FieldBase* child : ChildrenOf(parent->getPathString())) {
            if (child->getPathString() == text) {
                return child;
            }
        }
        return nullptr;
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
            std::unordered_map<std::string, int32> byName;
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
    // Whether an object's step stands for one step of its path text (a slash would split it, a
    // bracket begin an index): then the entries along the ancestors are those along the path.
    static bool ReadsBackAsOneStep(const TF::FieldBase& object)
    {
        const std::string& name = object.getStepName();
        return !name.empty() && name.find_first_of("/[]") == std::string::npos &&
               object.getIndexText().find_first_of("/[]") == std::string::npos;
    }

    // The children of the object at the path: the record's for an empty or the root path, a
    // field set's from the session data, none for anything else.
    const std::vector<TF::FieldBase*>& ChildrenOf(const std::string& path)
    {
        static const std::vector<TF::FieldBase*> kNone;
        if (mRecord == nullptr) {
            return kNone;
        }
        if (path.empty() || path == mRootPath.GetUTF8String()) {
            return mRootChildren;
        }
        const auto cached = mChildrenByPath.find(path);
        if (cached != mChildrenByPath.end()) {
            return cached->second;
        }
        std::vector<TF::FieldBase*> children;
        TF::FieldBase* node = FindNode(ConvertToPMString(path));
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (dynamic_cast<TF::FieldSet*>(node) != nullptr && data) {
            children = data->GetChildFields(node, mMode);
        }
        return mChildrenByPath.emplace(path, std::move(children)).first->second;
    }

    TF::Record* mRecord = nullptr;
    TF::FormatBase* mFormat = nullptr;
    int32 mMode = 0;
    bool mStale = false;
    // Whether the record's path text reads back as its record set and its own step alone.
    bool mRecordIsOneStep = false;
    PMString mRootPath;
    std::vector<TF::FieldBase*> mRootChildren;
    // A child handed out by GetNthChild and its place among its parent's children.
    struct Listed {
        TF::FieldBase* mNode;
        int32 mIndex;
    };
    std::unordered_map<std::string, Listed> mByPath;
    std::unordered_map<std::string, std::vector<TF::FieldBase*>> mChildrenByPath;
    // The number of children of each set counted so far, by node text.
    std::unordered_map<const TF::FieldSet*, std::unordered_map<std::string, int32>> mNamesakes;
    // The format entry of each field set asked for by GetFormatOf, null for none.
    std::unordered_map<const TF::FieldBase*, TF::FormatBase*> mFormatOfSet;
};

CREATE_PMINTERFACE(DataFieldListViewDataModel, kDataFieldListViewDataModelImpl);
