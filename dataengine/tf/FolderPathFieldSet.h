#pragma once

#include "dataengine/tf/FieldSet.h"

#include <string>

namespace TF {

// A field set that stands for one image folder of an image record, with the folder's path.
class FolderPathFieldSet : public FieldSet {
public:
    explicit FolderPathFieldSet(const std::string& tagName = kTagFolderPathFieldSet);

    void setFolderPath(const std::string& path) { mFolderPath = path; }
    const std::string& getFolderPath() const { return mFolderPath; }

private:
    std::string mFolderPath;
};

}  // namespace TF
