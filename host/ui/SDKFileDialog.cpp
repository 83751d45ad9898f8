/*
 * Runs a file, save or folder chooser through the current ModalInteractions instead of a real
 * dialog. It keeps the chosen file and a chosen flag for GetPath and the callers to read. Filters
 * added beforehand are copied into the record with their descriptions already translated.
 */
#include "host/ui/SDKFileDialog.h"

#include "host/core/files/FileUtils.h"

void SDKFileDialog::ShowDialog()
{
    host::ModalRecord record;
    record.mKind = mKind;
    record.mMessage = mTitle.GetUTF8String();
    record.mText = mTitle.GetTranslatedString().GetUTF8String();
    record.mFilters = mFilters;
    record.mDefaultName = mDefaultName.GetTranslatedString().GetUTF8String();

    // The result is reset before the host is looked up, so with no host the dialog reads as not
    // chosen with an empty file.
    mChosen = false;
    mFile = IDFile();
    host::ModalInteractions* modals = host::ModalInteractions::FindCurrent();
    if (!modals) {
        return;
    }
    const host::ModalAnswer answer = modals->ShowChooser(std::move(record));
    // A cancel, or a path answer with an empty path, leaves the dialog not chosen.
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
    // The description is translated when the filter is added, while the extension is kept exactly
    // as given.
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
