#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "dataengine/tf/FormatSet.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "panels/formats/IFmtFldLstViewDataModel.h"

#include <string>
#include <unordered_map>
#include <vector>

// The last "/" step of a path text: its code; the whole text without a "/".
static std::string lastStep(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The text before the last "/"; empty without one.
static std::string withoutLastStep(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The format field list's model. The host asks for counts, children and indexes many times per
// row, so each set's children in "seq" order, their places by code and each path's parent entry
// are kept until the next SetRootFormat; the entries belong to the session's data, which sets
// the root again whenever they may change.
class VLFmtFldLstViewDataModel : public CPMUnknown<IFmtFldLstViewDataModel> {
public:
    explicit VLFmtFldLstViewDataModel(IPMUnknown* boss) : CPMUnknown<IFmtFldLstViewDataModel>(boss)
    {}

    void SetRootFormat(TF::FormatBase* entry) override
    {
        mRootFormat = entry;
        mChildren.clear();
        mParentByPath.clear();
        mRootPathText = entry != nullptr ? entry->getPathString() : std::string();
        mRootPath = ConvertToPMString(mRootPathText);
    }

    TF::FormatBase* GetRootFormat() const override { return mRootFormat; }
    const PMString& GetRootPath() const override { return mRootPath; }

    bool16 IsRootPath(const PMString& path) const override
    {
        return IsRoot(ConvertToUtf8String(path)) ? kTrue : kFalse;
    }

    TF::FormatBase* GetParentEntry(const PMString& path) const override
    {
        return ParentEntryOf(ConvertToUtf8String(path));
    }

    PMString GetParentPath(const PMString& path) const override
    {
        const std::string text = ConvertToUtf8String(path);
        return IsRoot(text) ? PMString() : ConvertToPMString(withoutLastStep(text));
    }

    int32 GetEntryChildCount(const PMString& path) const override
    {
        return static_cast<int32>(ChildrenOf(FindEntry(path)).mInOrder.size());
    }

    TF::FormatBase* GetEntryChild(const PMString& path, int32 n) const override
    {
        const std::vector<TF::FormatBase*>& children = ChildrenOf(FindEntry(path)).mInOrder;
        return n >= 0 && static_cast<std::size_t>(n) < children.size() ? children[n] : nullptr;
    }

    int32 GetEntryChildIndex(const PMString& parentPath, const PMString& childPath) const override
    {
        const Children& children = ChildrenOf(FindEntry(parentPath));
        const auto found =
            children.mFirstIndexByCode.find(lastStep(ConvertToUtf8String(childPath)));
        return found != children.mFirstIndexByCode.end() ? found->second : -1;
    }

    TF::FormatBase* FindEntry(const PMString& path) const override
    {
        const std::string text = ConvertToUtf8String(path);
        if (IsRoot(text)) {
            return mRootFormat;
        }
        TF::FormatBase* parent = ParentEntryOf(text);
        return parent != nullptr ? ChildWithCode(parent, lastStep(text)) : mRootFormat;
    }

private:
    // The children of a set entry in "seq" order and the index of the first of each code.
    struct Children {
        std::vector<TF::FormatBase*> mInOrder;
        std::unordered_map<std::string, int32> mFirstIndexByCode;
    };

    // Those of the entry, gathered once; none for an entry that is no set.
    const Children& ChildrenOf(const TF::FormatBase* entry) const
    {
        const auto cached = mChildren.find(entry);
        if (cached != mChildren.end()) {
            return cached->second;
        }
        Children children;
        if (const auto* set = dynamic_cast<const TF::FormatSet*>(entry)) {
            children.mInOrder = set->getFormats();
        }
        for (std::size_t i = 0; i < children.mInOrder.size(); ++i) {
            children.mFirstIndexByCode.emplace(children.mInOrder[i]->getId(),
                                               static_cast<int32>(i));
        }
        return mChildren.emplace(entry, std::move(children)).first->second;
    }

    // The first child in "seq" order whose code is `code`; null when none is.
    TF::FormatBase* ChildWithCode(const TF::FormatBase* entry, const std::string& code) const
    {
        const Children& children = ChildrenOf(entry);
        const auto found = children.mFirstIndexByCode.find(code);
        return found != children.mFirstIndexByCode.end()
                   ? children.mInOrder[static_cast<std::size_t>(found->second)]
                   : nullptr;
    }

    bool IsRoot(const std::string& path) const { return path == mRootPathText; }

    // Each call resolves the path above (once per path, then kept); every call shortens the
    // path, and the empty path ends the climb.
    TF::FormatBase* ParentEntryOf(const std::string& path) const
    {
        if (IsRoot(path) || path.empty()) {
            return nullptr;
        }
        const auto cached = mParentByPath.find(path);
        if (cached != mParentByPath.end()) {
            return cached->second;
        }
        const std::string above = withoutLastStep(path);
        TF::FormatBase* grandparent = ParentEntryOf(above);
        TF::FormatBase* parent =
            grandparent == nullptr ? mRootFormat : ChildWithCode(grandparent, lastStep(above));
        mParentByPath.emplace(path, parent);
        return parent;
    }

    TF::FormatBase* mRootFormat = nullptr;
    std::string mRootPathText;
    PMString mRootPath;
    mutable std::unordered_map<const TF::FormatBase*, Children> mChildren;
    mutable std::unordered_map<std::string, TF::FormatBase*> mParentByPath;
};

CREATE_PMINTERFACE(VLFmtFldLstViewDataModel, kVLFmtFldLstViewDataModelImpl);
