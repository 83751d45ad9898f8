#pragma once

#include "host/core/files/IDFile.h"
#include "host/core/strings/PMString.h"

// One file seen both as an IDFile and as a host path text. Made from a path text (either form,
// see FileUtils) or from an IDFile; the texts it answers are in the host form and not
// translatable. Made from an empty text it holds the empty file and answers empty texts.
class SDKFileHelper {
public:
    explicit SDKFileHelper(const PMString& pathText);
    explicit SDKFileHelper(const IDFile& file) : mFile(file) {}

    const IDFile& GetIDFile() const { return mFile; }
    PMString GetPath() const;
    // The host path of the folder that holds the file; empty when there is none.
    PMString GetFolderPath() const;
    PMString GetFileName() const { return mFile.GetFileName(); }

    bool IsExisting() const { return mFile.Exists(); }
    bool IsFolder() const { return mFile.IsDirectory(); }

private:
    IDFile mFile;
};
