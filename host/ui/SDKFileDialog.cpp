#include "host/ui/SDKFileDialog.h"

#include "host/core/Host.h"
#include "host/files/FileUtils.h"

void SDKFileDialog::ShowDialog()
{
    host::ModalRecord record;
    record.mKind = mKind;
    record.mMessage = mTitle.GetUTF8String();
    record.mText = mTitle.GetTranslatedString().GetUTF8String();
    record.mFilters = mFilters;
    record.mDefaultName = mDefaultName.GetTranslatedString().GetUTF8String();

    mChosen = false;
    mFile = IDFile();
    host::Host* host = host::Host::FindCurrent();
    if (!host) {
        return;
    }
    const host::ModalAnswer answer = host->GetModalInteractions().ShowChooser(std::move(record));
    if (answer.mKind == host::ModalAnswer::Kind::kPath && !answer.mPath.empty()) {
        mChosen = true;
        mFile = IDFile::FromPOSIXPath(answer.mPath);
    }
}

PMString SDKFileDialog::GetPath() const
{
    return FileUtils::SysFileToPMString(mFile);
}

void SDKFileDialog::AddTypeInfoFilter(uint32 fileTypeInfo, const PMString& description)
{
    host::ChooserFilter filter;
    filter.mDescription = description.GetTranslatedString().GetUTF8String();
    filter.mFileTypeInfo = fileTypeInfo;
    mFilters.push_back(std::move(filter));
}

void SDKFileDialog::AddExtensionFilter(uint32 macFileCreator, uint32 macFileType,
                                       const PMString& extension, const PMString& description)
{
    host::ChooserFilter filter;
    filter.mDescription = description.GetTranslatedString().GetUTF8String();
    filter.mExtension = extension.GetUTF8String();
    filter.mFileType = macFileType;
    filter.mCreator = macFileCreator;
    mFilters.push_back(std::move(filter));
}
