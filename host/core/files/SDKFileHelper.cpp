/*
 * Converts between the held IDFile and host path texts through FileUtils, including the path of
 * the file's parent folder.
 */
#include "host/core/files/SDKFileHelper.h"

#include "host/core/files/FileUtils.h"

SDKFileHelper::SDKFileHelper(const PMString& pathText)
    : mFile(FileUtils::PMStringToIDFile(pathText))
{}

PMString SDKFileHelper::GetPath() const
{
    return FileUtils::SysFileToPMString(mFile);
}

PMString SDKFileHelper::GetFolderPath() const
{
    return FileUtils::SysFileToPMString(mFile.GetParent());
}
