#include "binding/HostStringConversion.h"
#include "binding/VLFactoryList.h"
#include "dataengine/tf/FormatSet.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "panels/formats/IFmtFldLstViewDataModel.h"

#include <string>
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

// The children of a set entry in "seq" order (a fresh copy); empty for any other entry.
static std::vector<TF::FormatBase*> childrenOf(const TF::FormatBase* entry)
{
    const auto* set = dynamic_cast<const TF::FormatSet*>(entry);
    return set != nullptr ? set->getFormats() : std::vector<TF::FormatBase*>();
}

// The first child in "seq" order whose code is `code`; null when none is.
static TF::FormatBase* childWithCode(const TF::FormatBase* entry, const std::string& code)
{
    for (TF::FormatBase* child : childrenOf(entry)) {
        if (child->getId() == code) {
            return child;
        }
    }
    return nullptr;
}

class VLFmtFldLstViewDataModel : public CPMUnknown<IFmtFldLstViewDataModel> {
public:
    explicit VLFmtFldLstViewDataModel(IPMUnknown* boss) : CPMUnknown<IFmtFldLstViewDataModel>(boss)
    {}

    void SetRootFormat(TF::FormatBase* entry) override
    {
        mRootFormat = entry;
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
        return static_cast<int32>(childrenOf(FindEntry(path)).size());
    }

    TF::FormatBase* GetEntryChild(const PMString& path, int32 n) const override
    {
        const std::vector<TF::FormatBase*> children = childrenOf(FindEntry(path));
        return n >= 0 && static_cast<std::size_t>(n) < children.size() ? children[n] : nullptr;
    }

    int32 GetEntryChildIndex(const PMString& parentPath, const PMString& childPath) const override
    {
        const std::vector<TF::FormatBase*> children = childrenOf(FindEntry(parentPath));
        const std::string code = lastStep(ConvertToUtf8String(childPath));
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i]->getId() == code) {
                return static_cast<int32>(i);
            }
        }
        return -1;
    }

    TF::FormatBase* FindEntry(const PMString& path) const override
    {
        const std::string text = ConvertToUtf8String(path);
        if (IsRoot(text)) {
            return mRootFormat;
        }
        TF::FormatBase* parent = ParentEntryOf(text);
        return parent != nullptr ? childWithCode(parent, lastStep(text)) : mRootFormat;
    }

private:
    bool IsRoot(const std::string& path) const { return path == mRootPathText; }

    // Each call resolves the path above, so a path of n steps is n walks from the root; every
    // call shortens the path, and the empty path ends the climb.
    TF::FormatBase* ParentEntryOf(const std::string& path) const
    {
        if (IsRoot(path) || path.empty()) {
            return nullptr;
        }
        const std::string above = withoutLastStep(path);
        TF::FormatBase* grandparent = ParentEntryOf(above);
        if (grandparent == nullptr) {
            return mRootFormat;
        }
        return childWithCode(grandparent, lastStep(above));
    }

    TF::FormatBase* mRootFormat = nullptr;
    std::string mRootPathText;
    PMString mRootPath;
};

CREATE_PMINTERFACE(VLFmtFldLstViewDataModel, kVLFmtFldLstViewDataModelImpl);
