/*
 * Holds a flat two-level tree for the template list: the folder is the root, and its only children
 * are the paths of the template documents found directly in it. Rebuild replaces both at once. The
 * query methods answer only for the root and treat every other node as a leaf.
 */
#include "common/VLFactoryList.h"
#include "config/VLFileSystemIterator.h"
#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "layouttools/templates/ITmplFileLstViewDataModel.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// A template document is a regular file whose name has no leading dot and whose last extension is
// indd in any case: "A.b.INDD" passes, while ".indd" and "notes" do not.
bool isTemplateDocument(const IDFile& file)
{
    const std::string name = file.GetFileNameUTF8();
    if (name.empty() || name[0] == '.') {
        return false;
    }
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string extension = name.substr(dot + 1);
    // Each byte goes through unsigned char, as std::tolower requires.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A folder, device or fifo with the name of a document is no template.
    return extension == "indd" && host::IsRegularFile(file.GetPOSIXPath());
}

}  // namespace

// The template list's content (see ITmplFileLstViewDataModel).
class TmplFileLstViewDataModel : public CPMUnknown<ITmplFileLstViewDataModel> {
public:
    explicit TmplFileLstViewDataModel(IPMUnknown* boss)
        : CPMUnknown<ITmplFileLstViewDataModel>(boss)
    {}

    void Rebuild(const PMString& folder) override
    {
        // The root is stored even when empty; an empty root then has no children, since the paths
        // are cleared first.
        mRoot = folder;
        mPaths.clear();
        if (folder.empty()) {
            return;
        }
        VLFileSystemIterator entries(folder);
        while (entries.HasNext()) {
            const IDFile entry = entries.Next();
            if (isTemplateDocument(entry)) {
                mPaths.emplace_back(entry.GetPOSIXPath());
                // Paths are stored untranslatable so they compare and show as they stand.
                mPaths.back().SetTranslatable(kFalse);
            }
        }
    }

    PMString GetRootPath() const override { return mRoot; }

    PMString GetParentPath(const PMString& node) const override
    {
        // Every node other than the root hangs from the root, giving a flat list.
        return node == mRoot ? PMString() : mRoot;
    }

    int32 GetChildCount(const PMString& node) const override
    {
        return node == mRoot ? static_cast<int32>(mPaths.size()) : 0;
    }

    PMString GetNthChildPath(const PMString& node, int32 n) const override
    {
        if (node != mRoot || n < 0 || n >= static_cast<int32>(mPaths.size())) {
            return PMString();
        }
        return mPaths[static_cast<std::size_t>(n)];
    }

    int32 GetIndexOfChild(const PMString& parent, const PMString& child) const override
    {
        if (parent != mRoot) {
            return -1;
        }
        // With a duplicate path, the first matching index is returned.
        const auto found = std::find(mPaths.begin(), mPaths.end(), child);
        return found == mPaths.end() ? -1 : static_cast<int32>(found - mPaths.begin());
    }

private:
    PMString mRoot;
    std::vector<PMString> mPaths;
};

CREATE_PMINTERFACE(TmplFileLstViewDataModel, kTmplFileLstViewDataModelImpl);
