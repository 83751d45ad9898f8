#include "binding/HostStringConversion.h"
#include "binding/VLDocumentHelpers.h"
#include "binding/VLFactoryList.h"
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
// data is asked once per field set), each child by its path and by (parent path, index), and
// each child's index. A path and a (parent path, index) pair are kept in two maps: a field set
// "X" beside a sibling "X[1]" would otherwise give its own child 1 the key of that sibling.
class DataFieldListViewDataModel : public CPMUnknown<IDataFieldListViewDataModel> {
public:
    explicit DataFieldListViewDataModel(IPMUnknown* boss)
        : CPMUnknown<IDataFieldListViewDataModel>(boss)
    {}

    void SetRoot(TF::Record* record, TF::FormatBase* format, int32 mode) override
    {
        mRecord = record;
        mFormat = format;
        mMode = mode;
        mRootPath = PMString();
        mRootChildren.clear();
        mByPath.clear();
        mByParentAndIndex.clear();
        mIndexByPath.clear();
        mChildrenByPath.clear();
        mNamesakes.clear();
        if (record == nullptr) {
            return;
        }
        mRootPath = ConvertToPMString(record->getPathString());
        mRootPath.SetTranslatable(kFalse);
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (data) {
            mRootChildren = data->GetChildFields(record, mode);
        }
    }

    const PMString& GetRootPath() const override { return mRootPath; }

    int32 GetChildCount(const PMString& path) override
    {
        const auto cached = mByPath.find(path.GetUTF8String());
        if (cached != mByPath.end() && dynamic_cast<TF::FieldSet*>(cached->second) == nullptr) {
            return 0;
        }
        return static_cast<int32>(ChildrenOf(path.GetUTF8String()).size());
    }

    TF::FieldBase* GetNthChild(const PMString& parentPath, int32 n) override
    {
        const std::string parent = parentPath.GetUTF8String();
        const auto cached = mByParentAndIndex.find(std::make_pair(parent, n));
        if (cached != mByParentAndIndex.end()) {
            return cached->second;
        }
        const std::vector<TF::FieldBase*>& children = ChildrenOf(parent);
        if (n < 0 || static_cast<std::size_t>(n) >= children.size()) {
            return nullptr;
        }
        TF::FieldBase* child = children[static_cast<std::size_t>(n)];
        mByParentAndIndex.emplace(std::make_pair(parent, n), child);
        mByPath.emplace(child->getPathString(), child);
        mIndexByPath.emplace(child->getPathString(), n);
        return child;
    }

    int32 GetChildIndex(const PMString& parentPath, const PMString& childPath) override
    {
        const std::string child = childPath.GetUTF8String();
        const auto cached = mIndexByPath.find(child);
        if (cached != mIndexByPath.end()) {
            return cached->second;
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
            return cached->second;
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

private:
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
    PMString mRootPath;
    std::vector<TF::FieldBase*> mRootChildren;
    std::unordered_map<std::string, TF::FieldBase*> mByPath;
    std::map<std::pair<std::string, int32>, TF::FieldBase*> mByParentAndIndex;
    std::unordered_map<std::string, int32> mIndexByPath;
    std::unordered_map<std::string, std::vector<TF::FieldBase*>> mChildrenByPath;
    // The number of children of each set counted so far, by node text.
    std::unordered_map<const TF::FieldSet*, std::unordered_map<std::string, int32>> mNamesakes;
};

CREATE_PMINTERFACE(DataFieldListViewDataModel, kDataFieldListViewDataModelImpl);
