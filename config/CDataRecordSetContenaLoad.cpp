// The load side of the session data: the data manager, the load and the reload for another
// front document.
#include "config/CDataRecordSetContena.h"

#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "config/DataFileLoad.h"
#include "config/FileSystemHelpers.h"
#include "config/IVLDataDiff.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "config/TemplateDefGlobals.h"
#include "config/load/SessionLoadChain.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "host/core/files/FileUtils.h"
#include "host/document/IDocument.h"

std::string GetFrontDocumentDataKey()
{
    IDocument* document = GetFrontDocument();
    if (document == nullptr) {
        return std::string();
    }
    if (const IDFile* file = GetDocumentSysFile(document)) {
        return ConvertToUtf8String(FileUtils::SysFileToPMString(*file));
    }
    return ConvertToUtf8String(GetFrontDocumentName());
}

void CDataRecordSetContena::EnsureDataManager()
{
    if (mDataManager == nullptr) {
        mDataManager = CreateSessionDataManager();
    }
}

TF::DataManager* CDataRecordSetContena::GetDataManager()
{
    if (!mLoaded) {
        LoadDataFile();
    }
    return mDataManager.get();
}

InterfacePtr<IVLDataDiff> CDataRecordSetContena::queryActiveDiff() const
{
    InterfacePtr<IVLDataDiff> diff(this, UseDefaultIID());
    if (diff != nullptr && diff->GetSourceMode() != 0) {
        return diff;
    }
    return InterfacePtr<IVLDataDiff>();
}

void CDataRecordSetContena::LoadDataFile()
{
    EnsureDataManager();
    mDataManager->clear();
    DataLoadFailure failure;
    const IDFile folder = PMStringToIDFile(mDataFolder);
    const std::string folderPath = IDFileToUTF8Path(IDFileToIDPath(folder));
    const std::string fileName = ConvertToUtf8String(mDataFileName);
    if (!folderPath.empty() && !fileName.empty()) {
        failure = LoadDataFileInto(*mDataManager, folderPath, fileName, GetFrontDocumentDataKey());
        TF::DocumentRoot* tree = mDataManager->getCurrentData();
        if (!failure.isFailure() && tree != nullptr) {
            // What ReloadData compares: the data file itself, not the converted file.
            const FSRef reference = IDFileToFSRef(folder.GetChild(fileName));
            tree->setFileReference(TF::FileReference{reference.path});
        }
        // The template field never counts as a difference (kept from the last CSV load, so this
        // holds for XML loads too).
        const std::string templateField = TemplateDefGlobals::GetInstance()->GetTemplateDef();
        InterfacePtr<IVLIgnoreFieldMapData> notDiffMap(this, UseDefaultIID());
        if (!templateField.empty() && notDiffMap != nullptr) {
            notDiffMap->SetNotDiffFlag(templateField, true);
        }
    }
    mLoaded = true;
    mLoadFailure = failure;
    if (InterfacePtr<IVLDataDiff> diff = queryActiveDiff()) {
        diff->BuildDifference();
    }
}

IDFile CDataRecordSetContena::getCurrentDataFile() const
{
    const TF::DocumentRoot* tree = mDataManager->getCurrentData();
    if (tree == nullptr || mDataManager->getDataName().empty()) {
        return IDFile();
    }
    return FSRefToIDFile(FSRef{tree->fileReference().path});
}

void CDataRecordSetContena::ReloadData()
{
    // Nothing was ever loaded in this session: there is no tree to make current.
    if (mDataManager != nullptr) {
        const IDFile before = getCurrentDataFile();
        mDataManager->selectData(GetFrontDocumentDataKey());
        const IDFile after = getCurrentDataFile();
        if (before != after) {
            LoadDataFile();
            broadcast(kVLDataFileChangedMessage);
        }
    }
    broadcast(kVLDataReloadedMessage);
}
