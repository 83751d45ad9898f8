#include "reports/VLDataDiff.h"

#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/FileSystemHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"

// Entry name and load option of the source data.
static constexpr const char* kSourceEntryName = "!";
static constexpr const char* kSourceLoadOption = "0";
// The records of a set in the order of the data file.

VLDataDiff::VLDataDiff(IPMUnknown* boss) : CPMUnknown<IVLDataDiff>(boss) {}

VLDataDiff::~VLDataDiff() = default;

void VLDataDiff::SetDataFile(const IDFile& folder)
{
    mFolder = folder;
    mLoaded = false;
}

void VLDataDiff::SetTargetName(const PMString& name)
{
    mTargetName = name;
    mLoaded = false;
    BroadcastChange(kVLDiffTargetChangedMessage);
}

void VLDataDiff::SetSourceMode(int16 mode)
{
    if (mode == mSourceMode) {
        return;
    }
    mSourceMode = mode;
    BroadcastChange(kVLDiffSettingsChangedMessage);
}

void VLDataDiff::SetDiffOptions(const DiffOptions& options)
{
    if (options == mOptions) {
        return;
    }
    mOptions = options;
    BroadcastChange(kVLDiffSettingsChangedMessage);
}

TF::DataManager* VLDataDiff::GetDataManager()
{
    if (mDataManager == nullptr) {
        CreateDataManager();
    }
    if (!mLoaded) {
        LoadSource();
    }
    return mDataManager.get();
}

void VLDataDiff::CreateDataManager()
{
    mDataManager = std::make_unique<TF::DataManager>();
    mDataManager->addLoadProcessor(std::make_unique<TF::LoadFileXMLProc>());
}

// The folder as a POSIX path: the text from its first '/' on; empty when it holds none.
static std::string sourceFolderPath(const IDFile& folder)
{
    if (folder.IsEmpty()) {
        return {};
    }
    const std::string path = IDFileToUTF8Path(IDFileToIDPath(folder));
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(slash);
}

void VLDataDiff::LoadSource()
{
    if (mDataManager == nullptr) {
        CreateDataManager();
    }
    // The states point into the tree that goes now.
    mStates.Clear();
    mDataManager->clear();
    const std::string folderPath = sourceFolderPath(mFolder);
    const std::string fileName = ConvertToUtf8String(mTargetName);
    if (!folderPath.empty() && !fileName.empty()) {
        // A failed load leaves the manager without data (the manager traces why): the states
        // are then those of an empty source.
        (void)mDataManager->execLoadProc(kSourceEntryName, folderPath + "/" + fileName,
                                         kSourceLoadOption, /*keepOverrides=*/false);
    }
    mLoaded = true;
    BuildDifference();
}

void VLDataDiff::BuildDifference()
{
    InterfacePtr<IvlDataRecordSetContena> session(this, UseDefaultIID());
    mStates.Clear();
    if (mSourceMode == 0 || session == nullptr) {
        return;
    }
    TF::DataManager* destination = session->GetDataManager();
    const bool wasLoaded = mLoaded;
    TF::DataManager* source = GetDataManager();
    // Loading the source has just rebuilt the states from it, exactly as the rest of this would.
    if (!wasLoaded || !mLoaded || destination == nullptr) {
        return;
    }
    for (TF::RecordSet* set : session->GetFormats()) {
        if (set == nullptr) {
            continue;
        }
        const std::string& setName = set->getName();
        mStates.AddRecordSet(
            source->getRecords(setName, /*withManaged=*/false, kRecordsInDataOrder, std::string()),
            setName, *destination);
    }
}

uint32 VLDataDiff::GetDifferenceState(const TF::FieldBase* node) const
{
    if (node == nullptr) {
        return kVLDiffDestinationOnly;
    }
    InterfacePtr<IvlDataRecordSetContena> session(this, UseDefaultIID());
    if (session == nullptr) {
        return kVLDiffDestinationOnly;
    }
    // The session's formats include the source's: asking for them may load the source and
    // build the states.
    const TF::RecordSet* selected = session->GetFormatAt(session->GetFormatIndex());
    if (selected == nullptr || mDataManager == nullptr) {
        return kVLDiffDestinationOnly;
    }
    // Managed twins ("_!_MANAGED_!_" + name) and source nodes read the session's key.
    uint32 state = kVLDiffDestinationOnly;
    return mStates.Find(*node, selected->getName(), *mDataManager, state) ? state
                                                                          : kVLDiffDestinationOnly;
}

void VLDataDiff::BroadcastChange(ClassID message)
{
    InterfacePtr<ISubject> subject(QuerySessionWorkspace(), UseDefaultIID());
    if (subject != nullptr) {
        subject->Change(message, IID_IVLDATADIFF, this);
    }
}

CREATE_PMINTERFACE(VLDataDiff, kVLDataDiffImpl);
