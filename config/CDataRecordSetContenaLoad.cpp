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
#include "dataengine/tf/FileStamp.h"
#include "host/core/files/FileUtils.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"

#include <optional>
#include <set>
#include <string>

// The key under which the session data keeps a document's tree (see GetFrontDocumentDataKey).
static std::string GetDocumentDataKey(const IDocument& document)
{
    if (const IDFile* file = GetDocumentSysFile(&document)) {
        return ConvertToUtf8String(FileUtils::SysFileToPMString(*file));
    }
    PMString name;
    document.GetName(name);
    return ConvertToUtf8String(name);
}

std::string GetFrontDocumentDataKey()
{
    const IDocument* document = GetFrontDocument();
    return document != nullptr ? GetDocumentDataKey(*document) : std::string();
}

// The keys of the open documents' trees.
static std::set<std::string> GetOpenDocumentDataKeys()
{
    std::set<std::string> keys;
    const ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IDocumentList> documents(application, UseDefaultIID());
    for (int32 i = 0; documents != nullptr && i < documents->GetDocCount(); ++i) {
        if (const IDocument* document = documents->GetNthDoc(i)) {
            keys.insert(GetDocumentDataKey(*document));
        }
    }
    return keys;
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

bool CDataRecordSetContena::HoldsDataOf(const IDFile& file) const
{
    const TF::DocumentRoot* tree = mDataManager ? mDataManager->getCurrentData() : nullptr;
    return tree != nullptr && !file.IsEmpty() &&
           tree->fileReference().path == IDFileToFSRef(file).path;
}

void CDataRecordSetContena::LoadDataFile()
{
    EnsureDataManager();
    DataLoadFailure failure;
    const IDFile folder = PMStringToIDFile(mDataFolder);
    const std::string folderPath = IDFileToUTF8Path(IDFileToIDPath(folder));
    const std::string fileName = ConvertToUtf8String(mDataFileName);
    // The file read again after it changed: its data read before stays until the new version
    // loads, so that a broken version leaves the session its last good data. (This read holds
    // the two trees together; another file's read never does.)
    const bool rereading = !fileName.empty() && HoldsDataOf(folder.GetChild(fileName));
    if (!rereading) {
        mDataManager->clear();
    }
    mFailedLoadStamp.reset();
    if (!folderPath.empty() && !fileName.empty()) {
        const std::optional<TF::FileStamp> stamp = TF::FileStamp::of(folderPath + "/" + fileName);
        const std::string key = GetFrontDocumentDataKey();
        // Without a document the load chain would clear the data manager before reading: the
        // blank entry named, it replaces only that entry once the file loaded.
        failure = LoadDataFileInto(*mDataManager, folderPath, fileName,
                                   rereading && key.empty() ? TF::kBlankEntryName : key);
        if (rereading && !failure.isFailure() && key.empty()) {
            mDataManager->dropEntriesExcept({TF::kBlankEntryName});
        }
        failure.earlierDataKept = rereading && failure.isFailure();
        if (failure.isFailure()) {
            mFailedLoadStamp = stamp;
        }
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

std::string CDataRecordSetContena::getDataFilePath() const
{
    const std::string folderPath = IDFileToUTF8Path(IDFileToIDPath(PMStringToIDFile(mDataFolder)));
    const std::string fileName = ConvertToUtf8String(mDataFileName);
    return folderPath.empty() || fileName.empty() ? std::string() : folderPath + "/" + fileName;
}

bool CDataRecordSetContena::IsLoadedDataOutdated() const
{
    if (!mLoaded || mDataManager == nullptr) {
        return false;  // the next access loads anyway
    }
    const std::string dataPath = getDataFilePath();
    if (dataPath.empty()) {
        return false;
    }
    if (mLoadFailure.isFailure()) {
        // Tried again once the file changed (mended, or put there): not for each look, so that
        // a panel that sets the file again when it hears of the failed load does not loop.
        return mFailedLoadStamp.has_value() ? !mFailedLoadStamp->stillDescribes(dataPath)
                                            : TF::FileStamp::of(dataPath).has_value();
    }
    const TF::DocumentRoot* tree = mDataManager->getCurrentData();
    return tree != nullptr && !TF::FileUnchangedSince(tree->readFileStamp(), dataPath);
}

void CDataRecordSetContena::ReadAgainWhenChanged()
{
    if (!IsLoadedDataOutdated()) {
        return;
    }
    LoadDataFile();
    broadcast(kVLDataFileChangedMessage);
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
        // The trees of documents closed since are of no use: the one current is freed before
        // the file is read again, so that the reading does not hold two trees.
        const std::string key = GetFrontDocumentDataKey();
        std::set<std::string> keys = GetOpenDocumentDataKeys();
        keys.insert(key.empty() ? std::string(TF::kBlankEntryName) : key);
        mDataManager->dropEntriesExcept(keys);
        const bool keepCurrent = keys.count(mDataManager->getCurrentEntryName()) != 0;
        mDataManager->selectData(key, keepCurrent);
        const IDFile after = getCurrentDataFile();
        // Another file, or the tree kept for this document is older than the file on disk: every
        // tree of the old state goes, and the file is read for the front document.
        if (before != after || IsLoadedDataOutdated()) {
            LoadDataFile();
            broadcast(kVLDataFileChangedMessage);
        }
    }
    broadcast(kVLDataReloadedMessage);
}
